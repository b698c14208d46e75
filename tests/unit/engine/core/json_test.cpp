/*
 * Fixes the behaviour of the JSON layer built on nlohmann::json: parsing, writing, error positions
 * and tolerant lookups. Several tests parse a text and write it back, because member order and
 * 64-bit numbers must survive the round trip unchanged. The rest deal with input of uneven
 * quality, such as broken UTF-8, member names in another case and numbers sent as text.
 */
#include "engine/core/json.h"

#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace zindora {
namespace {

TEST(Json, KeepsMembersInTheOrderTheyCame) {
    const std::string text = R"({"zeta":1,"alpha":{"z":[3,2,1],"b":true,"a":null},"mid":"x"})";
    Json value = ParseJson(text);
    EXPECT_EQ(JsonText(value), text);

    value["new"] = 2;
    // Assigning to an existing member keeps its place, while a new member goes to the end.
    value["alpha"]["b"] = false;
    value.erase("zeta");
    EXPECT_EQ(JsonText(value), R"({"alpha":{"z":[3,2,1],"b":false,"a":null},"mid":"x","new":2})");
}

TEST(Json, KeepsWholeNumbersExactTo64Bits) {
    // Doubles of this size lie 128 apart, so a detour through floating point would change the last
    // digits.
    const std::int64_t ticks = 639'000'000'000'123'457;
    const std::string text =
        R"({"ticks":639000000000123457,"most":9223372036854775807,"least":-9223372036854775808})";
    const Json value = ParseJson(text);
    EXPECT_EQ(value["ticks"].get<std::int64_t>(), ticks);
    EXPECT_EQ(value["most"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(value["least"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(JsonText(value), text);
}

TEST(Json, WritesFloatsAsTheirShortestText) {
    Json position;
    // Widening 0.1f to a double would write 0.10000000149011612. JsonFloat keeps the shortest
    // digits that still read back to the same float.
    position["x"] = JsonFloat(0.1f);
    position["y"] = JsonFloat(-2.5f);
    position["z"] = JsonFloat(1.0f / 3.0f);
    EXPECT_EQ(JsonText(position), R"({"x":0.1,"y":-2.5,"z":0.33333334})");
    EXPECT_EQ(ParseJson(JsonText(position))["z"].get<float>(), 1.0f / 3.0f);
    // JSON has no way to write infinity, so it becomes null.
    EXPECT_TRUE(JsonFloat(std::numeric_limits<float>::infinity()).is_null());
}

TEST(Json, SaysWhereATextStopsBeingJson) {
    struct Case {
        std::string_view text;
        int line;
        int column;
    };
    const Case cases[] = {
        {R"({"a":1,})", 1, 8}, {"{\n  \"a\": tru\n}", 2, 8}, {"", 1, 1},
        {"[1, 2] 3", 1, 8},    {R"({"a": "unended)", 1, 7},
    };
    for (const Case& c : cases) {
        JsonError error;
        EXPECT_EQ(TryParseJson(c.text, &error), std::nullopt) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text << ": " << error.Describe();
        EXPECT_EQ(error.column, c.column) << c.text << ": " << error.Describe();
        EXPECT_FALSE(error.reason.empty());
    }
    EXPECT_EQ(TryParseJson("{}"), Json::object());
    try {
        (void)ParseJson("{\n  \"a\": tru\n}");
        // Without this line the test would pass if ParseJson returned normally.
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("line 2, column 8"), std::string::npos) << error.what();
    }
}

TEST(Json, WritesBrokenTextWithoutThrowing) {
    // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
    // The invalid byte comes out as U+FFFD, the bytes ef bf bd.
    const Json value = std::string(
        "a\xff"
        "b");
    EXPECT_EQ(JsonText(value),
              "\"a\xef\xbf\xbd"
              "b\"");
}

TEST(Json, FindsMembersInEitherCasePreferringTheExactName) {
    const Json reply = ParseJson(R"({"Code":1,"msg":"ok","data":2,"Data":3})");
    ASSERT_NE(FindMemberIgnoringCase(reply, "code"), nullptr);
    EXPECT_EQ(*FindMemberIgnoringCase(reply, "code"), 1);
    EXPECT_EQ(*FindMemberIgnoringCase(reply, "MSG"), "ok");
    EXPECT_EQ(*FindMemberIgnoringCase(reply, "Data"), 3);
    // No member is spelled "DATA", so the first one that matches without regard to case wins,
    // which is "data" with 2.
    EXPECT_EQ(*FindMemberIgnoringCase(reply, "DATA"), 2);
    EXPECT_EQ(FindMemberIgnoringCase(reply, "cod"), nullptr);
    EXPECT_EQ(FindMemberIgnoringCase(Json::array({1}), "code"), nullptr);
}

TEST(Json, ReadsNumberFieldsLoosely) {
    const Json values =
        ParseJson(R"([7, 2.5, 3.5, -2.5, " 12 ", "1.5", "x", true, null, 2147483648, -2147483649,
                                      1e300, 18446744073709551615, "3E+2"])");
    // Both lists run parallel to the values by index. Fractions round with halves to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4. Text is stricter: blanks around " 12 " are
    // dropped, but "1.5" and "3E+2" are no ints, though both are floats.
    const std::optional<int> ints[] = {7, 2, 4, -2, 12, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    const std::optional<float> floats[] = {7.0f,
                                           2.5f,
                                           3.5f,
                                           -2.5f,
                                           12.0f,
                                           1.5f,
                                           {},
                                           {},
                                           {},
                                           2147483648.0f,
                                           -2147483649.0f,
                                           {},
                                           18446744073709551615.0f,
                                           300.0f};
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(JsonToInt(values[i]), ints[i]) << values[i];
        EXPECT_EQ(JsonToFloat(values[i]), floats[i]) << values[i];
    }
    // Index 9 is one above the largest int and still fits 64 bits; index 12 is the largest
    // unsigned 64-bit value and does not fit a signed one.
    EXPECT_EQ(JsonToInt64(values[9]), 2147483648);
    EXPECT_EQ(JsonToInt64(values[12]), std::nullopt);
    EXPECT_EQ(JsonToInt64(ParseJson("639000000000123457")), 639000000000123457);
}

}  // namespace
}  // namespace zindora
