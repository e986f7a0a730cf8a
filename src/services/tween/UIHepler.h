#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/Marlo.h"

namespace Engine {
class CanvasGroup;
class Image;
class MeshRenderer;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace Marlo::Utilities::UIHepler {

// Setters that do nothing for a missing target. With `isCheckActive`, the target's object ends up active exactly
// when the alpha is above 0.

void SetActive(SceneObject* object, bool isActive);
/// Without `isOverrideAlpha` the image keeps its alpha.
void SetImageColor(Image* image, Color color, bool isOverrideAlpha);
void SetImageAlpha(Image* image, float a, bool isCheckActive);
void SetTextAlpha(Text* text, float a, bool isCheckActive);
void SetSpriteRendererAlpha(SpriteRenderer* renderer, float a, bool isCheckActive);
void SetSpriteRendererAlpha(const std::vector<Ref<SpriteRenderer>>& renderers, float a, bool isCheckActive);
/// Changes the renderer's own copy of its material.
void SetMeshRendererAlpha(MeshRenderer* renderer, float a, bool isCheckActive);
void SetMeshRendererAlpha(const std::vector<Ref<MeshRenderer>>& renderers, float a, bool isCheckActive);
void SetCanvasGroupAlpha(CanvasGroup* group, float a, bool isCheckActive);
void TransferLocalPositionZ(Transform* transform, float z);

/// A new sprite over the whole texture at `path`, pivoted at its bottom left; none without such a texture.
std::shared_ptr<Sprite> GetSprite(const std::string& path);

}  // namespace Marlo::Utilities::UIHepler
