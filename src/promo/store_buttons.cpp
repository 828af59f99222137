/*
 * Connects taps on promotional objects with store pages, and asks for a screen's icons when it
 * starts. Most taps become an index into a configured list of app ids, from which openApp makes
 * the page address with a referrer. MoreGamesCat keeps no table of which picture went where: it
 * writes the picture's number into the object's name and reads it back on a tap.
 */
#include "promo/store_buttons.h"

#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/services/config.h"
#include "platform/services/links.h"
#include "platform/ui/pointer.h"
#include "promo/plugin_config.h"
#include "promo/plugin_manager.h"
#include "services/analytics.h"

namespace hm {
namespace {

constexpr int kFixedButtons = 3;
constexpr size_t kLandscapeGame = 2;  // it follows the pictured pair in the configured list
constexpr std::string_view kMoreGamesEvent = "Clicked on MoreGames in Cat";

// An app that is not configured has no page, which the player is told.
void openApp(const std::vector<std::string>& apps, size_t index, std::string_view referrer) {
    links().open(index < apps.size() ? storePage(apps[index], referrer) : "");
}

void openGame(size_t index) {
    openApp(config().store.moreGames, index, OKRPluginConfig::REF_LINK_EXTRA_HOMESCREEN_MOREAPPS);
}

}  // namespace

void MoreAppsCanvas::onStart() {
    if (!PluginManager::IsReady()) return;
    // The scene index goes along so that the service can tell later whether this screen is still
    // the active one.
    PluginManager::Instance->moreAppsThumb->DisplayMoreAppsThumb(node().getAbove<Canvas>(),
                                                                 scenes().activeIndex());
}

void MoreAppButtons::MoreAppBtns_OnClicked(int buttonNo) {
    if (buttonNo < 1 || buttonNo > kFixedButtons) return;
    // Button numbers start at 1 and the list at 0, so button 3 opens entry 2.
    openApp(config().store.moreApps, buttonNo - 1, OKRPluginConfig::REF_LINK_EXTRA_MOREAPP_PANEL);
}

// TotalMoreGames holds object numbers that start at 1. Shuffled to 2, 1, it gives picture 0 to the
// second object, which becomes "MoreGames_0". There must be at least as many numbers and sprites
// as objects, because at() throws beyond the end.
void MoreGamesCat::onStart() {
    rng().shuffle(TotalMoreGames);
    for (size_t picture = 0; picture < ObjectMoreGames.size(); ++picture) {
        Image& object = *ObjectMoreGames.at(TotalMoreGames.at(picture) - 1);
        object.sprite = SpriteMoreGames.at(picture);
        object.node().name = fmt::format("MoreGames_{}", picture);
    }
}

void MoreGamesCat::OnClicked_MoreGames() {
    InitAnalytics::LogAnalyticsWithoutParam(kMoreGamesEvent);
    const Node* tapped = pointerEvents().selected();
    // Relies on the name given in onStart. A name without a number matches neither case and opens
    // nothing, though the tap has been logged.
    const auto picture = tapped ? numberInName(tapped->name) : std::nullopt;
    if (picture == 0 || picture == 1) openGame(*picture);
}

void MoreGamesCat::OnClicked_MoreGamesLand(std::string_view str) {
    InitAnalytics::LogAnalyticsWithoutParam(kMoreGamesEvent);
    if (str == "0") openGame(kLandscapeGame);
}

// The cover is the direct parent of this node, so hiding it hides this button too.
void RemoveMoreAppCover::OnStartBibleclick() {
    if (Node* cover = node().parent()) cover->setActive(false);
}

void RemoveMoreAppCover::AdButtonClick() {
    links().open(storePage(config().store.coverApp));
}

}  // namespace hm
