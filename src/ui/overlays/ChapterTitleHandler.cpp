/*
 * Plays a chapter's title as one sequence: fade in, wait, fade out. OnCreate swaps each title's
 * sprite for its resource path, and Show loads the one it needs from that path, sets the caption
 * in the current language and drives picture and text through SetAlpha. When the sequence ends,
 * the sprite is let go and the caller is told.
 */
#include "ui/overlays/ChapterTitleHandler.h"

#include <algorithm>

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "services/Chapter.h"
#include "services/language/LanguageManager.h"
#include "services/tween/UIHepler.h"

namespace Marlo::UI {

void ChapterTitleInfo::Reflect(TypeBuilder<ChapterTitleInfo>& type) {
    type.Field("Chapter", &ChapterTitleInfo::Chapter)
        .Field("Sprite", &ChapterTitleInfo::Sprite)
        .Field("Caption", &ChapterTitleInfo::Caption);
}

REGISTER_TYPE(ChapterTitleHandler, Component);

void ChapterTitleHandler::Reflect(TypeBuilder<ChapterTitleHandler>& type) {
    type.Field("m_sprites", &ChapterTitleHandler::m_sprites)
        .Field("m_tween", &ChapterTitleHandler::m_tween)
        .Field("m_caption", &ChapterTitleHandler::m_caption);
}

void ChapterTitleHandler::OnCreate() {
    m_image = GetComponent<Image>();
    UIHepler::SetImageAlpha(m_image, 0, true);
    for (ChapterTitleInfo& title : m_sprites) {
        // The path has to be read before the sprite is released, as Show has nothing else to load
        // it by.
        title.SpritePath = title.Sprite ? title.Sprite->ResourcePath() : "";
        title.Sprite.reset();
    }
}

void ChapterTitleHandler::Show(Chapter chapter, Action fnCompleted) {
    const auto found = std::ranges::find(m_sprites, chapter, &ChapterTitleInfo::Chapter);
    // A chapter without an entry gets a blank title, so the sequence still runs and fnCompleted is
    // still called.
    const ChapterTitleInfo title = found == m_sprites.end() ? ChapterTitleInfo() : *found;
    m_image->SetSprite(Resources::Load<Sprite>(title.SpritePath));
    if (m_caption) {
        m_caption->SetText(LanguageManager::I().GetMessage(title.Caption));
    }
    // Set before the object becomes active, so that no frame shows the title at an earlier alpha.
    SetAlpha(0);
    Owner().SetActive(true);

    const auto finish = [this, fnCompleted] {
        UIHepler::SetImageAlpha(m_image, 0, true);
        // Cleared before the callback, so that a callback which shows the next title does not have
        // its sprite removed again.
        m_image->SetSprite(nullptr);
        fnCompleted();
    };
    // The steps run one after another: with times of 1, 2 and 1 seconds, the callback comes after
    // 4.
    Sequence::Create()
        .Append(Tweens::Value(0, 1, m_tween.TimeIn, {this, &ChapterTitleHandler::SetAlpha}).SetEase(m_tween.CurveIn))
        .AppendInterval(m_tween.TimeWaiting)
        .Append(Tweens::Value(1, 0, m_tween.TimeOut, {this, &ChapterTitleHandler::SetAlpha}).SetEase(m_tween.CurveOut))
        .OnComplete({this, finish});
}

void ChapterTitleHandler::SetAlpha(float alpha) {
    m_image->SetAlpha(alpha);
    UIHepler::SetTextAlpha(m_caption, alpha, false);
}

}  // namespace Marlo::UI
