// A stage for a test, on a fresh data folder. By default it shows an empty canvas 720 by 1280 on a screen
// of as many pixels, for the test to put things on.
#pragma once

#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "tests/support/temp_folder.h"
#include "tools/harness/inspection.h"
#include "tools/harness/stage.h"

namespace hm::test {

using namespace harness;

// A base of its own, so that the folder is made before the stage and outlives it.
struct WithDataFolder {
    const TempFolder folder;
};

class TestStage : public WithDataFolder, public Stage {
public:
    explicit TestStage(StageOptions options = {.screen = {720, 1280}}, Start start = openEmptyScene);

    // The object "Canvas" of the active scene.
    Node& canvas() const { return object("Canvas"); }

private:
    static void openEmptyScene(Services&);
};

}  // namespace hm::test
