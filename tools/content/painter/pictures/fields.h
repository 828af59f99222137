// Typed reading of one TOML table, with a second table for whatever the first leaves out. Mistakes throw
// with the file and line.
#pragma once

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/core/strings.h"
#include "tools/content/painter/drawing/canvas.h"

namespace hm::content {

// Remembers which keys were asked for and what they held, so a caller can refuse the rest and keep
// a record of the input. It refers to the tables without owning them, so they must outlive it.
class Fields {
public:
    explicit Fields(const toml::node& node, const toml::table* defaults = nullptr)
        : node_(node), defaults_(defaults) {
        if (!node.is_table()) fail("expected a table");
    }

    [[noreturn]] void fail(std::string_view problem) const {
        // The path is followed without a check, so the node must come from a document parsed with
        // a file name. The line is where the table begins, not the faulty key.
        const auto& source = node_.source();
        throw std::runtime_error(fmt::format("{}:{}: {}", *source.path, source.begin.line, problem));
    }

    // Asking counts as reading: a key that is present is then accepted by rejectUnread and appears
    // in the transcript, even if its value is never fetched.
    bool has(const std::string& key) { return find(key); }

    template <class Value>
    Value get(const std::string& key) {
        return convert<Value>(find(key), key);
    }

    template <class Value>
    Value get(const std::string& key, Value otherwise) {
        // The fallback is used only for an absent key; one of the wrong type still fails. Fallback
        // values do not enter the transcript.
        return has(key) ? get<Value>(key) : otherwise;
    }

    template <class Value, size_t Count>
    std::array<Value, Count> list(const std::string& key) {
        const toml::array* entries = has(key) ? find(key)->as_array() : nullptr;
        // A missing key, a value that is no array and a wrong length end in the same message.
        if (!entries || entries->size() != Count) fail(fmt::format("\"{}\" needs {} entries", key, Count));
        std::array<Value, Count> values;
        for (size_t i = 0; i < Count; ++i) values[i] = convert<Value>(entries->get(i), key);
        return values;
    }

    std::optional<Colour> colour(const std::string& key) {
        return has(key) ? std::optional(get<Colour>(key)) : std::nullopt;
    }

    Point point(const std::string& key) {
        const auto [x, y] = list<double, 2>(key);
        return {x, y};
    }

    // `names` are the enumerators' names in order, with blanks between.
    template <class Enum>
    Enum choose(const std::string& name, std::string_view names) const {
        const auto choices = split(names, ' ');
        const auto found = std::ranges::find(choices, name);
        if (found == choices.end()) fail(fmt::format("\"{}\" is not one of: {}", name, names));
        // The index of the name becomes the enumerator, which holds only for enums that count up
        // from 0 without gaps.
        return static_cast<Enum>(found - choices.begin());
    }

    // A misspelt key would otherwise be ignored in silence.
    void rejectUnread() const {
        // Walks the table's own keys and leaves the defaults alone, since those are shared and one
        // entry need not use them all.
        for (const auto& [key, value] : *node_.as_table())
            if (!read_.contains(std::string(key.str())))
                fail(fmt::format("\"{}\" means nothing here", key.str()));
    }

    // Every value that has been read, as text.
    std::string transcript() const { return transcript_.str(); }

private:
    const toml::node* find(const std::string& key) {
        const toml::node* found = node_.as_table()->get(key);
        if (!found && defaults_) found = defaults_->get(key);
        // The set accepts a key once, so repeated reads, as when get follows has, are written down
        // a single time. Absent keys leave no trace.
        if (found && read_.insert(key).second) transcript_ << key << '=' << toml::node_view(found) << ';';
        return found;
    }

    template <class Value>
    Value convert(const toml::node* node, const std::string& key) const {
        // Colours are written as strings, so they take the string path first and share its error
        // for a missing key.
        if constexpr (std::is_same_v<Value, Colour>) {
            return parseColour(convert<std::string>(node, key));
        } else {
            // A null node means the key was found in neither table; it fails here together with
            // values of the wrong type.
            const auto value = node ? node->value<Value>() : std::nullopt;
            if (!value) fail(fmt::format("\"{}\" is missing or of the wrong type", key));
            return *value;
        }
    }

    const toml::node& node_;
    const toml::table* defaults_;
    std::set<std::string> read_;
    std::ostringstream transcript_;
};

}  // namespace hm::content
