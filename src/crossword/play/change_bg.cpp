/*
 * Draws the board's scenery by lot as it is created, and leads off to the gallery or the map by
 * way of an interstitial request and a sound.
 */
#include "crossword/play/change_bg.h"

#include "ads/interstitials.h"
#include "crossword/rules/prefs.h"
#include "platform/services/settings.h"
#include "services/transition_manager.h"
#include "theme/effects.h"
#include "theme/page.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm::crossword {
namespace {

constexpr int kBackgroundCount = 50;

void leaveFor(int scene) {
    LoadInterstitialAds::LoadInterstitial(false);
    SFXsound::PlaySound("back button");
    goToScene(scene);
}

}  // namespace

void ChangeBg::onCreate() {
    // Effects must have at least kAmbienceCount children.
    Effects->child(rng().below(theme::kAmbienceCount)).setActive(true);
    const std::string path = fmt::format("Premium_Images/Bg_{}", rng().between(1, kBackgroundCount));
    // Stored so that LevelControll::showBoardBackground can find the same picture; both images and
    // the title's colour follow this one path.
    settings().setString(Prefs::kBackground, path);
    bg->sprite = bgForPuzzle->sprite = path;
    title->color = theme::headingColorOn(path);
}

void ChangeBg::OnclickGalleryBtn() {
    leaveFor(scene_index::kCrosswordGallery);
}

void ChangeBg::OnclickBackBtn() {
    leaveFor(scene_index::kCrosswordMap);
}

}  // namespace hm::crossword
