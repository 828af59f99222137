// The player's photo gallery, and the permission to save to it. The permission starts as configured, and
// asking for it gets the configured answer.
#pragma once

#include <string_view>

#include "platform/services/config.h"

namespace hm {

class Gallery {
public:
    explicit Gallery(const Config& config)
        : permission_(config.gallery.permission), answer_(config.device.permissionAnswer) {}
    virtual ~Gallery() = default;

    Permission permission() const { return permission_; }

    // Asks the player if the state is ShouldAsk, and returns the state afterwards.
    Permission requestPermission();

    // Adds an encoded picture to an album; false without the permission, or when it could not be stored.
    // Never overwrites: a name that is taken gets a number.
    bool save(std::string_view album, std::string_view fileName, std::string_view bytes);

protected:
    virtual bool store(std::string_view album, std::string_view fileName, std::string_view bytes) = 0;

private:
    Permission permission_;
    PermissionAnswer answer_;
};

Gallery& gallery();

}  // namespace hm
