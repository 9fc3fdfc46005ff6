/*
 * Turns a tap on a star into a rating decision, and dismisses the tutorial hint. A star tap is
 * accepted once, reported, shown by an optional animation and then judged against two limits,
 * which leads either to the store's prompt or to a plain close. GameData remembers when the review
 * question is settled, so that state outlives the panel. The tutorial panel likewise leaves a flag
 * in GameData, whichever way it is dismissed.
 */
#include "game/screens/menus/PanelReview.h"

#include "engine/core/Format.h"
#include "engine/widgets/Button.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "services/device/RateControl.h"
#include "ui/animation/AnimationEndListener.h"

namespace {

using AnalyticHelper::ReviewActions;

}  // namespace

void PanelReview::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("starsForIgnoire", starsForIgnoire)("starsForOpenReview", starsForOpenReview)(
        "btnStar1", btnStar1)("btnStar2", btnStar2)("btnStar3", btnStar3)("btnStar4", btnStar4)("btnStar5", btnStar5)(
        "animStars", animStars);
}

void PanelReview::OnCreated() {
    PanelBase::OnCreated();
    GameData::instance().ResetReviewWaitCount();
}

void PanelReview::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, &PanelReview::OnClick_Close});
    // Buttons and handlers are paired by index, so the two arrays must keep the same order. A
    // missing star is skipped without shifting the others.
    engine::widgets::Button* stars[] = {btnStar1.TryGet(), btnStar2.TryGet(), btnStar3.TryGet(), btnStar4.TryGet(),
                                        btnStar5.TryGet()};
    void (PanelReview::*handlers[])() = {&PanelReview::OnClick_Star1, &PanelReview::OnClick_Star2,
                                         &PanelReview::OnClick_Star3, &PanelReview::OnClick_Star4,
                                         &PanelReview::OnClick_Star5};
    for (int i = 0; i < 5; ++i)
        if (stars[i])
            stars[i]->onClick.Add({this, handlers[i]});
}

void PanelReview::OnClick_Star(int star) {
    // Admits the first star only. Without rated, a second tap during the animation would report
    // another rating and start a second decision.
    if (rated || willDispose())
        return;
    rated = true;
    static constexpr ReviewActions kActions[] = {ReviewActions::star1, ReviewActions::star2, ReviewActions::star3,
                                                 ReviewActions::star4, ReviewActions::star5};
    // Stars run from 1 to 5 and the array from 0, so star 4 reads index 3. A value outside that
    // range would read beyond the array.
    AnalyticHelper::ReportReviewAction(kActions[star - 1]);
    OpenReviewOrClose(star);
}

void PanelReview::OpenReviewOrClose(int star) {
    // The decision sits in a callback so that it can run after the animation, or at once if there
    // is none. The star is captured by value because this function may have returned by then.
    engine::Callback<> decide{this, [this, star] {
                                  // With the defaults 2 and 4, five stars go to OnClick_Yes, two
                                  // stars settle the review and close, and three only close. The
                                  // opening test comes first, so it wins if the two limits ever
                                  // overlap.
                                  if (star >= starsForOpenReview) {
                                      OnClick_Yes();
                                      return;
                                  }
                                  if (star <= starsForIgnoire)
                                      GameData::instance().SetConfirmedReview();
                                  AnalyticHelper::ReportReviewAction(ReviewActions::close);
                                  Close();
                              }};
    // The number is padded to two digits, so star 3 plays LAni_review_star03.
    if (animStars)
        animStars->Play(engine::Format("LAni_review_star{0:00}", star), decide);
    else
        decide();
}

void PanelReview::OnClick_Yes() {
    // The panel may already be closing when the animation ends, for instance through btnClose;
    // then no prompt is shown.
    if (willDispose())
        return;
    AnalyticHelper::ReportReviewAction(ReviewActions::yes);
    // Settled before the prompt appears and without waiting for its result, so what the player
    // does there makes no difference.
    GameData::instance().SetConfirmedReview();
    Tavik::RateControl::instance().ShowPrompt({});
    Close();
}

void PanelReview::OnClick_Close() {
    if (willDispose())
        return;
    AnalyticHelper::ReportReviewAction(ReviewActions::close);
    Close();
}

// --- Tutorial -------------------------------------------------------------------------------------

void PanelTutorial::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose);
}

void PanelTutorial::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, &PanelTutorial::OnClick_Close});
    else
        CatchFallThroughTouchEvent({this, &PanelTutorial::OnClick_Screen});
}

void PanelTutorial::OnClick_Close() {
    // Stored on dismissal, not on opening, so a hint cut short by the app ending isn't marked as
    // shown.
    GameData::instance().SetTutorialFlag(AnalyticHelper::Name(AnalyticHelper::TutorialTypes::tutorial_show));
    Close();
}

void PanelTutorial::OnClick_Screen() {
    GameData::instance().SetTutorialFlag(AnalyticHelper::Name(AnalyticHelper::TutorialTypes::tutorial_show));
    CatchFallThroughTouchEvent({});
    Close();
}

// Takes the same path as a tap, so the back key also stores the flag and, without a button,
// releases the touch catch.
void PanelTutorial::GoBack() {
    if (btnClose)
        OnClick_Close();
    else
        OnClick_Screen();
}
