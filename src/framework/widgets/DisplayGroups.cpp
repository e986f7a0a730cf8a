/*
 * Passes a group's alpha or colour on to the components below it, from `OnUpdate` and only after
 * the value has changed. `AlphaGroup` collects its members once and remembers their alphas, while
 * `ColorGroup` looks for its members anew at each change.
 */
#include "framework/widgets/DisplayGroups.h"

#include "engine/canvas/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/widgets/RichTextAlphaAdapter.h"

namespace Orvin {

REGISTER_TYPE(AlphaGroup, Component);
REGISTER_TYPE(ColorGroup, Component);
REGISTER_TYPE(RendererLayerGroup, Component);
REGISTER_TYPE(MeshSortingLayer, Component);
REGISTER_TYPE(NonSaveBase, Component);

void AlphaGroup::Reflect(TypeBuilder<AlphaGroup>& type) {
    type.Field("m_value", &AlphaGroup::m_value).Field("m_ignoreBaseValue", &AlphaGroup::m_ignoreBaseValue);
}

void AlphaGroup::OnUpdate() {
    constexpr float UNNOTICED_CHANGE = 1e-6f;
    // Both values begin at 0, so nothing is collected or faded until the value moves away from 0.
    if (std::abs(m_value - m_latestValue) < UNNOTICED_CHANGE) {
        return;
    }
    // Collecting must come before the first fade and happen once, because the alphas read
    // afterwards would already be faded.
    if (!std::exchange(m_isInitialize, true)) {
        CollectMembers();
    }
    for (const Member& member : m_components) {
        // A member of alpha 0.5 gets 0.2 at a value of 0.4, or 0.4 itself when base values are
        // ignored.
        member.setAlpha(m_ignoreBaseValue ? m_value : m_value * member.baseAlpha);
    }
    m_latestValue = m_value;
}

void AlphaGroup::CollectMembers() {
    for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>()) {
        m_components.push_back({{sprite, &SpriteRenderer::SetAlpha}, sprite->GetAlpha()});
    }
    for (Image* image : GetComponentsInChildren<Image>()) {
        m_components.push_back({{image, &Image::SetAlpha}, image->Alpha()});
    }
    for (Text* text : GetComponentsInChildren<Text>()) {
        // Colour tags can carry an alpha of their own; the adapter makes them follow the text's.
        text->Owner().GetOrAddComponent<RichTextAlphaAdapter>();
        m_components.push_back({{text, &Text::SetAlpha}, text->Alpha()});
    }
}

void ColorGroup::Reflect(TypeBuilder<ColorGroup>& type) { type.Field("m_value", &ColorGroup::m_value); }

void ColorGroup::OnUpdate() {
    // Stores the new value and compares the one before it. `OnStart` has equalised the two, so a
    // colour that was set before then is not applied until it changes again.
    if (std::exchange(m_latestValue, m_value) == m_value) {
        return;
    }
    for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>()) {
        sprite->SetColor(m_value);
    }
    for (Image* image : GetComponentsInChildren<Image>()) {
        image->SetColor(m_value);
    }
}

}  // namespace Orvin
