#pragma once

#include "framework/Orvin.h"

namespace Orvin {

/// A component that remembers where its object was when it was created.
class BaseBehaviour : public Component {
public:
    /// The object's own flag.
    bool Active() const { return Owner().IsActiveSelf(); }
    void SetActive(bool isActive) { Owner().SetActive(isActive); }
    virtual void Destroy() { Owner().Destroy(); }

    Vec3 OriginPosition{0};  ///< Local.
    int OriginLayer = 0;

protected:
    void OnCreate() override;
};

}  // namespace Orvin
