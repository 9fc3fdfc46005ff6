// The play field's pop-ups: score and combo numbers, the combo banner and the clear banner.
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "game/field/GameEnvironment.h"
#include "game/field/TemplatePool.h"
#include "game/field/VUnit.h"
#include "game/field/VfxUIClearShow.h"
#include "game/field/VfxUIComboShow.h"
#include "game/field/VfxUIScorePlus.h"
#include "ui/widgets/WtkUtil.h"

// The pop-up is already spawned under its pivot when it gets here, so leaving the position alone
// is a valid fallback.
void GameEnvironment::PlacePopup(engine::Object& popup, VUnit& unit) {
    // Without a camera that draws the pop-up's layer it stays at its pivot.
    if (engine::Camera::FindForLayer(popup.layer()) && camera())
        popup.setPosition(Tavik::WtkUtil::Convert3DTo2D(unit.object(), popup));
}

// Uses the same component as the score number and differs only in its template and pivot. A failed
// spawn is ignored, since nothing waits for the number.
void GameEnvironment::SpawnComboEffect(int amount, VUnit& unit) {
    engine::Object* copy =
        TemplatePool::instance().SpawnTemplate(TemplatePool::TEMPLATE_VFX_UI_COMBO_PLUS, pivotCombo.TryGet(), 3);
    VfxUIScorePlus* popup = copy ? copy->GetComponent<VfxUIScorePlus>() : nullptr;
    if (!popup)
        return;
    // The amount is set before the pop-up is moved over the piece.
    popup->Init(amount);
    PlacePopup(*copy, unit);
}

void GameEnvironment::SpawnScoreEffect(int amount, VUnit& unit) {
    engine::Object* copy =
        TemplatePool::instance().SpawnTemplate(TemplatePool::TEMPLATE_VFX_UI_SCORE_PLUS, pivotScore.TryGet(), 3);
    VfxUIScorePlus* popup = copy ? copy->GetComponent<VfxUIScorePlus>() : nullptr;
    if (!popup)
        return;
    popup->Init(amount);
    PlacePopup(*copy, unit);
}

// The callback is called here only if there is no banner; otherwise it is handed to Play. A
// missing template thus cannot hold up the flow that waits for the banner.
void GameEnvironment::SpawnClearEffect(engine::Callback<> onFinished) {
    engine::Object* copy =
        TemplatePool::instance().SpawnTemplate(TemplatePool::TEMPLATE_VFX_UI_CLEAR_SHOW, pivotScore.TryGet(), 3);
    VfxUIClearShow* banner = copy ? copy->GetComponent<VfxUIClearShow>() : nullptr;
    if (!banner) {
        onFinished();
        return;
    }
    banner->Init();
    banner->Play(std::move(onFinished));
}

// Takes no callback, so callers cannot wait for this banner, and a failed spawn passes silently.
void GameEnvironment::SpawnComboConfettiEffect() {
    engine::Object* copy = TemplatePool::instance().SpawnTemplate(TemplatePool::TEMPLATE_VFX_UI_COMBO_SHOW,
                                                                  pivotComboConfetti.TryGet(), 3);
    if (VfxUIComboShow* banner = copy ? copy->GetComponent<VfxUIComboShow>() : nullptr)
        banner->Init();
}
