#pragma once

#include <vector>

#include "services/tween/TweenParam.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Marlo::UI {

/// The cards that play one after another before the menu.
class OpeningHandler : public Component {
public:
    void Init();
    void Show(Action onCompleted);
    /// Counts one card as played, and calls back after the last.
    void End(const Action& onCompleted);

    static void Reflect(TypeBuilder<OpeningHandler>& type);

private:
    std::vector<Ref<CanvasGroup>> m_groups;
    TweenPingPongParam m_param;
    std::size_t m_pointer = 0;
};

}  // namespace Marlo::UI
