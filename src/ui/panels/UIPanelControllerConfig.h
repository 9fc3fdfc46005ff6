#pragma once

#include "engine/core/Fields.h"
#include "ui/panels/PanelBackdropTemplates.h"

namespace Tavik {

/// The settings of one panel template, authored with it. A panel treats a config as its own only
/// when it is the very record it holds, never by equal contents.
struct UIPanelControllerConfig {
    /// Carried with the record; nothing depends on it.
    bool isWholePopup = true;
    /// When the panel is placed, the toolkit panels nested in it keep their depth offset from it.
    bool fixChildPanelDepth = false;
    /// While this panel is on top, every panel below it is deactivated.
    bool hidePreviousPanels = false;
    /// Never deactivated by a panel above it.
    bool alwaysShow = false;
    /// The backdrop made when the panel is placed, unless the push names another.
    PanelBackdropType backdropType = PanelBackdropType::None;
    /// The backdrop's sprite takes its size from the backdrop's box collider.
    bool fixBackdropSize = false;
    /// The panel does not open by itself when it starts; its owner calls `Open`.
    bool manuallyStart = false;
    /// The panel's children stay hidden from its creation until its opening begins.
    bool deactivateOnStart = false;
    /// Carried with the record; nothing depends on it.
    bool reuseable = false;

    void Describe(engine::Fields& fields) {
        fields("isWholePopup", isWholePopup)("fixChildPanelDepth", fixChildPanelDepth)(
            "hidePreviousPanels", hidePreviousPanels)("alwaysShow", alwaysShow)("backdropType", backdropType)(
            "fixBackdropSize", fixBackdropSize)("manuallyStart", manuallyStart)("deactivateOnStart", deactivateOnStart)(
            "reuseable", reuseable);
    }
};

}  // namespace Tavik
