/*
 * Pins how Value converts between types, copies and compares. Scalar accessors take a default and
 * return it when the content cannot be converted, while container accessors give an empty
 * container for a value of another type. Copies share nothing with their source, and equality
 * looks at the type before the content.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/data/Value.h"

using namespace engine;

namespace {

// What each accessor makes of one value when asked with a default that no conversion gives.
struct Conversion {
    Value value;
    std::string text;
    int integer;
    float real;
    bool flag;
};

TEST(Value, AccessorsConvertOrFallBackToTheDefault) {
    const double inf = std::numeric_limits<double>::infinity();
    // Integers are cut toward zero, so -2.75 gives -2. Infinity and 2^40, which is 1099511627776,
    // do not fit an int and give -7, yet both convert to float. Numeric text must be a number to
    // its end, so 12px falls back, and yes or no words count for asBool alone.
    const Conversion cases[] = {
        {Value(), "def", -7, -7.5f, true},
        {Value(true), "true", 1, 1.0f, true},
        {Value(false), "false", 0, 0.0f, false},
        {Value(42), "42", 42, 42.0f, true},
        {Value(0), "0", 0, 0.0f, false},
        {Value(-2.75), "-2.75", -2, -2.75f, true},
        {Value(inf), "inf", -7, static_cast<float>(inf), true},
        {Value(int64_t{1} << 40), "1099511627776", -7, 1099511627776.0f, true},
        {Value("12"), "12", 12, 12.0f, true},
        {Value("+3.5"), "+3.5", 3, 3.5f, true},
        {Value("0"), "0", 0, 0.0f, false},
        {Value("YES"), "YES", -7, -7.5f, true},
        {Value("no"), "no", -7, -7.5f, false},
        {Value("12px"), "12px", -7, -7.5f, true},
        {Value(""), "", -7, -7.5f, true},
        {Value::date("2013-05-01T12:00:00Z"), "2013-05-01T12:00:00Z", -7, -7.5f, true},
        {Value::data({1, 2}), "def", -7, -7.5f, true},
        {Value(ValueVector{Value(1)}), "def", -7, -7.5f, true},
        {Value(ValueMap{{"a", Value(1)}}), "def", -7, -7.5f, true},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.asString("def"), c.text);
        EXPECT_EQ(c.value.asInt(-7), c.integer);
        EXPECT_EQ(c.value.asFloat(-7.5f), c.real);
        EXPECT_EQ(c.value.asBool(true), c.flag);
    }
}

TEST(Value, ContainersOfOtherTypesAreEmpty) {
    EXPECT_TRUE(Value(3).asMap().empty());
    EXPECT_TRUE(Value("x").asVector().empty());
    EXPECT_TRUE(Value(ValueMap{}).asData().empty());
    EXPECT_EQ(Value(ValueVector{Value(1), Value("a")}).asVector().size(), 2u);
}

TEST(Value, CopiesAreDeepAndSelfAssignmentFromInsideIsSafe) {
    Value original(ValueMap{{"list", Value(ValueVector{Value(1), Value(2)})}});
    Value copy = original;
    // Replaces the list inside the copy; had the copy shared storage with the original, the size
    // below would be 1 and not 2.
    copy = Value(ValueMap{{"list", Value(ValueVector{Value(9)})}});
    EXPECT_EQ(original.asMap().at("list").asVector().size(), 2u);

    // Assigning a value its own child must not read the child after freeing it.
    Value nested(ValueVector{Value(ValueVector{Value("inner")})});
    nested = nested.asVector()[0];
    EXPECT_EQ(nested, Value(ValueVector{Value("inner")}));
}

TEST(Value, EqualityComparesTypeAndContent) {
    // An integer and a real differ even when numerically equal, and so do a string and a date with
    // the same text.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value("2013"), Value::date("2013"));
    EXPECT_EQ(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"a", Value(1)}}));
    EXPECT_NE(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"a", Value(2)}}));
}

}  // namespace
