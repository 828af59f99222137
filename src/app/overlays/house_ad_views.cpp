/*
 * Builds the two house ads from scene nodes: a strip along the bottom and a poster that fills the
 * screen. nextPitch() picks the game for both, with a separate counter for each kind. The views
 * report back only through the callbacks they are given, and a full-screen ad is a rewarded one
 * simply because calls.earned is set. AdScreen carries an open poster from the countdown through
 * the reward to close(), which destroys the canvas.
 */
#include "app/overlays/house_ad_views.h"

#include "app/scene_list.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/services/audio.h"
#include "platform/services/toasts.h"
#include "platform/ui/input.h"
#include "shell/game_faces.h"
#include "theme/page.h"
#include "theme/popup.h"

namespace hm::app {
namespace {

using namespace theme;

constexpr float kSecondsToReward = 5;

struct Pitch {
    GameFace face;
    // Drawn on the poster as tiles 86 wide and 100 apart. The poster is 632 wide, so six letters,
    // at 586, still fit and seven, at 686, do not.
    const char* sampleWord;
    const char* text;
};

constexpr std::array kPitches{
    Pitch{kCrosswordFace, "PEACE", "Every board you fill uncovers another piece of a picture."},
    Pitch{kWordSearchFace, "SEEK", "Two hundred verses, with their words hidden in every direction."},
    Pitch{kSentenceFace, "WORD", "The words have come loose. Can you put the verse together again?"},
    Pitch{kVersesFace, "HOPE", "Join the letters to complete thousands of well-loved verses."},
};

size_t& bannersShown = processState<size_t>();
size_t& fullScreenAdsShown = processState<size_t>();

// The pitches take turns, passing over the game that is being played: nobody is sold what they hold.
const Pitch& nextPitch(size_t& shown) {
    // Null in a menu that the games share, where no pitch is passed over.
    const GameFace* playing = gameOfScene(scenes().activeName());
    const Pitch* pitch = &kPitches[shown++ % kPitches.size()];
    // The table holds copies of the faces, so names are compared and not addresses. One extra step
    // is enough because no face is listed twice: with shown at 1 during a word search, entry 1 is
    // passed over, entry 2 is returned and shown ends at 3.
    if (playing && std::string_view(pitch->face.name) == playing->name)
        pitch = &kPitches[shown++ % kPitches.size()];
    return *pitch;
}

void tellWhereToFind(const GameFace& face) {
    toasts().show(fmt::format("You will find {} under \"Choose a game\"", face.name));
}

Node& adMark(Node& parent) {
    Node& mark = parent.addChild("AdMark").place(anchor::kCentre, {0, 0}, {68, 44});
    Image& outline = mark.add<Image>(kNight.withAlpha(0.6f), 12);
    outline.borderWidth = 2;
    outline.borderColor = kPaper.withAlpha(0.7f);
    label(mark, "AdMarkText", "Ad", bold(26, kPaper));
    return mark;
}

// It changes only with the scene, so that it never draws the eye from a puzzle.
class Banner : public Behaviour {
public:
    explicit Banner(std::function<void()> opened) : opened_(std::move(opened)) {}

    // Covers the scene that is already open when the strip is added; the next handler covers the
    // later ones.
    void onCreate() override { show(nextPitch(bannersShown).face); }
    void onActiveSceneChanged() override { show(nextPitch(bannersShown).face); }

private:
    void show(const GameFace& face) {
        node().destroyChildren();
        Node& card = column(node());
        at(gameTile(card, face, 76), anchor::kLeft, {kMargin + 38, 0});
        // The tile is 76 wide and centred at kMargin + 38, so it ends at kMargin + 76 and the text
        // begins 22 further on. On the right the mark takes 68 from the margin, which leaves a gap
        // of 12.
        const Insets text{.left = kMargin + 98, .right = kMargin + 80};
        label(card, "AdName", face.name, bold(28, kPaper, Align::Start))
            .node()
            .span({0, .5f}, {1, .85f}, text);
        label(card, "AdTagline", face.tagline, plain(26, kSand, Align::Start))
            .node()
            .span({0, .17f}, {1, .5f}, text);
        at(adMark(card), anchor::kRight, {-kMargin - 34, 0});

        Button& button = card.add<Button>();
        button.pressedSize = 0.98f;
        button.onClick(this, [this, face] {
            tellWhereToFind(face);
            opened_();
        });
    }

    std::function<void()> opened_;
};

class AdScreen : public Behaviour {
public:
    explicit AdScreen(FullScreenCalls calls) : calls(std::move(calls)) {}

    FullScreenCalls calls;
    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<Node> continueButton;

    // The cross, the Continue button and the back key all lead here, and the check keeps closed()
    // from being called twice. Closing before the countdown ends gives no reward.
    void close() {
        if (isDestroyed()) return;
        node().destroy();
        calls.closed();
    }

    // The hold begins with the ad's first frame, so that the tap that opened it is still heard.
    void onDisable() override {
        // Releases the hold only if onUpdate() took it, so an ad that goes before its first update
        // leaves the sound alone.
        if (std::exchange(holding_, false)) audio().setHold(AudioHold::FullScreenAd, false);
    }

    void onUpdate() override {
        if (!std::exchange(holding_, true)) audio().setHold(AudioHold::FullScreenAd, true);
        // Empty for a plain ad, whose countdown and progress were never set, and empty again once
        // the reward is given. Going on in either case would use refs that point at nothing or
        // count a second time.
        if (!calls.earned) return;
        watched_ += frameClock().delta;
        // After 1.2 seconds the bar stands at 0.24, and the label rounds the remaining 3.8 up to
        // "Reward in 4".
        progress->fillAmount = std::min(watched_ / kSecondsToReward, 1.f);
        countdown->text = fmt::format("Reward in {}", std::ceil(kSecondsToReward - watched_));
        if (watched_ < kSecondsToReward) return;
        countdown->text = "Reward earned";
        // The bar lies inside its track, so hiding the parent clears both and leaves the place to
        // the Continue button.
        progress->node().parent()->setActive(false);
        continueButton->setActive(true);
        // Emptied before the call, so that the reward is given once and later updates stop at the
        // check above.
        std::exchange(calls.earned, nullptr)();
    }

private:
    float watched_ = 0;
    bool holding_ = false;
};

void letterTiles(Node& row, std::string_view word, Color color) {
    constexpr float kStep = 100;
    for (size_t i = 0; i < word.size(); ++i) {
        // Centres the row for odd and even lengths alike: the five letters of PEACE stand at -2 to
        // 2 steps, the four of SEEK at -1.5 to 1.5.
        const float fromMiddle = i - (word.size() - 1) / 2.f;
        Node& tile = card(row, "AdLetter", i == 0 ? kGold : kSand, 18).node();
        tile.place(anchor::kCentre, {fromMiddle * kStep, 0}, {86, 86}).rotation.z = i % 2 ? -4 : 4;
        label(tile, "AdLetterText", std::string(1, word[i]),
              bold(48, i == 0 ? kInk : color.toward(kInk, 0.4f)));
    }
}

Node& poster(Node& parent, const Pitch& pitch) {
    Image& paper = card(parent, "AdPoster", kPaper, 40);
    paper.shadow = kDeepShadow;
    Node& poster = paper.node().place(anchor::kCentre, {0, 70}, {632, 700});
    at(gameTile(poster, pitch.face, 208), anchor::kTop, {0, -160}).get<Image>()->shadow = kShadow;
    label(poster, "AdName", pitch.face.name, display(64, kInk)).node().bandAtTop(290, 92, kMargin);
    label(poster, "AdPitch", pitch.text, plain(32)).node().bandAtTop(388, 100, kMargin);
    letterTiles(poster.addChild("AdWord").bandAtBottom(64, 100), pitch.sampleWord, pitch.face.color);
    return poster;
}

}  // namespace

// Nothing here takes the strip down again: whoever holds the returned canvas has to destroy it.
Node& showBanner(std::function<void()> opened) {
    Node& canvas = overlayCanvas("AdBanner", layer::kBanner);
    canvas.keepAcrossScenes();
    Node& strip = canvas.addChild("AdStrip").bandAtBottom(0, kBannerHeight);
    strip.add<Image>(kNight).blocksPointer = true;
    strip.add<EaseIn>();
    strip.add<Banner>(std::move(opened));
    return canvas;
}

Node& showFullScreenAd(FullScreenCalls calls) {
    const Pitch& pitch = nextPitch(fullScreenAdsShown);
    Node& canvas = overlayCanvas("FullScreenAd", layer::kFullScreenAd);
    canvas.keepAcrossScenes();
    // The calls move into the screen here, so the code below has to ask screen.calls and not the
    // parameter.
    auto& screen = canvas.add<AdScreen>(std::move(calls));
    canvas.add<BackKeyCatcher>([&screen] { screen.close(); });

    Image& wall = canvas.addChild("AdWall").fill().add<Image>(pitch.face.color.toward(kNight, 0.25f));
    wall.bottomColor = pitch.face.color.toward(kNight, 0.85f);
    wall.blocksPointer = true;

    Node& page = column(canvas);
    at(adMark(page), anchor::kTopLeft, {kMargin + 34, -78});
    at(roundButton(page, "CloseBtn", "close"), anchor::kTopRight, {-72, -78})
        .onClick(screen, &AdScreen::close);

    Node& card = poster(page, pitch);
    canvas.add<EaseIn>(&card);
    // A click on the poster leaves the ad open and the countdown running. The pitch can be held by
    // reference because it lives in the constant table.
    card.add<Button>()
        .onClick(screen,
                 [&screen, &pitch] {
                     tellWhereToFind(pitch.face);
                     screen.calls.clicked();
                 })
        .pressedSize = 1;

    constexpr Vec2 kFoot{0, -400};
    screen.continueButton = at(mainButton(page, "AdContinue", "Continue"), anchor::kCentre, kFoot)
                                .onClick(screen, &AdScreen::close)
                                .node();
    // Continue stays hidden until the reward is earned, with the progress bar in its place. The
    // cross works throughout, so the player can leave early and forgo the reward.
    if (screen.calls.earned) {
        screen.continueButton->setActive(false);
        screen.countdown = label(page, "AdCountdown", "", bold(34, kPaper));
        screen.countdown->node().place(anchor::kTop, {0, -78}, {400, 60});
        screen.progress = progressBar(page, "AdProgress", kGold);
        screen.progress->fillAmount = 0;
        screen.progress->node().parent()->place(anchor::kCentre, kFoot, {380, 20}).get<Image>()->color =
            kPaper.withAlpha(0.25f);
    }
    return canvas;
}

}  // namespace hm::app
