// The platform's short messages, shown over whatever screen is open.
#pragma once

#include <string_view>

namespace hm {

class Toasts {
public:
    virtual ~Toasts() = default;

    virtual void show(std::string_view message) = 0;
};

Toasts& toasts();

}  // namespace hm
