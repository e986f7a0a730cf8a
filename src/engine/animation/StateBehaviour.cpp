/*
 * Matches a name against a state's short or full hash, and registers the behaviour base type.
 */
#include "engine/animation/StateBehaviour.h"

#include "engine/animation/Animator.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

REGISTER_TYPE(StateBehaviour, Object);

}  // namespace Engine
