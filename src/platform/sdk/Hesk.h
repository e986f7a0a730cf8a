#pragma once

// Every header of the publisher SDK's binding starts from this one. The binding keeps the SDK's own spelling of
// names (`invoke`, `roleId`), because most of them also travel to the native side as text.

#include <optional>

#include "services/Marlo.h"

namespace Marlo::Hesk {

namespace Chat {}
namespace Demo {}
using namespace Chat;
using namespace Demo;

/// A text that may be absent. The SDK tells that from an empty one: an absent value is not sent at all.
using HeskText = std::optional<std::string>;

/// Hears the replies to a command. `dataStr` is the JSON text of the reply's data.
using HeskBack = Callback<void(int code, const HeskText& msg, const HeskText& dataStr)>;

inline std::string OrEmpty(const HeskText& text) { return text.value_or(""); }
inline bool IsNullOrEmpty(const HeskText& text) { return !text || text->empty(); }
/// How the SDK spells a boolean.
inline std::string BoolText(bool value) { return value ? "True" : "False"; }

namespace HeskCode {

inline constexpr int SUCCESS = 1;

constexpr bool isSucc(int code) { return code == SUCCESS; }

}  // namespace HeskCode
}  // namespace Marlo::Hesk

namespace Marlo {
using namespace Hesk;
}
