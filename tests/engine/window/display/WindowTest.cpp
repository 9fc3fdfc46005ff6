// The real window under a virtual display: its context, its letterbox, and the system's events as
// the engine's own.
#include <chrono>
#include <csignal>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/graphics/display/KeepDrivers.h"
#include "engine/window/Window.h"

// The driver leaves a few allocations behind when it is loaded for a context that cannot be made
// and unloaded at once; the test that provokes that turns the leak check off for its process.
bool leakCheckOff = false;
extern "C" int __lsan_is_turned_off() {
    return leakCheckOff ? 1 : 0;
}

namespace engine {
namespace {

std::unique_ptr<Window> Open(int width = 90, int height = 160) {
    try {
        auto window = std::make_unique<Window>(WindowSettings{width, height, "window test"});
        drawing::KeepDriversLoaded();
        // What the window system says about a new window (the pointer entering it, say) is not
        // what these tests look at.
        std::vector<WindowEvent> settle;
        for (int i = 0; i < 5; ++i)
            window->WaitEvents(settle, 20);
        return window;
    } catch (const WindowError& e) {
        ADD_FAILURE() << "the window needs a display: " << e.what();
        return nullptr;
    }
}

// Pumps events until one of `type` arrives or a second passes.
bool WaitFor(Window& window, WindowEvent::Type type, std::vector<WindowEvent>& events) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < until) {
        window.WaitEvents(events, 20);
        for (const WindowEvent& e : events)
            if (e.type == type)
                return true;
    }
    return false;
}

TEST(Window, WithoutADisplayItFailsAtOnceWithOneLine) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    auto start = std::chrono::steady_clock::now();
    try {
        Window window;
        FAIL() << "a window opened without a display";
    } catch (const WindowError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("no display"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(Window, WithoutOpenGlEs3ItFailsSayingSo) {
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    leakCheckOff = true;
    try {
        Window window;
        FAIL() << "a window opened with only OpenGL ES 2";
    } catch (const WindowError& e) {
        EXPECT_NE(std::string(e.what()).find("OpenGL ES 3 is not available"), std::string::npos) << e.what();
    }
}

TEST(Window, OpensAtTheAskedSizeWithAFullScreenInsideTheDesignRange) {
    auto window = Open(90, 160);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), glm::ivec2(90, 160));
    EXPECT_EQ(window->drawableSize(), glm::ivec2(90, 160));
    EXPECT_EQ(window->screenRect(), (PixelRect{0, 0, 90, 160}));
    EXPECT_FALSE(window->quitRequested());
    EXPECT_FALSE(window->minimized());
}

TEST(Window, AWideWindowGetsBarsAndPointersCountFromTheDesignArea) {
    auto window = Open(90, 160);
    ASSERT_TRUE(window);
    std::vector<WindowEvent> events;
    window->SetSize(200, 160);
    ASSERT_TRUE(WaitFor(*window, WindowEvent::Type::Resized, events));
    EXPECT_EQ(window->screenRect(), (PixelRect{55, 0, 90, 160}));

    // A press 20 pixels right of the bar and 30 from the top.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 75;
    press.button.y = 30;
    SDL_PushEvent(&press);
    events.clear();
    window->PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, WindowEvent::Type::PointerDown);
    EXPECT_EQ(events[0].position, glm::vec2(20, 130));
    EXPECT_EQ(events[0].pointer, 0);
}

TEST(Window, FingersKeepTheirNumbersUntilTheyLift) {
    auto window = Open();
    ASSERT_TRUE(window);
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    finger(SDL_FINGERDOWN, 700, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 900, 0.1f, 0.9f);
    finger(SDL_FINGERUP, 700, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 800, 0.2f, 0.2f);  // takes the freed number 1
    finger(SDL_FINGERMOTION, 900, 0.1f, 0.8f);
    std::vector<WindowEvent> events;
    window->PollEvents(events);
    ASSERT_EQ(events.size(), 5u);
    using T = WindowEvent::Type;
    EXPECT_EQ(events[0].type, T::PointerDown);
    EXPECT_EQ(events[0].pointer, 1);
    EXPECT_EQ(events[0].position, glm::vec2(45, 80));
    EXPECT_EQ(events[1].pointer, 2);
    EXPECT_EQ(events[2].type, T::PointerUp);
    EXPECT_EQ(events[2].pointer, 1);
    EXPECT_EQ(events[3].pointer, 1);
    EXPECT_EQ(events[4].type, T::PointerMove);
    EXPECT_EQ(events[4].pointer, 2);
}

TEST(Window, EscapeIsBackAndMinimisingIsReported) {
    auto window = Open();
    ASSERT_TRUE(window);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    key.key.repeat = 1;  // held down: not another back
    SDL_PushEvent(&key);
    SDL_Event window_event{};
    window_event.type = SDL_WINDOWEVENT;
    window_event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&window_event);
    std::vector<WindowEvent> events;
    window->PollEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, WindowEvent::Type::Back);
    EXPECT_EQ(events[1].type, WindowEvent::Type::Minimized);
    EXPECT_TRUE(window->minimized());

    window_event.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&window_event);
    events.clear();
    window->PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, WindowEvent::Type::Restored);
    EXPECT_FALSE(window->minimized());
}

TEST(Window, SigtermAndTheCloseButtonAreOneQuit) {
    auto window = Open();
    ASSERT_TRUE(window);
    std::raise(SIGTERM);  // handled: the process goes on
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    std::vector<WindowEvent> events;
    window->PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, WindowEvent::Type::Quit);
    EXPECT_TRUE(window->quitRequested());
}

}  // namespace
}  // namespace engine
