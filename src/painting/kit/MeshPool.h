#pragma once

#include <memory>
#include <vector>

#include "framework/singletons/MonoSingleton.h"
#include "painting/kit/TuschWerk.h"

namespace Engine {
class Mesh;
}  // namespace Engine

namespace TuschWerk {

struct BrushContext;
struct Point;

/// The quads of the stamps. One is good for the frame in which it is handed out.
class MeshPool : public MonoSingleton<MeshPool> {
public:
    static constexpr int InitPoolSize = 100;

    /// None, with a log line, once the game is quitting.
    static MeshPool* Instance();

    /// Centred on the origin. Its second UV set is the page's, and its third that of the line's first point.
    std::shared_ptr<Mesh> GetMesh(const BrushContext& context, Vec2 firstPointUV, const Point& point);

protected:
    void OnCreate() override;

private:
    std::vector<std::shared_ptr<Mesh>> m_meshes;
    std::size_t m_usedCount = 0;
    std::int64_t m_frame = 0;
};

}  // namespace TuschWerk
