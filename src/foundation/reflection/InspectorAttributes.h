#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Fields.h"

/// Notes that components put beside their described fields for a content editor: pop-ups of
/// constants, labels, reorderable lists, flag selectors, value ranges, read-only or conditionally
/// disabled fields, embedded sub-editors, and methods offered as buttons. The running game never
/// reads them; they are data for tools.
///
/// A component attaches them inside its `Describe`, after the field they belong to:
///
///     fields("sceneType", sceneType);
///     Inspector::Attach(fields, "sceneType", PopupConstantsAttribute(typeid(SceneType)));
///
/// Only the inspector's own visitor (`Inspector::Read`) keeps them; every other visitor of the
/// fields (content loading, copying) passes over them.
namespace Tavik {

/// A value offered in a pop-up.
using PopupValue = std::variant<int, float, std::string>;

/// Offers the values of `list` in a pop-up.
struct PopupAttribute {
    explicit PopupAttribute(std::vector<PopupValue> list) : list(std::move(list)) {}
    std::vector<PopupValue> list;
};

/// Offers the constants of the class `type` in a pop-up.
struct PopupConstantsAttribute {
    explicit PopupConstantsAttribute(std::type_index type) : type(type) {}
    std::type_index type;
};

/// Shows `name` as the field's label instead of the field's own name.
class RenameAttribute {
public:
    explicit RenameAttribute(std::string name) : label(std::move(name)) {}
    const std::string& name() const { return label; }
    void setName(std::string name) { label = std::move(name); }

private:
    std::string label;
};

/// Draws a list whose entries can be dragged into a new order.
class ReorderableAttribute {
public:
    ReorderableAttribute() = default;
    explicit ReorderableAttribute(std::string header, bool isZeroIndex = true, bool isSingleLine = false,
                                  bool showIndexOnly = true)
        : headerText(std::move(header)), zeroIndex(isZeroIndex), singleLine(isSingleLine), indexOnly(showIndexOnly) {}

    const std::string& header() const { return headerText; }
    void setHeader(std::string header) { headerText = std::move(header); }
    bool isZeroIndex() const { return zeroIndex; }
    void setIsZeroIndex(bool value) { zeroIndex = value; }
    bool isSingleLine() const { return singleLine; }
    void setIsSingleLine(bool value) { singleLine = value; }
    bool showIndexOnly() const { return indexOnly; }
    void setShowIndexOnly(bool value) { indexOnly = value; }

private:
    std::string headerText;
    bool zeroIndex = true;
    bool singleLine = false;
    bool indexOnly = true;
};

/// Draws an enumeration as a set of flags.
struct EnumFlagAttribute {
    EnumFlagAttribute() = default;
    explicit EnumFlagAttribute(std::string displayName) : displayName(std::move(displayName)) {}
    std::string displayName;
};

/// Draws an enumeration of flags as a row of toggle buttons.
struct EnumFlagButtonAttribute {};

/// Limits a float field to [minLimit, maxLimit].
struct FloatRangeAttribute {
    FloatRangeAttribute(float minLimit, float maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}
    float minLimit;
    float maxLimit;
};

/// Limits an int field to [minLimit, maxLimit].
struct IntRangeAttribute {
    IntRangeAttribute(int minLimit, int maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}
    int minLimit;
    int maxLimit;
};

/// Accepts only objects of `enforcedType` in a reference field.
struct InspectorTypeEnforcerAttribute {
    explicit InspectorTypeEnforcerAttribute(std::type_index enforcedType) : enforcedType(enforcedType) {}
    std::type_index enforcedType;
};

/// Shows the field as a constant that cannot be edited.
struct ConstantFieldAttribute {};

/// Disables the field while the field named `prop` meets the condition `cond`.
struct DisableAttribute {
    DisableAttribute() = default;
    DisableAttribute(std::string prop, std::string cond) : prop(std::move(prop)), cond(std::move(cond)) {}
    std::string prop;
    std::string cond;
};

/// Draws the editor of the referenced object inside this one.
struct EmbedInspectorAttribute {
    explicit EmbedInspectorAttribute(bool embeded = true) : embeded(embeded) {}
    bool embeded;
};

/// Any of the attributes that belong to a field.
using FieldAttribute =
    std::variant<PopupAttribute, PopupConstantsAttribute, RenameAttribute, ReorderableAttribute, EnumFlagAttribute,
                 EnumFlagButtonAttribute, FloatRangeAttribute, IntRangeAttribute, InspectorTypeEnforcerAttribute,
                 ConstantFieldAttribute, DisableAttribute, EmbedInspectorAttribute>;

/// Offers a method of a component as a button in the editor.
class ExposeMethodInEditorAttribute {
public:
    enum class Mode { AlwaysEnabled = 0, EnabledInPlayMode = 1, DisabledInPlayMode = 2 };
    enum class Spacing { None = 0, Before = 1, After = 2 };

    ExposeMethodInEditorAttribute() = default;
    explicit ExposeMethodInEditorAttribute(std::string name) : label(std::move(name)) {}
    explicit ExposeMethodInEditorAttribute(Mode mode) : when(mode) {}
    explicit ExposeMethodInEditorAttribute(Spacing spacing) : space(spacing) {}
    ExposeMethodInEditorAttribute(std::string name, Mode mode) : label(std::move(name)), when(mode) {}
    ExposeMethodInEditorAttribute(std::string name, Spacing spacing) : label(std::move(name)), space(spacing) {}
    ExposeMethodInEditorAttribute(std::string name, Mode mode, Spacing spacing)
        : label(std::move(name)), when(mode), space(spacing) {}

    const std::string& name() const { return label; }
    void setName(std::string name) { label = std::move(name); }
    Mode mode() const { return when; }
    void setMode(Mode mode) { when = mode; }
    Spacing spacing() const { return space; }
    void setSpacing(Spacing spacing) { space = spacing; }

private:
    std::string label;
    Mode when = Mode::AlwaysEnabled;
    Spacing space = Spacing::None;
};

namespace Inspector {

/// What the inspector learns of one described field. Fields of nested records are named with
/// their path ("servers.hosts").
struct FieldInfo {
    std::string name;
    std::vector<FieldAttribute> attributes;
};

/// A method offered as a button, and how to call it.
struct MethodInfo {
    std::string name;
    ExposeMethodInEditorAttribute attribute;
    std::function<void()> call;
};

/// Everything a component's `Describe` told the inspector, fields in the order described.
struct Description {
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// The field of that name, or null.
    const FieldInfo* Find(std::string_view name) const;
};

/// Attaches `attribute` to `field`, which must have been described already by this `Describe`;
/// naming a field that was not throws `std::logic_error` when the inspector reads it.
void Attach(engine::Fields& fields, std::string_view field, FieldAttribute attribute);
/// Offers `call` as a button named `method`.
void ExposeMethod(engine::Fields& fields, std::string_view method, ExposeMethodInEditorAttribute attribute,
                  std::function<void()> call);

/// Walks `describe` (usually a component's `Describe`) with the inspector's visitor.
Description Read(const std::function<void(engine::Fields&)>& describe);

template <class T>
Description Read(T& described) {
    return Read([&described](engine::Fields& f) { described.Describe(f); });
}

}  // namespace Inspector
}  // namespace Tavik
