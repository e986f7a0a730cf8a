#pragma once

#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

/// The run's enabled components of one class, in the order in which they were enabled.
template <class T>
class EnabledList {
public:
    static const std::vector<Ref<T>>& Items() { return Runtime::Service<EnabledList>().m_items; }
    static void Add(T& component) { Runtime::Service<EnabledList>().m_items.emplace_back(&component); }
    static void Remove(T& component) { std::erase(Runtime::Service<EnabledList>().m_items, &component); }

private:
    std::vector<Ref<T>> m_items;
};

}  // namespace Engine
