// A reason why the game cannot start: a bad configuration, missing assets, a second copy. Its message is
// complete and meant for the player.
#pragma once

#include <stdexcept>

namespace hm {

class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hm
