#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/Marlo.h"

namespace Marlo::Puzzles {

using MsgEvent = ContentEvent<const std::string&>;

/// A tap area that passes on the key of a line.
class PuzzleHintItem : public Component, public IPointerClickHandler {
public:
    std::string OnClickOS;
    MsgEvent onClicked;

    void OnPointerClick(const PointerEventData&) override { onClicked.Invoke(OnClickOS); }

    static void Reflect(TypeBuilder<PuzzleHintItem>& type);
};

}  // namespace Marlo::Puzzles
