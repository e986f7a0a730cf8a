/*
 * Checks the reader and writer of a binary object format against streams that are spelled out byte
 * by byte. Small helpers build records from numbers and short texts and wrap them in a header and
 * an end mark. The tests read such streams into an object graph, compare the writer's bytes with
 * them, or damage them. Bad input must end in a SerializationError and in no other exception.
 */
#include <gmock/gmock.h>

#include <random>

#include "services/files/Nrbf.h"

namespace Marlo::Utilities {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Copies the bytes as the machine holds them, which matches the format's little-endian numbers
// only on a little-endian machine.
std::string Int(std::int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof(value)}; }
// The single length byte holds for texts of up to 127 bytes; a longer one needs a length of
// several bytes, as in the writer's test below.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }

/// A whole stream whose root is object 1.
std::string Stream(const std::string& records) { return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0B"; }

/// Put together by hand from the format's description, in forms that our writer does not use: a string in place, a
/// boxed number, a run of nulls.
std::string HandMadeStream() {
    const std::string library = "\x0C" + Int(2) + Text("Lib");
    // The s suffix keeps the zero byte: without it the literal would end there and the two bytes
    // after it would be lost.
    const std::string layout =
        Text("Box") + Int(3) + Text("Name") + Text("Count") + Text("Items") + "\x01\x00\x05\x08"s;
    const std::string root =
        "\x05" + Int(1) + layout + Int(2) + "\x06" + Int(3) + Text("lid") + Int(7) + "\x09" + Int(4);
    const std::string items = "\x10" + Int(4) + Int(5) + "\x09" + Int(5) + "\x08\x08" + Int(-9) + "\x0D\x03";
    const std::string doubles = "\x0F" + Int(5) + Int(1) + "\x06" + "\0\0\0\0\0\0\xF8\x3F"s;
    return Stream(library + root + items + doubles);
}

TEST(Nrbf, ReadsAStreamWrittenByAnotherHand) {
    const ObjectGraph graph = Nrbf::Read(HandMadeStream());
    const auto& box = graph.GetInstance(graph.Root, "Box");
    EXPECT_EQ(graph.Get<std::string>(box["Name"]), "lid");
    EXPECT_EQ(ObjectGraph::Number<std::int32_t>(box["Count"]), 7);
    const auto& items = graph.Get<ObjectGraph::Array>(box["Items"]).Items;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_THAT(graph.Get<std::vector<double>>(items[0]), ElementsAre(1.5));
    EXPECT_EQ(ObjectGraph::Number<std::int32_t>(items[1]), -9);
    EXPECT_TRUE(std::holds_alternative<ObjectGraph::Null>(items[4]));
}

TEST(Nrbf, WritesTheRecordsOfThePublishedFormat) {
    ObjectGraph graph;
    const std::string longText(200, 'x');
    // Added first, the text gets number 1 and the box number 2, which leaves 3 for the library.
    // The box is written first and refers ahead to the text.
    const auto text = graph.Add(longText);
    graph.Root = graph.Add(ObjectGraph::Instance{"Box", {{"N", "System.Int32", 7}, {"S", "System.String", text}}});

    const std::string header = "\0"s + Int(2) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(3) + Text("Marlo");
    const std::string layout = Text("Box") + Int(2) + Text("N") + Text("S") + "\x00\x01\x08"s + Int(3);
    const std::string box = "\x05" + Int(2) + layout + Int(7) + "\x09" + Int(1);
    // The length 200 takes two bytes of seven bits each, lowest first: 72 with the top bit set is
    // C8, and 1 times 128 is the rest.
    EXPECT_EQ(Nrbf::Write(graph), header + box + "\x06" + Int(1) + "\xC8\x01" + longText + "\x0B");
}

TEST(Nrbf, RefusesHostileStreams) {
    constexpr std::int32_t HUGE_COUNT = 0x7FFFFFFF;
    std::string nested;
    for (int id = 1; id < 10000; ++id) {
        // Each array has one item, which is the next array, so a reader that calls itself per
        // level goes 9999 deep unless it stops with an error.
        nested += "\x10" + Int(id) + Int(1);
    }
    const std::map<std::string, std::string> records{
        {"huge number array", "\x0F" + Int(1) + Int(HUGE_COUNT) + "\x06"},
        {"negative length", "\x0F" + Int(1) + Int(-8) + "\x06"},
        {"huge run of nulls", "\x10" + Int(1) + Int(HUGE_COUNT) + "\x0E" + Int(HUGE_COUNT)},
        {"nulls past the array", "\x10" + Int(1) + Int(2) + "\x0E" + Int(HUGE_COUNT)},
        {"huge string", "\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07"},
        {"huge class", "\x04" + Int(1) + Text("Box") + Int(HUGE_COUNT)},
        {"undescribed class", "\x01" + Int(1) + Int(1)},
        {"circle", "\x10" + Int(1) + Int(1) + "\x09" + Int(2) + "\x10" + Int(2) + Int(1) + "\x09" + Int(1)},
        {"reference to nothing", "\x10" + Int(1) + Int(1) + "\x09" + Int(2)},
        {"one number twice", "\x06" + Int(1) + Text("a") + "\x06" + Int(1) + Text("b")},
        {"endless nesting", nested},
        {"remote call", "\x15" + Int(1)},
    };
    for (const auto& [name, bytes] : records) {
        EXPECT_THROW(Nrbf::Read(Stream(bytes)), SerializationError) << name;
    }
}

TEST(Nrbf, EveryCutIsAnErrorAndNoCorruptionIsWorse) {
    const std::string whole = HandMadeStream();
    // The longest cut lacks just the end mark, and even that is refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(Nrbf::Read(whole.substr(0, length)), SerializationError) << length;
    }
    // Left at its default seed, so each run damages the stream in the same ways.
    std::mt19937 random;
    for (int round = 0; round < 5000; ++round) {
        std::string damaged = whole;
        damaged[random() % whole.size()] = static_cast<char>(random());
        damaged[random() % whole.size()] = static_cast<char>(random() % 18);  // A record type.
        try {
            Nrbf::Read(damaged);
        } catch (const SerializationError&) {
            // Any other exception, or a crash, fails the test.
        }
    }
}

}  // namespace
}  // namespace Marlo::Utilities
