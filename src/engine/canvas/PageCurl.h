#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Vertex.h"

namespace Engine {

/// The triangles of a right-hand paper that is being turned to the left, rolled around a slanted cylinder.
///
/// The spine is the line x = 0, and the paper starts on the rectangle from (0, 0) to its size.
/// Draw the four meshes in the order in which they are declared.
class PageCurl {
public:
    struct Pose {
        float Progress = 0;    ///< 0: flat on the right, 1: flat on the left.
        float Slant = 0.3f;    ///< How far the leading corner rises towards the other edge, in paper widths.
        bool FromTop = false;  ///< Which outer corner leads.
    };

    struct Mesh {
        std::vector<Vertex> Vertices;
        std::vector<std::uint32_t> Indices;
    };

    PageCurl(Vec2 size, const Pose& pose, float alpha);

    Mesh RollShadow;  ///< On the page that is uncovered. No texture.
    Mesh Front;       ///< Shows the picture of the page that was up.
    Mesh FlapShadow;  ///< Around the part that has come over. No texture.
    Mesh Back;        ///< Shows the picture of the paper's other side.

private:
    using Polygon = std::vector<Vec2>;

    float PastAxis(Vec2 point) const;
    /// The part of the flat paper between two distances past the cylinder's axis.
    Polygon Band(float from, float to) const;
    Vec2 Bend(Vec2 point) const;
    void AddPaper(Mesh& mesh, float from, float to, bool isBack);
    void AddRollShadow();
    void AddFlapShadow();

    Vec2 m_size;
    float m_alpha;
    Vec2 m_outward{1, 0};  ///< Across the axis, towards the leading corner's place on the flat paper.
    Vec2 m_axisPoint{0};
    float m_radius = 0;
    float m_shadowStrength = 0;
};

}  // namespace Engine
