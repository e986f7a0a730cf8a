#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/world/street/StreetNPCPerforms.h"
#include "services/settings/OSShuffleGroup.h"
#include "services/tween/TweenParam.h"

namespace Marlo::Panoramics {

enum class StreetNPCFocusType { Focus_Next, Focus_Current };
REFLECT_ENUM(StreetNPCFocusType, Focus_Next, Focus_Current)

enum class StreetNPCOSType { Simple, Group };
REFLECT_ENUM(StreetNPCOSType, Simple, Group)

/// One figure of a passer-by, and the line that comes with it.
struct StreetNPCPair {
    StreetNPCOSType Type = StreetNPCOSType::Simple;
    std::string OS;
    std::shared_ptr<OSShuffleGroup> OSGroup;
    Ref<SpriteRenderer> Sprite;
    std::vector<Ref<Component>> ChangeTransformListeners;
    std::vector<Ref<StreetNPCPerformBase>> OnFadeInPerform;
    std::vector<Ref<StreetNPCPerformBase>> OnFadeOutPerform;

    static void Reflect(TypeBuilder<StreetNPCPair>& type);
};

/// Shows one of a passer-by's figures at a time. Each play moves on to the next, in a circle.
class StreetNPCCrossFade : public StreetNPCPerformBase {
public:
    std::vector<StreetNPCPair> NPCs;
    TweenParam FadeIn;
    TweenParam FadeOut;
    float FocusNPCSpeed = 25;
    StreetNPCFocusType FocusType = StreetNPCFocusType::Focus_Next;
    ContentEvent<> OnCrossNPC;

    Tween Play() override;

    static void Reflect(TypeBuilder<StreetNPCCrossFade>& type);

protected:
    void OnStart() override;

private:
    void JoinFade(const Sequence& sequence, const StreetNPCPair& pair, bool isIn) const;
    static void ShowLine(const StreetNPCPair& pair);

    std::size_t m_current = 0;
};

}  // namespace Marlo::Panoramics
