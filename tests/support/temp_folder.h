// A fresh folder that is removed, with all it holds, when this object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hm::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Creates missing folders, and returns the whole path.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;

    // Empty when there is no such file.
    std::string read(std::string_view name) const;

    // Every file and folder below, as relative paths in order.
    std::vector<std::string> contents() const;

private:
    std::filesystem::path path_;
};

}  // namespace hm::test
