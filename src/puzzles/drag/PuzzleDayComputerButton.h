#pragma once

#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// One key of the computer's keyboard, beside its `Button`.
class PuzzleDayComputerButton : public Component {
public:
    /// The action gets a number that no other key has.
    void Register(Callback<void(int)> action) { m_contextAction.Add(std::move(action)); }
    void OnClick() { m_contextAction.Invoke(contextID); }

protected:
    void OnCreate() override;

private:
    int contextID = 0;
    Event<int> m_contextAction;
};

}  // namespace Marlo::Puzzles
