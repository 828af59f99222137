// The encrypting layer over the settings. Each access says what it hides:
//
//     secureSettings().getInt("coins", 10, {.encipherValue = true});
//
// With nothing hidden a value is stored under its own name, exactly as settings() would store it. A value
// that fails to decipher or to parse reads as its default.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/settings.h"

namespace hm {

// Keyed by a secret of this installation. Everything it returns is printable text.
class Cipher {
public:
    virtual ~Cipher() = default;

    virtual std::string hash(std::string_view text) const = 0;

    // A sealed text opens only under the same `label`, so it cannot be moved to another key.
    virtual std::string seal(std::string_view text, std::string_view label) const = 0;
    virtual std::optional<std::string> open(std::string_view sealed, std::string_view label) const = 0;
};

struct Protection {
    bool hashKey = false;
    bool encipherValue = false;
};

class SecureSettings {
public:
    SecureSettings(Settings& settings, std::unique_ptr<Cipher> cipher)
        : settings_(settings), cipher_(std::move(cipher)) {}

    int getInt(std::string_view key, int fallback, Protection protection = {}) const;
    void setInt(std::string_view key, int value, Protection protection = {});

    // Stored as 1 or 0; any other number reads as false.
    bool getBool(std::string_view key, bool fallback, Protection protection = {}) const;
    void setBool(std::string_view key, bool value, Protection protection = {});

    // Stored as the shortest text that reads back as the same number.
    double getDouble(std::string_view key, double fallback, Protection protection = {}) const;
    void setDouble(std::string_view key, double value, Protection protection = {});

    std::string getString(std::string_view key, std::string_view fallback, Protection protection = {}) const;
    void setString(std::string_view key, std::string_view value, Protection protection = {});

    // An absent or damaged array reads as empty.
    std::vector<std::string> getStrings(std::string_view key, Protection protection = {}) const;
    void setStrings(std::string_view key, const std::vector<std::string>& values, Protection protection = {});

    bool has(std::string_view key, Protection protection = {}) const;
    void erase(std::string_view key, Protection protection = {});
    void save() { settings_.save(); }

private:
    std::string storedKey(std::string_view key, Protection protection) const;

    Settings& settings_;
    std::unique_ptr<Cipher> cipher_;
};

SecureSettings& secureSettings();

}  // namespace hm
