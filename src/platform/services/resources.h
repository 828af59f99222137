// What is packaged with the game, by a path without an extension: "Sounds/back button", "BG/Bg_3". A path
// may also give its extension. It cannot leave the package. Safe to call from any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

class Resources {
public:
    virtual ~Resources() = default;

    // For libraries that open the file themselves.
    virtual std::optional<std::filesystem::path> locate(std::string_view path) const = 0;

    // The whole file, text or not.
    virtual std::optional<std::string> read(std::string_view path) const = 0;

    bool exists(std::string_view path) const { return locate(path).has_value(); }
};

Resources& resources();

}  // namespace hm
