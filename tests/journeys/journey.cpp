#include "tests/journeys/journey.h"

#include "app/application.h"

namespace hm::test {

Journey::Journey(StageOptions options) : TestStage(std::move(options), app::start) {}

}  // namespace hm::test
