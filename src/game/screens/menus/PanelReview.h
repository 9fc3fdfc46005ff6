#pragma once

#include "engine/core/Ref.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine::widgets {
class Button;
}
namespace Tavik {
class AnimationEndListener;
}

/// Asks for a rating of one to five stars ("review"). A rating at or above `starsForOpenReview`
/// opens the store's rating prompt and ends the asking; at or below `starsForIgnoire` it ends the
/// asking without the prompt; in between it only closes. Opening the panel starts the review
/// pacing over, whatever the answer.
class PanelReview : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    int starsForIgnoire = 2;
    int starsForOpenReview = 4;
    engine::Ref<engine::widgets::Button> btnStar1;
    engine::Ref<engine::widgets::Button> btnStar2;
    engine::Ref<engine::widgets::Button> btnStar3;
    engine::Ref<engine::widgets::Button> btnStar4;
    engine::Ref<engine::widgets::Button> btnStar5;
    /// Plays "LAni_review_star01" to "LAni_review_star05" for the chosen stars; may be absent.
    engine::Ref<Tavik::AnimationEndListener> animStars;

    void Describe(engine::Fields& fields) override;

    void OnClick_Close();
    void OnClick_Yes();
    void OnClick_Star1() { OnClick_Star(1); }
    void OnClick_Star2() { OnClick_Star(2); }
    void OnClick_Star3() { OnClick_Star(3); }
    void OnClick_Star4() { OnClick_Star(4); }
    void OnClick_Star5() { OnClick_Star(5); }
    /// Shows the stars chosen, then acts on the rating.
    void OpenReviewOrClose(int star);

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void OnClick_Star(int star);
    bool rated = false;
};

/// A one-page hint ("tutorial") that records, when dismissed, that the tutorial was shown.
class PanelTutorial : public PanelBase {
public:
    /// May be absent: a tap on the backdrop then dismisses it.
    engine::Ref<engine::widgets::Button> btnClose;

    void Describe(engine::Fields& fields) override;

    void OnClick_Close();
    void OnClick_Screen();
    void GoBack() override;

protected:
    void OnStart() override;
};
