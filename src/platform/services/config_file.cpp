/*
 * Turns a TOML text into a Config and refuses what it does not know. readersInto() ties each key
 * to a reader that refers to one field; parseConfig() walks the sections, looks up "section.name"
 * and lets the reader store the value. The first fault ends the load with a StartupError that
 * names the file, line and key. Keys that are left out keep the defaults of Config.
 */
#include "platform/services/config_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/core/strings.h"
#include "platform/services/startup_error.h"
#include "platform/services/url.h"

namespace hm {
namespace {

// Takes one value into its field, or refuses it.
struct Reader {
    // Completes the message "must be ...".
    std::string expected;
    // False refuses the value. The field may have been overwritten by then, so a Config is usable
    // only if every reader accepted.
    std::function<bool(const toml::node&)> read;
};

template <class T>
bool take(const toml::node& node, T& field) {
    // The exact form converts nothing: a number is not taken for a text, nor a 1 for true.
    const auto value = node.value_exact<T>();
    if (value) field = *value;
    return value.has_value();
}

Reader text(std::string& field) {
    return {"a text in quotes", [&field](const toml::node& node) { return take(node, field); }};
}

Reader flag(bool& field) {
    return {"true or false", [&field](const toml::node& node) { return take(node, field); }};
}

Reader number(int& field, int least, int most) {
    return {fmt::format("a whole number from {} to {}", least, most),
            [&field, least, most](const toml::node& node) {
                int64_t value = 0;
                // Both ends are allowed. The check is made on 64 bits, before narrowing: with a
                // range of 1 to 600, a value of 5000000000 is refused here and does not wrap into
                // some other int.
                if (!take(node, value) || value < least || value > most) return false;
                field = static_cast<int>(value);
                return true;
            }};
}

Reader address(std::string& field) {
    return {"an http or https address in quotes, or \"\"", [&field](const toml::node& node) {
                return take(node, field) && (field.empty() || isWebAddress(field));
            }};
}

Reader host(std::string& field) {
    return {address(field).expected, [&field](const toml::node& node) {
                // The address is checked as it was written. All final slashes come off afterwards,
                // which keeps the rule that a host has none.
                if (!address(field).read(node)) return false;
                while (field.ends_with('/')) field.pop_back();
                return true;
            }};
}

Reader listOf(Reader (*entry)(std::string&), std::vector<std::string>& field) {
    std::string sample;
    // The reader made on `sample` serves only for its wording and is gone before `sample` is.
    return {"a list in brackets, each entry " + entry(sample).expected,
            [&field, entry](const toml::node& node) {
                // Replaces the default list and does not add to it. An empty list is accepted.
                field.clear();
                return node.is_array() && std::ranges::all_of(*node.as_array(), [&](const toml::node& item) {
                           // Each reader is used at once and dropped, because the next
                           // emplace_back() may move the strings and leave its reference dangling.
                           return entry(field.emplace_back()).read(item);
                       });
            }};
}

// `names` are in the order of the enumeration.
template <class Enum>
Reader oneOf(Enum& field, std::vector<std::string> names) {
    return {"one of \"" + join(names, "\", \"") + "\"", [&field, names](const toml::node& node) {
                // A value that is not a text becomes an empty one here, which matches none of the
                // names.
                const auto found = std::ranges::find(names, node.value_or(std::string()));
                // The position in `names` is the enumeration's value: "mobile" is at 1, and so is
                // Reachability::MobileData. Reordering either side alone would silently change the
                // meaning.
                if (found != names.end()) field = static_cast<Enum>(found - names.begin());
                return found != names.end();
            }};
}

// The readers hold references into `c`, so the map must not be used after `c` is gone.
std::map<std::string, Reader> readersInto(Config& c) {
    return {
        {"hosts.site", host(c.hosts.site)},
        {"hosts.store", host(c.hosts.store)},
        {"hosts.survey", host(c.hosts.survey)},
        {"hosts.pictures", host(c.hosts.pictures)},
        {"hosts.promo", host(c.hosts.promo)},
        {"hosts.template", host(c.hosts.templateServer)},

        {"store.app_id", text(c.store.appId)},
        {"store.developer_id", text(c.store.developerId)},
        {"store.android_link", address(c.store.androidLink)},
        {"store.ios_link", address(c.store.iosLink)},
        {"store.exit_apps", listOf(text, c.store.exitApps)},
        {"store.more_apps", listOf(text, c.store.moreApps)},
        {"store.more_games", listOf(text, c.store.moreGames)},
        {"store.cover_app", text(c.store.coverApp)},

        {"social.page_prefix", address(c.social.pagePrefix)},
        {"social.page_id", text(c.social.pageId)},

        {"network.reachability", oneOf(c.network.reachability, {"local", "mobile", "none"})},
        {"network.probe_address", address(c.network.probeAddress)},
        {"network.probe_sites", listOf(address, c.network.probeSites)},
        {"network.timeout_seconds", number(c.network.timeoutSeconds, 1, 600)},
        {"network.max_download_megabytes", number(c.network.maxDownloadMegabytes, 1, 1024)},
        {"network.max_unpacked_megabytes", number(c.network.maxUnpackedMegabytes, 1, 4096)},

        {"analytics.api_key", text(c.analytics.apiKey)},
        {"analytics.test_mode", flag(c.analytics.testMode)},

        {"ads.test_ads", flag(c.ads.testAds)},
        {"ads.banner_id", text(c.ads.bannerId)},
        {"ads.interstitial_id", text(c.ads.interstitialId)},
        {"ads.exit_interstitial_id", text(c.ads.exitInterstitialId)},
        {"ads.rewarded_id", text(c.ads.rewardedId)},
        {"ads.app_open_id", text(c.ads.appOpenId)},
        {"ads.test_device", text(c.ads.testDevice)},
        {"ads.failure", oneOf(c.ads.failure, {"none", "load", "show"})},

        {"consent.required", flag(c.consent.required)},
        {"consent.failure", oneOf(c.consent.failure, {"none", "update", "form"})},

        {"gallery.folder", text(c.gallery.folder)},
        {"gallery.permission", oneOf(c.gallery.permission, {"granted", "ask", "denied"})},

        {"device.installed_packages", listOf(text, c.device.installedPackages)},
        {"device.granted_permissions", listOf(text, c.device.grantedPermissions)},
        {"device.permission_answer", oneOf(c.device.permissionAnswer, {"allow", "deny", "never"})},
    };
}

// The key at the start of a line that does not parse. Its value is never quoted: it may be a secret.
std::string keyOnLine(std::string_view source, size_t line) {
    const auto lines = split(source, '\n');
    // Lines count from 1. A line outside the text, or one without "=", has no key to name.
    if (line < 1 || line > lines.size() || !contains(lines[line - 1], "=")) return "syntax";
    return std::string(trim(split(lines[line - 1], '=').front()));
}

}  // namespace

Config parseConfig(std::string_view source, std::string_view fileName) {
    const auto fault = [&](const toml::source_region& where, std::string_view key, std::string_view problem) {
        return StartupError(fmt::format("{}:{}: {}: {}", fileName, where.begin.line, key, problem));
    };

    toml::table root;
    try {
        root = toml::parse(source);
    } catch (const toml::parse_error& error) {
        throw fault(error.source(), keyOnLine(source, error.source().begin.line), error.description());
    }

    Config config;
    const auto readers = readersInto(config);
    for (const auto& [section, entries] : root) {
        // Catches a key written above the first section header, which the parser puts at the root
        // as a plain value.
        if (!entries.is_table()) throw fault(section.source(), section.str(), "belongs under a [section]");
        for (const auto& [name, value] : *entries.as_table()) {
            const std::string key = fmt::format("{}.{}", section.str(), name.str());
            const auto reader = readers.find(key);
            // A table nested in a section ends here too: [network.extra] is looked up as
            // "network.extra", which is not in the map.
            if (reader == readers.end()) throw fault(name.source(), key, "there is no such key");
            if (!reader->second.read(value))
                throw fault(name.source(), key, "must be " + reader->second.expected);
        }
    }
    return config;
}

Config loadConfig(const std::filesystem::path& file) {
    std::error_code ignored;
    std::ifstream stream(file);
    // On some systems a directory opens like a file, so it is ruled out separately. The error code
    // keeps that test from throwing.
    if (!stream || std::filesystem::is_directory(file, ignored)) {
        throw StartupError(fmt::format("{}: the configuration file cannot be read", file.string()));
    }
    std::ostringstream source;
    source << stream.rdbuf();
    return parseConfig(source.str(), file.string());
}

std::vector<std::string> configKeys() {
    // Nothing is read into this one; it only gives the readers fields to refer to. The keys come
    // out sorted, as the map keeps them.
    Config config;
    std::vector<std::string> keys;
    for (const auto& [key, reader] : readersInto(config)) keys.push_back(key);
    return keys;
}

}  // namespace hm
