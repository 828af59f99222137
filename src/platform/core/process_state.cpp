#include "platform/core/process_state.h"

#include <vector>

namespace hm {
namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void detail::registerReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetProcessState() {
    for (size_t i = 0; i < resets().size(); ++i) resets()[i]();
}

}  // namespace hm
