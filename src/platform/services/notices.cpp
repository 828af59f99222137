/*
 * Queues messages for the player and logs each one on its way in.
 */
#include "platform/services/notices.h"

#include "platform/core/log.h"

namespace hm {

void Notices::post(std::string message) {
    log::warn("{}", message);
    waiting_.push_back(std::move(message));
}

void Notices::cannotWrite(std::string_view reason) {
    // The first call sets the flag, so later failures are neither logged nor posted.
    if (std::exchange(toldCannotWrite_, true)) return;
    log::error("Cannot write to the data folder: {}", reason);
    post("Your progress cannot be saved right now. The disk is full or cannot be written to.");
}

}  // namespace hm
