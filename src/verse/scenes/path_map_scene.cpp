/*
 * Builds the path map, a tall scrolling trail of stones that climbs from level 1 at the foot.
 * trailAt gives the place of any level, and the stones, the dots between them and the height of
 * the content all come from it, so they stay in step when its numbers change.
 * RandomLevelController receives the content, the colours and the clicks.
 */
#include "theme/level_grid.h"
#include "theme/page.h"
#include "verse/handoff.h"
#include "verse/menus/path_map.h"
#include "verse/menus/scroll_position.h"
#include "verse/scenes/scenes.h"

namespace hm::verse {
namespace {

constexpr float kStep = 150, kEndMargin = 130, kStoneSize = 112;

// From the foot of the map. Two waves of unlike length keep the trail from repeating itself.
Vec2 trailAt(float level) {
    // Takes a fraction too, so that dots can be placed between two stones. Level 1 lies at about
    // (146, 130) and level 2 at about (209, 280).
    return {175 * std::sin(level * 0.82f) + 60 * std::sin(level * 0.31f), kEndMargin + (level - 1) * kStep};
}

// The dotted way between the stones, gold as far as the player has come. Only the stretch in view is drawn.
class Trail : public Graphic {
public:
    // The trail is drawn far from a node that is given just a position, so the node's rect does
    // not tell what is in view.
    bool staysInRect() const override { return false; }

    void draw(Painter& painter) override {
        constexpr float kDotSpacing = 27;
        const Rect seen = painter.toPixels.inverse().bounds(painter.clip);
        const auto levelAt = [](float y) {
            // Finds the stretch that holds a height: 500 gives 370 / 150, cut to 2, plus 1, so
            // stretch 3, which runs from 430 to 580. The upper limit is one below the last level
            // because a stretch also needs the stone after it.
            return std::clamp(static_cast<int>((y - kEndMargin) / kStep) + 1, 1, TotalPathLevels - 1);
        };
        for (int level = levelAt(seen.min.y); level <= levelAt(seen.max.y); ++level) {
            const int dots =
                static_cast<int>(glm::distance(trailAt(level), trailAt(level + 1)) / kDotSpacing);
            // Dots 0 and dots would lie under the stones, so both are left out. From stone 1 to 2
            // is about 163, which gives 6 and so five dots. Neighbours are at least kStep apart,
            // so the division below is never by zero.
            for (int dot = 1; dot < dots; ++dot) {
                const Vec2 place = trailAt(level + static_cast<float>(dot) / dots);
                painter.circle(place, 9.5f, theme::kInk.withAlpha(0.55f));
                // With UnlockPath at 4, stretches 1 to 3 are gold and the gold ends at stone 4.
                painter.circle(place, 7, level < UnlockPath ? theme::kGold : theme::kPaper);
            }
        }
    }
};

void addStone(Node& stones, int level, RandomLevelController& map) {
    Node& stone = theme::card(stones, "", theme::kPaper, kRound).node();
    stone.place(anchor::kCentre, trailAt(level), Vec2(kStoneSize)).contained = true;
    theme::label(stone, "Number", "", theme::bold(50));
    stone.add<Button>().onClick(map, &RandomLevelController::RandomLevelClicked);
}

Node& currentLevelRing(Node& parent) {
    // Negative insets carry the ring 16 past its parent on each side, so inside a stone of 112 it
    // is 144 across.
    Image& ring = parent.addChild("CurrentLevel").fill(Insets::all(-16)).add<Image>(kClear, kRound);
    ring.borderWidth = 8;
    ring.borderColor = theme::kRose;
    theme::at(theme::emblem(ring.node(), "Play", "play_arrow", 52, theme::kRose), anchor::kTopRight,
              {-18, -18});
    return ring.node();
}

}  // namespace

void buildPathMap(Scene& scene) {
    const auto page = theme::page(scene, {.title = "Verse path", .background = "Menus/dawn"});
    ScrollView& view = theme::scrollView(page.body);
    Node& content = view.node().addChild("Content");
    content.pivot = anchor::kBottom;
    // Leaves the same margin above the last stone as there is below the first.
    view.content = content.bandAtBottom(0, trailAt(TotalPathLevels).y + kEndMargin);

    auto& map = page.root.add<RandomLevelController>();
    map.content = content;
    map.unlockColor = theme::kGold;
    map.lockColor = theme::kPaper;
    map.levelNotPlayColor = Color::hex(0x4b4f68);

    // Trail and Levels share one origin at the foot of the content, so trailAt means the same
    // place in both. The trail is added first, to lie beneath the stones.
    theme::at(content.addChild("Trail"), anchor::kBottom, {0, 0}).add<Trail>();
    Node& stones = theme::at(content.addChild("Levels"), anchor::kBottom, {0, 0});
    for (int level = 1; level <= TotalPathLevels; ++level) addStone(stones, level, map);
    map.CurrentLevelSprite = currentLevelRing(content);

    page.root.add<scrollPosSaver>(view).contentPath = stones;
    page.back->onClick(map, &RandomLevelController::backtoMain);
}

}  // namespace hm::verse
