/*
 * Pins down how JSON text is read: repeated names, the limits of integers, comments, nesting depth
 * and the wording of errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace Engine {
namespace {

TEST(JsonReading, KeepsTheParsersRulesForNamesNumbersDepthAndErrors) {
    // A name given twice keeps its first place and its last value, in a small object and in one that is indexed.
    std::string many = R"({"a": 1, "b": 2)";
    // Brings the object to 22 different names, enough for the indexed form, so both ways of
    // storing members face the same checks.
    for (int key = 0; key < 20; ++key) {
        many += fmt::format(R"(, "k{}": {})", key, key);
    }
    for (const std::string& text : {std::string(R"({"a": 1, "b": 2, "a": 3})"), many + R"(, "a": 3})"}) {
        const Json read = Json::Parse(text);
        ASSERT_GE(read.AsObject().size(), 2);
        EXPECT_EQ(read.AsObject()[0].first, "a");
        EXPECT_EQ(read["a"].AsInteger(), 3);
        EXPECT_EQ(read.AsObject()[1].first, "b");
        // The repeated name must replace the first entry, not stand beside it.
        EXPECT_EQ(std::ranges::count(read.AsObject(), "a", &Json::Members::value_type::first), 1);
    }
    const Json numbers = Json::Parse("[1, -2, 18446744073709551615, 0.5, true, null, \"x\" /* a note */]");
    EXPECT_TRUE(numbers.AsArray()[1].IsInteger());
    // This is 2^64 - 1, too large for a signed 64-bit integer, so it is held as a double. That
    // rounds it to 2^64, which is why Dump writes 1.8446744073709552e+19.
    EXPECT_EQ(numbers.AsArray()[2].AsNumber(), 18446744073709551615.0);
    EXPECT_FALSE(numbers.AsArray()[2].IsInteger());
    EXPECT_EQ(numbers.AsArray()[3].AsNumber(), 0.5);
    EXPECT_EQ(numbers.Dump(), R"([1,-2,1.8446744073709552e+19,0.5,true,null,"x"])");

    // The depth limit lies somewhere from 150 up to 299 levels.
    EXPECT_NO_THROW(Json::Parse(std::string(150, '[') + std::string(150, ']')));
    EXPECT_THROW(Json::Parse(std::string(300, '[') + std::string(300, ']')), JsonError);
    try {
        // The colon is missing on the third line, which the message must name without the parser
        // library's own prefix.
        Json::Parse("{\n  \"a\": 1,\n  \"b\" 2\n}");
        ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("line 3"));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("json.exception")));
    }
    EXPECT_FALSE(Json::TryParse("{\"a\": 1} trailing"));
}

}  // namespace
}  // namespace Engine
