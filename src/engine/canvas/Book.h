#pragma once

#include "engine/canvas/PageCurl.h"
#include "engine/scene/Transform.h"

namespace Engine {

class CanvasPainter;
class RenderTexture;

enum class FlipMode { RightToLeft, LeftToRight };
REFLECT_ENUM(FlipMode, RightToLeft, LeftToRight)

/// One leaf of a book. Its front lies on the right until it is turned, and then its back lies on the left.
struct Paper {
    Ref<SceneObject> Front;
    Ref<SceneObject> Back;

    static void Reflect(TypeBuilder<Paper>& type);
};

/// An open book whose pages are live objects, and curl as they turn.
///
/// Its rectangle is the whole spread, and the pages are its children. It stretches each over its half
/// and keeps only those in sight active. What juts out of a page is cut off while that page turns.
class Book final : public Component {
public:
    std::vector<Paper> Papers;
    bool Interactable = true;  ///< Whether the player may drag pages.

    /// The number of papers on the left: from 0 to all of them. It changes when a turn ends.
    int CurrentPaper() const { return m_currentPaper; }
    /// Goes there at once. A turn under way ends first, with its callback.
    void SetCurrentPaper(int paper);

    /// Turns one paper, after ending a turn under way. With no time, or no paper to turn, it calls back at once.
    void TurnPage(FlipMode direction, float seconds, Action onTurned = {});
    /// Whether a paper is in the air, held or not.
    bool IsTurning() const { return m_turn.has_value(); }

    /// The page follows finger 0 until it is released. Ignored while a paper is in the air.
    void DragLeftPage() { BeginDrag(FlipMode::LeftToRight); }
    void DragRightPage() { BeginDrag(FlipMode::RightToLeft); }
    bool IsDragging() const { return m_turn && m_turn->GrabbedAt; }
    /// A page that was pulled far enough, or only tapped, calls `onTurning` now and `onTurned` when it has landed.
    /// One that falls back calls neither.
    void ReleasePage(Action onTurning = {}, Action onTurned = {});

    /// For the canvas, which leaves the two pages in the air to the book.
    bool IsInTheAir(const SceneObject& page) const;
    void PaintTurningPaper(CanvasPainter& painter, float alpha);

    static void Reflect(TypeBuilder<Book>& type);

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Turn {
        FlipMode Direction = FlipMode::RightToLeft;
        int PaperIndex = 0;
        PageCurl::Pose Pose{};
        std::optional<float> GrabbedAt{};  ///< From the spine, while the player holds the page.
        float HeldSeconds = 0;
        float FarthestProgress = 0;  ///< While held: a page that never left its place was tapped.
        float From = 0;
        float To = 1;  ///< 0 when it falls back.
        float Elapsed = 0;
        float Duration = 0;
        Action OnTurned{};
    };

    bool Lift(FlipMode direction);
    void BeginDrag(FlipMode direction);
    /// Finger 0, outwards from the spine on the side that the turn starts from, and up from the bottom edge.
    std::optional<Vec2> FingerOnPaper() const;
    void FollowFinger();
    void Land();
    void ShowPages();
    Rect Spread() const { return GetTransform().LocalRect(); }

    int m_currentPaper = 0;
    std::optional<Turn> m_turn;
    std::shared_ptr<RenderTexture> m_upperPicture;  ///< The two sides of the paper in the air.
    std::shared_ptr<RenderTexture> m_underPicture;
};

}  // namespace Engine
