// The whole game on a fresh profile, for a test to play as a person would.
#pragma once

#include "tests/stage/test_stage.h"

namespace hm::test {

class Journey : public TestStage {
public:
    explicit Journey(StageOptions options = {});
};

}  // namespace hm::test
