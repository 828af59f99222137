/*
 * Opens the game's SDL window, turns SDL events into queued input and runtime calls, and shows
 * draw lists through a presenter. Construction starts video, creates a hidden window, picks the
 * presenter and only then shows the window; destruction goes the other way. Mouse positions are
 * converted from window points to screen pixels on the way in. A frame equal to the last one shown
 * is skipped unless the window has been exposed.
 */
#include "platform/desktop/window/window.h"

#include <SDL.h>

#include "platform/desktop/window/presenter.h"
#include "platform/desktop/window/warm_heap.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/services/device.h"
#include "platform/services/startup_error.h"
#include "platform/ui/input.h"

namespace hm::desktop {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSmallestWidth = 324, kSmallestHeight = 576;

Vec2 sizeForDisplay() {
    // The starting values serve if SDL cannot report the display. A usable height of 1080 gives a
    // window 486 by 972, while 600 gives the smallest size, 324 by 576.
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const int height = std::max(static_cast<int>(display.h * 0.9f), kSmallestHeight);
    return {std::max(height / 2, kSmallestWidth), height};
}

void handleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    const SDL_Keycode code = key.keysym.sym;
    // Holding the key gives a single BackDown, because repeats are dropped. Backspace lets them
    // through, so holding it goes on erasing.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat)
        input().queue({down ? Kind::BackDown : Kind::BackUp});
    if (code == SDLK_BACKSPACE && down) input().queue({Kind::Erase});
}

}  // namespace

Window::Window(const std::string& title, Vec2 size) {
    const WarmHeap heap;  // made ready while the graphics driver starts
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // With no display SDL falls back on a window that nobody can see.
        if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER"))
            throw StartupError("Hallowmere cannot open its window: there is no display.");
        // A width of zero, the default, asks for a size that suits the display.
        const glm::ivec2 points = size.x > 0 ? size : sizeForDisplay();
        window_ =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x,
                             points.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    }
    if (!window_) throw StartupError(fmt::format("Hallowmere cannot open its window: {}", SDL_GetError()));
    // SDL may rebuild a window to suit its renderer, so the window stays hidden until this is
    // done.
    presenter_ = Presenter::bestFor(window_);
    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SDL_ShowWindow(window_);
}

Window::~Window() {
    // The presenter draws on the window, so it must go first. Left to the member's own
    // destruction, it would go after the window and the video system.
    presenter_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Screen Window::screen() const {
    Screen screen;
    // This is the size in pixels, which on a high-density display is larger than the size in
    // points that SDL uses for the mouse.
    SDL_GetWindowSizeInPixels(window_, &screen.width, &screen.height);
    // A density of 0 tells the caller that it is unknown.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &screen.dpi, nullptr, nullptr) != 0)
        screen.dpi = 0;
    return screen;
}

std::string Window::rendererName() const {
    return presenter_->name();
}

void Window::setIcon(const Bitmap& icon) {
    if (icon.empty()) return;
    // The surface borrows the icon's pixels without copying them. SDL makes its own copy when the
    // icon is set, so the surface can be freed straight after and the bitmap need not outlive the
    // call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height,
                                           32, icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

Vec2 Window::toPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // With a window 500 points wide and a screen of 1000 pixels, x = 125 becomes 250. The lower
    // bound of 1 prevents division by zero.
    return Vec2(x, y) * world().screen.size() / glm::max(Vec2(points), 1.f);
}

bool Window::pumpEvents(Runtime& runtime, double seconds) {
    if (device().screenMaySleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();

    SDL_Event event;
    // Only the first event is waited for, 100 ms at most for 0.1 seconds; the rest are taken
    // without waiting until the queue is empty. Events behind a quit are still handled before
    // false is returned.
    for (bool any = SDL_WaitEventTimeout(&event, static_cast<int>(seconds * 1000)); any;
         any = SDL_PollEvent(&event))
        handle(event, runtime);
    return open_;
}

void Window::handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        case SDL_QUIT: open_ = false; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event, runtime); break;
        case SDL_MOUSEMOTION: input().queue({Kind::Move, toPixels(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEWHEEL: input().queue({.kind = Kind::Wheel, .wheel = event.wheel.preciseY}); break;
        case SDL_TEXTINPUT: input().queue({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL holds on to the mouse while a button is down, so a release outside the window arrives too.
            if (event.button.button == SDL_BUTTON_LEFT)
                input().queue({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                               toPixels(event.button.x, event.button.y)});
            break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event, Runtime& runtime) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED: invalidate(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: runtime.resize(screen().width, screen().height); break;
        // The button may come up while another window has the focus, so a release is queued here
        // lest a press stay held.
        case SDL_WINDOWEVENT_FOCUS_LOST: input().queue({Kind::Release}); break;
        case SDL_WINDOWEVENT_MINIMIZED: runtime.setPaused(true); break;
        // Any of these can be the sign that a minimised window is back, so each ends the pause.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.setPaused(false); break;
    }
}

bool Window::present(DrawList& frame) {
    // This comes before the early return, so that the settling time runs out even while the
    // picture stands still.
    heapReturns_.framePresented(scenes().openings(), frameClock().realTime);
    // The exposed mark is read and cleared first, so one exposure forces one frame.
    if (!std::exchange(exposed_, false) && frame == shown_) return false;
    // The swap keeps the new frame for the next comparison and gives the caller the old list's
    // storage to reuse.
    std::swap(frame, shown_);
    presenter_->present(shown_);
    return true;
}

void Window::showError(const std::string& title, const std::string& message) {
    // Having no parent window, the box can be shown even when the game's own window could not be
    // made.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace hm::desktop
