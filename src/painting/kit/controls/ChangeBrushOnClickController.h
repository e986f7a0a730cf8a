#pragma once

#include <memory>

#include "engine/input/PointerHandlers.h"
#include "painting/kit/Brush.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

/// A button that chooses a brush, and remembers the choice for the next run.
class ChangeBrushOnClickController : public Component, public IPointerClickHandler {
public:
    Ref<TuschWerk::LineConfig> LineConfig;
    std::shared_ptr<TuschWerk::Brush> Brush;

    /// With a toggle beside it, shows and restores the remembered choice.
    void Init();
    void OnPointerClick(const PointerEventData&) override;

    static void Reflect(TypeBuilder<ChangeBrushOnClickController>& type);
};

}  // namespace TuschWerk
