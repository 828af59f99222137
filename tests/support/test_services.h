// Services for a test that needs no scene; each kind is current for as long as it lives.
#pragma once

#include <memory>
#include <optional>

#include "platform/services/services.h"
#include "tests/support/temp_folder.h"
#include "tools/harness/recording/recording.h"

namespace hm::test {

// Only settings() and secureSettings(), in memory, and resources(): enough for a game's rules, and the
// quickest to make.
class MemoryServices {
public:
    MemoryServices();

private:
    Services services_;
    ServicesScope scope_{services_};
};

// Real settings, files and HTTP in a fresh data folder; everything else is recorded.
class TestServices {
public:
    explicit TestServices(Config config = {});

    // Closes the services and opens them again on the same data folder, as a second run would.
    void restart();
    void close();

    void runFrame();

    // Runs frames until no background work is left.
    void settle();

    Services* operator->() { return services_.get(); }

    const TempFolder folder;
    harness::Recording recording;
    Config config;  // read at each restart

private:
    std::unique_ptr<Services> services_;
    std::optional<ServicesScope> scope_;
};

}  // namespace hm::test
