#pragma once

#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// Shows its object only if the notebook holds an item when the object is made.
class NotebookItemActiveChecker : public Component {
public:
    std::string ItemKey;

    static void Reflect(TypeBuilder<NotebookItemActiveChecker>& type);

protected:
    void OnCreate() override;
};

}  // namespace Marlo::Puzzles
