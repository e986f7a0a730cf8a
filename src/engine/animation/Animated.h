#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {

/// A component that takes a step in the frame's animator phase while it is enabled.
class Animated : public Component {
protected:
    void OnEnable() override;

private:
    friend class AnimationSystem;

    virtual void Animate() = 0;

    bool m_isListed = false;
};

/// A field that holds a controller or a timeline. Reading it from content also checks that the objects, fields and
/// operations which the asset names exist where the component stands.
template <class T>
struct AnimationSource {
    std::shared_ptr<T> asset;

    void ReadJson(const Json& json, Reader& reader) {
        ReadValue(asset, json, reader);
        // A number is the handle of an asset in a live copy, which was checked when it was first read.
        if (asset && reader.Holder() && !json.IsInteger()) {
            try {
                asset->CheckTargets(*reader.Holder());
            } catch (const ContentError& error) {
                reader.Fail(error.what());
            }
        }
    }
    Json WriteJson(Writer& writer) const { return WriteValue(asset, writer); }
};

}  // namespace Engine
