#pragma once

#include <functional>

#include "engine/gui/Gui.h"

namespace Engine {

/// The groups and controls of one OnGUI: gathered in the measuring pass, given their places, and
/// handed out again in the same order in the drawing pass.
class GuiLayout {
public:
    static constexpr float GAP = 4;
    static constexpr float SCROLLBAR_WIDTH = 18;

    enum class Kind { Control, Space, Horizontal, Vertical, ScrollView };

    struct Node {
        Kind Type = Kind::Control;
        Gui::Options Limits{};
        /// A control's size when it may be no wider than the argument.
        std::function<Vec2(float)> Measure{};
        std::vector<Node> Children{};
        Vec2 Position{0};  ///< From the top left of the enclosing scroll view's content, or of the screen.
        Vec2 Size{0};
        float ContentHeight = 0;

        bool IsGroup() const { return Type != Kind::Control && Type != Kind::Space; }
    };

    /// Adds to the open group. A group that is added is the open one until it is closed.
    void Add(Node node);
    void Close();
    /// None inside a group that was not measured.
    const Node* Open() const { return m_open.back().Group; }

    /// Places everything inside the screen and goes back to the start.
    void Solve(Vec2 screenSize);

    /// The next node of the open group. None when the passes differ here, because a control's
    /// callback changed the page; the next frame is right again.
    const Node* Next(Kind type);

private:
    struct OpenGroup {
        Node* Group = nullptr;  ///< None inside a group that was not measured.
        std::size_t NextChild = 0;
    };

    Node m_root{.Type = Kind::Vertical};
    std::vector<OpenGroup> m_open{{&m_root}};
};

}  // namespace Engine
