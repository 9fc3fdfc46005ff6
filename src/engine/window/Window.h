#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/window/Letterbox.h"
#include "engine/window/WindowEvent.h"

namespace engine {

/// Why a window could not be opened, in one line that the program prints before it exits with a
/// failure status: no display, or no OpenGL ES 3.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    int width = 540;  ///< in screen points; a dense screen gives the drawable more pixels
    int height = 960;
    std::string title = "Gorpy";
    bool hidden = false;  ///< for tests that draw but need nothing on screen
};

/// The game's one window: portrait, resizable, sharp on dense screens, with an OpenGL ES 3 context
/// that is current on the calling thread for as long as the window lives. Vertical sync is off;
/// pace frames with `FramePacer`. The design area is letterboxed into the drawable (see
/// `LetterboxRect`): the drawing layer draws into `screenRect()` and leaves the bars black.
///
/// Closing the window, SIGTERM and SIGINT become one `Quit` event and set `quitRequested()`.
/// Only one window may exist at a time.
class Window {
public:
    /// Opens the window. Throws `WindowError` when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Appends to `events` what happened since the last call, in order, without waiting.
    void PollEvents(std::vector<WindowEvent>& events);
    /// As `PollEvents`, but first waits up to `timeoutMs` for something to happen; the loop uses it
    /// while minimised so that it sleeps instead of spinning.
    void WaitEvents(std::vector<WindowEvent>& events, int timeoutMs);

    bool quitRequested() const { return quit; }
    bool minimized() const { return isMinimized; }

    /// The window's size in screen points.
    glm::ivec2 size() const;
    /// The drawable's size in pixels; larger than `size()` on a dense screen.
    glm::ivec2 drawableSize() const { return drawable; }
    /// The letterboxed design area of the drawable, in pixels from its bottom-left corner.
    PixelRect screenRect() const { return screen; }
    /// The design area's size in pixels: the screen size that cameras and pointer events use.
    glm::ivec2 screenSize() const { return {screen.width, screen.height}; }

    /// Shows the frame just drawn.
    void Present();
    void SetTitle(const std::string& title);
    /// Gives the window the picture that the window system shows for it: `rgba` holds
    /// `width` x `height` pixels of 8-bit RGBA with straight alpha, rows from the top down. The
    /// pixels are copied. A size that does not match the bytes is ignored.
    void SetIcon(int width, int height, std::span<const std::uint8_t> rgba);
    /// Asks the window system to resize the window (in screen points). Takes effect when the
    /// system has done it; a `Resized` event follows.
    void SetSize(int width, int height);

private:
    struct Native;
    std::unique_ptr<Native> native;
    glm::ivec2 drawable{0, 0};
    PixelRect screen;
    bool quit = false;
    bool isMinimized = false;

    void Translate(const void* event, std::vector<WindowEvent>& events);
    void Measure();
    glm::vec2 ToScreen(float windowX, float windowY) const;
    int TakeFinger(long long id);
    int FindFinger(long long id, bool release);
};

}  // namespace engine
