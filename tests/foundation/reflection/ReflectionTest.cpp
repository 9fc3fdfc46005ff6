#include <any>
#include <string>

#include <gtest/gtest.h>

#include "foundation/math/BigInteger.h"
#include "foundation/reflection/EnumExtension.h"
#include "foundation/reflection/ObjectExtension.h"
#include "foundation/reflection/ReflectionUtil.h"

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
    EXPECT_EQ(RU::GetValue<std::string>(Tavik::BigInteger(1234567)), "1,235M");
    EXPECT_EQ(RU::GetValue<Tavik::BigInteger>(Tavik::BigInteger(7)), Tavik::BigInteger(7));

    struct Point {
        int x = 0, y = 0;
    };
    const std::any zeroed = RU::ConvertValue<Point>(std::any());
    EXPECT_EQ(std::any_cast<Point>(zeroed).x, 0);
    // A value that does not convert comes back as it was.
    EXPECT_EQ(std::any_cast<std::string>(RU::ConvertValue<float>(std::string("abc"))), "abc");
    std::optional<unsigned char> narrow;
    EXPECT_FALSE(RU::TryConvertValue(300, narrow));
    EXPECT_FALSE(narrow.has_value());
}

TEST(ReflectionUtil, CastFailureNamesValueAndType) {
    try {
        RU::GetValue<float>(std::string("abc"));
        ADD_FAILURE();
    } catch (const Tavik::InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Can't cast value 'abc' to type 'float'");
    }
    EXPECT_THROW(RU::GetValue<int>(Tavik::BigInteger(3)), Tavik::InvalidCastException);
    EXPECT_THROW(RU::GetValue<int>(1e12), Tavik::InvalidCastException);
}

struct Inner {
    std::string b = "deep";
    void Describe(engine::Fields& f) { f("b", b); }
};

struct Holder {
    float speed = 2.5f;
    Inner a;
    int hidden = 0;
    void Describe(engine::Fields& f) { f("speed", speed)("a", a); }
    void DescribeProperties(Tavik::Properties& p) const {
        p("double", [this] { return speed * 2; })("speed", [] { return -1.0f; });
    }
};

TEST(ObjectExtension, MembersByName) {
    Holder h;
    EXPECT_EQ(OE::GetField<float>(h, "speed"), 2.5f);
    EXPECT_EQ(OE::GetProperty<float>(h, "double"), 5.0f);
    EXPECT_EQ(OE::GetFieldOrProperty<float>(h, "double"), 5.0f);
    EXPECT_EQ(OE::GetFieldOrProperty<float>(h, "speed"), 2.5f);  // the field comes first
    EXPECT_EQ(OE::GetNestedObject<std::string>(h, "a.b"), "deep");

    try {
        OE::GetField<int>(h, "hidden");
        ADD_FAILURE();
    } catch (const Tavik::FieldNotFoundException& e) {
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
    EXPECT_THROW(OE::GetField<int>(h, "speed"), Tavik::InvalidCastException);

    EXPECT_TRUE(OE::IsNumbericType(std::any(3u)));
    EXPECT_FALSE(OE::IsNumbericType(std::any(true)));
    EXPECT_FALSE(OE::IsNumbericType(std::any(std::string("3"))));
}

TEST(EnumExtension, Flags) {
    enum class Where { None = 0, A = 1, B = 4 };
    EXPECT_EQ(static_cast<int>(Tavik::EnumExtension::SetFlag(Where::A, Where::B)), 5);
    EXPECT_TRUE(Tavik::EnumExtension::HasFlag(static_cast<Where>(5), Where::B));
    EXPECT_EQ(Tavik::EnumExtension::UnsetFlag(static_cast<Where>(5), Where::B), Where::A);
}

}  // namespace
