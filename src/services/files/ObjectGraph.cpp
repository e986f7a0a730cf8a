/*
 * Stores nodes in a numbered map and reads them back with a type check at each step. Values refer
 * to nodes by id alone, so Get and the lookups built on it go through NodeAt, and a wrong id, kind
 * or class ends in an exception rather than a null. The two Require methods are separate passes
 * that no accessor runs, so a caller that relies on what they check has to call them first.
 */
#include "services/files/ObjectGraph.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <set>

namespace Marlo::Utilities {
namespace {

constexpr int MAX_REFERENCE_DEPTH = 32;

/// A list's class name up to the library of its items.
std::string ListPrefixOf(std::string_view itemClass) {
    // The closing comma is part of the match: without it the prefix for Item would also fit a list
    // of ItemPage.
    return fmt::format("System.Collections.Generic.List`1[[{},", itemClass);
}

}  // namespace

const ObjectGraph::Value& ObjectGraph::Instance::operator[](std::string_view memberName) const {
    const auto member = std::ranges::find(Members, memberName, &Member::Name);
    if (member == Members.end()) {
        throw SerializationError(fmt::format("A stored {} has no member {}.", ClassName, memberName));
    }
    return member->Content;
}

ObjectGraph::Reference ObjectGraph::Add(Node node) {
    // Ids start at 1 and go one past the highest in use, so gaps are not refilled: after 1, 2 and
    // 7 comes 8.
    const std::int32_t id = Nodes.empty() ? 1 : Nodes.rbegin()->first + 1;
    Nodes.emplace(id, std::move(node));
    return {id};
}

ObjectGraph::Reference ObjectGraph::AddList(std::string_view itemClass, std::vector<Value> items) {
    // The size is taken before the vector is moved away. The array is stored first because the
    // list needs its id; in an empty graph the array becomes 1 and the list 2.
    const auto size = static_cast<std::int32_t>(items.size());
    const Reference array = Add(Array{std::string(itemClass), std::move(items)});
    return Add(Instance{ListClassOf(itemClass),
                        {{"_items", fmt::format("{}[]", itemClass), array},
                         {"_size", "System.Int32", size},
                         {"_version", "System.Int32", size}}});
}

std::string ObjectGraph::ListClassOf(std::string_view itemClass) {
    // For Item this gives System.Collections.Generic.List`1[[Item, Marlo]].
    return fmt::format("{} {}]]", ListPrefixOf(itemClass), LIBRARY);
}

const ObjectGraph::Instance& ObjectGraph::GetInstance(const Value& value, std::string_view className) const {
    const auto& instance = Get<Instance>(value);
    if (instance.ClassName != className) {
        throw SerializationError(fmt::format("Expected a stored {}, found a {}.", className, instance.ClassName));
    }
    return instance;
}

std::span<const ObjectGraph::Value> ObjectGraph::GetList(const Value& value, std::string_view itemClass) const {
    const auto& list = Get<Instance>(value);
    if (!list.ClassName.starts_with(ListPrefixOf(itemClass))) {
        throw SerializationError(fmt::format("Expected a stored list of {}, found a {}.", itemClass, list.ClassName));
    }
    const std::vector<Value>& items = Get<Array>(list["_items"]).Items;
    const auto size = Number<std::int32_t>(list["_size"]);
    // The array may have spare room: size 3 with an array of 4 yields the first three. A negative
    // size must be refused here because first() takes an unsigned count.
    if (size < 0 || size > std::ssize(items)) {
        throw SerializationError("A stored list is longer than its array.");
    }
    // The span looks into the stored array and owns nothing, so it must not outlive that node.
    return std::span(items).first(size);
}

void ObjectGraph::RequireClasses(std::span<const std::string_view> classNames) const {
    for (const auto& [id, node] : Nodes) {
        const auto* instance = std::get_if<Instance>(&node);
        const auto matches = [instance](std::string_view name) {
            return instance->ClassName == name || instance->ClassName.starts_with(ListPrefixOf(name));
        };
        // Only instances are tested, so strings and arrays pass. The null test has to come first
        // because the matcher dereferences the instance.
        if (instance && std::ranges::none_of(classNames, matches)) {
            throw SerializationError(fmt::format("The class {} does not belong in this file.", instance->ClassName));
        }
    }
}

void ObjectGraph::RequireSoundReferences() const {
    std::set<std::int32_t> sound;
    // A node is only marked once all below it are, so a circle runs into the depth limit.
    const std::function<void(const Value&, int)> follow = [&](const Value& value, int depth) {
        const auto* reference = std::get_if<Reference>(&value);
        // Plain values end the walk, and a node shared by several others is walked only once.
        if (!reference || sound.contains(reference->Id)) {
            return;
        }
        // The root is at depth 0, so a chain of 33 nodes passes and a 34th throws. A node that
        // refers to itself is met again until depth 33.
        if (depth > MAX_REFERENCE_DEPTH) {
            throw SerializationError("The stored objects refer to each other in a circle.");
        }
        const Node& node = NodeAt(*reference);
        if (const auto* instance = std::get_if<Instance>(&node)) {
            for (const Member& member : instance->Members) {
                follow(member.Content, depth + 1);
            }
        } else if (const auto* array = std::get_if<Array>(&node)) {
            for (const Value& item : array->Items) {
                follow(item, depth + 1);
            }
        }
        sound.insert(reference->Id);
    };
    follow(Root, 0);
}

const ObjectGraph::Node& ObjectGraph::NodeAt(Reference reference) const {
    const auto node = Nodes.find(reference.Id);
    if (node == Nodes.end()) {
        throw SerializationError(fmt::format("The stored object {} does not exist.", reference.Id));
    }
    return node->second;
}

}  // namespace Marlo::Utilities
