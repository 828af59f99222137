/*
 * Handles extra words, kept for each level. A new word is saved and counted at once while its
 * letters fly off one by one, and a timer set for their arrival updates the light. A word already
 * in the list only brings up a message, which fades in, stays and fades out. Each new word adds
 * one to the progress that UpdateUI compares with the target.
 */
#include "crossword/play/extra_word.h"

#include <algorithm>

#include "crossword/play/template_holder.h"
#include "crossword/rules/prefs.h"
#include "theme/letter_disc.h"
#include "toolkit/control/config_controller.h"
#include "toolkit/timers/timer.h"
#include "toolkit/utils/vectors.h"

namespace hm::crossword {
namespace {

constexpr float kFlightSeconds = 0.4f, kLetterInterval = 0.05f, kFlightBend = 0.4f;
constexpr float kScaleAtStart = 0.8f, kScaleOnArrival = 0.4f;
constexpr float kLightSeconds = 0.4f, kLightTurn = -60;
constexpr float kMessageFade = 0.3f, kMessageStay = 0.5f;

}  // namespace

void ExtraWord::onStart() {
    level = Prefs::CurrentLevel();
    extraWords = Prefs::GetExtraWords(level);
    existMessage->setActive(false);
    UpdateUI();
}

void ExtraWord::UpdateUI() {
    lightOpenEffect->setActive(Prefs::ExtraProgress() >= ConfigController::Config().extraWordTarget);
}

void ExtraWord::ProcessWorld(const std::string& word) {
    if (std::ranges::count(extraWords, word)) {
        if (!std::exchange(isMessageShowing, true)) ShowMessage();
        return;
    }
    run(DoFlyText(word));
    // Added without waiting for the flight, so the same word given again meanwhile counts as a
    // repeat.
    AddNewExtraWord(word);
    // For five letters this is 0.65 s: the last one starts at 0.2 s and lands at 0.6 s.
    Timer::Schedule(*this, kFlightSeconds + kLetterInterval * word.size(),
                    [this] { OnTextMoveToComplete(); });
}

void ExtraWord::AddNewExtraWord(const std::string& word) {
    extraWords.push_back(word);
    Prefs::SetExtraWords(level, extraWords);
    Prefs::SetExtraProgress(Prefs::ExtraProgress() + 1);
    Prefs::SetTotalExtraAdded(Prefs::TotalExtraAdded() + 1);
}

// The word is copied because the routine runs on after ProcessWorld has returned.
Routine ExtraWord::DoFlyText(std::string word) {
    const TemplateHolder& templates = *TemplateHolder::instance;
    // The last letter leaves first: "CAT" flies as T, A, C.
    std::ranges::reverse(word);
    for (char letter : word) {
        const Vec3 begin = beginPoint->position(), end = endPoint->position();
        Node& flyText = instantiate(templates.letter, *templates.textFlyTransform);
        theme::discLetter(flyText).text = letter;
        theme::showDiscFace(flyText, theme::kSelectedCircle);
        theme::liftOffWheel(flyText);
        flyText.setPosition(begin);
        flyText.scale = Vec3(kScaleAtStart);
        tween::scaleTo(flyText, Vec3(kScaleOnArrival), kFlightSeconds);
        tween::followPath(flyText, {begin, CUtils::GetMiddlePoint(begin, end, kFlightBend), end},
                          kFlightSeconds)
            .onComplete([&flyText] { flyText.destroy(); });
        co_await seconds(kLetterInterval);
    }
}

void ExtraWord::OnTextMoveToComplete() {
    UpdateUI();
    // Once the target is reached the lasting light is on, and the short turn is left out.
    if (lightOpenEffect->isActive()) return;
    tween::killAll(lightEffect);
    lightEffect->setActive(true);
    tween::rotateTo(*lightEffect, lightEffect->rotation + Vec3(0, 0, kLightTurn), kLightSeconds)
        .onComplete(this, [this] { OnLightRotateComplete(); });
}

void ExtraWord::ShowMessage() {
    existMessage->setActive(true);
    OnMessageUpdate(0);
    tween::value(this, 0, 1, kMessageFade, [this](float alpha) {
        OnMessageUpdate(alpha);
    }).onComplete([this] { OnMessageShowComplete(); });
}

void ExtraWord::OnMessageShowComplete() {
    // The delay starts after the fade-in, so the message lasts 0.3 + 0.5 + 0.3 = 1.1 s.
    tween::fadeTo(*existMessage, 0, kMessageFade).delay(kMessageStay).onComplete(this, [this] {
        OnMessageHideComplete();
    });
}

}  // namespace hm::crossword
