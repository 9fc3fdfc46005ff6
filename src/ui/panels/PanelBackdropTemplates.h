#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "foundation/singleton/SingletonSO.h"

namespace engine {
class Object;
}

namespace Tavik {

/// The screen a panel may put behind itself, as content stores it.
enum class PanelBackdropType { None = 0, Transparent = 1, Gray = 2, Black = 3 };

/// One backdrop: `key` names a member of `PanelBackdropType` ("Gray"), `value` is its template.
struct PanelBackdropTemplate {
    std::string key;
    engine::Template value;

    void Describe(engine::Fields& fields) { fields("key", key)("value", value); }
};

/// The backdrop templates, loaded as the settings asset "PanelBackdropTemplates". A backdrop
/// template carries a widget (its sprite), and for touches a button.
class PanelBackdropTemplates : public SingletonSO<PanelBackdropTemplates> {
public:
    std::vector<PanelBackdropTemplate> items;
    /// Filled from `items` at the first lookup.
    std::map<PanelBackdropType, engine::Template> table;

    void Describe(engine::Fields& fields) override { fields("items", items); }

    /// The template of a backdrop type, or null when the type has none. The first lookup builds
    /// `table`; a row whose key names no type, or a type named a second time, is logged and
    /// skipped.
    engine::Object* GetTemplate(PanelBackdropType type);

private:
    bool tableBuilt = false;
};

}  // namespace Tavik
