/*
 * Moves a tween or a sequence along its time line. Step and Complete hand a time to Seek, which on
 * first use reads the start value or lays out the items, then splits the time into a loop and a
 * share of it for the driver or for the children's own Seek. Seek, Rewind and Kill raise one
 * counter; code that has run a callback compares it with the value noted before, and stops if the
 * node was moved or ended meanwhile.
 */
#include "engine/animation/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "engine/animation/TweenSystem.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr float FOREVER = std::numeric_limits<float>::infinity();
/// Seconds. Frame times do not add up exactly, and must not cost a tween one more frame.
constexpr double TIME_TOLERANCE = 1e-5;

void Call(const Action& callback) { RunLogged(callback.Target(), callback); }

}  // namespace

TweenNode::TweenNode(Tween handle, std::unique_ptr<TweenDriver> driver, float duration)
    : m_handle(handle), m_driver(std::move(driver)) {
    settings.duration = duration > 0 ? duration : 0;  // Not a number counts as 0 too.
}

void TweenNode::Adopt(Tween child, Placement placement, float time) {
    if (m_isPrepared) {
        throw std::logic_error("A sequence cannot take more items once it has started");
    }
    if (TweenNode* node = child.Node()) {
        for (const TweenNode* holder = this; holder != nullptr; holder = holder->m_parent) {
            if (holder == node) {
                throw std::logic_error("A sequence cannot hold itself");
            }
        }
        if (node->IsNested()) {
            throw std::logic_error("A tween can be in one sequence only");
        }
        node->m_parent = this;
    }
    m_items.push_back({child, placement, std::max(time, 0.f)});
}

void TweenNode::PlayFromEnd() {
    if (m_driver && !m_isPrepared && !HasLostTarget()) {
        // Begin has to come before Apply moves the value off its start. The reversed flag then
        // keeps Prepare from beginning again, so isRelative must be set before this call.
        m_driver->Begin(settings.isRelative);
        m_driver->Apply(1);
        m_isReversed = true;
    }
}

void TweenNode::Step(float seconds) {
    if (HasLostTarget()) {
        Kill();
    } else if (!m_isPaused && !m_isComplete) {
        Seek(m_time + seconds);
    }
}

void TweenNode::Complete() {
    if (!IsEndless() && !m_isComplete) {
        Seek(FOREVER);
    }
}

void TweenNode::Rewind() {
    ++m_revision;
    if (m_isStarted && !HasLostTarget()) {
        RewindItems();
        if (m_driver && m_isPrepared) {
            m_driver->Apply(m_isReversed ? 1 : 0);
        }
    }
    // m_isPrepared stays set, so a replay uses the start value and time line of the first run,
    // while the delay and onStart come round again.
    m_time = 0.0;
    m_loop = 0;
    m_isStarted = false;
    m_isComplete = false;
}

void TweenNode::Kill() {
    if (m_isKilled) {
        return;
    }
    // Set before any callback, so that a kill from inside one returns early. A slot retired twice
    // would be freed twice and handed to two tweens.
    m_isKilled = true;
    ++m_revision;
    Runtime::Service<TweenSystem>().Retire(m_handle);
    // The items go first: what they undo must not undo what the sequence's own callback starts.
    for (const Item& item : m_items) {
        item.child.Kill();
    }
    Call(settings.onKill);
}

bool TweenNode::IsPlaying() const { return !m_isComplete && (IsNested() ? m_parent->IsPlaying() : !m_isPaused); }

float TweenNode::LoopDuration() {
    if (m_isSequence && !m_isPrepared) {
        LayOut();
    }
    return settings.duration;
}

float TweenNode::TotalDuration() {
    return IsEndless() ? FOREVER : LoopDuration() * static_cast<float>(std::max(settings.loops, 1));
}

float TweenNode::Elapsed() const { return std::max(static_cast<float>(m_time) - settings.delay, 0.f); }

void TweenNode::Seek(double time) {
    if (HasLostTarget()) {
        Kill();
        return;
    }
    const double elapsed = time - settings.delay;
    if (!m_isStarted && elapsed < -TIME_TOLERANCE) {
        m_time = time;
        return;
    }
    const unsigned revision = ++m_revision;
    if (!m_isStarted) {
        m_isStarted = true;
        // Comes before Prepare, so that a value the callback sets is the one a forward tween
        // starts from.
        Call(settings.onStart);
        if (IsInterrupted(revision)) {
            return;
        }
    }
    Prepare();
    if (IsInterrupted(revision)) {
        return;
    }

    const double total = TotalDuration();
    const bool isAtEnd = elapsed >= total - TIME_TOLERANCE;
    const double played = isAtEnd ? total : std::max(elapsed, 0.0);
    // A sequence keeps seeking its finished children to their end, and this stops them from
    // repeating onUpdate. Going back in time passes, but onComplete does not fire again without a
    // Rewind.
    if (m_isComplete && settings.delay + played == m_time) {
        return;
    }
    m_time = settings.delay + played;
    ShowLoops(played, isAtEnd);
    if (!IsInterrupted(revision) && settings.onUpdate) {
        Call(settings.onUpdate);
    }
    if (!IsInterrupted(revision) && isAtEnd && !m_isComplete) {
        Finish();
    }
}

/// A getter or setter that throws has lost what it works on, so the tween ends like one without a target.
template <class Work>
void TweenNode::Drive(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Exception(error, settings.target);
        Kill();
    }
}

void TweenNode::Prepare() {
    if (m_isPrepared) {
        return;
    }
    if (m_isSequence) {
        LayOut();
        // Has to follow LayOut, which needs the order of adding for Append and Join. Equal due
        // times keep that order, so the later item writes last.
        std::ranges::stable_sort(m_items, {}, &Item::due);
    } else if (m_driver) {
        if (!m_isReversed) {
            Drive([this] { m_driver->Begin(settings.isRelative); });
        }
        if (settings.isSpeedBased && !IsNested() && settings.duration > 0) {
            // Until here the duration is a speed: 10 units at 5 a second become 2 seconds. A
            // nested tween is left out, since a new length would no longer fit its parent's time
            // line, which is already laid out.
            settings.duration = m_driver->Distance() / settings.duration;
        }
    }
    m_isPrepared = true;
}

void TweenNode::ShowLoops(double elapsed, bool isAtEnd) {
    int loop = std::max(settings.loops, 1) - 1;
    float share = 1;
    if (!isAtEnd && settings.duration > 0) {
        // With a duration of 2, an elapsed time of 5 gives 2.5 loops: loop 2, counted from 0, at
        // share 0.5.
        const double loops = elapsed / settings.duration;
        loop = static_cast<int>(loops);
        share = static_cast<float>(loops - loop);
    }
    // A sequence plays each loop that it passes to its end, so that no callback is skipped.
    const unsigned revision = m_revision;
    while (m_isSequence && m_loop < loop) {
        ShowLoop(m_loop, 1);
        if (IsInterrupted(revision)) {
            return;
        }
        ++m_loop;
        // A Yoyo loop that runs backwards starts where the items now stand, so only a forward loop
        // rewinds them.
        if (!IsBackwards(m_loop)) {
            RewindItems();
        }
    }
    m_loop = loop;
    ShowLoop(loop, share);
}

void TweenNode::ShowLoop(int loop, float share) {
    if (IsBackwards(loop)) {
        share = 1 - share;
    }
    const float progress = Eased(share);
    if (m_isSequence) {
        SeekItems(share == 1 ? FOREVER : progress * settings.duration);
    } else if (m_driver) {
        Drive([&] { m_driver->Apply(m_isReversed ? 1 - progress : progress); });
    }
}

float TweenNode::Eased(float share) const {
    if (settings.curve && share < 1) {
        return settings.curve->EvaluateAsEase(share);
    }
    const Ease fallback = m_isSequence ? Ease::Linear : Ease::OutQuad;
    return EvaluateEase(settings.ease == Ease::Unset ? fallback : settings.ease, share);
}

void TweenNode::SeekItems(float time) {
    const unsigned revision = m_revision;
    const bool isGoingBack = time < m_itemTime;
    m_itemTime = time;
    for (std::size_t step = 0; step < m_items.size() && !IsInterrupted(revision); ++step) {
        // Going back, the earliest item writes last, so where several drive one value, the first
        // one's start value stands.
        const Item& item = m_items[isGoingBack ? m_items.size() - 1 - step : step];
        TweenNode* child = item.child.Node();
        // Going forwards, an item that is not due must not write its start value over the others.
        if (child != nullptr && (isGoingBack || time >= item.due - TIME_TOLERANCE)) {
            // The child takes off its own delay: at time 3, an item with start 2 and delay 0.5 is
            // sought to 1 and has played 0.5.
            child->Seek(static_cast<double>(time) - item.start);
        }
    }
}

void TweenNode::RewindItems() {
    m_itemTime = 0;
    for (const Item& item : std::views::reverse(m_items)) {
        if (TweenNode* child = item.child.Node()) {
            child->Rewind();
        }
    }
}

void TweenNode::Finish() {
    m_isComplete = true;
    Call(settings.onComplete);
    // The callback may have restarted it.
    if (m_isComplete && !MayPlayAgain()) {
        Kill();
    }
}

// A nested tween's own autoKill is not asked: it must live on while a sequence around it loops, or
// while the outermost one is kept.
bool TweenNode::MayPlayAgain() const {
    if (IsNested()) {
        const int loops = m_parent->settings.loops;
        return loops < 0 || loops > 1 || m_parent->MayPlayAgain();
    }
    return !settings.autoKill;
}

void TweenNode::LayOut() {
    float end = 0;
    float previousStart = 0;
    for (Item& item : m_items) {
        // Items of 1 and 2 seconds, the second joined, both start at 0, and one appended next
        // starts at 2, the latest end so far. A Join after an Insert shares the inserted time.
        if (item.place != Placement::Insert) {
            item.start = item.place == Placement::Append ? end : previousStart;
        }
        TweenNode* child = item.child.Node();
        item.due = item.start + (child != nullptr ? child->settings.delay : 0);
        end = std::max(end, item.due + (child != nullptr ? child->TotalDuration() : 0));
        previousStart = item.start;
    }
    settings.duration = end;
}

}  // namespace Engine
