/*
 * Builds the two promotional pieces of a screen and attaches the behaviours that bring them to
 * life. The icon band gets an empty row, which MoreAppsCanvas asks the icon service to fill; the
 * footer gets two blank pictures, to which MoreGamesCat deals its sprites. Each builder checks the
 * configuration before it adds any content.
 */
#include "promo/panels.h"

#include "platform/services/config.h"
#include "promo/icons/icon_row.h"
#include "promo/icons/more_apps_thumb.h"
#include "promo/store_buttons.h"

namespace hm {
namespace {

constexpr int kPair = 2;
constexpr float kHeadingHeight = 70, kPictureHeight = 192, kHalfGap = 12;

// `place` is 0 for the left half and 1 for the right. Each picture gives up 12 on its inner side
// only, which leaves 24 between them.
Image& gamePicture(Node& footer, int place) {
    Image& picture = theme::card(footer, "MoreGames", kWhite);
    const Insets insets{.left = place * kHalfGap, .top = kHeadingHeight, .right = (1 - place) * kHalfGap};
    picture.node().span({place * .5f, 0}, {(place + 1) * .5f, 1}, insets);
    picture.borderWidth = 4;
    picture.borderColor = theme::kPaper;
    theme::at(theme::emblem(picture.node(), "ToStore", "open_in_new", 52, theme::kGold, theme::kInk),
              anchor::kBottomRight, {-42, 42});
    return picture;
}

}  // namespace

Node& addMoreAppsPanel(Node& parent, float gap) {
    Node& panel = parent.addChild("MoreAppsCanvas").bandAtBottom(gap, IconRow::kHeight);
    // The band is returned even without content, so callers always have a node.
    if (config().hosts.promo.empty()) return panel;
    // The row itself bears the name that the icon service searches for, because the service takes
    // that node's children as its slots.
    addIconRow(panel.addChild("MoreApps").fill(), MoreAppsThumb::kPanelName);
    panel.add<MoreAppsCanvas>();
    return panel;
}

void addMoreGamesPair(theme::Grid& grid) {
    // Both pictures need a game behind them, since a tap opens entry 0 or 1 of this list.
    if (config().hosts.store.empty() || std::ssize(config().store.moreGames) < kPair) return;
    Node& footer = grid.footer("MoreGamesPair", kHeadingHeight + kPictureHeight);
    Node& heading = footer.addChild("Heading").place(anchor::kTop, {0, -26}, {340, 52});
    heading.add<Image>(theme::kNight.withAlpha(0.7f), kRound);
    theme::label(heading, "Text", "More games from us", theme::bold(28, theme::kPaper));

    MoreGamesCat& games = footer.add<MoreGamesCat>();
    for (int place = 0; place < kPair; ++place) {
        Image& picture = gamePicture(footer, place);
        picture.node().add<Button>().onClick(games, &MoreGamesCat::OnClicked_MoreGames);
        // Objects and sprites are added in step, because MoreGamesCat::onStart walks both lists
        // with the same index.
        games.ObjectMoreGames.push_back(picture);
        games.SpriteMoreGames.emplace_back(fmt::format("MoreGames/{}", place + 1));
    }
}

}  // namespace hm
