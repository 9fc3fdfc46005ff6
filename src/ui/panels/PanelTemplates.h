#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "foundation/singleton/SingletonSO.h"

namespace Tavik {

/// One panel that can be pushed: its type key ("stage_ready", "game_over") and the template that
/// is copied for it. The template's root carries the panel's `UIPanelController`.
struct PanelTemplate {
    std::string name;
    engine::Template panelTemplate;

    void Describe(engine::Fields& fields) { fields("name", name)("template", panelTemplate); }
};

/// The table of panel templates, loaded as the settings asset "PanelTemplates".
class PanelTemplates : public SingletonSO<PanelTemplates> {
public:
    /// The type of a panel that is not known, and of no pending request.
    static constexpr std::string_view UNKNOWN = "UNKNOWN";
    /// The type of a scene's own root panel, placed in the scene rather than pushed.
    static constexpr std::string_view STATIC = "STATIC";

    std::vector<PanelTemplate> templates;

    void Describe(engine::Fields& fields) override { fields("templates", templates); }

    /// The first row whose key is exactly `type`, or null.
    const PanelTemplate* GetTemplate(std::string_view type) const {
        for (const PanelTemplate& row : templates)
            if (row.name == type)
                return &row;
        return nullptr;
    }
};

}  // namespace Tavik
