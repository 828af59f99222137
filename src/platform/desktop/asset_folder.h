// Packaged resources as plain files under one folder.
#pragma once

#include "platform/services/resources.h"

namespace hm::desktop {

class AssetFolder final : public Resources {
public:
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::filesystem::path> locate(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;

private:
    std::filesystem::path root_;
};

}  // namespace hm::desktop
