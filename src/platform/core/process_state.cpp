/*
 * Links the slots newest first and resets them by walking that list.
 */
#include "platform/core/process_state.h"

namespace hm {
namespace {

// Constant initialisation makes this null before a static's constructor can add a slot.
constinit detail::Slot* newest = nullptr;

}  // namespace

detail::Slot::Slot() : next(newest) {
    newest = this;
}

void resetProcessState() {
    for (detail::Slot* slot = newest; slot; slot = slot->next) slot->reset();
}

}  // namespace hm
