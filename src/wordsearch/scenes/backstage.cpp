/*
 * Adds what works behind the visible parts of a scene: music, the level texts and a transition
 * that darkens the screen. The "Start" trigger takes the animator from Idle to Dim, whose pose
 * fades the cover in over transitionTime.
 */
#include "platform/motion/ease.h"
#include "services/background_music.h"
#include "wordsearch/menus/home_settings.h"
#include "wordsearch/play/level_transition.h"
#include "wordsearch/play/read_xml.h"
#include "wordsearch/scenes/pieces.h"

namespace hm::wordsearch {

void addBackstage(Scene& scene) {
    scene.add("BgMusic").add<GameMusic>("Music/WordSearch", std::string(kMusicKey));
    scene.add("ReadXml").add<ReadXml>();

    Node& overlay = theme::overlayCanvas("LevelTransition", theme::layer::kTransition);
    Node& cover = overlay.addChild("Cover").fill().setActive(false);
    cover.add<Image>(theme::kNight).blocksPointer = true;
    // The animator keeps this after the function has returned, so it may refer to the node but to
    // nothing local.
    const auto dim = [&cover](float progress) {
        cover.setActive(true).alpha = ease(Ease::InOutSine, progress);
    };
    overlay.add<LevelTransition>().transition =
        overlay.add<Animator>()
            .state("Idle")
            .state("Dim", {.length = LevelTransition::transitionTime, .pose = dim})
            .onTrigger("Start", "Dim");
}

}  // namespace hm::wordsearch
