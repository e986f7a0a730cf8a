#pragma once

#include <ctime>

#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk::HeskUtil {

inline constexpr const char* MASK = "***";

void Toast(const HeskText& msg);
/// These put the SDK's prefix before the text.
void Log(std::string_view text);
void LogError(std::string_view text);

/// A text fit for a log: the values of "ext", "oauthData", "sign", "password" and of every key that names a token or
/// a secret are masked, at any depth of a JSON record or list and in "key=value" pairs. A text that looks like a
/// record but is broken, or a lone word that looks like a token, is masked whole; other plain text is kept.
std::string MaskSecrets(const HeskText& json);
bool IsHttpUrl(std::string_view url);
/// The wall clock in the device's time zone, to the second.
std::tm LocalTime();

}  // namespace Marlo::Hesk::HeskUtil
