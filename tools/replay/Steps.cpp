/*
 * Parses one script line into a Step, a closure that plays it later on a Session. ParseStep picks
 * a parser by the verb; the parser takes its words, reads places, keys and conditions at once and
 * captures the results, so that mistakes in them surface before anything is played. When played,
 * steps that touch a place wait through Reach until it is on the screen, and then act through a
 * Hand made for that step. LookAt instead turns the view by repeated drags, measuring again after
 * each.
 */
#include "replay/Steps.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <map>

#include "engine/system/Screen.h"
#include "replay/Condition.h"
#include "replay/Hand.h"
#include "replay/ObjectQuery.h"
#include "replay/Spot.h"

namespace Replay {
namespace {

using namespace Engine;

// Seconds on the simulated clock.
constexpr float APPEAR_TIMEOUT = 10;
constexpr float WAIT_TIMEOUT = 60;
constexpr float DRAG_TIME = 0.4f;
constexpr float STROKE_TIME = 1;
constexpr float TAP_INTERVAL = 0.5f;
constexpr float LOOK_SETTLE_TIME = 0.5f;

// With 0.4 s for a drag and 0.5 s to settle, 40 drags come to about 36 simulated seconds.
constexpr int MAX_LOOK_DRAGS = 40;
/// Of the screen's height: how near the middle `look` brings its object, and its longest drag.
constexpr float LOOK_TOLERANCE = 0.12f;
// The drag starts in the middle, half a height from the top and bottom edges, so 0.4 keeps its end
// on the screen vertically.
constexpr float LOOK_REACH = 0.4f;
/// Screen heights dragged for each degree that is left to turn. Little enough not to overshoot.
constexpr float LOOK_DRAG_PER_DEGREE = 0.006f;

constexpr int MAX_SCROLL_NOTCHES = 200;

/// Turns the wheel over a control's scroll view until the control is in sight.
void ScrollTo(const Spot& spot, Session& session) {
    // The control is looked up again for each notch, as scrolling moves it. A spot that names no
    // control returns at once, so Reach can call this for every kind of place.
    for (int notch = 0; notch < MAX_SCROLL_NOTCHES; ++notch) {
        const std::optional<Gui::Control> control = spot.FindControl();
        if (!control || control->View.Contains(control->Area.Center())) {
            return;
        }
        Hand hand(session);
        hand.Move(std::array{control->View.Center()}, 0);
        hand.Send(WheelInput{control->Area.y > control->View.y ? 1.f : -1.f});
    }
}

/// Waits for the spot to be on the screen.
Vec2 Reach(const Spot& spot, Session& session) {
    const auto isInSight = [&] {
        ScrollTo(spot, session);
        return spot.Locate() && IsOnScreen(*spot.Locate());
    };
    if (!session.RunUntil(isInSight, APPEAR_TIMEOUT)) {
        // An object behind its camera has no location but is still found, and so counts as off the
        // screen.
        const char* problem = spot.Locate() || spot.FindObject() ? "is off the screen" : "is no active object";
        throw std::runtime_error(fmt::format("\"{}\" {}", spot.Text(), problem));
    }
    return *spot.Locate();
}

/// Waits for every spot, and then takes them all as they stand in one frame.
std::vector<Vec2> ReachAll(const std::vector<Spot>& spots, Session& session) {
    // The points of this round are dropped: while a later spot is awaited, an earlier one may
    // move.
    for (const Spot& spot : spots) {
        Reach(spot, session);
    }
    std::vector<Vec2> points;
    for (const Spot& spot : spots) {
        points.push_back(Reach(spot, session));
    }
    return points;
}

// Takes all the words that are left, so options have to be taken out first. `Jar to @20,-5` gives
// two places, the second on Jar. With fewer than `least` places the loop goes on past the last
// word, so that Take is asked for the missing one.
std::vector<Spot> TakeSpots(Arguments& words, std::size_t least) {
    std::vector<Spot> spots;
    while (!words.IsEmpty() || spots.size() < least) {
        words.TakeIf("to");
        // The pointer is needed only during construction, which copies the path, so the vector may
        // grow afterwards.
        Spot spot(words.Take("a place"), spots.empty() ? nullptr : &spots.back());
        spots.push_back(std::move(spot));
    }
    return spots;
}

Step ParseTap(Arguments& words) {
    const int times = static_cast<int>(words.TakeOption("times").value_or(1));
    const float interval = words.TakeOption("every").value_or(TAP_INTERVAL);
    return [times, interval, spot = Spot(words.Take("the place"))](Session& session) {
        for (int tap = 0; tap < times; ++tap) {
            // The interval lies between taps, so three taps wait for it twice. The place is sought
            // anew for each tap, in case it moved.
            session.RunFor(tap == 0 ? 0 : interval);
            Hand(session).Tap(Reach(spot, session));
        }
    };
}

Step ParseStroke(Arguments& words, float usualSeconds) {
    const float seconds = words.TakeOption("in").value_or(usualSeconds);
    return [seconds, spots = TakeSpots(words, 2)](Session& session) {
        Hand(session).Stroke(ReachAll(spots, session), seconds);
    };
}

// The Hand is a temporary, so nothing kept in it lasts until a later move or release step.
Step ParsePress(Arguments& words) {
    return [spot = Spot(words.Take("the place"))](Session& session) { Hand(session).Press(Reach(spot, session)); };
}

Step ParseMove(Arguments& words) {
    const float seconds = words.TakeOption("in").value_or(DRAG_TIME);
    return [seconds, spots = TakeSpots(words, 1)](Session& session) {
        Hand(session).Move(ReachAll(spots, session), seconds);
    };
}

Step ParseRelease(Arguments&) {
    return [](Session& session) { Hand(session).Release(); };
}

/// Drags the view round, as a player would, until the spot is near the middle of the screen.
void LookAt(const Spot& spot, Session& session) {
    // Bearing needs a camera, so an object on an overlay runs into this timeout.
    if (!session.RunUntil([&] { return spot.Bearing().has_value(); }, APPEAR_TIMEOUT)) {
        throw std::runtime_error(fmt::format("\"{}\" is no active object that a camera sees", spot.Text()));
    }
    const Vec2 middle = Screen::Size() / 2.f;
    const float height = Screen::Size().y;
    for (int drag = 0; drag < MAX_LOOK_DRAGS; ++drag) {
        // At a height of 720 the tolerance is 86.4 pixels. Behind the camera Locate is empty while
        // Bearing still answers, and the turning goes on.
        if (spot.Locate() && glm::distance(*spot.Locate(), middle) <= LOOK_TOLERANCE * height) {
            return;
        }
        // An object 30 degrees to the right gives 30 * 0.006 = 0.18, which at a height of 720 is a
        // drag of 129.6 pixels to the left; 100 degrees would give 0.6 and is cut to 0.4. If the
        // object has gone, the drag has no length.
        const Vec2 pull = glm::clamp(spot.Bearing().value_or(Vec2(0)) * LOOK_DRAG_PER_DEGREE, -LOOK_REACH, LOOK_REACH);
        Hand(session).Stroke(std::array{middle, middle - pull * height}, DRAG_TIME);
        session.RunFor(LOOK_SETTLE_TIME);
    }
    // The view may stop short of things far above or below; on the screen is then good enough.
    Reach(spot, session);
}

Step ParseLook(Arguments& words) {
    words.TakeIf("at");
    return [spot = Spot(words.Take("the object"))](Session& session) { LookAt(spot, session); };
}

Step ParseWheel(Arguments& words) {
    return [notches = ParseNumber(words.Take("the count of notches"))](Session& session) {
        Hand(session).Send(WheelInput{notches});
    };
}

Step ParseKey(Arguments& words) {
    const std::string name = words.Take("the key");
    const std::optional<KeyCode> key = ParseEnum<KeyCode>(name);
    if (!key) {
        throw std::runtime_error(fmt::format("there is no key \"{}\"", name));
    }
    return [key](Session& session) { Hand(session).PressKey(*key); };
}

Step ParseType(Arguments& words) {
    return [text = words.Take("the text")](Session& session) { Hand(session).Send(TextInput{text}); };
}

Step ParseGyro(Arguments& words) {
    const auto rate = ParseNumbers(words.Take("the rate"));
    if (!rate || std::ssize(*rate) != Vec3::length()) {
        throw std::runtime_error("the rate is X,Y,Z");
    }
    return
        [input = GyroInput{Vec3((*rate)[0], (*rate)[1], (*rate)[2])}](Session& session) { Hand(session).Send(input); };
}

Step AwaitCondition(Arguments& words, float timeout) {
    return [timeout, condition = Condition(words)](Session& session) {
        if (!session.RunUntil([&] { return condition.Holds(); }, timeout)) {
            const std::string when = timeout > 0 ? fmt::format("timed out after {} s: ", timeout) : "";
            throw std::runtime_error(when + condition.Describe());
        }
    };
}

Step ParseWait(Arguments& words) {
    if (words.TakeIf("until")) {
        // The timeout is an argument, and so is taken out before AwaitCondition reads the
        // condition from the same words.
        return AwaitCondition(words, words.TakeOption("timeout").value_or(WAIT_TIMEOUT));
    }
    const float amount = ParseNumber(words.Take("the time"));
    const bool isFrames = words.TakeIf("frames");
    // `wait 2.9 frames` is cut to 2 frames; without the word `frames`, FramesIn turns the amount
    // into a count.
    return [=](Session& session) { session.RunFrames(isFrames ? static_cast<int>(amount) : session.FramesIn(amount)); };
}

Step ParseExpect(Arguments& words) {
    if (words.TakeIf("error")) {
        // This only registers the text; whether the error came is checked by a step that Plan adds
        // after the script.
        return [text = words.Take("the text")](Session& session) { session.Errors().Expect(text); };
    }
    return AwaitCondition(words, 0);
}

Step ParseAllow(Arguments& words) {
    if (!words.TakeIf("error")) {
        throw std::runtime_error("expected: allow error TEXT");
    }
    return [text = words.Take("the text")](Session& session) { session.Errors().Allow(text); };
}

Step ParsePrint(Arguments& words) {
    return [condition = Condition(words)](Session&) { fmt::print("{}\n", condition.Describe()); };
}

Step ParseList(Arguments& words) {
    return [path = words.Take("the path")](Session&) {
        for (const SceneObject* object : FindObjects(path, Inactive::Include)) {
            fmt::print("{}{}\n", object->FullPath(), object->IsActive() ? "" : " (inactive)");
        }
    };
}

Step ParseScreenshot(Arguments& words) {
    return [name = words.Take("the name")](Session& session) { session.SaveScreenshot(name); };
}

/// Ends the process at once, as a power cut would: the game runs no quit hooks and writes nothing more.
Step ParseKill(Arguments&) {
    return [](Session&) {
        // SIGKILL cannot be caught and skips the usual flush at exit, so buffered output of
        // earlier steps would be lost.
        std::fflush(nullptr);
        std::raise(SIGKILL);
    };
}

Step ParseRestart(Arguments& words) {
    const auto options = words.IsEmpty() ? std::nullopt : std::optional(words.TakeRest());
    return [options](Session& session) { session.Start(options); };
}

}  // namespace

Step ParseStep(Arguments words) {
    static const std::map<std::string, std::function<Step(Arguments&)>> PARSERS{
        {"tap", ParseTap},
        {"drag", [](Arguments& rest) { return ParseStroke(rest, DRAG_TIME); }},
        {"stroke", [](Arguments& rest) { return ParseStroke(rest, STROKE_TIME); }},
        {"press", ParsePress},
        {"move", ParseMove},
        {"release", ParseRelease},
        {"look", ParseLook},
        {"wheel", ParseWheel},
        {"key", ParseKey},
        {"type", ParseType},
        {"gyro", ParseGyro},
        {"wait", ParseWait},
        {"expect", ParseExpect},
        {"allow", ParseAllow},
        {"print", ParsePrint},
        {"list", ParseList},
        {"screenshot", ParseScreenshot},
        {"restart", ParseRestart},
        {"kill", ParseKill},
    };
    const std::string verb = words.Take("the step");
    const auto parser = PARSERS.find(verb);
    if (parser == PARSERS.end()) {
        throw std::runtime_error(fmt::format("there is no step \"{}\"", verb));
    }
    Step step = parser->second(words);
    // Has to follow the parser, so that only words the verb did not take are left to complain
    // about, as in `release now`.
    words.ExpectEnd();
    return step;
}

}  // namespace Replay
