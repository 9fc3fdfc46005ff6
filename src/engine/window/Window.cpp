/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL events and termination signals
 * into WindowEvents. PollEvents and WaitEvents hand each SDL event to Translate, which appends to
 * the caller's list. Measure records the drawable size and its letterboxed part, and ToScreen
 * relies on both to map pointer positions. The quit flag is shared by the event and signal paths,
 * so a Quit is not added again while it is set. The signal flag is one for the whole process, not
 * one per window.
 */
#include "engine/window/Window.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <SDL.h>

namespace engine {

namespace {

// This is the type a signal handler may write to; volatile makes PollEvents read it afresh.
volatile std::sig_atomic_t signalled = 0;

// Does no more than set the flag, because very little may be called from inside a signal handler.
// PollEvents turns the flag into a Quit event.
extern "C" void OnTerminate(int) {
    signalled = 1;
}

// A variable that is set but empty counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Drivers that open no visible window; used only when asked for by name.
bool IsHeadlessDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

// Holds plain handles that it does not release itself. The Window destructor does that, and as it
// does not run when the constructor throws, each failure path there must undo its own steps.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    struct sigaction oldTerm {};
    struct sigaction oldInt {};
    std::array<long long, 10> fingers{};  // finger id of each pointer number - 1, or -1 when free
};

Window::Window(const WindowSettings& settings) : native(std::make_unique<Native>()) {
    // The braces alone would leave zeros, which TakeFinger would see as taken slots.
    native->fingers.fill(-1);
    // SDL picks a window-less driver when it finds no display; the game needs a real one.
    bool driverAsked = Set("SDL_VIDEODRIVER");
    // Checked before SDL is started, so there is nothing to undo. Naming a driver in
    // SDL_VIDEODRIVER skips this test and the one after the start.
    if (!driverAsked && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
        throw WindowError("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");

    // SDL must leave SIGINT and SIGTERM alone, as the handlers are installed below, and it reads
    // this hint when it starts, so the hint comes before the init call. The last two hints stop
    // SDL from making touches out of mouse input and the reverse, which would report one press
    // twice.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("cannot open a window: no display (") + SDL_GetError() + ")");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverAsked && (driver == nullptr || IsHeadlessDriver(driver))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("cannot open a window: no display");
    }

    // These attributes shape the window as well as the context, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // With high DPI allowed, the drawable can have more pixels than the window has points, which
    // is why Measure and size() ask SDL different questions.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    native->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height, flags);
    if (native->window == nullptr) {
        // The text is copied first because the clean-up calls can replace SDL's stored error.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("cannot open a window: " + reason);
    }
    native->context = SDL_GL_CreateContext(native->window);
    if (native->context == nullptr) {
        std::string reason = SDL_GetError();
        // Undone in reverse order: the window goes before the video subsystem it belongs to.
        SDL_DestroyWindow(native->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("OpenGL ES 3 is not available (" + reason + ")");
    }
    SDL_GL_MakeCurrent(native->window, native->context);
    // Swaps do not wait for vertical sync, so the frame rate has to be held elsewhere.
    SDL_GL_SetSwapInterval(0);
    SDL_SetWindowMinimumSize(native->window, 90, 160);

    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    // Cleared before the handlers go in, so that a signal caught for an earlier window does not
    // close this one at once. The previous handlers are kept for the destructor to put back.
    signalled = 0;
    sigaction(SIGTERM, &action, &native->oldTerm);
    sigaction(SIGINT, &action, &native->oldInt);

    // Fills in the drawable and screen now, as no resize event need arrive before they are used.
    Measure();
}

Window::~Window() {
    sigaction(SIGTERM, &native->oldTerm, nullptr);
    sigaction(SIGINT, &native->oldInt, nullptr);
    SDL_GL_DeleteContext(native->context);
    SDL_DestroyWindow(native->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // SDL is shut down entirely only when no other subsystem is still running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();  // also lets go of the system bus connection that video opened
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(native->window, &w, &h);
    return {w, h};
}

// A drawable of 1000 x 1600 is wider than 9:16, so the screen becomes 900 x 1600 starting at x 50.
void Window::Measure() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(native->window, &w, &h);
    drawable = {w, h};
    screen = LetterboxRect(w, h);
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(native->window, title.c_str());
}

void Window::SetIcon(int width, int height, std::span<const std::uint8_t> rgba) {
    // Needs exactly four bytes a pixel, so 32 x 32 takes 4096; other sizes leave the icon as it
    // was. Widening first makes the product a size_t.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return;
    // The surface only borrows the bytes; the window system copies them before this returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    SDL_SetWindowIcon(native->window, surface);
    SDL_FreeSurface(surface);
}

// Takes window points, not pixels. The drawable and screen are not touched here; they follow when
// Translate meets the size change event.
void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(native->window, width, height);
}

void Window::PollEvents(std::vector<WindowEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(&event, events);
    // Looked at after the queue is drained, so a Quit from a signal comes after the events already
    // waiting.
    if (signalled && !quit) {
        quit = true;
        events.push_back({WindowEvent::Type::Quit});
    }
}

void Window::WaitEvents(std::vector<WindowEvent>& events, int timeoutMs) {
    SDL_Event event;
    // Sleeps for the first event only, then lets PollEvents collect the rest without waiting. A
    // signal already caught skips the sleep.
    if (!signalled && SDL_WaitEventTimeout(&event, timeoutMs))
        Translate(&event, events);
    PollEvents(events);
}

// Goes from window points, counted from the top left, to pixels counted from the bottom left of
// the letterboxed screen. With 500 x 800 points on a 1000 x 1600 drawable and the screen at x 50,
// the point (250, 200) becomes (500, 1200) and then (450, 1200). Points in the bars fall outside
// the screen, so x 10 gives -30.
glm::vec2 Window::ToScreen(float windowX, float windowY) const {
    glm::ivec2 points = size();
    float sx = points.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(points.x) : 1.0f;
    float sy = points.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(points.y) : 1.0f;
    float px = windowX * sx;
    float py = static_cast<float>(drawable.y) - windowY * sy;  // rows counted from the bottom
    return {px - static_cast<float>(screen.x), py - static_cast<float>(screen.y)};
}

// Gives the finger the lowest free number from 1 to 10. The number 0 is left for the mouse, so as
// a result it can mean that no slot was free.
int Window::TakeFinger(long long id) {
    for (std::size_t i = 0; i < native->fingers.size(); ++i) {
        if (native->fingers[i] == -1) {
            native->fingers[i] = id;
            return static_cast<int>(i) + 1;
        }
    }
    return 0;  // more fingers than we track: ignored
}

// On release the slot is freed but its number is still returned, so the PointerUp carries the same
// number as the PointerDown. A finger that got no slot yields 0 here too.
int Window::FindFinger(long long id, bool release) {
    for (std::size_t i = 0; i < native->fingers.size(); ++i) {
        if (native->fingers[i] == id) {
            if (release)
                native->fingers[i] = -1;
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void Window::Translate(const void* raw, std::vector<WindowEvent>& events) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    using Type = WindowEvent::Type;
    switch (event.type) {
        case SDL_QUIT:
            // SDL sends both a close and a quit event when the last window is closed; the flag
            // lets just one through.
            if (!quit) {
                quit = true;
                events.push_back({Type::Quit});
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    if (!quit) {
                        quit = true;
                        events.push_back({Type::Quit});
                    }
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!isMinimized) {
                        isMinimized = true;
                        events.push_back({Type::Minimized});
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    // Several of these events can follow one restore, and exposure also happens
                    // without one; only the first after a minimise is reported.
                    if (isMinimized) {
                        isMinimized = false;
                        events.push_back({Type::Restored});
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // Both are saved because Measure overwrites them. The screen alone is not
                    // enough: going from 1000 to 1001 pixels wide at height 1600 leaves it at x 50
                    // and 900 wide, yet the drawable has changed.
                    PixelRect before = screen;
                    glm::ivec2 drawableBefore = drawable;
                    Measure();
                    if (before != screen || drawableBefore != drawable)
                        events.push_back({Type::Resized});
                    break;
                }
                default: break;
            }
            break;
        case SDL_KEYDOWN: {
            // Holding Escape gives one Back, since its repeats fall through to the switch below
            // and match nothing. The editing keys do repeat, so holding Backspace keeps sending
            // Key events.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                events.push_back({Type::Back});
                break;
            }
            KeyCode key = KeyCode::None;
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE: key = KeyCode::Backspace; break;
                case SDLK_DELETE: key = KeyCode::Delete; break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: key = KeyCode::Return; break;
                case SDLK_TAB: key = KeyCode::Tab; break;
                case SDLK_LEFT: key = KeyCode::Left; break;
                case SDLK_RIGHT: key = KeyCode::Right; break;
                case SDLK_UP: key = KeyCode::Up; break;
                case SDLK_DOWN: key = KeyCode::Down; break;
                case SDLK_HOME: key = KeyCode::Home; break;
                case SDLK_END: key = KeyCode::End; break;
                default: break;
            }
            if (key != KeyCode::None) {
                WindowEvent e{Type::Key};
                e.key = key;
                events.push_back(std::move(e));
            }
            break;
        }
        // Typed characters arrive here rather than as key presses, so the key switch above needs
        // only the editing and movement keys.
        case SDL_TEXTINPUT: {
            WindowEvent e{Type::Text};
            e.text = event.text.text;
            events.push_back(std::move(e));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Clicks that SDL made from touches are dropped, as the finger events below report
            // them. The mouse is pointer 0.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                Type type = event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp;
                events.push_back(
                    {type, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), 0});
            }
            break;
        case SDL_MOUSEMOTION:
            // Moves are reported whether or not a button is held.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                events.push_back({Type::PointerMove,
                                  ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), 0});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A finger keeps its number from down to up: down takes a slot, motion looks it up,
            // and up looks it up and frees it.
            int pointer = event.type == SDL_FINGERDOWN ? TakeFinger(event.tfinger.fingerId)
                                                       : FindFinger(event.tfinger.fingerId, event.type == SDL_FINGERUP);
            if (pointer == 0)
                break;
            // SDL gives finger positions as fractions of the window, so 0.5 across 500 points
            // becomes 250 before ToScreen scales it to pixels.
            glm::ivec2 points = size();
            glm::vec2 at = ToScreen(event.tfinger.x * static_cast<float>(points.x),
                                    event.tfinger.y * static_cast<float>(points.y));
            Type type = event.type == SDL_FINGERDOWN ? Type::PointerDown
                        : event.type == SDL_FINGERUP ? Type::PointerUp
                                                     : Type::PointerMove;
            events.push_back({type, at, pointer});
            break;
        }
        default: break;
    }
}

}  // namespace engine
