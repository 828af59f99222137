// Every scene, on every shape of screen: no label is clipped, and no button is lost or under the banner.
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "tests/journeys/journey.h"
#include "theme/palette.h"

namespace hm::test {
namespace {

TEST(Screens, FitEveryShapeOfWindow) {
    for (const Screen& screen : {Screen{324, 756}, {540, 960}, {768, 1024}, {1600, 900}}) {
        PlayerJourney game({.screen = screen});
        // The tighter axis sets the scale, so the banner's height in pixels follows whichever of
        // width and height leaves less room.
        const float unit = std::min(screen.width / theme::kReference.x, screen.height / theme::kReference.y);
        const Rect aboveBanner{{0, 0}, {screen.width, screen.height - theme::kBannerHeight * unit}};
        for (const SceneEntry& scene : scenes().list()) {
            SCOPED_TRACE(fmt::format("{} at {} by {}", scene.name, screen.width, screen.height));
            game.open(scene.name);
            game.wait(3);
            EXPECT_THAT(clippedTexts(), testing::IsEmpty());
            for (const Sighting& seen : sightScreen()) {
                const Node* node = seen.node;
                // Buttons in a scroll view may rightly lie out of sight, and those on the banner's
                // own layer belong where others may not be.
                if (!node->get<Button>() || node->getAbove<ScrollView>() ||
                    seen.order == theme::layer::kBanner)
                    continue;
                const Rect button = seen.toPixels.bounds(seen.rect);
                // A button wholly outside its clip counts as slid away and passes. For the rest,
                // trimming to the area above the banner, with a slack of one, must leave the
                // rectangle unchanged.
                const bool slidAway = !button.overlaps(seen.clip);
                EXPECT_TRUE(slidAway || button.within(aboveBanner.grown(1)) == button) << node->path();
            }
        }
    }
}

}  // namespace
}  // namespace hm::test
