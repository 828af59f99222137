// The one key-value store that holds all progress and preferences. Reads and writes touch memory only; the
// writes of a frame reach the disk together when it ends, so a kill loses that frame or nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hm {

using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;
using SettingChanges = std::map<std::string, std::optional<SettingValue>>;  // no value: the key is erased

// Where settings rest between runs.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual SettingValues load() = 0;

    // Stores all of the changes or none.
    virtual bool write(const SettingChanges& changes) = 0;

    // Starts making what was written safe from a power cut too, without waiting for the disk.
    virtual void flush() = 0;
};

class Settings {
public:
    // Without a store the values last as long as this object.
    explicit Settings(std::unique_ptr<SettingsStore> store = nullptr);
    ~Settings();

    // An absent key, or a value of another type, reads as `fallback`.
    int getInt(std::string_view key, int fallback) const;
    float getFloat(std::string_view key, float fallback) const;
    std::string getString(std::string_view key, std::string_view fallback) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    std::optional<SettingValue> get(std::string_view key) const;
    void set(std::string_view key, SettingValue value);
    void setIfAbsent(std::string_view key, SettingValue value) {
        if (!has(key)) set(key, std::move(value));
    }
    bool has(std::string_view key) const { return values_.contains(key); }
    void erase(std::string_view key);
    const SettingValues& all() const { return values_; }

    // Asks that this frame's commit be pushed through to the disk. It does not split the frame in two.
    void save() { saveWanted_ = true; }

    // Called when a frame ends. Changes that the store refuses are kept and go with the next change or save.
    void commit();

private:
    template <class T>
    const T* find(std::string_view key) const;

    std::unique_ptr<SettingsStore> store_;
    SettingValues values_;
    SettingChanges unwritten_;
    bool changed_ = false;
    bool saveWanted_ = false;
};

Settings& settings();

}  // namespace hm
