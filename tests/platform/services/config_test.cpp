/*
 * Checks the configuration from both ends: the shipped file against the defaults in code, and
 * small TOML texts against the Config or the error they should give. Parsing starts from a default
 * Config and overrides what the text names, and a fault surfaces as a StartupError whose message
 * begins with the place to look.
 */
#include <gmock/gmock.h>

#include "platform/core/strings.h"
#include "platform/desktop/file_io.h"
#include "platform/services/config_file.h"
#include "platform/services/startup_error.h"

namespace hm {
namespace {

using namespace testing;

TEST(Config, TheShippedFileShowsEveryKeyWithItsDefault) {
    EXPECT_TRUE(loadConfig(SHIPPED_CONFIG) == Config());

    const std::string text = *desktop::readFile(SHIPPED_CONFIG);
    for (const std::string& key : configKeys()) {
        const auto names = split(key, '.');
        // The key is sought from its section's heading onwards, so "hosts.site" means a line
        // starting "site = " after "[hosts]". The leading line break keeps a commented-out key, or
        // the tail of a longer one, from counting.
        EXPECT_NE(text.find("\n" + names[1] + " = ", text.find("\n[" + names[0] + "]")), text.npos) << key;
    }
}

TEST(Config, TakesWhatIsGivenAndKeepsTheOtherDefaults) {
    const Config expected{.hosts = {.templateServer = "http://127.0.0.1:8000"},
                          .store = {.moreApps = {"a", "b"}},
                          .network = {.timeoutSeconds = 3},
                          .gallery = {.permission = Permission::Denied}};
    // The slash at the end of the host is dropped in parsing. Comparing whole Configs also proves
    // that no other field moved from its default.
    EXPECT_TRUE(parseConfig("hosts.template = 'http://127.0.0.1:8000/'\n"
                            "store.more_apps = ['a', 'b']\n"
                            "network.timeout_seconds = 3\n"
                            "gallery.permission = 'denied'\n",
                            "my.toml") == expected);
}

TEST(Config, AFaultNamesTheFileTheLineAndTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"[hosts]\n\nsight = ''", "my.toml:3: hosts.sight: "},
        {"[hosts]\nsite = 7", "my.toml:2: hosts.site: "},
        {"[hosts]\nsite = 'ftp://example.org'", "my.toml:2: hosts.site: "},
        {"[hosts]\nsite = \"unclosed\n", "my.toml:2: site: "},
        {"site = ''", "my.toml:1: site: "},
        {"[network]\ntimeout_seconds = 0", "my.toml:2: network.timeout_seconds: "},
        {"[store]\nmore_apps = ['a', 2]", "my.toml:2: store.more_apps: "},
        {"[gallery]\npermission = 'maybe'", "my.toml:2: gallery.permission: must be one of \"granted\""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { parseConfig(text, "my.toml"); }, ThrowsMessage<StartupError>(StartsWith(message)));
    }
    // A file that cannot be read has no line to name, so its name alone leads the message.
    EXPECT_THAT([] { loadConfig("absent.toml"); }, ThrowsMessage<StartupError>(StartsWith("absent.toml: ")));
}

}  // namespace
}  // namespace hm
