// Paths and random-waypoint ellipses drawn as lines, checked on pixels.
#include "engine/core/Engine.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/display/Drawing.h"
#include "foundation/path/Path.h"
#include "foundation/path/PathRenderer.h"
#include "foundation/path/RandomWaypoint.h"
#include "foundation/path/RandomWaypointRenderer.h"

namespace drawing {
namespace {

using namespace Tavik::Waypoints;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlack = Color::Black();

// Members are built in the order they are declared, and the engine takes the clock in its
// constructor, so the clock has to stay above it.
class PathDrawingTest : public DrawingTest {
protected:
    engine::ManualClock clock;
    engine::Engine engine{clock, 1};

    // Width 4 reaches 2 pixels to either side of the centre line. The probes in the test rely on
    // that figure.
    engine::LineRenderer& Line(engine::Object& o, Color color) {
        auto& line = o.AddComponent<engine::LineRenderer>();
        line.width = 4;
        line.color = color;
        return line;
    }
};

TEST_F(PathDrawingTest, PathAndEllipseAreDrawnAsLines) {
    engine::Scene& scene = engine.activeScene();
    engine::Object& pathObject = scene.CreateObject("path");
    Path& path = pathObject.AddComponent<Path>();
    for (glm::vec3 at : {glm::vec3(10, 10, 0), glm::vec3(80, 10, 0), glm::vec3(80, 150, 0)}) {
        engine::Object& w = scene.CreateObject("w");
        w.setPosition(at);
        path.waypoints.emplace_back(&w);
    }
    // The waypoints and the line renderer are in place before PathRenderer is added. The order and
    // the three positions are checked straight after, with no frame run in between.
    engine::LineRenderer& pathLine = Line(pathObject, kRed);
    pathObject.AddComponent<PathRenderer>();
    EXPECT_EQ(pathLine.sortingOrder, 10);
    EXPECT_EQ(pathLine.positionCount(), 3);

    engine::Object& zone = scene.CreateObject("zone");
    zone.setPosition({40, 80, 0});
    zone.AddComponent<RandomWaypoint>([](RandomWaypoint& r) {
        r.radiusX = 20;
        r.radiusY = 30;
    });
    engine::LineRenderer& ellipse = Line(zone, kGreen);
    zone.AddComponent<RandomWaypointRenderer>();
    EXPECT_EQ(ellipse.positionCount(), 26);

    View view = PixelView();
    pathLine.Submit(graphics->batcher(), view);
    ellipse.Submit(graphics->batcher(), view);
    graphics->Render(view);
    const Image image = Capture();
    struct Probe {
        int x, y;
        Color expected;
    };
    // The leg at x = 80 covers about 78 to 82, so 83 is black, and y = 14 is likewise 4 away from
    // the leg at y = 10. The ellipse is centred on 40, 80 with radii 20 and 30, so its outline
    // passes x = 20, x = 60 and y = 110, while the centre stays black because only the outline is
    // drawn.
    const Probe probes[] = {
        {45, 10, kRed},   {45, 11, kRed},    {45, 14, kBlack}, {80, 100, kRed},  {83, 100, kBlack},  // the path
        {60, 80, kGreen}, {40, 110, kGreen}, {40, 80, kBlack}, {20, 80, kGreen},                     // the ellipse
    };
    for (const Probe& p : probes)
        EXPECT_COLOR(At(image, p.x, p.y), p.expected) << "at " << p.x << ", " << p.y;
}

}  // namespace
}  // namespace drawing
