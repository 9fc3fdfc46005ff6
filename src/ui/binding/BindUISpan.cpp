/*
 * Switches the span on or off with the bound flag, inverted when reversed is set; an unset span is
 * skipped.
 */
#include "ui/binding/BindUISpan.h"

#include "ui/widgets/UISpan.h"

namespace Tavik {

void BindUISpan::Describe(engine::Fields& fields) {
    DataSetter::Describe(fields);
    fields("uiSpan", uiSpan)("reversed", reversed);
}

void BindUISpan::OnValueChanged(bool value) {
    if (UISpan* span = uiSpan.TryGet())
        span->Apply(value != reversed);
}

}  // namespace Tavik
