/*
 * Sizes and places a tree of groups and controls, one axis at a time. Add and Close build the tree
 * in call order, Solve settles all widths and then all heights, and Next walks the same tree again
 * in the drawing pass. Both passes share m_open, the path from the root to the open group, so
 * every group begun must also be closed.
 */
#include "engine/gui/GuiLayout.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

using Node = GuiLayout::Node;
using Kind = GuiLayout::Kind;

constexpr int X = 0;
constexpr int Y = 1;
constexpr float UNLIMITED = std::numeric_limits<float>::max();

int AxisOf(const Node& group) { return group.Type == Kind::Horizontal ? X : Y; }

std::optional<float> FixedSize(const Node& node, int axis) {
    return axis == X ? node.Limits.Width : node.Limits.Height;
}

// A fixed size overrides the other limits, and a minimum beats a smaller maximum: MinHeight 50
// with MaxHeight 40 gives 50.
float Limit(const Node& node, int axis, float size) {
    const float smallest = axis == Y ? node.Limits.MinHeight.value_or(0) : 0;
    const float largest = (axis == X ? node.Limits.MaxWidth : node.Limits.MaxHeight).value_or(UNLIMITED);
    return FixedSize(node, axis).value_or(std::max(smallest, std::min(size, largest)));
}

bool Expands(const Node& node, int axis) {
    if (FixedSize(node, axis) || node.Type == Kind::Space) {
        return false;
    }
    const bool byDefault = axis == X || node.Type == Kind::ScrollView ||
                           std::ranges::any_of(node.Children, [](const Node& child) { return Expands(child, Y); });
    return (axis == X ? node.Limits.ExpandWidth : node.Limits.ExpandHeight).value_or(byDefault);
}

float Gaps(const Node& group) {
    // Three children have two gaps, 8 pixels. The empty case is apart because size() - 1 would
    // wrap around.
    return group.Children.empty() ? 0 : GuiLayout::GAP * static_cast<float>(group.Children.size() - 1);
}

float Preferred(const Node& node, int axis);

float PreferredByChildren(const Node& group, int axis) {
    const bool isAlong = axis == AxisOf(group);
    float size = isAlong ? Gaps(group) : 0;
    for (const Node& child : group.Children) {
        // Sizes add up along the group and the largest counts across it: widths 100 and 50 make a
        // row of 154 but a column of 100.
        size = isAlong ? size + Preferred(child, axis) : std::max(size, Preferred(child, axis));
    }
    return size;
}

/// Heights are asked for once the widths are settled, since labels wrap.
float Preferred(const Node& node, int axis) {
    if (node.Measure) {
        return Limit(node, axis, node.Measure(axis == X ? UNLIMITED : node.Size.x)[axis]);
    }
    // A scroll view asks for nothing, so long content cannot stretch the groups around it.
    return Limit(node, axis, node.Type == Kind::ScrollView ? 0 : PreferredByChildren(node, axis));
}

/// Hands spare room to the children that expand. In a row they also give up what is missing.
void ShareAlong(Node& group, int axis, float room) {
    float spare = room - Gaps(group);
    float flexibleSize = 0;
    std::vector<Node*> flexible;
    for (Node& child : group.Children) {
        child.Size[axis] = Preferred(child, axis);
        spare -= child.Size[axis];
        if (Expands(child, axis)) {
            flexible.push_back(&child);
            flexibleSize += child.Size[axis];
        }
    }
    // With room 254, a fixed 100 and a flexible 200, 50 are missing, so the flexible child shrinks
    // by a quarter to 150. Columns are not shrunk.
    if (spare < 0 && axis == X && flexibleSize > 0) {
        for (Node* child : flexible) {
            child->Size.x *= std::max(0.0f, 1 + spare / flexibleSize);
        }
    }
    // Those with the least headroom go first, so that the others take what they leave.
    std::ranges::stable_sort(flexible, {}, [axis](Node* child) { return Limit(*child, axis, UNLIMITED); });
    // With 100 spare and two empty children, one limited to 30, that one takes 30 of its 50 and
    // the other gets the remaining 70.
    for (std::size_t left = flexible.size(); left > 0 && spare > 0; --left) {
        Node& child = *flexible[flexible.size() - left];
        const float size = Limit(child, axis, child.Size[axis] + spare / static_cast<float>(left));
        spare -= size - child.Size[axis];
        child.Size[axis] = size;
    }
}

/// A row whose fixed widths already fill it closes its gaps, rather than run off the screen.
float GapWithin(const Node& group, int axis, float room) {
    float needed = Gaps(group);
    for (const Node& child : group.Children) {
        needed += child.Size[axis];
    }
    // The extra pixel keeps rounding errors in the shared widths from closing the gaps.
    return axis == X && needed > room + 1 ? 0 : GuiLayout::GAP;
}

void Place(Node& group, int axis) {
    const bool scrolls = group.Type == Kind::ScrollView;
    const float room = group.Size[axis] - (scrolls && axis == X ? GuiLayout::SCROLLBAR_WIDTH : 0);
    const bool isAlong = axis == AxisOf(group);
    if (isAlong) {
        ShareAlong(group, axis, room);
    }
    const float gap = isAlong ? GapWithin(group, axis, room) : 0;
    // Content of a scroll view counts from its own origin, other children from the group's place
    // on the screen.
    float position = scrolls ? 0 : group.Position[axis];
    for (Node& child : group.Children) {
        child.Position[axis] = position;
        if (isAlong) {
            position += child.Size[axis] + gap;
        } else {
            child.Size[axis] = Limit(child, axis, Expands(child, axis) ? room : std::min(room, Preferred(child, axis)));
        }
        // The child's size on this axis must be final here, since its own children share it out.
        Place(child, axis);
    }
    if (scrolls && axis == Y) {
        // The loop leaves a gap after the last child: three of height 20 end at 72, so the content
        // is 68. An empty view would give -4, hence the maximum.
        group.ContentHeight = std::max(0.0f, position - GuiLayout::GAP);
    }
}

}  // namespace

void GuiLayout::Add(Node node) {
    Node& group = *m_open.back().Group;
    // A gap has no thickness across its group, so it cannot widen a column or heighten a row.
    if (node.Type == Kind::Space) {
        (AxisOf(group) == X ? node.Limits.Height : node.Limits.Width) = 0;
    }
    // Growing the list may move earlier siblings, but those are closed by now, so m_open holds no
    // pointer to them.
    Node& added = group.Children.emplace_back(std::move(node));
    if (added.IsGroup()) {
        m_open.push_back({&added});
    }
}

void GuiLayout::Close() {
    // The root is never closed, so m_open always has an entry to read.
    if (m_open.size() == 1) {
        throw std::logic_error("A GUI group was ended that was never begun");
    }
    m_open.pop_back();
}

void GuiLayout::Solve(Vec2 screenSize) {
    m_root.Size = screenSize;
    // Widths come first because the height of wrapped text depends on them.
    Place(m_root, X);
    Place(m_root, Y);
    m_open = {{&m_root}};
}

const GuiLayout::Node* GuiLayout::Next(Kind type) {
    auto& [group, nextChild] = m_open.back();
    const bool matches = group && nextChild < group->Children.size() && group->Children[nextChild].Type == type;
    Node* node = matches ? &group->Children[nextChild++] : nullptr;
    if (Node{.Type = type}.IsGroup()) {
        // A group without a match is opened as null, so its Close still pairs up and everything
        // inside it gets null too.
        m_open.push_back({node});
    }
    return node;
}

}  // namespace Engine
