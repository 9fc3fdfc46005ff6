// The circle prototype's scene as drawn: the player's circle and the one after it in blue, the
// others in red, bars round them, on the scene's own camera.
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/ComponentTypes.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/widgets/display/WidgetDrawing.h"
#include "foundation/math/MathUtil.h"
#include "game/prototype/PrototypeComponents.h"
#include "game/prototype/ZZ.h"

namespace {

using engine::Color;

class PrototypeDrawTest : public engine::widgets::WidgetDrawTest {
protected:
    void SetUp() override {
        WidgetDrawTest::SetUp();
        engine::Resources::SetRoot(GORPY_CONTENT_DIR);
        auto& types = engine::ComponentTypes::Shared();
        engine::gfx::RegisterGraphicsComponents(types);
        P3::RegisterPrototypeComponents(types);
        engine->SetSceneBuilder(&engine::Resources::BuildScene);
        Tavik::MathUtil::rnd().Seed(4);
        engine->LoadSceneNow("Prototype");
        for (engine::Object* o : engine->activeScene().roots())
            if (auto* z = o->GetComponent<P3::ZZ>())
                run = z;
    }

    /// Where a world point of the scene's camera (120 units up from its centre at y 10) is drawn.
    static glm::vec2 Screen(glm::vec3 world) { return glm::vec2(world.x, world.y - 10) * 4.0f; }
    static bool InView(glm::vec2 at) { return std::fabs(at.x) < 265 && std::fabs(at.y) < 475; }

    P3::ZZ* run = nullptr;
};

TEST_F(PrototypeDrawTest, TheCirclesAreDrawnInTheirColours) {
    ASSERT_NE(run, nullptr);
    const Color blue{0.2f, 0.45f, 0.95f, 1}, red{0.9f, 0.25f, 0.2f, 1}, ground{0.08f, 0.08f, 0.1f, 1};
    for (int i = 0; i < 60 * 60 && run->circles.size() < 4; ++i)
        engine->RunFrames(clock, 1);
    ASSERT_GE(run->circles.size(), 4u);
    const engine::gfx::Image image = Frame();
    int probed = 0;
    for (std::size_t i = 0; i < run->circles.size(); ++i) {
        const P3::ZZ::Circle& c = *run->circles[i];
        const glm::vec2 centre = Screen(c.p), bar = Screen(c.bars.at(0)->position());
        const glm::vec2 between = Screen(c.p + glm::vec3(0, c.r * 0.5f, 0)) + glm::vec2(8, 0);
        if (!InView(centre) || !InView(bar) || !InView(between))
            continue;
        SCOPED_TRACE(i);
        ++probed;
        EXPECT_PIXEL(image, centre, i < 2 ? blue : red);
        EXPECT_PIXEL(image, bar, red);  // the bars lie on the circle
        EXPECT_PIXEL(image, between, ground);
    }
    EXPECT_GE(probed, 2);
}

}  // namespace
