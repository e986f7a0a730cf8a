#include "engine/animation/Animated.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// Steps the enabled animators and directors.
class AnimationSystem : public System {
public:
    void Add(Animated& component) {
        if (!component.m_isListed) {
            component.m_isListed = true;
            m_components.emplace_back(&component);
        }
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Animators) {
            return;
        }
        // By index, so that one which an event enables shows its first pose in this frame.
        for (std::size_t index = 0; index < m_components.size(); ++index) {
            Animated* component = m_components[index];
            if (component && component->IsActiveAndEnabled()) {
                RunLogged(component, [component] { component->Animate(); });
            }
        }
        std::erase_if(m_components, [](Animated* component) {
            if (component) {
                component->m_isListed = component->IsActiveAndEnabled();
            }
            return !component || !component->m_isListed;
        });
    }

private:
    std::vector<Ref<Animated>> m_components;
};

void Animated::OnEnable() { Runtime::Service<AnimationSystem>().Add(*this); }

REGISTER_TYPE(Animated, Component);

}  // namespace Engine
