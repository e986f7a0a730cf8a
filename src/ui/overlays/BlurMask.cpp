/*
 * Fades a blur in or out by driving one material property and the image's alpha together. OnBlur
 * either jumps to the end value or tweens towards it through SetSize, and both ways finish in
 * OnMaskComplete, which switches the image's object and calls back.
 */
#include "ui/overlays/BlurMask.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"

namespace Marlo::UI {

REGISTER_TYPE(BlurMask, Component);

void BlurMask::Reflect(TypeBuilder<BlurMask>& type) {
    type.Field("m_mask", &BlurMask::m_mask)
        .Field("m_blurSize", &BlurMask::m_blurSize)
        .Field("m_blurProp", &BlurMask::m_blurProp);
}

void BlurMask::Init() {
    // Runs once, whether OnCreate or an earlier OnBlur comes first. The full alpha must be read
    // before SetSize changes it.
    if (!m_materialCloned) {
        m_materialCloned = m_mask->GetMaterial()->Clone();
        m_mask->SetMaterial(m_materialCloned);
        m_fullAlpha = m_mask->Alpha();
    }
}

void BlurMask::OnBlur(bool isBlur, float time, float delay, const AnimationCurve& ease, Action fnCompleted) {
    Init();
    const float end = isBlur ? m_blurSize : 0;
    if (time <= 0 || m_materialCloned->GetFloat(m_blurProp) == end) {
        SetSize(end);
        OnMaskComplete(isBlur, fnCompleted);
        return;
    }
    m_mask->Owner().SetActive(true);
    // The start is the opposite end: with a size of 3, blurring runs from 0 to 3 and clearing from
    // 3 to 0. It is set now so that it also holds during the delay.
    SetSize(m_blurSize - end);
    Tweens::Value(m_blurSize - end, end, time, {this, &BlurMask::SetSize})
        .SetDelay(delay)
        .SetEase(ease)
        .OnComplete({this, [this, isBlur, fnCompleted] { OnMaskComplete(isBlur, fnCompleted); }});
}

void BlurMask::OnMaskComplete(bool isShow, const Action& fnCompleted) {
    m_mask->Owner().SetActive(isShow);
    fnCompleted();
}

void BlurMask::SetSize(float size) {
    m_materialCloned->SetFloat(m_blurProp, size);
    // Halfway, at 1.5 of 3, the image has half of its full alpha.
    m_mask->SetAlpha(m_fullAlpha * InverseLerp(0, m_blurSize, size));
}

}  // namespace Marlo::UI
