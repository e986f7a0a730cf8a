/*
 * Helpers for the visibility, colour and depth of scene elements, and one that makes a sprite from
 * a texture. Most alpha setters share a template that writes the alpha and then, on request, the
 * active state. Mesh renderers go their own way, because their alpha sits in the colour of a
 * material. The list overloads treat each entry like a single target, so a missing entry is
 * skipped and the rest still change.
 */
#include "services/tween/UIHepler.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace Marlo::Utilities::UIHepler {

namespace {

template <class T>
void SetAlphaOf(T* target, float alpha, bool isCheckActive) {
    if (!target) {
        return;
    }
    target->SetAlpha(alpha);
    if (isCheckActive) {
        // Works in both directions: 0 switches the object off, and 0.01 switches an inactive one
        // on.
        target->Owner().SetActive(alpha > 0);
    }
}

}  // namespace

void SetActive(SceneObject* object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

void SetImageColor(Image* image, Color color, bool isOverrideAlpha) {
    if (image) {
        // For an image at alpha 0.3 and a colour at alpha 1, the result has the new red, green and
        // blue but stays at 0.3, unless the override is set.
        image->SetColor(isOverrideAlpha ? color : color.WithAlpha(image->Alpha()));
    }
}

void SetImageAlpha(Image* image, float a, bool isCheckActive) { SetAlphaOf(image, a, isCheckActive); }

void SetTextAlpha(Text* text, float a, bool isCheckActive) { SetAlphaOf(text, a, isCheckActive); }

void SetSpriteRendererAlpha(SpriteRenderer* renderer, float a, bool isCheckActive) {
    SetAlphaOf(renderer, a, isCheckActive);
}

void SetSpriteRendererAlpha(const std::vector<Ref<SpriteRenderer>>& renderers, float a, bool isCheckActive) {
    for (SpriteRenderer* renderer : renderers) {
        SetAlphaOf(renderer, a, isCheckActive);
    }
}

void SetMeshRendererAlpha(MeshRenderer* renderer, float a, bool isCheckActive) {
    if (!renderer) {
        return;
    }
    Material& material = *renderer->OwnMaterial();
    // SetColor takes a whole colour, so the present one is read first to keep its other channels.
    material.SetColor(material.GetColor().WithAlpha(a));
    if (isCheckActive) {
        renderer->Owner().SetActive(a > 0);
    }
}

void SetMeshRendererAlpha(const std::vector<Ref<MeshRenderer>>& renderers, float a, bool isCheckActive) {
    for (MeshRenderer* renderer : renderers) {
        SetMeshRendererAlpha(renderer, a, isCheckActive);
    }
}

void SetCanvasGroupAlpha(CanvasGroup* group, float a, bool isCheckActive) { SetAlphaOf(group, a, isCheckActive); }

void TransferLocalPositionZ(Transform* transform, float z) {
    if (transform) {
        // Cutting the present position down to two components keeps x and y, and only z is
        // replaced.
        transform->SetLocalPosition({Vec2(transform->LocalPosition()), z});
    }
}

std::shared_ptr<Sprite> GetSprite(const std::string& path) {
    // An empty path is never looked up. It ends in nullptr just like a texture that can't be had,
    // so callers have to check the result.
    const auto texture = path.empty() ? nullptr : Resources::Load<Texture2D>(path);
    return texture ? std::make_shared<Sprite>(texture, Rect::FromCorners(Vec2(0), texture->Size()), Vec2(0)) : nullptr;
}

}  // namespace Marlo::Utilities::UIHepler
