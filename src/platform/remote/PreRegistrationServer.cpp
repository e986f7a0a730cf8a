/*
 * Posts a serial number as a form to the redeem server and hands the gift code from the JSON reply
 * to a callback. PostData suspends until the request is done, then ReadReply turns a failed
 * request or a reply that is no JSON object into an exception. PostData catches that itself, so
 * its caller learns of a failure through the empty code alone.
 */
#include "platform/remote/PreRegistrationServer.h"

#include "engine/system/WebRequest.h"
#include "platform/PlatformSetting.h"

namespace Marlo::UI {

namespace {

/// Throws unless the request brought a proper reply.
APIResult ReadReply(const WebRequest& request) {
    if (!request.Succeeded()) {
        throw std::runtime_error(request.Error());
    }
    const std::optional<Json> reply = Json::TryParse(request.Body());
    if (!reply || !reply->IsObject()) {
        throw std::runtime_error("The redeem server's reply is no JSON object");
    }
    return FromJson<APIResult>(*reply);
}

}  // namespace

REGISTER_TYPE(PreRegistrationServer, Component);

void APIResult::Reflect(TypeBuilder<APIResult>& builder) {
    builder.Field("type", &APIResult::type)
        .Field("serialNumber", &APIResult::serialNumber)
        .Field("iMessageGiftCode", &APIResult::iMessageGiftCode)
        .Field("whatsAppGiftCode", &APIResult::whatsAppGiftCode);
}

PreRegistrationServer::PreRegistrationServer()
    : m_urliOS(PlatformSetting::Endpoint(PlatformSetting::I().RedeemServer, "/IOSRedeemCode")),
      m_urlAndroid(PlatformSetting::Endpoint(PlatformSetting::I().RedeemServer, "/AndroidRedeemCode")) {}

void PreRegistrationServer::SetURL(std::string urliOS, std::string urlAndroid) {
    m_urliOS = std::move(urliOS);
    m_urlAndroid = std::move(urlAndroid);
}

// The parameters are taken by value because they must outlive the suspension at co_await, when the
// caller's own arguments may be gone.
Task<> PreRegistrationServer::PostData(std::string serialNumber, CodeCallback onCode, Action onCompleted) {
    const WebRequest::Form form{{"SerialNumber", serialNumber}};
    const auto request = WebRequest::PostForm(m_urlAndroid, form);
    co_await request;
    APIResult result;
    try {
        result = ReadReply(*request);
    } catch (const std::exception& error) {
        onCode("");
        Log::Warning("{}", error.what());
        co_return;
    }
    // The code goes out first, so that onCompleted can already rely on what onCode stored.
    onCode(result.whatsAppGiftCode);
    onCompleted();
}

}  // namespace Marlo::UI
