/*
 * Builds the game's services without a scene and makes them current through a scope. One kind
 * keeps its settings in memory; the other works on a data folder and can be closed and reopened on
 * it.
 */
#include "tests/support/test_services.h"

#include <thread>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/sodium_cipher.h"
#include "platform/services/http.h"

namespace hm::test {

MemoryServices::MemoryServices() {
    // Lives only as long as this constructor, so no key is left behind on disk.
    const TempFolder keyFolder;
    services_.resources = std::make_unique<desktop::AssetFolder>(desktop::findAssetsFolder());
    services_.settings = std::make_unique<Settings>();
    services_.secureSettings = std::make_unique<SecureSettings>(
        *services_.settings, desktop::makeSodiumCipher(keyFolder / desktop::kKeyFile, services_.notices));
}

TestServices::TestServices(Config config) : config(std::move(config)) {
    restart();
}

void TestServices::restart() {
    // The old services must let go of the folder before new ones open it.
    close();
    services_ = desktop::makeServices(folder.path(), config);
    recording.install(*services_);
    scope_.emplace(*services_);
}

void TestServices::close() {
    // The scope refers to the services, so it goes first.
    scope_.reset();
    services_.reset();
}

void TestServices::runFrame() {
    services_->beginFrame();
    services_->endFrame();
}

void TestServices::settle() {
    do {
        services_->http->waitForActivity(std::chrono::seconds(1));
        std::this_thread::yield();
        runFrame();
    } while (services_->busy());
}

}  // namespace hm::test
