// The level-complete panel: the verse on the level's picture, and the ways on from it.
#include "sentence/play/level_complete_handler.h"
#include "sentence/scenes/pieces.h"
#include "theme/effects.h"

namespace hm::sentence {

using namespace theme;

void addLevelCompletePanel(Node& canvas) {
    using Handler = LevelCompleteHandler;
    auto frame = popup(canvas, "LevelCompletePanel",
                       {.title = "Verse", .closeButton = false, .easesIn = false, .scrim = false});
    auto& handler = frame.root.add<Handler>();
    handler.heading = frame.title;

    // The sprite is empty here, and the handler keeps the picture, so a level's own image can be
    // put in later without rebuilding the panel.
    handler.picture = frame.row("Picture", 500, 20).add<Image>(Sprite(), Image::Fit::Cover, kRadius);
    const auto block = verseOnSky(*handler.picture, "QuoteText", "AuthorName", 40);
    handler.quoteText = block.verse;
    handler.authorName = block.reference;

    Node& actions = frame.row("Actions", kRoundButton, 22);
    // `place` counts steps of 122 units from the row's centre: -1.5 gives -183 and 0.5 gives 61,
    // so the four buttons stand evenly about the middle.
    const auto action = [&](float place, std::string name, std::string symbol, void (Handler::*act)()) {
        at(roundButton(actions, std::move(name), std::move(symbol)), anchor::kCentre, {place * 122, 0})
            .onClick(handler, act);
    };
    action(-1.5f, "HomeBtn", "home", &Handler::GoHome);
    action(-0.5f, "ReplayBtn", "replay", &Handler::ReplayLevel);
    action(0.5f, "ShareBtn", "share", &Handler::ShareImageFromLevelComplete);
    action(1.5f, "SaveBtn", "file_download", &Handler::SaveImageFromLevelComplete);

    // Side by side, so that the panel and its verse at full size fit between the header and the banner.
    Node& ways = frame.row("WaysOn", kMainButtonHeight, 26);
    Button& again = at(quietButton(ways, "PlayAgainBtn", "Play Again", 260), anchor::kLeft, {130, 0});
    // The quiet button takes the main button's height, so that the pair lines up across the row.
    again.node().sizeDelta.y = kMainButtonHeight;
    again.onClick(handler, &Handler::PlayAgain);
    at(mainButton(ways, "NextBtn", "Next", 260), anchor::kRight, {-130, 0})
        .onClick(handler, &Handler::LoadNextLevel);

    // As a child of the panel the burst is parked with it and moves along when the panel slides
    // in.
    Node& stars = at(starBurst(frame.panel).node(), anchor::kTop, {0, 0});
    stars.setActive(true).sortingOrder.reset();
    // Comes after the last row, because the shift is worked out from the panel's finished height.
    parkBelowScreen(frame, kHeaderHeight);
}

}  // namespace hm::sentence
