/*
 * Keeps the player's choices of music, sound and ads in settings and shows them on the buttons and
 * ticks. Each handler writes the setting first and then redraws from it, so the display follows
 * what is stored.
 */
#include "wordsearch/menus/home_settings.h"

#include "platform/core/log.h"
#include "platform/services/config.h"
#include "platform/services/links.h"
#include "platform/services/settings.h"
#include "platform/services/url.h"
#include "platform/ui/text.h"

namespace hm::wordsearch {
namespace {

bool isOn(std::string_view key) {
    // A key that was never stored counts as on, so the first toggle writes 0.
    return settings().getInt(key, 1) != 0;
}

void toggle(std::string_view key) {
    settings().setInt(key, isOn(key) ? 0 : 1);
}

}  // namespace

void SettingBtnHandler::onStart() {
    // The stage is shared by the whole process and outlives this object, so a fan left open in an
    // earlier scene must be reset here.
    stage = kClosed;
    showChoices();
}

void SettingBtnHandler::setStage(int next) {
    stage = next;
    node().get<Animator>()->set("Setting_Stage", stage);
}

// The music follows its key by itself.
void SettingBtnHandler::BtnClicked(Node* obj) {
    log::info("{}", obj->name);
    // The names are crossed: "volume_on" switches the music and "music_on" the sound. showChoices
    // uses the same pairing, so change both or neither.
    if (obj->name == "volume_on") {
        toggle(kMusicKey);
    } else if (obj->name == "music_on") {
        toggle(kSoundKey);
    } else if (obj->name == "info") {
        log::info("Ad PopUp");
        infoPanel->setActive(true);
    }
    showChoices();
}

void SettingBtnHandler::showChoices() {
    node().find("volume_on")->getBelow<Text>()->text = isOn(kMusicKey) ? "music_note" : "music_off";
    node().find("music_on")->getBelow<Text>()->text = isOn(kSoundKey) ? "volume_up" : "volume_off";
}

void InfoPanelPopUp::onStart() {
    showChoice();
}

void InfoPanelPopUp::choose(bool personalised) {
    settings().setInt(kPersonalisedAdsKey, personalised ? 1 : 0);
    showChoice();
}

void InfoPanelPopUp::showChoice() {
    const bool personalised = settings().getInt(kPersonalisedAdsKey, 1) == 1;
    personalisedTick->setActive(personalised);
    nonPersonalisedTick->setActive(!personalised);
}

void InfoPanelPopUp::PrivacyLinkClicked() {
    links().open(addressOn(config().hosts.site, "/privacy/"));
}

}  // namespace hm::wordsearch
