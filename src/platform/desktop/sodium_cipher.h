// The cipher behind the encrypting settings layer: libsodium, with a random key that is made for each
// installation and kept in a file that only its owner can read.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/notices.h"
#include "platform/services/secure_settings.h"

namespace hm::desktop {

std::unique_ptr<Cipher> makeSodiumCipher(const std::filesystem::path& keyFile, Notices& notices);

}  // namespace hm::desktop
