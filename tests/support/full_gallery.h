// A gallery with no room left, for seeing what a screen says when a picture cannot be saved.
#pragma once

#include "platform/services/gallery.h"

namespace hm::test {

struct FullGallery : Gallery {
    using Gallery::Gallery;
    bool store(std::string_view, std::string_view, std::string_view) override { return false; }
};

}  // namespace hm::test
