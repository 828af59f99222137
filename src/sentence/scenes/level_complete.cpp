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

    handler.picture = frame.row("Picture", 500, 20).add<Image>(Sprite(), Image::Fit::Cover, kRadius);
    const auto block = verseOnSky(*handler.picture, "QuoteText", "AuthorName", 40);
    handler.quoteText = block.verse;
    handler.authorName = block.reference;

    Node& actions = frame.row("Actions", kRoundButton, 22);
    const auto action = [&](float place, std::string name, std::string symbol, void (Handler::*act)()) {
        at(roundButton(actions, std::move(name), std::move(symbol)), anchor::kCentre, {place * 122, 0})
            .onClick(handler, act);
    };
    action(-1.5f, "HomeBtn", "home", &Handler::GoHome);
    action(-0.5f, "ReplayBtn", "replay", &Handler::ReplayLevel);
    action(0.5f, "ShareBtn", "share", &Handler::ShareImageFromLevelComplete);
    action(1.5f, "SaveBtn", "file_download", &Handler::SaveImageFromLevelComplete);
    frame.mainButton("NextBtn", "Next", 26).onClick(handler, &Handler::LoadNextLevel);
    frame.quietButton("PlayAgainBtn", "Play Again", 16).onClick(handler, &Handler::PlayAgain);

    Node& stars = at(starBurst(frame.panel).node(), anchor::kTop, {0, 0});
    stars.setActive(true).sortingOrder.reset();
    parkBelowScreen(frame);
}

}  // namespace hm::sentence
