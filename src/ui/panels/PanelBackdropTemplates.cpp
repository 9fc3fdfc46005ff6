/*
 * Turns the authored rows into a map at the first lookup and answers from that map afterwards. A
 * change to `items` after the first lookup has no effect.
 */
#include "ui/panels/PanelBackdropTemplates.h"

#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace Tavik {

namespace {

// The match is exact and case-sensitive: "Gray" gives a type, "gray" gives nullopt.
std::optional<PanelBackdropType> ParseType(std::string_view key) {
    if (key == "None")
        return PanelBackdropType::None;
    if (key == "Transparent")
        return PanelBackdropType::Transparent;
    if (key == "Gray")
        return PanelBackdropType::Gray;
    if (key == "Black")
        return PanelBackdropType::Black;
    return std::nullopt;
}

}  // namespace

engine::Object* PanelBackdropTemplates::GetTemplate(PanelBackdropType type) {
    if (!tableBuilt) {
        tableBuilt = true;
        for (const PanelBackdropTemplate& row : items) {
            const std::optional<PanelBackdropType> parsed = ParseType(row.key);
            if (!parsed) {
                engine::Log::Error("[TAVIK::PanelBackdropTemplates] GetTemplate:: '{}' names no backdrop type",
                                   row.key);
                continue;
            }
            // `emplace` leaves an existing entry alone, so of two "Gray" rows the first one
            // counts.
            if (!table.emplace(*parsed, row.value).second)
                engine::Log::Error("[TAVIK::PanelBackdropTemplates] GetTemplate:: backdrop '{}' is listed twice",
                                   row.key);
        }
    }
    auto it = table.find(type);
    // A row with an empty template is answered like a type with no row.
    if (it == table.end() || it->second.empty())
        return nullptr;
    return &it->second.get();
}

}  // namespace Tavik
