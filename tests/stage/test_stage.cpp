#include "tests/stage/test_stage.h"

#include "platform/core/log.h"
#include "theme/page.h"

namespace hm::test {
namespace {

// The game logs every step it takes, which would bury a failure's message.
StageOptions quietly(StageOptions options) {
    log::setThreshold(log::Level::Warning);
    return options;
}

}  // namespace

TestStage::TestStage(StageOptions options, Start start)
    : Stage(folder / "data", quietly(std::move(options)), std::move(start)) {}

void TestStage::openEmptyScene(Services&) {
    scenes().add({"Empty", [](Scene&) { theme::overlayCanvas("Canvas", theme::layer::kPage); }});
    scenes().load(0);
}

}  // namespace hm::test
