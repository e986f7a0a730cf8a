/*
 * Turns JSON text and files into live objects and assets through Make, Instantiate and Resources,
 * then checks the links, the Probe journal or the error text. Stop, LastStop and Timetable supply
 * an asset with a nested record, owned elements of different types and references between them.
 * Tests that release assets call ReleaseUnused and then Step before looking at what is left.
 */
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Probe.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Content = EngineTest;

// The timetable owns its stops through unique_ptr while next only refers to one, so stops can form
// a ring without keeping each other alive.
struct Stop : Object {
    Ref<Stop> next;
    static void Reflect(TypeBuilder<Stop>& type) { type.Field("next", &Stop::next); }
};
struct LastStop : Stop {};

struct Timetable : Asset {
    struct Fare {
        float price = 1.5f;
        Mood mood = Mood::Calm;
        std::string name;
        static void Reflect(TypeBuilder<Fare>& type) {
            type.Field("price", &Fare::price).Field("mood", &Fare::mood).Field("name", &Fare::name);
        }
    };

    Fare fare;
    std::vector<std::unique_ptr<Stop>> stops;
    static void Reflect(TypeBuilder<Timetable>& type) {
        type.Field("fare", &Timetable::fare).Field("stops", &Timetable::stops);
    }
};

REGISTER_TYPE(Stop, Object);
REGISTER_TYPE(LastStop, Stop);
REGISTER_TYPE(Timetable, Asset);

// The first onRing entry has no "on" and so calls the Bell's own Note; the other bindings go to
// the child. "/" leads from Clapper back to the root, which closes a loop between the two probes.
constexpr std::string_view BELL = R"({"name": "Bell",
    "Probe": {"other": "Clapper", "onRing": [{"call": "Note", "with": "rung"}, {"on": "Clapper", "call": "SetActive", "with": false}],
              "onSay": {"on": "Clapper", "call": "Probe.Note"}},
    "children": [{"name": "Clapper", "Probe": {"other": "/"}}]})";

TEST_F(Content, ACopyPointsItsReferencesAndBindingsAtItself) {
    Probe& source = *Make(BELL).GetComponent<Probe>();
    source.mood = Mood::Cross;
    Probe& copy = Instantiate(source);
    // The source's child is still called Clapper, so a binding that led back to it would show in
    // the journal.
    copy.other->Owner().SetName("Copied");
    Probe::TakeJournal();

    copy.onSay.Invoke("hello");
    copy.onRing.Invoke();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Copied.hello", "Bell(Clone).rung", "Copied.disable"));
    EXPECT_EQ(copy.mood, Mood::Cross);
    EXPECT_EQ(copy.other->other, &copy);
}

TEST_F(Content, ATemplatePlacesAnotherWithOverrides) {
    WriteAsset("Bell.template.json", BELL);
    SceneObject& tower = Make(R"({"name": "Tower", "layer": 3, "Probe": {"other": "@Bell"}, "children": [
        {"template": "Bell", "name": "Left", "overrides": {"Clapper": {"scale": 2, "Probe": {"mood": "Cross"}}}},
        {"template": "Bell", "name": "Right", "Probe": {"other": "Left/Clapper"}}]})");

    // Right's reference leads into Left, whose clapper carries the override. That clapper's "/"
    // ends at Left, the root of the placed template, and not at Tower. Layer 3 comes down from
    // Tower, as Bell sets none.
    Probe& clapper = *tower.Find("Right")->GetComponent<Probe>()->other;
    EXPECT_EQ(clapper.mood, Mood::Cross);
    EXPECT_EQ(clapper.other->Owner().Name(), "Left");
    EXPECT_EQ(clapper.Owner().Layer(), 3);

    Resources::ReleaseUnused();
    Step();
    EXPECT_TRUE(Instantiate(*tower.GetComponent<Probe>()->other).Owner().IsActive());
}

TEST_F(Content, BrokenContentNamesTheFileAndThePlace) {
    // Each pair is a file's text and a part of the message it must cause. The last case refers to
    // itself only because the loop saves it under the name Bad.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"name": )", "line 1"},
        {R"({"name": "A", "Prob": {}})", "A.Prob: there is no such type"},
        {R"({"name": "A", "colour": 1})", "A.colour"},
        {R"({"name": "A", "Probe": {"moood": 1}})", "A:Probe: Probe has no field \"moood\""},
        {R"({"name": "A", "Probe": {"mood": "Sad"}})", "A:Probe.mood: Mood has no value"},
        {R"({"name": "A", "Probe": {"other": "B"}})", "there is no object \"B\""},
        {R"({"name": "A", "Probe": {"onRing": "Nope"}})", "no operation \"Nope\""},
        {R"({"name": "A", "Probe": {"onRing": "Note"}})", "takes an argument"},
        {R"({"name": "A", "Probe": {"onRing": {"call": "Note", "with": 3}}})", "expected a text"},
        {R"({"name": "A", "position": [1]})", "A.position: expected 3 numbers"},
        {R"({"children": [{"template": "Bad"}]})", "refers to itself"},
    };
    // Each round overwrites the same file and loads it again, so a failed load must not be
    // remembered for the next case.
    for (const auto& [json, problem] : cases) {
        WriteAsset("Bad.template.json", json);
        EXPECT_THAT([] { Resources::Load<Template>("Bad"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.template.json: "), HasSubstr(problem))));
    }
}

TEST_F(Content, AssetsAreSharedUntilUnusedAndMayHoldCyclicGraphs) {
    WriteAsset(
        "Ferry.json",
        R"({"type": "Timetable", "stops": [{"id": "a", "next": "#b"}, {"type": "LastStop", "id": "b", "next": "#a"}]})");
    const auto request = Resources::LoadInBackground<Timetable>("Ferry");
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(Resources::Load<Template>("Ferry"));

    // The shared pointer from Load ends with this statement and Ref does not own, so in this test
    // the request is what holds the asset from here on.
    const Ref<Timetable> ferry = Resources::Load<Timetable>("Ferry").get();
    EXPECT_EQ(ferry->stops[0]->next->next, ferry->stops[0].get());
    EXPECT_TRUE(dynamic_cast<LastStop*>(ferry->stops[1].get()));
    Resources::ReleaseUnused();
    Step();
    EXPECT_EQ(request->Result<Timetable>().get(), ferry);

    *request = {};
    // With the request emptied, the ring from a to b and back must not hold the asset.
    Resources::ReleaseUnused();
    Step();
    EXPECT_TRUE(ferry.IsDestroyed());
}

TEST_F(Content, WhatALeftRoomFreedGoesBackToTheSystemAfterItsAssetsAreReleased) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in an allocator of its own";
#endif
    // Blocks of a room's size, which stay in the C library's pools when freed, behind one that is kept.
    constexpr int BLOCKS = 64;
    constexpr std::size_t BLOCK_BYTES = 1 << 20;
    std::vector<std::vector<char>> room;
    for (int block = 0; block < BLOCKS; ++block) {
        room.emplace_back(BLOCK_BYTES, 'r');
    }
    const std::vector<char> kept(BLOCK_BYTES, 'k');
    room.clear();
    const double held = ResidentMegabytes();

    Resources::ReleaseUnused();
    // A block is 1 MiB, so BLOCKS / 2 stands for 32 megabytes, half of what was freed. The memory
    // may go back some frames later, so the loop allows 100 frames with 20 ms pauses, about two
    // seconds, and ends early on success.
    for (int frame = 0; frame < 100 && ResidentMegabytes() > held - BLOCKS / 2; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LT(ResidentMegabytes(), held - BLOCKS / 2);
    EXPECT_EQ(kept.back(), 'k');
}

TEST_F(Content, AnOverrideLastsForTheRunAndRefusesUnknownFields) {
    WriteAsset("Ferry.json", R"({"type": "Timetable"})");
    // Values arrive as text and are read by the field's type: Cross becomes the enum value 4,
    // while 12 stays a string. Both must still apply to a load after the release.
    Resources::Override("Ferry", "fare.mood", "Cross");
    Resources::Override("Ferry", "fare.name", "12");
    Resources::ReleaseUnused();
    Step();
    EXPECT_EQ(ToJson(Resources::Load<Timetable>("Ferry")->fare).Dump(), R"({"price":1.5,"mood":4,"name":"12"})");
    EXPECT_THROW(Resources::Override("Ferry", "fare.tip", "1"), ContentError);
    EXPECT_THROW(Resources::Override("Bus", "fare", "1"), ContentError);
}

TEST_F(Content, RecordsKeepDefaultsAndIgnoreUnknownMembers) {
    // The null name and the absent mood keep their defaults, and extra is skipped, whereas an
    // unknown field in a template is an error.
    const auto fare = FromJson<Timetable::Fare>(Json::Parse(R"({"name": null, "price": 0.1, "extra": 1})"));
    EXPECT_EQ(ToJson(fare).Dump(), R"({"price":0.1,"mood":0,"name":""})");
    EXPECT_THROW(FromJson<Timetable::Fare>(Json::Parse("[]")), ContentError);
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), JsonError);
}

}  // namespace
}  // namespace Engine
