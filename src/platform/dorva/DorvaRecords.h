#pragma once

#include "services/Marlo.h"

// The records of the second publisher's iOS binding.

namespace Marlo::Dorva {

template <class T>
struct JsonRecord {
    /// Throws for a malformed text.
    static T from(std::string_view json) { return FromJson<T>(Json::Parse(json)); }
};

struct MTolvaDorvaUser : JsonRecord<MTolvaDorvaUser> {
    std::string uid;
    std::string accessToken;
    std::string nick;
    std::string state;
    std::string avatarMiddle;
    std::string accountType;

    static void Reflect(TypeBuilder<MTolvaDorvaUser>& type);
};

struct MTolvaDorvaFail : JsonRecord<MTolvaDorvaFail> {
    int code = 0;
    std::string message;

    static void Reflect(TypeBuilder<MTolvaDorvaFail>& type);
};

struct MTolvaDorvaGameProtocolStatus {
    int code = 0;

    /// Also takes the bare code; a text that is no number either gives 0.
    static MTolvaDorvaGameProtocolStatus from(const std::string& json);
    static void Reflect(TypeBuilder<MTolvaDorvaGameProtocolStatus>& type);
};

struct MTolvaDorvaPhoneBindStatus : JsonRecord<MTolvaDorvaPhoneBindStatus> {
    bool isBinding = false;

    static void Reflect(TypeBuilder<MTolvaDorvaPhoneBindStatus>& type);
};

struct MTolvaDorvaPrePayRespon : JsonRecord<MTolvaDorvaPrePayRespon> {
    std::string orderID;

    static void Reflect(TypeBuilder<MTolvaDorvaPrePayRespon>& type);
};

struct MTolvaDorvaPrePayInfo {
    int money = 0;
    std::string mark;
};

struct MTolvaDorvaManagerConfig {
    std::string gameKey;
};

/// The binding's entry points, of which this platform has none.
class MTolvaOpreateIOS {};

}  // namespace Marlo::Dorva
