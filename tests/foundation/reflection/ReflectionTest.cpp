/*
 * Checks three helpers: ReflectionUtil, which converts loosely typed values held in std::any;
 * ObjectExtension, which finds members by name; and EnumExtension, which works on flag enums.
 * Conversions come in three strengths: GetValue throws on failure, TryConvertValue answers false,
 * and ConvertValue hands the value back unchanged. Inner and Holder supply the members for the
 * lookups by name.
 */
#include <any>
#include <string>

#include <gtest/gtest.h>

#include "foundation/math/BigInteger.h"
#include "foundation/reflection/EnumExtension.h"
#include "foundation/reflection/ObjectExtension.h"
#include "foundation/reflection/ReflectionUtil.h"
#include "foundation/time/DateTime.h"

namespace {

namespace RU = Tavik::ReflectionUtil;
namespace OE = Tavik::ObjectExtension;

TEST(ReflectionUtil, ConvertsLooseValues) {
    EXPECT_EQ(RU::GetValue<float>(5), 5.0f);
    EXPECT_EQ(RU::GetValue<int>(std::string("5")), 5);
    EXPECT_EQ(RU::GetValue<int>(2.5), 2);  // halves to even
    EXPECT_EQ(RU::GetValue<bool>(std::any()), false);
    EXPECT_EQ(RU::GetValue<bool>(std::string("true")), true);
    EXPECT_EQ(RU::GetValue<std::string>(1.5f), "1.5");
    EXPECT_EQ(RU::GetValue<std::string>(true), "True");
    EXPECT_EQ(RU::GetValue<std::string>(Tavik::BigInteger(1500)), "1,500");
    // Large numbers are shortened: 1234567 is 1,234.567 thousands, which rounds to 1,235. 1500 is
    // small enough to be written in full.
    EXPECT_EQ(RU::GetValue<std::string>(Tavik::BigInteger(1234567)), "1,235M");
    EXPECT_EQ(RU::GetValue<Tavik::BigInteger>(Tavik::BigInteger(7)), Tavik::BigInteger(7));

    struct Point {
        int x = 0, y = 0;
    };
    // An empty value converts to a value-initialised object, even for a type the converter cannot
    // have known about.
    const std::any zeroed = RU::ConvertValue<Point>(std::any());
    EXPECT_EQ(std::any_cast<Point>(zeroed).x, 0);
    // A value that does not convert comes back as it was.
    EXPECT_EQ(std::any_cast<std::string>(RU::ConvertValue<float>(std::string("abc"))), "abc");
    std::optional<unsigned char> narrow;
    // 300 is above 255, the top of an eight-bit unsigned char. The conversion fails and leaves the
    // result empty instead of wrapping round to 44.
    EXPECT_FALSE(RU::TryConvertValue(300, narrow));
    EXPECT_FALSE(narrow.has_value());
}

TEST(ReflectionUtil, CastFailureNamesValueAndType) {
    try {
        RU::GetValue<float>(std::string("abc"));
        // Reached only if the call above did not throw, so a missing exception cannot pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const Tavik::InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Can't cast value 'abc' to type 'float'");
    }
    // A BigInteger is not narrowed to int even when its value would fit. 1e12 is refused because
    // it is above the int limit of 2147483647.
    EXPECT_THROW(RU::GetValue<int>(Tavik::BigInteger(3)), Tavik::InvalidCastException);
    EXPECT_THROW(RU::GetValue<int>(1e12), Tavik::InvalidCastException);
}

TEST(ReflectionUtil, DateTimesTravelAsTheirRoundTripText) {
    using Tavik::DateTime;
    const DateTime utc = DateTime::FromCalendar(2026, 1, 5, 10, 20, 30, 0, Tavik::DateTimeKind::Utc);
    EXPECT_EQ(RU::GetValue<std::string>(utc), "2026-01-05T10:20:30.0000000Z");

    // Blanks around the text are accepted, and the closing Z brings the Utc kind back. A date
    // alone means midnight and has no kind.
    const auto back = RU::GetValue<DateTime>(std::string(" 2026-01-05T10:20:30.0000000Z "));
    EXPECT_EQ(back.ticks, utc.ticks);
    EXPECT_EQ(back.kind, Tavik::DateTimeKind::Utc);
    const auto midnight = RU::GetValue<DateTime>(std::string("2026-01-05"));
    EXPECT_EQ(midnight.ticks, DateTime::FromCalendar(2026, 1, 5).ticks);
    EXPECT_EQ(midnight.kind, Tavik::DateTimeKind::Unspecified);

    // February has no 30th, so the text is refused and not carried over into March. Plain numbers
    // do not convert to dates, nor dates to numbers.
    EXPECT_THROW(RU::GetValue<DateTime>(std::string("2026-02-30")), Tavik::InvalidCastException);
    EXPECT_THROW(RU::GetValue<DateTime>(20260105), Tavik::InvalidCastException);
    EXPECT_THROW(RU::GetValue<long long>(utc), Tavik::InvalidCastException);
    // A date-time outside the calendar has no text, so it converts to none instead of failing oddly.
    std::optional<std::string> text;
    EXPECT_FALSE(RU::TryConvertValue(std::any(DateTime{-1}), text));
}

struct Inner {
    std::string b = "deep";
    void Describe(engine::Fields& f) { f("b", b); }
};

// The field speed and the property speed differ on purpose, 2.5 against -1, so a lookup shows
// which of the two it found. hidden is left out of Describe and therefore cannot be found by name.
struct Holder {
    float speed = 2.5f;
    Inner a;
    int hidden = 0;
    void Describe(engine::Fields& f) { f("speed", speed)("a", a); }
    void DescribeProperties(Tavik::Properties& p) const {
        // The property is worked out from the current speed each time it is read, through a
        // pointer to this object.
        p("double", [this] { return speed * 2; })("speed", [] { return -1.0f; });
    }
};

TEST(ObjectExtension, MembersByName) {
    Holder h;
    EXPECT_EQ(OE::GetField<float>(h, "speed"), 2.5f);
    EXPECT_EQ(OE::GetProperty<float>(h, "double"), 5.0f);
    EXPECT_EQ(OE::GetFieldOrProperty<float>(h, "double"), 5.0f);
    EXPECT_EQ(OE::GetFieldOrProperty<float>(h, "speed"), 2.5f);  // the field comes first
    // The dot steps from the field a into the Inner it holds, and then looks up b there.
    EXPECT_EQ(OE::GetNestedObject<std::string>(h, "a.b"), "deep");

    try {
        OE::GetField<int>(h, "hidden");
        ADD_FAILURE();
    } catch (const Tavik::FieldNotFoundException& e) {
        // The whole text is compared, so a change to the message has to be made here as well.
        EXPECT_STREQ(e.what(), "Couldn't find a field with the name of 'hidden' inside of the object 'Holder'");
    }
    try {
        OE::GetFieldOrProperty<int>(h, "nothing");
        ADD_FAILURE();
    } catch (const Tavik::PropertyOrFieldNotFoundException& e) {
        EXPECT_STREQ(e.what(),
                     "Couldn't find a filed nor a property with the name of 'nothing' inside of the object 'Holder'");
    }
    EXPECT_THROW(OE::GetProperty<float>(h, "speedy"), Tavik::PropertyNotFoundException);
    EXPECT_THROW(OE::GetNestedObject<std::string>(h, "a.c"), Tavik::PropertyOrFieldNotFoundException);
    // Field lookup wants the stored type. speed is a float, and asking for an int throws, whereas
    // GetValue<int> above turned 2.5 into 2.
    EXPECT_THROW(OE::GetField<int>(h, "speed"), Tavik::InvalidCastException);

    EXPECT_TRUE(OE::IsNumbericType(std::any(3u)));
    EXPECT_FALSE(OE::IsNumbericType(std::any(true)));
    EXPECT_FALSE(OE::IsNumbericType(std::any(std::string("3"))));
}

TEST(EnumExtension, Flags) {
    enum class Where { None = 0, A = 1, B = 4 };
    // 1 and 4 are separate bits, so together they make 5, a value with no name in the enum. Taking
    // 4 away again leaves A.
    EXPECT_EQ(static_cast<int>(Tavik::EnumExtension::SetFlag(Where::A, Where::B)), 5);
    EXPECT_TRUE(Tavik::EnumExtension::HasFlag(static_cast<Where>(5), Where::B));
    EXPECT_EQ(Tavik::EnumExtension::UnsetFlag(static_cast<Where>(5), Where::B), Where::A);
}

}  // namespace
