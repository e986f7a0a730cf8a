#include "engine/canvas/Book.h"

#include <utility>

#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

constexpr float TURNS_FROM = 0.3f;        // The progress beyond which a released page goes on.
constexpr float SETTLING_SECONDS = 0.6f;  // For a released page that has all the way to go.
// A page let go this soon, having hardly moved, was tapped: its curled corner turns it as a drag would.
constexpr float TAP_SECONDS = 0.4f;
constexpr float TAP_PROGRESS = 0.03f;
constexpr float SMALLEST_SLANT = 0.12f;
constexpr float LARGEST_SLANT = 0.45f;
constexpr float LARGEST_PICTURE = 2048;

void Show(SceneObject* page, bool isInSight, float leftEdge) {
    if (!page) {
        return;
    }
    Transform& transform = page->GetTransform();
    transform.SetAnchorMin({leftEdge, 0});
    transform.SetAnchorMax({leftEdge + 0.5f, 1});
    transform.SetOffsets(Vec2(0), Vec2(0));
    page->SetActive(isInSight);
}

void PaintPage(CanvasPainter& painter, const SceneObject* page, IVec2 size, std::shared_ptr<RenderTexture>& picture) {
    if (!picture || IVec2(picture->Size()) != size) {
        picture = std::make_shared<RenderTexture>(size.x, size.y);
    }
    if (page) {
        painter.PaintInto(*picture, *page);
    }
}

}  // namespace

REGISTER_TYPE(Book, Component);

void Paper::Reflect(TypeBuilder<Paper>& type) { type.Field("front", &Paper::Front).Field("back", &Paper::Back); }

void Book::Reflect(TypeBuilder<Book>& type) {
    type.Field("papers", &Book::Papers)
        .Field("currentPaper", &Book::m_currentPaper)
        .Field("interactable", &Book::Interactable)
        .Operation("DragLeftPage", &Book::DragLeftPage)
        .Operation("DragRightPage", &Book::DragRightPage)
        .Operation("ReleasePage", [](Book& book) { book.ReleasePage(); });
}

void Book::SetCurrentPaper(int paper) {
    Land();
    m_currentPaper = std::clamp(paper, 0, static_cast<int>(Papers.size()));
    ShowPages();
}

void Book::TurnPage(FlipMode direction, float seconds, Action onTurned) {
    Land();
    if (!Lift(direction)) {
        onTurned();
        return;
    }
    m_turn->Duration = seconds;
    m_turn->OnTurned = std::move(onTurned);
    if (seconds <= 0 || !IsActiveAndEnabled()) {
        Land();
    }
}

bool Book::Lift(FlipMode direction) {
    const int index = direction == FlipMode::RightToLeft ? m_currentPaper : m_currentPaper - 1;
    if (m_turn || index < 0 || index >= std::ssize(Papers)) {
        return false;
    }
    m_turn = Turn{.Direction = direction, .PaperIndex = index};
    ShowPages();
    return true;
}

void Book::BeginDrag(FlipMode direction) {
    if (Interactable && Lift(direction)) {
        const Vec2 finger = FingerOnPaper().value_or(Vec2(Spread().width / 2, 0));
        m_turn->GrabbedAt = finger.x;
        m_turn->Pose.FromTop = finger.y > Spread().height / 2;
        m_turn->To = 0;
    }
}

std::optional<Vec2> Book::FingerOnPaper() const {
    const auto point = CanvasSpace::ScreenToLocal(GetTransform(), Input::MousePosition());
    if (!point) {
        return std::nullopt;
    }
    const float rightOfSpine = point->x - Spread().Center().x;
    return Vec2(m_turn->Direction == FlipMode::RightToLeft ? rightOfSpine : -rightOfSpine, point->y - Spread().y);
}

void Book::FollowFinger() {
    const auto finger = FingerOnPaper();
    if (!finger) {
        return;
    }
    // The paper is half over when the finger reaches the spine, wherever in its outer half it was taken.
    const float pageWidth = Spread().width / 2;
    const float wholeWay = std::max(2 * *m_turn->GrabbedAt, pageWidth);
    const float fromEdge = m_turn->Pose.FromTop ? Spread().height - finger->y : finger->y;
    m_turn->Pose.Progress = Clamp01((*m_turn->GrabbedAt - finger->x) / wholeWay);
    m_turn->Pose.Slant = std::clamp(fromEdge / pageWidth, SMALLEST_SLANT, LARGEST_SLANT);
}

void Book::ReleasePage(Action onTurning, Action onTurned) {
    if (!IsDragging()) {
        return;
    }
    FollowFinger();
    const float farthest = std::max(m_turn->FarthestProgress, m_turn->Pose.Progress);
    const bool isTap = m_turn->HeldSeconds < TAP_SECONDS && farthest < TAP_PROGRESS;
    const bool turns = isTap || m_turn->Pose.Progress > TURNS_FROM;
    m_turn->GrabbedAt.reset();
    m_turn->From = m_turn->Pose.Progress;
    m_turn->To = turns ? 1 : 0;
    m_turn->Duration = SETTLING_SECONDS * std::abs(m_turn->To - m_turn->From);
    if (turns) {
        m_turn->OnTurned = std::move(onTurned);
        onTurning();
    }
}

void Book::Land() {
    if (!m_turn) {
        return;
    }
    const Turn turn = *std::exchange(m_turn, std::nullopt);
    if (turn.To > 0) {
        m_currentPaper += turn.Direction == FlipMode::RightToLeft ? 1 : -1;
    }
    m_upperPicture.reset();
    m_underPicture.reset();
    ShowPages();
    turn.OnTurned();
}

void Book::ShowPages() {
    // A paper in the air shows both its sides, and uncovers a page on either hand.
    const int lastBack = m_turn ? m_turn->PaperIndex : m_currentPaper - 1;
    const int firstFront = m_turn ? m_turn->PaperIndex : m_currentPaper;
    const int extra = m_turn ? 1 : 0;
    for (int index = 0; index < std::ssize(Papers); ++index) {
        Show(Papers[index].Front, index >= firstFront && index <= firstFront + extra, 0.5f);
        Show(Papers[index].Back, index >= lastBack - extra && index <= lastBack, 0);
    }
}

bool Book::IsInTheAir(const SceneObject& page) const {
    return m_turn && (Papers.at(m_turn->PaperIndex).Front == &page || Papers.at(m_turn->PaperIndex).Back == &page);
}

void Book::PaintTurningPaper(CanvasPainter& painter, float alpha) {
    const Vec2 pageSize(Spread().width / 2, Spread().height);
    if (pageSize.x <= 0 || pageSize.y <= 0) {
        return;
    }
    const bool startsRight = m_turn->Direction == FlipMode::RightToLeft;
    const Paper& paper = Papers.at(m_turn->PaperIndex);
    const IVec2 pixels =
        glm::clamp(glm::round(pageSize * painter.PixelsPerUnit(GetTransform())), 1.0f, LARGEST_PICTURE);
    PaintPage(painter, startsRight ? paper.Front : paper.Back, pixels, m_upperPicture);
    PaintPage(painter, startsRight ? paper.Back : paper.Front, pixels, m_underPicture);

    // A turn from the left is the mirror image of one from the right, with the pictures mirrored back.
    Mat4 fromSpine(1);
    fromSpine[0].x = startsRight ? 1 : -1;
    fromSpine[3] = Vec4(Spread().Center().x, Spread().y, 0, 1);
    const auto draw = [&](PageCurl::Mesh& mesh, const Texture* picture) {
        for (Vertex& vertex : mesh.Vertices) {
            vertex.Uv.x = startsRight ? vertex.Uv.x : 1 - vertex.Uv.x;
        }
        painter.Context().DrawTriangles(mesh.Vertices, mesh.Indices, {picture},
                                        GetTransform().LocalToWorld() * fromSpine);
    };
    PageCurl curl(pageSize, m_turn->Pose, alpha);
    draw(curl.RollShadow, nullptr);
    draw(curl.Front, m_upperPicture.get());
    draw(curl.FlapShadow, nullptr);
    draw(curl.Back, m_underPicture.get());
}

void Book::OnEnable() { SetCurrentPaper(m_currentPaper); }

void Book::OnLateUpdate() {
    if (IsDragging()) {
        FollowFinger();
        m_turn->HeldSeconds += Time::Delta();
        m_turn->FarthestProgress = std::max(m_turn->FarthestProgress, m_turn->Pose.Progress);
    } else if (m_turn) {
        m_turn->Elapsed += Time::Delta();
        if (m_turn->Elapsed >= m_turn->Duration) {
            Land();
        } else {
            const float eased = glm::smoothstep(0.0f, m_turn->Duration, m_turn->Elapsed);
            m_turn->Pose.Progress = Lerp(m_turn->From, m_turn->To, eased);
        }
    }
}

// Whoever waits for a turn, perhaps holding a lock, must hear of its end even if the book is shut first.
void Book::OnDisable() { Land(); }

}  // namespace Engine
