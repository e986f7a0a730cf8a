#pragma once

#include <map>

#include "framework/singletons/MonoSingleton.h"
#include "services/Marlo.h"

namespace Marlo::Inputs {

enum class BackPriority { Panoramic, Cinema, Puzzle, NotebookOpen, NotebookPuzzle, ItemPage, Tutorial, Menu, Dialog };

/// Gives the back key to the highest priority that has an entry. While the game quits, the calls here do nothing.
class BackController : public MonoSingleton<BackController> {
public:
    /// Replaces the priority's entry. An empty action swallows the key.
    static void Register(BackPriority priority, Action action = {});
    /// Removes the entry, whoever registered it.
    static void Unregister(BackPriority priority);

protected:
    void OnUpdate() override;

private:
    std::map<BackPriority, Action> m_infos;
};

}  // namespace Marlo::Inputs
