/*
 * Builds the tween that swaps the visible figure of a passer-by. Play advances m_current, then
 * strings together the camera move, the fades of both figures with their extra performs, and last
 * the line of the new figure. Colliders, transform listeners and OnCrossNPC are dealt with while
 * the sequence is being built, not when its steps run.
 */
#include "game/world/street/StreetNPCCrossFade.h"

#include "engine/animation/Tweens.h"
#include "engine/input/physics/ColliderBase.h"
#include "engine/render/SpriteRenderer.h"
#include "game/npc/Stare.h"
#include "services/camera/CameraController.h"
#include "services/events/ActionEvent.h"

namespace Marlo::Panoramics {

namespace {

std::vector<SpriteRenderer*> SpritesOf(const StreetNPCPair& pair) {
    return pair.Sprite ? pair.Sprite->GetComponentsInChildren<SpriteRenderer>() : std::vector<SpriteRenderer*>();
}

void SetTappable(const SpriteRenderer& sprite, bool isTappable) {
    if (auto* collider = sprite.GetComponentInChildren<ColliderBase>()) {
        collider->SetEnabled(isTappable);
    }
}

}  // namespace

void StreetNPCPair::Reflect(TypeBuilder<StreetNPCPair>& type) {
    type.Field("Type", &StreetNPCPair::Type)
        .Field("OS", &StreetNPCPair::OS)
        .Field("OSGroup", &StreetNPCPair::OSGroup)
        .Field("Sprite", &StreetNPCPair::Sprite)
        .Field("ChangeTransformListeners", &StreetNPCPair::ChangeTransformListeners)
        .Field("OnFadeInPerform", &StreetNPCPair::OnFadeInPerform)
        .Field("OnFadeOutPerform", &StreetNPCPair::OnFadeOutPerform);
}

REGISTER_TYPE(StreetNPCCrossFade, StreetNPCPerformBase);

void StreetNPCCrossFade::Reflect(TypeBuilder<StreetNPCCrossFade>& type) {
    type.Field("NPCs", &StreetNPCCrossFade::NPCs)
        .Field("FadeIn", &StreetNPCCrossFade::FadeIn)
        .Field("FadeOut", &StreetNPCCrossFade::FadeOut)
        .Field("FocusNPCSpeed", &StreetNPCCrossFade::FocusNPCSpeed)
        .Field("FocusType", &StreetNPCCrossFade::FocusType)
        .Field("OnCrossNPC", &StreetNPCCrossFade::OnCrossNPC);
}

// Hides all the figures before showing the first, which is itself among those hidden. An empty
// NPCs throws at the at(0) below.
void StreetNPCCrossFade::OnStart() {
    for (const StreetNPCPair& pair : NPCs) {
        for (SpriteRenderer* sprite : SpritesOf(pair)) {
            sprite->SetAlpha(0);
            SetTappable(*sprite, false);
        }
    }
    if (SpriteRenderer* first = NPCs.at(0).Sprite) {
        first->SetAlpha(1);
        SetTappable(*first, true);
    }
}

Tween StreetNPCCrossFade::Play() {
    // An empty list throws here, before the modulo could divide by 0. The index moves on as soon
    // as Play is called, not when the tween ends: with three figures, successive plays go from 0
    // to 1, 1 to 2 and 2 to 0.
    const StreetNPCPair& current = NPCs.at(m_current);
    m_current = (m_current + 1) % NPCs.size();
    const StreetNPCPair& next = NPCs[m_current];

    const Sequence sequence = Sequence::Create();
    if (const SpriteRenderer* focus = (FocusType == StreetNPCFocusType::Focus_Next ? next : current).Sprite) {
        sequence.Append(CameraController::I()->DoFocus(focus->GetTransform(), FocusNPCSpeed, Ease::InOutSine));
    }
    // Join runs beside the last appended step. This empty step gives the fades something other
    // than the camera move to join, so they start after it.
    sequence.AppendInterval(0);
    // With a single figure, next is current itself; fading it both out and in would conflict, so
    // only the focus and the line remain.
    if (&next != &current) {
        JoinFade(sequence, current, false);
        JoinFade(sequence, next, true);
        for (Component* component : next.ChangeTransformListeners) {
            auto* listener = dynamic_cast<IChangeTransformListener*>(component);
            if (listener && next.Sprite) {
                listener->ChangeTransformTarget(&next.Sprite->GetTransform());
            }
        }
    }
    // Being appended, the line waits for the longest of the joined fades. The pair is held by
    // reference, so NPCs must not be changed while the sequence runs.
    sequence.AppendCallback({this, [&next] { ShowLine(next); }});
    OnCrossNPC.Invoke();
    return sequence;
}

void StreetNPCCrossFade::JoinFade(const Sequence& sequence, const StreetNPCPair& pair, bool isIn) const {
    // A pair with no sprite has its extra performs skipped as well.
    if (!pair.Sprite) {
        return;
    }
    const TweenParam& fade = isIn ? FadeIn : FadeOut;
    for (SpriteRenderer* sprite : SpritesOf(pair)) {
        sequence.Join(Tweens::Fade(*sprite, isIn ? 1.f : 0.f, fade.Time).SetDelay(fade.Delay).SetEase(fade.Curve));
        // Takes effect at once, so the outgoing figure stops taking taps before its fade begins.
        SetTappable(*sprite, isIn);
    }
    for (const Ref<StreetNPCPerformBase>& perform : isIn ? pair.OnFadeInPerform : pair.OnFadeOutPerform) {
        sequence.Join(perform->Play());
    }
}

void StreetNPCCrossFade::ShowLine(const StreetNPCPair& pair) {
    // A Group pair with no OSGroup falls back to its own OS. An empty key raises no action.
    const std::string key = pair.Type == StreetNPCOSType::Group && pair.OSGroup ? pair.OSGroup->GetKey().OS : pair.OS;
    if (!key.empty()) {
        RaiseAction(ActionType::OS_Lower, key);
    }
}

}  // namespace Marlo::Panoramics
