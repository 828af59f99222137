/*
 * Puts optional key hashing and value sealing between the callers and the plain settings. Sealed
 * integers, and all doubles and lists, travel as text through getString() and setString(), the
 * only methods here that open and seal. A value has to be read with the Protection it was written
 * with, since the flags decide both its stored name and its form.
 */
#include "platform/services/secure_settings.h"

#include "platform/core/strings.h"

namespace hm {

std::string SecureSettings::storedKey(std::string_view key, Protection protection) const {
    return protection.hashKey ? cipher_->hash(key) : std::string(key);
}

int SecureSettings::getInt(std::string_view key, int fallback, Protection protection) const {
    // A sealed number is text, so the settings' own getInt() could not read it.
    if (protection.encipherValue) return parseInt(getString(key, "", protection)).value_or(fallback);
    return settings_.getInt(storedKey(key, protection), fallback);
}

void SecureSettings::setInt(std::string_view key, int value, Protection protection) {
    if (protection.encipherValue) return setString(key, std::to_string(value), protection);
    settings_.setInt(storedKey(key, protection), value);
}

bool SecureSettings::getBool(std::string_view key, bool fallback, Protection protection) const {
    return getInt(key, fallback ? 1 : 0, protection) == 1;
}

void SecureSettings::setBool(std::string_view key, bool value, Protection protection) {
    setInt(key, value ? 1 : 0, protection);
}

double SecureSettings::getDouble(std::string_view key, double fallback, Protection protection) const {
    // Doubles are kept as text whether sealed or not, so both cases share this path.
    return parseDouble(getString(key, "", protection)).value_or(fallback);
}

void SecureSettings::setDouble(std::string_view key, double value, Protection protection) {
    setString(key, fmt::format("{}", value), protection);
}

std::string SecureSettings::getString(std::string_view key, std::string_view fallback,
                                      Protection protection) const {
    const std::string stored = storedKey(key, protection);
    if (!protection.encipherValue) return settings_.getString(stored, fallback);
    // The label is the caller's key, not the hashed one, and has to match the label that
    // setString() seals with.
    return cipher_->open(settings_.getString(stored, ""), key).value_or(std::string(fallback));
}

void SecureSettings::setString(std::string_view key, std::string_view value, Protection protection) {
    settings_.setString(storedKey(key, protection),
                        protection.encipherValue ? cipher_->seal(value, key) : std::string(value));
}

// Each entry is its length, ":" and its text, so an entry may hold any character.
std::vector<std::string> SecureSettings::getStrings(std::string_view key, Protection protection) const {
    const std::string stored = getString(key, "", protection);
    std::vector<std::string> values;
    // The length decides where an entry ends, not the next colon: "2:ab0:3:x:y" gives "ab", an
    // empty entry and "x:y".
    for (std::string_view rest = stored; !rest.empty();) {
        const size_t colon = rest.find(':');
        if (colon == rest.npos) return {};
        const int length = parseInt(rest.substr(0, colon)).value_or(-1);
        rest.remove_prefix(colon + 1);
        // Checked before the text is cut, since a damaged length could reach past the end. A
        // length that is no number arrives as -1 and fails here too. One bad entry discards the
        // whole list.
        if (length < 0 || length > std::ssize(rest)) return {};
        values.emplace_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return values;
}

void SecureSettings::setStrings(std::string_view key, const std::vector<std::string>& values,
                                Protection protection) {
    std::string stored;
    // The size counts bytes, as the reader does, so text beyond ASCII comes back whole.
    for (const auto& value : values) stored += fmt::format("{}:{}", value.size(), value);
    setString(key, stored, protection);
}

bool SecureSettings::has(std::string_view key, Protection protection) const {
    // Only hashKey matters here and in erase(), because encipherValue does not alter the stored
    // name.
    return settings_.has(storedKey(key, protection));
}

void SecureSettings::erase(std::string_view key, Protection protection) {
    settings_.erase(storedKey(key, protection));
}

}  // namespace hm
