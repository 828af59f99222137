/*
 * Shows the progress towards a bonus-word reward and pays the reward out in coins. A claim takes
 * one target's worth of words off the stored progress, notes the coins as owed and starts a
 * routine that launches them one after another. Each landing lowers the debt by one and credits
 * one coin, and the balance label follows the change signal. When the dialog closes, pauses or is
 * disabled, the remaining debt is credited in a single sum, so owed_ must always match the coins
 * not yet credited.
 */
#include "crossword/play/extra_word_dialog.h"

#include <algorithm>

#include "crossword/play/extra_word.h"
#include "crossword/play/template_holder.h"
#include "crossword/rules/prefs.h"
#include "platform/motion/tween.h"
#include "toolkit/control/config_controller.h"
#include "toolkit/state/currency_controller.h"
#include "toolkit/utils/vectors.h"

namespace hm::crossword {
namespace {

constexpr float kCoinFlightSeconds = 0.5f, kCoinBend = -0.4f, kCoinInterval = 0.1f;
constexpr float kCoinScaleAtStart = 0.5f, kScaleInFlight = 0.7f, kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.15f, kGoneAfter = 0.2f;

}  // namespace

void ExtraProgress::SetCurrent(int value) {
    current = value;
    UpdateUI();
}

void ExtraProgress::UpdateUI() {
    // A target of 0 leaves the fill as it is, since there is nothing to divide by. Counts above
    // the target are clamped: 7 of 5 still gives a fill of 1.
    if (target != 0)
        node().get<Image>()->fillAmount = std::clamp(static_cast<float>(current) / target, 0.f, 1.f);
}

void RubyFly::OnMoveComplete() {
    tween::scaleTo(node(), Vec3(0), kShrinkSeconds);
    // Removal waits 0.2 s, a little longer than the 0.15 s shrink, so the coin has vanished before
    // its node goes. The credit does not wait for either.
    after(kGoneAfter, [this] { node().destroy(); });
    CurrencyController::CreditBalance(1);
}

void CurrencyBallance::onStart() {
    UpdateBalance();
    CurrencyController::onBalanceChanged.connect(*this, &CurrencyBallance::OnBalanceChanged);
}

void CurrencyBallance::UpdateBalance() {
    node().get<Text>()->text = std::to_string(CurrencyController::GetBalance());
}

void ExtraWordDialog::onStart() {
    Dialog::onStart();
    extraProgress->target = ConfigController::Config().extraWordTarget;
    extraProgress->SetCurrent(Prefs::ExtraProgress());
    UpdateUI();
}

void ExtraWordDialog::UpdateUI() {
    claimButton->setActive(extraProgress->Current() >= extraProgress->target);
    progressText->text = fmt::format("{}/{}", extraProgress->Current(), extraProgress->target);
}

void ExtraWordDialog::Claim() {
    // The award is counted per word. With a target of 5 and an award of 2, a claim at 7 words owes
    // 10 coins and leaves 2 words.
    claimQuantity = extraProgress->target * ConfigController::Config().extraWordAward;
    owed_ += claimQuantity;
    extraProgress->SetCurrent(extraProgress->Current() - extraProgress->target);
    Prefs::SetExtraProgress(extraProgress->Current());
    UpdateUI();
    run(ClaimEffect(claimQuantity));
    ExtraWord::instance->OnClaimed();
}

Routine ExtraWordDialog::ClaimEffect(int coins) {
    for (int i = 0; i < coins; ++i) {
        // Both ends are read anew for each coin, so a layout that moves during the payout is
        // followed by the next coin.
        const Vec3 start = claimTr->position(), end = world().findByTag("RubyBalance")->position();
        Node& coin = instantiate(TemplateHolder::instance->rubyFly, node().child(0));
        coins_.push_back(coin);
        coin.setPosition(start);
        coin.scale = Vec3(kCoinScaleAtStart);
        tween::scaleTo(coin, Vec3(kScaleInFlight), kGrowSeconds);
        tween::followPath(coin, {start, CUtils::GetMiddlePoint(start, end, kCoinBend), end},
                          kCoinFlightSeconds)
            .onComplete(this, [this, &coin] {
                // Lowered together with the credit, so a landed coin is not paid again by
                // payWhatIsOwed.
                --owed_;
                coin.get<RubyFly>()->OnMoveComplete();
            });
        co_await seconds(kCoinInterval);
    }
}

void ExtraWordDialog::Close() {
    payWhatIsOwed();
    Dialog::Close();
}

void ExtraWordDialog::payWhatIsOwed() {
    if (owed_ == 0) return;
    // The routine stops first, or it would go on launching coins that are about to be paid here.
    // With 10 owed and 4 landed, the other 6 are credited at once.
    stopRoutines();
    for (Node* coin : std::exchange(coins_, {}))
        if (coin) coin->destroy();
    // The debt is zeroed as it is read, so a second call, such as onDisable after Close, pays
    // nothing.
    CurrencyController::CreditBalance(std::exchange(owed_, 0));
}

}  // namespace hm::crossword
