/*
 * Parses one document, reads it through the typed accessors and writes it back, then expects
 * JsonError for bad texts, reads of the wrong kind and values that have no JSON form. All the
 * expectations of the first test lean on the single document parsed at its top.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "foundation/text/JsonValue.h"

namespace {

using Tavik::JsonError;
using Tavik::JsonValue;

TEST(JsonValue, ReadsNestedValuesAndWritesThemCompactly) {
    const JsonValue value = JsonValue::Parse(
        " {\"b\": [1, 2.5, \"x\\u00e9\\n\", true, null, 5.0, -9223372036854775808, 18446744073709551615],"
        " \"a\": {\"n\": -3}, \"a\": {\"n\": 4}} ");
    const JsonValue& list = value.At("b");
    EXPECT_EQ(list.AsList().size(), 8u);
    EXPECT_EQ(list.At(0).AsInteger(), 1);
    EXPECT_EQ(list.At(1).AsNumber(), 2.5);
    EXPECT_EQ(list.At(2).AsText(), "x\xC3\xA9\n");
    EXPECT_TRUE(list.At(3).AsBool());
    EXPECT_TRUE(list.At(4).IsNull());
    EXPECT_FALSE(list.At(5).IsInteger());
    EXPECT_EQ(list.At(5).AsInteger(), 5);  // a whole double still reads as a whole number
    EXPECT_EQ(list.At(6).AsInteger(), INT64_MIN);
    // This is 2^64 - 1, too large for int64_t, so it is read as a double and rounds to 2^64.
    // AsInteger therefore throws, and Write gives 1.8446744073709552e+19.
    EXPECT_EQ(list.At(7).AsNumber(), 18446744073709551615.0);
    EXPECT_THROW(list.At(7).AsInteger(), JsonError);
    EXPECT_EQ(value.At("a").At("n").AsInteger(), 4);  // a repeated key keeps its last value
    EXPECT_EQ(value.Find("missing"), nullptr);
    // Asking a list for a key finds nothing and does not throw, unlike At with a key on a text
    // below.
    EXPECT_EQ(list.Find("b"), nullptr);

    // Keys sorted, wholeness kept, only the escapes JSON needs.
    EXPECT_EQ(value.Write(),
              "{\"a\":{\"n\":4},\"b\":[1,2.5,\"x\xC3\xA9\\n\",true,null,5.0,-9223372036854775808,"
              "1.8446744073709552e+19]}");
    EXPECT_EQ(JsonValue::Parse(value.Write()), value);
    EXPECT_EQ(JsonValue(JsonValue::Map{{"k", "v"}, {"flag", false}}).Write(), "{\"flag\":false,\"k\":\"v\"}");
}

TEST(JsonValue, RefusesWhatIsNotJsonAndAsksOfTheRightKind) {
    for (const char* text : {"", "{", "[1,]", "1 2", "{\"a\" 1}", "\"\xFF\"", "1e400", "'a'", "nul"})
        EXPECT_THROW(JsonValue::Parse(text), JsonError) << text;

    // The limit is inclusive: maxDepth nested lists parse, and one more pair of brackets is
    // refused.
    const std::string deepest = std::string(JsonValue::maxDepth, '[') + std::string(JsonValue::maxDepth, ']');
    EXPECT_NO_THROW(JsonValue::Parse(deepest));
    EXPECT_THROW(JsonValue::Parse("[" + deepest + "]"), JsonError);

    const JsonValue text("1");
    EXPECT_THROW(text.AsNumber(), JsonError);
    EXPECT_THROW(text.AsMap(), JsonError);
    EXPECT_THROW(text.At("a"), JsonError);
    EXPECT_THROW(JsonValue(JsonValue::List{}).At(0), JsonError);

    // JSON has no form for NaN, and the byte 0xFF never occurs in UTF-8, so neither can be
    // written.
    EXPECT_THROW(JsonValue(std::nan("")).Write(), JsonError);
    EXPECT_THROW(JsonValue(JsonValue::List{std::string("\xFF")}).Write(), JsonError);
}

}  // namespace
