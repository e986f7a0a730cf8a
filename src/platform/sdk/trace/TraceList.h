#pragma once

#include <variant>

#include "platform/sdk/Hesk.h"

namespace Engine {
class Texture;
}

namespace Marlo::Hesk::Demo {

/// The time-stamped messages that the SDK's demo pages show. The game's login reports write here too, whether or not
/// a page is ever opened.
struct TraceList {
    using Entry = std::variant<std::string, std::shared_ptr<Texture>>;

    std::vector<Entry> _msgList;  ///< Never trimmed.
    Vec2 _msgListPosition{};      ///< The scroll offset.

    static TraceList& Get() { return Runtime::Service<TraceList>(); }
};

/// Adds a line to the list and the log, and scrolls to it. An empty text adds nothing.
void Trace(const std::string& text);
/// Adds a title and a picture; nothing without the picture.
void Trace(const std::string& title, const std::shared_ptr<Texture>& texture);
inline void Trace(const std::shared_ptr<Texture>& texture) { Trace("", texture); }

}  // namespace Marlo::Hesk::Demo
