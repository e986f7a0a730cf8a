/*
 * Binds the fields of the publisher's records to their JSON keys, and reads the protocol status,
 * which may come as an object or as a bare number.
 */
#include "platform/dorva/DorvaRecords.h"

#include <charconv>

namespace Marlo::Dorva {

// The keys equal the members' names, and the `from` that the record inherits relies on them to
// fill it.
void MTolvaDorvaUser::Reflect(TypeBuilder<MTolvaDorvaUser>& type) {
    type.Field("uid", &MTolvaDorvaUser::uid)
        .Field("accessToken", &MTolvaDorvaUser::accessToken)
        .Field("nick", &MTolvaDorvaUser::nick)
        .Field("state", &MTolvaDorvaUser::state)
        .Field("avatarMiddle", &MTolvaDorvaUser::avatarMiddle)
        .Field("accountType", &MTolvaDorvaUser::accountType);
}

void MTolvaDorvaFail::Reflect(TypeBuilder<MTolvaDorvaFail>& type) {
    type.Field("code", &MTolvaDorvaFail::code).Field("message", &MTolvaDorvaFail::message);
}

void MTolvaDorvaGameProtocolStatus::Reflect(TypeBuilder<MTolvaDorvaGameProtocolStatus>& type) {
    type.Field("code", &MTolvaDorvaGameProtocolStatus::code);
}

void MTolvaDorvaPhoneBindStatus::Reflect(TypeBuilder<MTolvaDorvaPhoneBindStatus>& type) {
    type.Field("isBinding", &MTolvaDorvaPhoneBindStatus::isBinding);
}

void MTolvaDorvaPrePayRespon::Reflect(TypeBuilder<MTolvaDorvaPrePayRespon>& type) {
    type.Field("orderID", &MTolvaDorvaPrePayRespon::orderID);
}

MTolvaDorvaGameProtocolStatus MTolvaDorvaGameProtocolStatus::from(const std::string& json) {
    // A bare "3" can be valid JSON yet is no object, so it also takes the path below.
    if (const std::optional<Json> parsed = Json::TryParse(json); parsed && parsed->IsObject()) {
        return FromJson<MTolvaDorvaGameProtocolStatus>(*parsed);
    }
    Log::Info("Json Fail->MTolvaDorvaGameProtocolStatus:{}", json);
    int code = 0;  // Stays 0 for text that is no number either.
    // Reads leading digits only: "12ab" gives 12, while "ab", " 3" with its leading space or a
    // number too large for an int leaves 0.
    std::from_chars(json.data(), json.data() + json.size(), code);
    return {code};
}

}  // namespace Marlo::Dorva
