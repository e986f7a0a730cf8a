/*
 * Turns a query into a transfer, hands it to one shared transport and passes the outcome to the
 * caller's request. Every factory goes through Send, which lists the request in WebSystem as a
 * weak pointer, so the list does not keep an abandoned request alive. Once the transfer is marked
 * finished, Deliver moves the outcome into the request and raises Completed. Deliver is reached
 * from the Background phase of a frame or from WaitUntilDone; until then the result stays
 * InProgress, unless Abort ends it first.
 */
#include "engine/system/WebRequest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/system/HttpTransfer.h"
#include "engine/system/HttpTransport.h"

namespace Engine {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::chrono::milliseconds BLOCKING_POLL{5};

/// Writes every byte but letters, digits and those in `kept` as %XX.
std::string PercentEncode(std::string_view text, std::string_view kept = "-._~") {
    std::string encoded;
    for (const char byte : text) {
        const bool isAlphanumeric =
            (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        const bool isKept = isAlphanumeric || kept.find(byte) != kept.npos;
        // Works on bytes, not characters: an e with an acute accent, C3 A9 in UTF-8, becomes
        // %C3%A9. The cast matters because char may be signed, and a negative number would not
        // print as two hex digits.
        encoded += isKept ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

bool HasAllowedScheme(const HttpQuery& query) {
    std::string url = query.Url;
    std::ranges::transform(url, url.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return url.starts_with("http://") || url.starts_with("https://") ||
           (query.MayReadFiles && url.starts_with(FILE_SCHEME));
}

}  // namespace

/// Delivers finished requests at the start of each frame, in the order in which they were sent.
class WebSystem : public System {
public:
    void OnPhase(Phase phase) override {
        if (phase != Phase::Background || Pending.empty()) {
            return;
        }
        if (Time::IsSimulated()) {
            Transport.WaitUntilIdle(std::chrono::duration<double>(Time::UnscaledDelta()));
        }
        for (const std::weak_ptr<WebRequest>& entry : std::vector(Pending)) {  // A handler may send more.
            // The locked pointer keeps the request alive while its handlers run, even if one of
            // them lets go of the caller's last pointer.
            if (const auto request = entry.lock()) {
                RunLogged(nullptr, [&] { request->Deliver(); });
            }
        }
        // A request that a handler has just sent is not done yet, not even one refused for its
        // address, so it stays listed for a later frame.
        std::erase_if(Pending, [](const auto& entry) { return entry.expired() || entry.lock()->IsDone(); });
    }

    HttpTransport Transport;
    std::vector<std::weak_ptr<WebRequest>> Pending;
};

std::string WebRequest::Escape(std::string_view text) { return PercentEncode(text); }

std::shared_ptr<WebRequest> WebRequest::Send(HttpQuery query) {
    if (query.MayReadFiles && query.Url.starts_with(FILE_SCHEME)) {
        query.Url = std::string(FILE_SCHEME) + PercentEncode(query.Url.substr(FILE_SCHEME.size()), "/-._~");
    }
    const auto transfer = std::make_shared<HttpTransfer>();
    transfer->Query = std::move(query);

    auto& system = Runtime::Service<WebSystem>();
    if (HasAllowedScheme(transfer->Query)) {
        system.Transport.Start(transfer);
    } else {
        // Left to itself, curl would take a bare name for a host.
        transfer->Reply.ConnectionError = transfer->Query.MayReadFiles
                                              ? "The address must start with http://, https:// or file://"
                                              : "The address must start with http:// or https://";
        // A refused address counts as a finished transfer. The caller still gets a request in
        // progress, has time to add a handler to Completed, and learns of the error through
        // Deliver like any other.
        transfer->IsFinished = true;
    }
    auto request = std::make_shared<WebRequest>(transfer);
    system.Pending.push_back(request);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, float timeout) {
    return Send({.Url = std::move(url), .Timeout = timeout});
}

std::shared_ptr<WebRequest> WebRequest::PostJson(std::string url, std::string json, float timeout) {
    return Send({.Url = std::move(url),
                 .PostBody = std::move(json),
                 .Headers = {{"Content-Type", "application/json"}},
                 .Timeout = timeout});
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const Form& form, float timeout) {
    std::string body;
    for (const auto& [name, value] : form) {
        // The fields {"a", "1 2"} and {"b", "x&y"} give "a=1%202&b=x%26y". Escaping both halves
        // keeps an & or = inside a value from splitting the form.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return Send({.Url = std::move(url),
                 .PostBody = std::move(body),
                 .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                 .Timeout = timeout});
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, std::filesystem::path file) {
    return Send({.Url = std::move(url), .MayReadFiles = true, .DownloadFile = std::move(file)});
}

std::shared_ptr<WebRequest> WebRequest::ReadFile(const std::filesystem::path& file) {
    // Made absolute because a file address has no working folder to start from. Send does the
    // escaping.
    return Send({.Url = std::string(FILE_SCHEME) + std::filesystem::absolute(file).string(), .MayReadFiles = true});
}

float WebRequest::Progress() const {
    if (IsDone()) {
        return 1;
    }
    const auto expected = static_cast<float>(m_transfer->ExpectedBytes);
    // 50 bytes of an expected 200 give 0.25. The upper bound covers a body that outgrows the size
    // expected of it.
    return expected > 0 ? std::min(static_cast<float>(ReceivedBytes()) / expected, 1.0f) : 0;
}

std::int64_t WebRequest::ReceivedBytes() const { return m_transfer->ReceivedBytes; }

void WebRequest::Abort() {
    if (IsDone()) {
        return;
    }
    // With the result set, IsDone holds, so a Deliver that comes later returns at once and
    // Completed is not raised.
    m_result = WebResult::ConnectionError;
    m_error = "Request aborted";
    // The destructor comes here as well, and there may be no service at that point, in which case
    // there is no transport to tell.
    if (WebSystem* system = Runtime::ExistingService<WebSystem>()) {
        system->Transport.Abort(*m_transfer);
    }
}

void WebRequest::WaitUntilDone() {
    while (!IsDone()) {
        Runtime::Service<WebSystem>().Transport.WaitUntilIdle(BLOCKING_POLL);
        // Completed is raised from inside this call, so its handlers run in the middle of the
        // caller's frame.
        Deliver();
    }
}

void WebRequest::Deliver() {
    // The first test makes delivery happen once at most, and keeps an aborted request aborted even
    // if its transfer finishes.
    if (IsDone() || !m_transfer->IsFinished) {
        return;
    }
    HttpReply& reply = m_transfer->Reply;
    m_status = reply.Status;
    m_isTooLarge = reply.IsTooLarge;
    m_body = std::move(reply.Body);
    // A connection error outranks the status, which may have been set before the connection broke.
    // A body that came with an error status is kept.
    if (!reply.ConnectionError.empty()) {
        m_result = WebResult::ConnectionError;
        m_error = reply.ConnectionError;
    } else if (m_status >= (m_transfer->Query.FollowsRedirects ? HttpTransfer::FIRST_ERROR_STATUS
                                                               : HttpTransfer::FIRST_REDIRECT_STATUS)) {
        m_result = WebResult::ProtocolError;
        m_error = fmt::format("HTTP status {}", m_status);
    } else {
        m_result = WebResult::Success;
    }
    // The handlers are moved out before they run, so they run once, and what they captured is let
    // go afterwards. Without this, a handler that holds a pointer to its own request would keep it
    // alive for good.
    std::exchange(Completed, {}).Invoke();
}

}  // namespace Engine
