/*
 * Runs one pop-up from fade-in to fade-out. Show places the pictures and texts, locks the closing
 * until the picture has faded in, and stores in CloseEvent how this item is to close; a tap on the
 * veil and the countdown both go through TriggerClose, which runs that once. Closing has one or
 * two parts, the veil's fade and the flight, counted in m_closingSteps, and the last to end runs
 * what WhenFree queued. Init must come first, as it records the position, scale and veil strength
 * that later calls return to.
 */
#include "ui/notebook/ItemPageGroup.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/routines/RoutineHelper.h"
#include "services/audio/PraxAudioManager.h"
#include "services/language/LanguageManager.h"
#include "services/tween/FadeTweenHelper.h"

namespace Marlo::UI {

namespace {

// Counted from Show, so it must be longer than the fade-in: while that runs TriggerClose refuses,
// and the countdown does not try again.
constexpr float COUNTDOWN_SECONDS = 1;

}  // namespace

REGISTER_TYPE(ItemPageGroup, Component);

void ItemPageParam::Reflect(TypeBuilder<ItemPageParam>& type) {
    type.Field("Fade", &ItemPageParam::Fade)
        .Field("Move", &ItemPageParam::Move)
        .Field("DelayOffset", &ItemPageParam::DelayOffset)
        .Field("ScaleMove", &ItemPageParam::ScaleMove);
}

void ItemPageGroup::Reflect(TypeBuilder<ItemPageGroup>& type) {
    type.Field("m_bg", &ItemPageGroup::m_bg)
        .Field("m_group", &ItemPageGroup::m_group)
        .Field("m_title", &ItemPageGroup::m_title)
        .Field("m_desc", &ItemPageGroup::m_desc)
        .Field("m_imageRoot", &ItemPageGroup::m_imageRoot)
        .Field("m_mainImage", &ItemPageGroup::m_mainImage)
        .Field("m_subImage", &ItemPageGroup::m_subImage);
}

void ItemPageGroup::Init(const ItemPageParam& param) {
    m_param = param;
    m_defPosition = m_imageRoot->GetTransform().Position();
    m_defScale = m_imageRoot->GetTransform().LocalScale();
    m_alphaBg = Ref(m_bg->GetComponent<Image>())->Alpha();
    m_bg->OnClick.Add({this, &ItemPageGroup::TriggerClose});
    Hidden(false, false);
}

void ItemPageGroup::SetTargetPosition(Vec3 point) {
    m_target = {point.x, point.y, m_imageRoot->GetTransform().Position().z};
}

void ItemPageGroup::Show(const ItemInfo& info, bool isGetting, bool isCountdown, Action onClose, Action onMoveStart,
                         Action onMoveEnd) {
    const float time = m_param.Fade.Time;
    // Kept as a pointer and read again for the sound of the flight, so the row must outlive the
    // closing.
    m_info = &info;
    m_isLock = true;
    SetBlur(true, time);

    PlacePicture(*m_mainImage, info.MainImage);
    PlacePicture(*m_subImage, info.LoadSubImage());
    m_subImage->Owner().SetActive(m_subImage->GetSprite() != nullptr);
    m_imageRoot->GetTransform().SetLocalEulerAngles({0, 0, info.Angle});
    Tweens::KillAll(*m_imageRoot);
    FadeTweenHelper::Fade(m_imageRoot, true, 0, 1, time, {this, [this] { m_isLock = false; }});

    if (m_title) {
        m_title->SetText(LanguageManager::I().GetItemTitleMessage(info.Key));
    }
    if (m_desc) {
        m_desc->SetText(LanguageManager::I().GetItemDescMessage(info.Key));
    }
    FadeTweenHelper::Fade(m_group, true, 0, 1, time, {});

    m_listeners.closed.Add(std::move(onClose));
    m_listeners.moveStarted.Add(std::move(onMoveStart));
    m_listeners.moveEnded.Add(std::move(onMoveEnd));
    // Callbacks of an item that this one covers are still in the lists. A tapped item shown over a
    // got one therefore flies too if flight callbacks wait, as they would otherwise not be called.
    const bool mustFly = isGetting || !m_listeners.moveStarted.IsEmpty() || !m_listeners.moveEnded.IsEmpty();
    CloseEvent = [this, mustFly] { Close(mustFly); };
    // A countdown left from the item before would close this one early.
    m_countdown.Stop();
    if (isCountdown) {
        m_countdown = StartRoutine(RoutineHelper::Delay(COUNTDOWN_SECONDS, {this, &ItemPageGroup::TriggerClose}));
    }
}

// An open pop-up counts as free too, so the next item replaces what it shows.
void ItemPageGroup::WhenFree(Action action) {
    if (m_closingSteps == 0) {
        action();
    } else {
        m_whenFree.Add(std::move(action));
    }
}

// The lock taken here stays until the next Show has faded in, so a second tap finds it and does
// nothing.
void ItemPageGroup::TriggerClose() {
    if (!std::exchange(m_isLock, true)) {
        std::exchange(CloseEvent, {})();
    }
}

// With `isMove` the picture is left alone, since the flight needs it visible and blanks it on
// landing.
void ItemPageGroup::Hidden(bool isFade, bool isMove, Action callback) {
    const float time = isFade ? m_param.Fade.Time : 0;
    FadeTweenHelper::Fade(m_group, false, 1, 0, time, {});
    if (!isMove) {
        FadeTweenHelper::Fade(m_imageRoot, false, 1, 0, time, {});
    }
    SetBlur(false, time, std::move(callback));  // Last, so that the others have ended when it calls back.
}

void ItemPageGroup::SetBlur(bool isShow, float time, Action callback) {
    FadeTweenHelper::Fade(m_bg->GetComponent<Image>(), isShow, isShow ? 0 : m_alphaBg, isShow ? m_alphaBg : 0, time,
                          std::move(callback));
}

void ItemPageGroup::MoveImage(Action onMoveStart, Action onMoveEnd) {
    const float time = m_param.Move.Time;
    // With a Move.Time of 0.5 and a DelayOffset of 0.1 the glow starts after 0.4 seconds.
    StartRoutine(RoutineHelper::Delay(time - m_param.DelayOffset, [this] { PlayEffectEvent.Invoke({}); }));

    Transform& root = m_imageRoot->GetTransform();
    Tweens::Scale(root, m_param.ScaleMove, time);
    Tweens::Move(root, m_target, time)
        .OnStart(std::move(onMoveStart))
        .OnComplete({this, [this, onMoveEnd] {
                         m_imageRoot->SetAlpha(0);
                         m_imageRoot->GetTransform().SetPosition(m_defPosition);
                         m_imageRoot->GetTransform().SetLocalScale(m_defScale);
                         // Last, as it may run a queued Show at once, whose picture the resets
                         // above would blank.
                         onMoveEnd();
                     }});
    PraxAudioManager::I()->PlaySoundOneShotMono(m_info->MoveItemSound);
}

void ItemPageGroup::PlacePicture(Image& image, std::shared_ptr<Sprite> sprite) const {
    image.SetSprite(std::move(sprite));
    image.SetNativeSize();
    image.GetTransform().SetLocalPosition({m_info->Offset, 0});
    image.GetTransform().SetLocalScale({m_info->Scale, m_info->Scale, 1});
}

void ItemPageGroup::Close(bool isGetting) {
    // Taken out first, so that callbacks added while this closing runs belong to the next one.
    const Listeners listeners = std::exchange(m_listeners, {});
    const Action onClosed = ClosingStep(listeners.closed);
    if (isGetting) {
        MoveImage([listeners] { listeners.moveStarted.Invoke(); }, ClosingStep(listeners.moveEnded));
    }
    Hidden(true, isGetting, onClosed);
}

// Counts the part when it is made, not when it runs, so each returned action has to run exactly
// once. With a flight the count goes 2, 1, 0, and whichever part ends last starts the queue.
Action ItemPageGroup::ClosingStep(Event<> listeners) {
    ++m_closingSteps;
    return {this, [this, listeners] {
                RunLogged(this, [&] { listeners.Invoke(); });
                if (--m_closingSteps == 0) {
                    std::exchange(m_whenFree, {}).Invoke();
                }
            }};
}

}  // namespace Marlo::UI
