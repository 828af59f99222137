// Puts a draw list on a window: by GPU where there is one, and otherwise by our software renderer.
#pragma once

#include <memory>
#include <string>

#include "platform/render/draw_list.h"

struct SDL_Window;

namespace hm::desktop {

class Presenter {
public:
    static std::unique_ptr<Presenter> bestFor(SDL_Window* window);

    virtual ~Presenter() = default;
    virtual void present(const DrawList& frame) = 0;
    virtual std::string name() const = 0;
};

}  // namespace hm::desktop
