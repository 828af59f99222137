#include "tests/stage/test_stage.h"

#include "platform/core/log.h"
#include "theme/page.h"

namespace hm::test {
namespace {

StageOptions forATest(StageOptions options, const TempFolder& folder) {
    log::setThreshold(log::Level::Warning);  // the game's account of every step would bury a failure
    if (options.dataFolder.empty()) options.dataFolder = folder / "data";
    return options;
}

}  // namespace

TestStage::TestStage(StageOptions options, Start start)
    : Stage(forATest(std::move(options), folder), std::move(start)) {}

void TestStage::openEmptyScene(Services&) {
    scenes().add({"Empty", [](Scene&) { theme::overlayCanvas("Canvas", theme::layer::kPage); }});
    scenes().load(0);
}

}  // namespace hm::test
