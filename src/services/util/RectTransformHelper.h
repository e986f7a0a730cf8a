#pragma once

#include "services/Marlo.h"

namespace Marlo::Utilities::RectTransformHelper {

/// Gives `target` the rectangle and the local pose of `source`.
inline void CopyValue(const Transform& source, Transform& target) {
    target.SetPivot(source.Pivot());
    target.SetAnchorMin(source.AnchorMin());
    target.SetAnchorMax(source.AnchorMax());
    target.SetSizeDelta(source.SizeDelta());
    target.SetAnchoredPosition(source.AnchoredPosition());
    target.SetLocalPosition(source.LocalPosition());
    target.SetLocalRotation(source.LocalRotation());
    target.SetLocalScale(source.LocalScale());
}

}  // namespace Marlo::Utilities::RectTransformHelper
