#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {

/// Named events for clips to raise and for code and content to listen to.
class AnimatorEvents : public Component {
public:
    /// Null when content lists no event of that name.
    ContentEvent<>* Find(std::string_view name);
    /// An unknown name logs an error.
    void Raise(std::string_view name);

    static void Reflect(TypeBuilder<AnimatorEvents>& type);

private:
    std::map<std::string, ContentEvent<>, std::less<>> m_events;
};

}  // namespace Engine
