/*
 * Settles the permission from the configured answer, and passes a picture to the backend's store()
 * only once that permission is granted.
 */
#include "platform/services/gallery.h"

#include "platform/services/paths.h"

namespace hm {

Permission Gallery::requestPermission() {
    if (permission_ == Permission::ShouldAsk) {
        // Any other answer leaves the state at ShouldAsk, so a later request asks again.
        if (answer_ == PermissionAnswer::Allow) permission_ = Permission::Granted;
        if (answer_ == PermissionAnswer::DenyForGood) permission_ = Permission::Denied;
    }
    return permission_;
}

bool Gallery::save(std::string_view album, std::string_view fileName, std::string_view bytes) {
    return permission_ == Permission::Granted && isPlainName(album) && isPlainName(fileName) &&
           !bytes.empty() && store(album, fileName, bytes);
}

}  // namespace hm
