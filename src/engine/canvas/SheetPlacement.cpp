/*
 * Works in two stages over the objects below this one, matched to the sheet's parts by name.
 * OnBuilt lists the sprites that are missing and loads one a call, holding them in m_fetched.
 * OnCreate then walks the same tree, sets places, sizes and sprites where the content left them
 * unset, and lets the held sprites go. Both walks stop below an object that has a placement of its
 * own.
 */
#include "engine/canvas/SheetPlacement.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

REGISTER_TYPE(SheetPlacement, Component);

void SheetPlacement::Reflect(TypeBuilder<SheetPlacement>& type) { type.Field("sheet", &SheetPlacement::m_sheet); }

void SheetPlacement::OnCreate() {
    if (m_sheet) {
        PlaceChildren(Owner(), Vec3(0), NO_ROTATION);
    }
    m_fetched.clear();
    m_unfetched.clear();
}

bool SheetPlacement::OnBuilt() {
    // The list is made once, in the first call that has a sheet; later calls only work it off.
    if (m_sheet && !std::exchange(m_isListed, true)) {
        // What `GiveSprite` will give.
        ForEachPart(Owner(), [this](const SceneObject& object) {
            const auto* image = object.GetComponent<Image>();
            const auto* renderer = object.GetComponent<SpriteRenderer>();
            // Must stay the same test as in GiveSprite, or the wrong sprites are loaded ahead.
            if ((image && !image->GetSprite()) || (renderer && !renderer->GetSprite())) {
                m_unfetched.push_back(SpritePath(*m_sheet, object.Name()));
            }
        });
        // Paths are taken from the back, so reversing keeps the order of the tree.
        std::ranges::reverse(m_unfetched);
    }
    if (!m_unfetched.empty()) {
        if (auto sprite = Resources::Load<Sprite>(m_unfetched.back())) {
            m_fetched.push_back(std::move(sprite));
        }
        // Removed even if the load gave nothing, so that a missing sprite cannot hold up the
        // build.
        m_unfetched.pop_back();
    }
    // With three sprites to load, the third call is the first to return true.
    return m_unfetched.empty();
}

void SheetPlacement::AddShownPictures(std::vector<std::shared_ptr<Texture>>& pictures) const {
    for (const auto& sprite : m_fetched) {
        pictures.push_back(sprite->GetTexture());
    }
}

void SheetPlacement::ForEachPart(const SceneObject& parent,
                                 const std::function<void(const SceneObject&)>& visit) const {
    for (const SceneObject* child : parent.Children()) {
        if (m_sheet->Find(child->Name())) {
            visit(*child);
        }
        // The child itself still belongs to this sheet; what is below it is left to its own
        // placement.
        if (!child->GetComponent<SheetPlacement>()) {
            ForEachPart(*child, visit);
        }
    }
}

std::string SheetPlacement::SpritePath(const SheetLayout& sheet, const std::string& name) {
    return sheet.ResourcePath() + "/" + name;
}

void SheetPlacement::PlaceChildren(const SceneObject& parent, Vec3 position, Quat rotation) const {
    for (const SceneObject* child : parent.Children()) {
        Transform& transform = child->GetTransform();
        if (const SheetLayout::Part* part = m_sheet->Find(child->Name())) {
            const bool isStretched = transform.AnchorMin() != transform.AnchorMax();
            // A size or position of zero counts as not given. Stretched objects are left out, as
            // their size delta is relative to the anchors.
            if (!isStretched && transform.SizeDelta() == Vec2(0)) {
                transform.SetSizeDelta(part->Size);
            }
            if (!isStretched && transform.AnchoredPosition() == Vec2(0)) {
                const Quat facing = FromEuler({0, part->Yaw, 0});
                // Needs the size set above, as the centre depends on it. With a pivot at the
                // bottom left, a size of (100, 50) and no yaw, a part centred on (200, 100) puts
                // the pivot at (150, 75).
                const Vec3 pivot = part->Position - facing * Vec3(transform.LocalRect().Center(), 0);
                // Parts are given relative to this object, so the parent's pose is taken out
                // again.
                transform.SetLocalPosition(glm::inverse(rotation) * (pivot - position));
                if (transform.LocalRotation() == NO_ROTATION) {
                    transform.SetLocalRotation(glm::inverse(rotation) * facing);
                }
            }
            GiveSprite(*child, *part);
        }
        if (!child->GetComponent<SheetPlacement>()) {
            // Read after the child was placed, so that its own children are worked out from its
            // new pose. Objects that match no part are passed through in the same way.
            PlaceChildren(*child, position + rotation * transform.LocalPosition(),
                          rotation * transform.LocalRotation());
        }
    }
}

void SheetPlacement::GiveSprite(const SceneObject& object, const SheetLayout::Part& part) const {
    const std::string path = SpritePath(*m_sheet, object.Name());
    if (auto* image = object.GetComponent<Image>(); image && !image->GetSprite()) {
        image->SetSprite(Resources::Load<Sprite>(path));
    }
    if (auto* renderer = object.GetComponent<SpriteRenderer>(); renderer && !renderer->GetSprite()) {
        renderer->SetSprite(Resources::Load<Sprite>(path));
        // An order set by the content is kept, unless it is 0.
        if (renderer->SortingOrder == 0) {
            renderer->SortingOrder = part.Order;
        }
    }
}

}  // namespace Engine
