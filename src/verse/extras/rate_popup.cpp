/*
 * Builds the board's rate popup and answers its two buttons. Both answers close it through the
 * board's script instance, which must exist by then. Rating opens the store page after that, while
 * a plain close plays a sound first.
 */
#include "verse/extras/rate_popup.h"

#include "services/rate_us.h"
#include "theme/popup.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/play/board.h"

namespace hm::verse {

void RateUsScript::RateUs() {
    script::Instance->CloserateusPop();
    GiveRateUs::openStorePage();
}

void RateUsScript::CloseRateUs() {
    SFXsound::PlaySound("back button");
    script::Instance->CloserateusPop();
}

Node& ratePopup(Node& canvas) {
    auto popup = theme::popup(canvas, "RateUsPopUp", {.title = "Enjoying the verses?", .symbol = "star"});
    auto& answers = popup.root.add<RateUsScript>();
    popup.mainButton("RateBtn", "Rate us").onClick(answers, &RateUsScript::RateUs);
    popup.close->onClick(answers, &RateUsScript::CloseRateUs);
    return popup.root;
}

}  // namespace hm::verse
