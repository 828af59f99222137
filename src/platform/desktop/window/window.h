// The portrait window that stands in for a phone: Escape is its back key, the mouse or a touch its finger,
// and minimising its pause.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/window/warm_heap.h"
#include "platform/render/draw_list.h"
#include "platform/runtime/runtime.h"

struct SDL_Window;
union SDL_Event;

namespace hm::desktop {

class Presenter;

class Window {
public:
    // Without a size it is as tall as suits the display. Throws StartupError when there is no display.
    explicit Window(const std::string& title, Vec2 size = Vec2(0));
    Window(const Window&) = delete;
    ~Window();

    Screen screen() const;
    std::string rendererName() const;
    void setIcon(const Bitmap& icon);

    // Hands the waiting events to the runtime, first waiting up to `seconds` for one. False once the player
    // has closed the window.
    bool pumpEvents(Runtime& runtime, double seconds);

    // Shows the frame unless it is the one on show already, and says whether it did. Takes the list's
    // contents and leaves an old one to draw into.
    bool present(DrawList& frame);

    // The next frame is shown even if it is the same.
    void invalidate() { exposed_ = true; }

    // For a start-up failure, which a player who did not use a terminal would otherwise never see.
    static void showError(const std::string& title, const std::string& message);

private:
    void handle(const SDL_Event& event, Runtime& runtime);
    void handleWindowEvent(const SDL_Event& event, Runtime& runtime);
    Vec2 toPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Presenter> presenter_;
    DrawList shown_;
    HeapReturns heapReturns_;
    bool exposed_ = true;
    bool open_ = true;
};

}  // namespace hm::desktop
