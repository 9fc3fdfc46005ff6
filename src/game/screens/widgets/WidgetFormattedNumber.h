#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/math/BigInteger.h"

namespace engine::widgets {
class Label;
}

/// A label that shows a number of any size: grouped digits below a million, a short suffixed form
/// above, placed into `format` at "{0}" (the number alone when `format` is empty).
class WidgetFormattedNumber : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> lblAmount;
    /// Content names it "template".
    std::string format;

    void Describe(engine::Fields& fields) override;

    const Tavik::BigInteger& amount() const { return value; }
    void setAmount(const Tavik::BigInteger& amount) { Set(amount); }

    void Init(int amount) { Set(amount); }
    void Init(const Tavik::BigInteger& amount) { Set(amount); }
    void Set(int amount) { Set(Tavik::BigInteger(amount)); }
    /// Stores the number and shows it. A format that is not a valid pattern is logged and the
    /// number is shown alone.
    void Set(const Tavik::BigInteger& amount);

private:
    Tavik::BigInteger value;
};
