#pragma once

#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollView.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/extensions/SceneExtensions.h"
#include "framework/routines/RoutineManager.h"

/// The toolbox's functions for the cells of a list on a canvas.
namespace Orvin::ExtensionMethods {

template <class T>
using CellsCallback = Callback<void(const std::vector<T*>&)>;

template <class T>
std::vector<T*> GetList(const LayoutGroup& group) {
    return GetComponentsInFirstDepth<T>(group.GetTransform());
}

template <class T>
std::vector<T*> GetList(const ScrollView& view) {
    return GetComponentsInFirstDepth<T>(*view.Content);
}

/// Empties `root`, waits until the old cells are gone, and then makes the new ones.
template <class T>
Routine RefreshCells(Ref<Transform> root, Ref<SceneObject> cell, int count, CellsCallback<T> onComplete) {
    DestroyAllChildren(*root);
    while (root->Owner().ChildCount() > 0) {
        co_await NextFrame();
    }
    std::vector<T*> cells;
    Loop(count, [&](int) { cells.push_back(Instantiate(*cell, &root->Owner()).GetComponent<T>()); });
    onComplete(cells);
}

template <class T>
void RefreshList(LayoutGroup& group, SceneObject& cell, int count, CellsCallback<T> onComplete) {
    RoutineManager::I()->Run(RefreshCells<T>(&group.GetTransform(), &cell, count, std::move(onComplete)));
}

template <class T>
void RefreshList(ScrollView& view, SceneObject& cell, int count, CellsCallback<T> onComplete) {
    view.StartRoutine(RefreshCells<T>(view.Content, &cell, count, std::move(onComplete)));
}

}  // namespace Orvin::ExtensionMethods
