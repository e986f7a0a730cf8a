#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

/// The framework's toolbox; each function takes the value that it extends first. These are the ones for lists.
namespace Orvin::ExtensionMethods {

/// -1 when the item is not in the list.
template <class List, class T>
int IndexOf(const List& list, const T& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// The first element after the last one, or after one that is not in the list. Throws for an empty list.
template <class T>
T CircularNext(const std::vector<T>& list, const std::type_identity_t<T>& now) {
    const std::size_t next = IndexOf(list, now) + 1;
    return list.at(next < list.size() ? next : 0);
}

/// The last element before the first one, or before one that is not in the list. Throws for an empty list.
template <class T>
T CircularPrev(const std::vector<T>& list, const std::type_identity_t<T>& now) {
    const int index = IndexOf(list, now);
    return list.at(index > 0 ? index - 1 : list.size() - 1);
}

/// Appends the item unless an equal one is there.
template <class T>
bool TryAdd(std::vector<T>& list, std::type_identity_t<T> item) {
    if (IndexOf(list, item) >= 0) {
        return false;
    }
    list.push_back(std::move(item));
    return true;
}

/// Removes the first equal element.
template <class T>
bool TryRemove(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const int index = IndexOf(list, item);
    if (index >= 0) {
        list.erase(list.begin() + index);
    }
    return index >= 0;
}

/// Removes one equal element for each of `removeList`.
template <class T>
void Remove(std::vector<T>& list, const std::vector<T>& removeList) {
    for (const T& item : removeList) {
        TryRemove(list, item);
    }
}

template <class T>
void Swap(std::vector<T>& list, int index1, int index2) {
    if (index1 != index2) {
        std::swap(list.at(index1), list.at(index2));
    }
}

/// The first element for which `predicate` holds, or null.
template <class List, class Predicate>
auto* Find(List& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == list.end() ? nullptr : &*found;
}

template <class List, class Predicate>
auto FindAll(const List& list, Predicate predicate) {
    std::vector<std::ranges::range_value_t<List>> found;
    std::ranges::copy_if(list, std::back_inserter(found), predicate);
    return found;
}

template <class List, class Predicate>
bool Exists(const List& list, Predicate predicate) {
    return std::ranges::any_of(list, predicate);
}

/// The earliest element with the smallest key, or the default for none. Each key is worked out once.
template <class Source, class KeySelector, class Less = std::less<>>
std::ranges::range_value_t<Source> FirstOrderElementOrDefault(const Source& source, KeySelector keySelector,
                                                              Less less = {}) {
    auto best = source.begin();
    if (best == source.end()) {
        return {};
    }
    auto bestKey = keySelector(*best);
    for (auto element = std::next(best); element != source.end(); ++element) {
        if (auto key = keySelector(*element); less(key, bestKey)) {
            best = element;
            bestKey = std::move(key);
        }
    }
    return *best;
}

/// Calls `action` with 0 to `count` - 1.
inline void Loop(int count, const std::function<void(int)>& action) {
    for (int index = 0; index < count; ++index) {
        action(index);
    }
}

}  // namespace Orvin::ExtensionMethods
