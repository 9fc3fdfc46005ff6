/*
 * Shows toasts from templates written in memory and checks where they stand, what they say and
 * when they go. SetUp writes three templates and loads an empty scene; the tests then drive nav(),
 * whose toastMessages() list runs from the oldest toast to the newest. The animated template plays
 * a FakeClip, whose static counters tell how often clips were started and stopped. Toasts can be
 * destroyed while frames run, so the tests follow them through engine::Ref and not through raw
 * pointers.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/widgets/Label.h"
#include "ui/panels/IClipPlayer.h"
#include "ui/panels/PanelFixture.h"
#include "ui/panels/ToastMessage.h"

namespace {

/// A clip that only counts its plays and stops.
class FakeClip : public engine::Component, public Tavik::IClipPlayer {
public:
    float length = 1;
    // Static, so the counts cover every clip instance, including those already destroyed. SetUp
    // does not reset them: the exact numbers below hold because a single test shows Toasts/Anim.
    static inline int plays = 0;
    static inline int stops = 0;
    void Describe(engine::Fields& f) override {
        Component::Describe(f);
        f("length", length);
    }
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    float clipLength() const override { return length; }
};

class ToastTest : public PanelTest {
protected:
    // FakeClip must be registered before a template naming it is loaded. Mute has a Widget but no
    // toast component, which is the case the last test needs.
    void SetUp() override {
        engine::ComponentTypes::Shared().Add<FakeClip>("FakeClip");
        content.Write("templates/Toasts/Plain.yaml",
                      "name: Plain\n"
                      "position: [0, 50, 0]\n"
                      "components: [ { type: ToastMessage, lblMessage: \"@Text\" } ]\n"
                      "children:\n"
                      "  - name: Text\n"
                      "    components: [ { type: Label, text: Well done } ]\n");
        content.Write("templates/Toasts/Anim.yaml",
                      "name: Anim\n"
                      "components:\n"
                      "  - { type: FakeClip, length: 0.5 }\n"
                      "  - { type: ToastMessageAnim, anim: \"@\", pos: [0, 20, 0], height: 80 }\n");
        content.Write("templates/Toasts/Mute.yaml", "name: Mute\ncomponents: [ { type: Widget } ]\n");
        Scene("Title");
        LoadScene("Title");
    }
    // Local y of each toast, oldest first, so the newest is the last element.
    std::vector<float> Heights() {
        std::vector<float> ys;
        for (auto* toast : nav().toastMessages())
            ys.push_back(toast->object().localPosition().y);
        return ys;
    }
    std::string Text(Tavik::ToastMessage* toast) { return toast->lblMessage->text; }
};

TEST_F(ToastTest, TheLayerLiesUnderTheBlocker) {
    engine::Object* layer = nav().toastMessageRoot()->parent();
    EXPECT_EQ(layer->name(), "_PanelToastMessage");
    EXPECT_EQ(layer->GetComponent<engine::widgets::Panel>()->depth(), 890);
}

// The newest toast takes the template's y of 50 and moves each older one down by 100: the first
// goes 50, -50, -150.
TEST_F(ToastTest, NewerToastsPushOlderOnesDownAndPlainOnesStay) {
    nav().ShowToastMessage("Toasts/Plain");
    nav().ShowToastMessage("Saved", "Toasts/Plain");
    nav().ShowToastMessage("Toasts/Plain");
    EXPECT_EQ(Heights(), (std::vector<float>{-150, -50, 50}));
    const auto toasts = nav().toastMessages();
    EXPECT_EQ(Text(toasts[0]), "Well done") << "an empty message keeps the template's text";
    EXPECT_EQ(Text(toasts[1]), "Saved");
    Frames(600);
    EXPECT_EQ(nav().toastMessages().size(), 3u);
}

TEST_F(ToastTest, AnAnimatedToastEndsWithItsClipUnlessStopped) {
    engine::Object& anim = engine::Resources::LoadTemplate("Toasts/Anim");
    nav().ShowToastMessage(anim);
    auto* toast = nav().toastMessages().front();
    // The raw pointer is of no use once the toast has ended; the Ref turns false instead.
    engine::Ref<Tavik::ToastMessage> shown(toast);
    EXPECT_EQ(toast->object().localPosition().y, 20);
    EXPECT_EQ(FakeClip::plays, 1);
    // The clip lasts 0.5 seconds. At sixty frames a second, 20 frames are 0.33 seconds and 32 are
    // 0.53, so the end falls between the two checks.
    Frames(20);
    EXPECT_TRUE(shown);
    Frames(12);
    EXPECT_FALSE(shown) << "ended after the clip's length";
    EXPECT_TRUE(nav().toastMessages().empty());

    nav().ShowToastMessage(anim);
    nav().ShowToastMessage(anim);
    engine::Ref<Tavik::ToastMessage> stopped(nav().toastMessages().front());
    EXPECT_EQ(stopped->object().localPosition().y, 20 - 80);
    nav().ClearToastMessages();
    EXPECT_TRUE(nav().toastMessages().empty());
    // Well past the clip's length: clearing must also cancel the pending end, or the Ref would
    // turn false here.
    Frames(60);
    EXPECT_TRUE(stopped) << "a stopped toast never ends";
    EXPECT_EQ(FakeClip::stops, 3) << "the ended toast and the two cleared ones";
}

TEST_F(ToastTest, AMissingTemplateOrToastShowsNothing) {
    nav().ShowToastMessage("Toasts/Plain");
    nav().ShowToastMessage("Toasts/Nowhere");
    nav().ShowToastMessage("hi", "Toasts/Mute");
    // The plain toast is still at 50, so a failed show must not push the others down. The child
    // count further proves that the Mute object does not stay under the root.
    EXPECT_EQ(Heights(), std::vector<float>{50});
    EXPECT_TRUE(Logged("'Mute' is not a toast"));
    EXPECT_EQ(nav().toastMessageRoot()->childCount(), 1u);
}

}  // namespace
