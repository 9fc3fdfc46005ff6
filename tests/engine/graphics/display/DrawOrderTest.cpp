// What is drawn over what: render queue, then order, then distance, then the order of adding;
// cameras by depth, each in its own rectangle, each seeing only its layers.
#include <cctype>
#include <string>

#include "Drawing.h"

namespace drawing {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

struct OrderCase {
    const char* what;
    DrawOrder first;   // the red quad, added first
    DrawOrder second;  // the blue quad, added second
    Color expected;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.what;
}

class DrawOrderTest : public DrawingTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, DecidesWhichQuadIsOnTop) {
    const OrderCase& c = GetParam();
    View view = PixelView();
    Quad(10, 10, 60, 60, kRed, c.first);
    Quad(30, 30, 80, 80, kBlue, c.second);
    graphics->Render(view);
    Image image = Capture();
    EXPECT_COLOR(At(image, 45, 45), c.expected) << c.what;
    EXPECT_COLOR(At(image, 15, 15), kRed);
    EXPECT_COLOR(At(image, 75, 75), kBlue);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawOrderTest,
                         ::testing::Values(OrderCase{"added later is on top", {}, {}, kBlue},
                                           OrderCase{"higher queue is on top", {3100, 0, 0}, {3000, 0, 0}, kRed},
                                           OrderCase{"higher order is on top", {3000, 5, 0}, {3000, 1, 0}, kRed},
                                           OrderCase{"queue wins over order", {3000, 9, 0}, {3001, 0, 0}, kBlue},
                                           OrderCase{"nearer is on top", {3000, 0, 1}, {3000, 0, 4}, kRed},
                                           OrderCase{"order wins over distance", {3000, 1, 9}, {3000, 0, 1}, kRed}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(DrawingTest, MaterialQueueSortsWithoutAnExplicitOne) {
    auto late = Material::Create("Sprite");
    late->setRenderQueue(3500);
    View view = PixelView();
    Quad(10, 10, 60, 60, kRed, {}, late.get());
    Quad(10, 10, 60, 60, kBlue);
    graphics->Render(view);
    EXPECT_COLOR(At(Capture(), 30, 30), kRed);
    late->setRenderQueue(-1);
    EXPECT_EQ(late->renderQueue(), RenderQueue::Transparent);
}

TEST_F(DrawingTest, RunsSharingStateDrawInOneCallUnlessARunBetweenOverlapsThem) {
    View view = PixelView();
    auto copy = Material::Create("Sprite");  // the same shader and values: draws alike
    auto other = Material::Create("Sprite");
    other->SetColor("_Color", kBlue);  // a value of its own: a call of its own
    for (int i = 0; i < 10; ++i)
        Quad(static_cast<float>(i) * 8, 0, static_cast<float>(i) * 8 + 6, 6, kRed);
    Quad(0, 10, 5, 15, kRed, {}, copy.get());
    Quad(0, 20, 10, 30, kBlue, {}, other.get());
    Quad(20, 20, 25, 25, kRed);  // clear of the blue quad: joins the first call
    Quad(5, 25, 15, 35, kRed);   // over the blue quad: must wait for it
    graphics->Render(view);
    EXPECT_EQ(graphics->stats().drawCalls, 3);
    EXPECT_EQ(graphics->stats().quads, 14);
    const Image image = Capture();
    EXPECT_COLOR(At(image, 7, 27), kRed);
    EXPECT_COLOR(At(image, 2, 22), kBlue);
    EXPECT_COLOR(At(image, 22, 22), kRed);
}

TEST_F(DrawingTest, LaterCamerasDrawOverEarlierOnesInTheirOwnRectangles) {
    // The later (deeper) camera clears only its right half and draws there.
    View left = PixelView(0);
    left.background = {0, 1, 0, 1};
    Quad(0, 0, 90, 160, kRed);
    graphics->Render(left);

    View right = PixelView(1);
    right.viewport = {0.5f, 0, 0.5f, 1};
    right.background = {0, 0, 0, 1};
    right.orthographicSize = 80;
    right.cameraToWorld[3] = glm::vec4(0, 0, -10, 1);  // its own centre sees world (0, 0)
    Quad(-5, -5, 5, 5, kBlue);
    graphics->Render(right);

    Image image = Capture();
    EXPECT_COLOR(At(image, 10, 80), kRed);
    EXPECT_COLOR(At(image, 67, 80), kBlue);  // the right half's centre
    EXPECT_COLOR(At(image, 85, 10), Color::Black());
}

TEST_F(DrawingTest, ClipRectanglesCutRunsButNotOthers) {
    View view = PixelView();
    DrawState state;
    state.clipped = true;
    state.clip = {20, 20, 30, 30};
    WriteQuad(graphics->batcher().Add(state, {}, 1), glm::mat4(1.0f), {0, 0, 90, 160}, {0, 0, 1, 1},
              PackPremultiplied(kRed));
    Quad(60, 100, 80, 120, kBlue);
    graphics->Render(view);
    Image image = Capture();
    EXPECT_COLOR(At(image, 25, 25), kRed);
    EXPECT_COLOR(At(image, 49, 49), kRed);
    EXPECT_COLOR(At(image, 51, 51), Color::Black());
    EXPECT_COLOR(At(image, 10, 10), Color::Black());
    EXPECT_COLOR(At(image, 70, 110), kBlue);
}

TEST_F(DrawingTest, PerspectiveCameraShrinksWhatIsFarther) {
    View view = PixelView();
    view.orthographic = false;
    view.fieldOfView = 60;
    view.cameraToWorld = glm::mat4(1.0f);
    view.targetSize = window->screenSize();
    // A unit square 5 units away and another 10 units away, side by side.
    Quad(-1.5f, -0.5f, -0.5f, 0.5f, kRed, {}, nullptr, 5);
    Quad(0.5f, -0.5f, 1.5f, 0.5f, kBlue, {}, nullptr, 10);
    graphics->Render(view);
    Image image = Capture();
    auto width = [&](Color c) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += Near(At(image, x, 80), c) ? 1 : 0;
        return n;
    };
    int nearWidth = width(kRed);
    int farWidth = width(kBlue);
    EXPECT_GT(farWidth, 0);
    EXPECT_NEAR(static_cast<float>(nearWidth) / static_cast<float>(farWidth), 2.0f, 0.3f);
    // And the conversions agree with the pixels: the near square's centre is where they say.
    glm::vec3 screen = view.WorldToScreenPoint({-1, 0, 5});
    EXPECT_COLOR(At(image, static_cast<int>(screen.x), static_cast<int>(screen.y)), kRed);
}

}  // namespace
}  // namespace drawing
