// The probes that need to know nothing of the game.

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/FieldAddress.h"
#include "engine/system/Screen.h"
#include "replay/Arguments.h"
#include "replay/ObjectQuery.h"
#include "replay/Probes.h"
#include "replay/Spot.h"

namespace Replay {
namespace {

using namespace Engine;

// Strings lose their quotes and nested arrays are flattened, so [1,[2,3]] reads "1,2,3", a form
// that `ParseNumbers` accepts and a condition can compare with a tolerance.
std::string AsText(const Json& json) {
    if (!json.IsArray()) {
        return json.IsString() ? json.AsString() : json.Dump();
    }
    std::string text;
    for (const Json& item : json.AsArray()) {
        text += (text.empty() ? "" : ",") + AsText(item);
    }
    return text;
}

/// Follows "member.2.x" into records, arrays and vectors.
Reading ReadInside(const Json& json, std::string_view steps) {
    if (steps.empty()) {
        return AsText(json);
    }
    const std::string_view step = steps.substr(0, steps.find('.'));
    // Drops the step and its dot: "member.2.x" leaves "2.x". The last step has no dot after it,
    // and the minimum keeps the removal within the text.
    steps.remove_prefix(std::min(step.size() + 1, steps.size()));
    if (!json.IsArray()) {
        // A record without the member gives no reading rather than an error.
        return json.Find(step) ? ReadInside(json[step], steps) : std::nullopt;
    }
    if (step == "count") {
        return ReadingOf(json.AsArray().size());
    }
    const std::optional<int> channel = FieldAddress::ChannelOf(step);
    // A step that is neither "count" nor a channel must be a number, or `ParseNumber` throws. A
    // negative index turns into a huge unsigned one, so the bounds check below refuses it like any
    // index past the end.
    const auto index = static_cast<std::size_t>(channel ? *channel : static_cast<int>(ParseNumber(step)));
    return index < json.AsArray().size() ? ReadInside(json.AsArray()[index], steps) : std::nullopt;
}

Reading ReadField(ProbeArguments arguments) {
    SceneObject* object = FindAnyObject(arguments[0]);
    const FieldAddress address = object ? FieldAddress::Find(*object, arguments[1]) : FieldAddress();
    // Without an object the address is a default one, so a missing object and a missing field both
    // end here with no reading.
    if (!address.owner) {
        return std::nullopt;
    }
    if (address.field->ValueType() == typeid(Color)) {
        // A color is laid out as an array in the order r, g, b, a, so that the rest of the address
        // can pick one channel or, when empty, read all four.
        const Vec4 color = address.field->GetNumbers(*address.owner);
        return ReadInside(Json::Array{color.r, color.g, color.b, color.a}, address.rest);
    }
    Writer writer;
    return ReadInside(address.field->Write(*address.owner, writer), address.rest);
}

Reading ReadState(ProbeArguments arguments) {
    const SceneObject* object = FindAnyObject(arguments[0]);
    const Animator* animator = object ? object->GetComponent<Animator>() : nullptr;
    return animator ? Reading(animator->CurrentStateName()) : std::nullopt;
}

Reading ReadPoint(ProbeArguments arguments) {
    const std::optional<Vec2> point = Spot(arguments[0]).Locate();
    // The comma makes the reading a list of two numbers, which a condition compares one by one.
    // Each is rounded to one decimal, so a tolerance finer than that gains nothing.
    return point ? Reading(fmt::format("{:.1f},{:.1f}", point->x, point->y)) : std::nullopt;
}

/// In screen pixels, so that a script can say where one object stands from another at any screen size.
Reading ReadDistance(ProbeArguments arguments) {
    const std::optional<Vec2> from = Spot(arguments[0]).Locate();
    const std::optional<Vec2> to = Spot(arguments[1]).Locate();
    return from && to ? ReadingOf(glm::distance(*from, *to)) : std::nullopt;
}

Reading ReadPixel(ProbeArguments arguments) {
    const std::optional<Vec2> point = Spot(arguments[0]).Locate();
    // Must precede the capture, as the point is used as an index into its pixels. The casts below
    // cut off fractions, so 10.9 falls in pixel 10.
    if (!point || !IsOnScreen(*point)) {
        return std::nullopt;
    }
    const Color32 pixel = Screen::Capture().At(static_cast<int>(point->x), static_cast<int>(point->y));
    return fmt::format("{},{},{}", pixel.r, pixel.g, pixel.b);
}

const SceneObject* TopHit(const Spot& spot) {
    const std::optional<Vec2> point = spot.Locate();
    return point ? EventSystem::Raycast(*point).object.Get() : nullptr;
}

Reading ReadHit(ProbeArguments arguments) {
    const SceneObject* hit = TopHit(Spot(arguments[0]));
    // "none" is a real reading that a script can compare with; no reading at all would make every
    // condition on it false. A spot that cannot be located also reads "none".
    return hit ? hit->FullPath() : "none";
}

Reading ReadReachable(ProbeArguments arguments) {
    const Spot spot(arguments[0]);
    const SceneObject* hit = TopHit(spot);
    // Tells whether the first thing met at the spot belongs to the spot's own object, so an object
    // covered by another is not reachable. A spot that names no object is not reachable either.
    return ReadingOf(hit && spot.FindObject() && hit->IsUnder(*spot.FindObject()));
}

/// A file that the game is writing counts once it is whole, whatever the machine's speed.
Reading ReadFile(ProbeArguments name) {
    const Path file = Files::DataFolder() / name[0];
    Files::AwaitWrites(file);
    return ReadingOf(exists(file));
}

// Serves `active`, `exists` and `count`, which differ only in whether inactive objects are
// included and whether the number or a yes or no is reported.
std::size_t CountOf(ProbeArguments arguments, Inactive inactive) { return FindObjects(arguments[0], inactive).size(); }

/// What a run holds that a leak would add to: scene objects (the inactive ones too), their components, loaded assets
/// and tweens.
Reading ReadLive(ProbeArguments) {
    const std::vector<SceneObject*> objects = FindObjects("**", Inactive::Include);
    std::size_t components = 0;
    for (const SceneObject* object : objects) {
        components += object->Components().size();
    }
    // Several figures in one text, so a condition can use "contains" or equality on it, but an
    // ordering comparison would throw.
    return fmt::format("objects {} components {} assets {} tweens {}", objects.size(), components,
                       Resources::LoadedCount(), Tweens::ActiveCount());
}

// Each entry gives the name, the number of arguments and the function that reads. A condition
// collects exactly that many words before it calls the function, which is why the readers index
// their arguments unchecked; a reader that uses another argument needs its number raised here.
const ProbeRegistration PROBES[] = {
    ProbeRegistration({"active", 1, [](ProbeArguments path) { return ReadingOf(CountOf(path, Inactive::Skip) > 0); }}),
    ProbeRegistration(
        {"exists", 1, [](ProbeArguments path) { return ReadingOf(CountOf(path, Inactive::Include) > 0); }}),
    ProbeRegistration({"count", 1, [](ProbeArguments path) { return ReadingOf(CountOf(path, Inactive::Skip)); }}),
    ProbeRegistration(
        {"control", 1, [](ProbeArguments caption) { return ReadingOf(Gui::FindControl(caption[0]).has_value()); }}),
    ProbeRegistration({"field", 2, ReadField}),
    ProbeRegistration({"state", 1, ReadState}),
    ProbeRegistration({"point", 1, ReadPoint}),
    ProbeRegistration({"distance", 2, ReadDistance}),
    ProbeRegistration({"pixel", 1, ReadPixel}),
    ProbeRegistration({"hit", 1, ReadHit}),
    ProbeRegistration({"reachable", 1, ReadReachable}),
    ProbeRegistration({"scene", 1, [](ProbeArguments name) { return ReadingOf(Scenes::IsLoaded(name[0])); }}),
    ProbeRegistration({"file", 1, ReadFile}),
    ProbeRegistration({"time", 0, [](ProbeArguments) { return ReadingOf(Time::UnscaledNow()); }}),
    ProbeRegistration({"live", 0, ReadLive}),
    ProbeRegistration({"quit", 0, [](ProbeArguments) { return ReadingOf(Runtime::IsQuitRequested()); }}),
};

}  // namespace
}  // namespace Replay
