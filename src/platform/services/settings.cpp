/*
 * Keeps every value in memory and gathers real changes in `unwritten_`, which commit() hands to
 * the store as one batch. The store is read once, in the constructor. A key changed several times
 * before a commit appears in the batch once, with its latest state.
 */
#include "platform/services/settings.h"

#include <utility>

namespace hm {

Settings::Settings(std::unique_ptr<SettingsStore> store) : store_(std::move(store)) {
    if (store_) values_ = store_->load();
}

Settings::~Settings() {
    // Changes that no commit has passed on get a last try here.
    if (store_ && !unwritten_.empty()) store_->write(unwritten_);
}

template <class T>
const T* Settings::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Settings::getInt(std::string_view key, int fallback) const {
    const auto* value = find<int>(key);
    return value ? *value : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    const auto* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<SettingValue> Settings::get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void Settings::set(std::string_view key, SettingValue value) {
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    // An equal value queues nothing. One of another type counts as different and replaces the old.
    if (!added && entry->second == value) return;
    entry->second = value;
    unwritten_[entry->first] = std::move(value);
    changed_ = true;
}

void Settings::erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // An entry without a value marks the erasure. This must precede values_.erase(), which
    // invalidates `found`.
    unwritten_[found->first].reset();
    values_.erase(found);
    changed_ = true;
}

void Settings::commit() {
    // Both flags are cleared before anything can fail, so a refused batch is not retried at every
    // frame.
    const bool changed = std::exchange(changed_, false);
    const bool saveWanted = std::exchange(saveWanted_, false);
    if (!store_ || !(changed || saveWanted)) return;
    if (!unwritten_.empty() && store_->write(unwritten_)) unwritten_.clear();
    if (saveWanted) store_->flush();
}

}  // namespace hm
