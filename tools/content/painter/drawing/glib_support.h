// Ownership and errors of the GLib-based libraries, in C++ terms.
#pragma once

#include <glib-object.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace hm::content {

template <class Object>
using Owned = std::unique_ptr<Object, decltype([](Object* object) { g_object_unref(object); })>;

inline void throwIfFailed(GError* error, const std::string& subject) {
    if (!error) return;
    const std::string message = subject + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace hm::content
