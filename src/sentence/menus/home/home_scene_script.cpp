/*
 * Moves the drawer of verses between closed and open, by a drag or a tap on one of two handles.
 * During a drag, follow shifts the grip, drawer, ornaments and settings button step by step;
 * release then hands over to settle, which animates them to one of two exact resting states and so
 * evens out what the steps left. onCreate must place the drawer before onStart measures the
 * handle's distance from it. Going back closes one layer at a time.
 */
#include "sentence/menus/home/home_scene_script.h"

#include "platform/motion/tween.h"
#include "platform/services/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "sentence/menus/home/category_screen_handler.h"
#include "sentence/menus/home/daily_rewards.h"
#include "sentence/menus/home/quests.h"
#include "sentence/menus/home/settings_handler.h"
#include "sentence/play/fixtures.h"
#include "services/transition_manager.h"

namespace hm::sentence {
namespace {

constexpr float kMoveTime = 0.2f;
constexpr float kFadePerStep = 0.01f, kButtonShiftPerStep = 3;
constexpr float kDownHandleAbove = 250;  // the up handle
constexpr float kUpward = 1, kDownward = -1;

}  // namespace

void HomeSceneScript::onCreate() {
    Instance = this;
    categoryScreen->anchoredPosition = categoryScreenOrigPos();
}

void HomeSceneScript::onStart() {
    // Measured with the drawer at rest where onCreate put it; settle moves both, so this comes
    // first.
    differenceInY = slideUp->node().localPosition().y - categoryScreen->localPosition().y;
    InitialSlideUpYPosition = slideUp->node().anchoredPosition.y;
    device().multiTouch = false;
    showBalances();
    if (std::exchange(backFromGamePlay, false))
        SlideUpClick();
    else
        settle(false);
}

void HomeSceneScript::onScreenResized() {
    // Derived from the handle's resting height, not measured, as the handle is elsewhere while the
    // drawer is open. With an area 2000 high and a resting height of 900, it is 900 - 1000 + 1250
    // = 1150.
    differenceInY = InitialSlideUpYPosition - areaHeight() / 2 - categoryScreenOrigPos().y;
    settle(open_);
}

std::vector<Node*> HomeSceneScript::ornaments() const {
    const Node* moreApps = MoreAppsCanvas->find("MoreApps");
    auto nodes = moreApps ? moreApps->children() : std::vector<Node*>();
    nodes.push_back(title);
    return nodes;
}

void HomeSceneScript::SlideUpBeginDrag() {
    follow(*slideUp, kUpward, differenceInY);
}

void HomeSceneScript::SlideDownBeginDrag() {
    follow(*slideDown, kDownward, differenceInY + kDownHandleAbove);
}

// The handle keeps its distance from the finger, and goes only in `direction` from where it stood.
void HomeSceneScript::follow(DragHandle& handle, float direction, float drawerBelow) {
    Node& grip = handle.node();
    // Passes on the first step of a drag only: running animations stop, so that they don't fight
    // the finger, and the start is noted.
    if (!std::exchange(onMouseDown, true)) {
        tween::killAll(grip);
        tween::killAll(categoryScreen);
        startPos = grip.localPosition();
        isMoveUp = false;
    }
    const Node& area = *grip.parent();
    const float pulled =
        screenToLocal(area, handle.touch.position).y - screenToLocal(area, handle.touch.pressPosition).y;
    // A pull the wrong way is negative, hence the lower limit of 0. With an area 2000 high the
    // drawer rests at -1250 and may travel 1050, up to -200.
    const float travel = std::clamp(pulled * direction, 0.f, kOpenY - categoryScreenOrigPos().y);
    const float step = startPos.y + travel * direction - grip.localPosition().y;
    // Small movements are not lost: the target is reckoned from startPos, so they add up until the
    // grip is a whole unit behind.
    if (std::abs(step) < 1) return;

    const float rising = step > 0 ? kUpward : kDownward;
    isMoveUp = rising == direction;
    for (Node* ornament : ornaments()) {
        // One hundredth per accepted step, whatever the step's length; settle finishes the fade.
        ornament->alpha = std::clamp(ornament->alpha - rising * kFadePerStep, 0.f, 1.f);
        ornament->scale = Vec3(ornament->alpha);
    }
    settingsBtn->anchoredPosition.x += rising * kButtonShiftPerStep;
    grip.anchoredPosition.y += step;
    categoryScreen->setLocalPosition(Vec2(0, grip.localPosition().y - drawerBelow));
}

void HomeSceneScript::SlideUpEndDrag() {
    release(isMoveUp);
}

void HomeSceneScript::SlideDownEndDrag() {
    // For the down handle, isMoveUp means away from open, so true closes the drawer.
    release(!isMoveUp);
}

// A tap always means the full move, whichever way the last drag ended.
void HomeSceneScript::SlideUpClick() {
    isMoveUp = true;
    SlideUpEndDrag();
}

void HomeSceneScript::SlideDownClick() {
    isMoveUp = true;
    SlideDownEndDrag();
}

void HomeSceneScript::release(bool open) {
    onMouseDown = false;
    if (isMoveUp) playSound("words click sound");
    settle(open);
}

void HomeSceneScript::settle(bool open) {
    open_ = open;
    const auto move = [](Node& node, Vec2 to) {
        tween::killAll(node);
        return tween::moveAnchoredTo(node, to, kMoveTime);
    };
    const float shown = open ? 0 : 1;

    const float buttonY = settingsBtn->anchoredPosition.y;
    // When closed, the button's y serves as its x too: a y of -80 rests it at (-80, -80), wherever
    // a drag had pushed it.
    move(*settingsBtn, {open ? settingsBtn->size().x : buttonY, buttonY});
    // Started after move, which kills the animations already on the button.
    tween::fadeTo(*settingsBtn, shown, kMoveTime);
    settingsBtn->ignoresPointer = open;

    MoreAppsCanvas->setActive(!open);
    for (Node* ornament : ornaments()) {
        tween::killAll(ornament);
        tween::scaleTo(*ornament, Vec3(shown), kMoveTime);
        tween::fadeTo(*ornament, shown, kMoveTime);
    }

    // The handle for the next move appears once the drawer has come to rest.
    (open ? slideUp : slideDown)->node().setActive(false);
    move(slideUp->node(), {0, open ? areaHeight() : InitialSlideUpYPosition});
    move(slideDown->node(), {0, kDownHandleY});
    move(*categoryScreen, open ? Vec2(0, kOpenY) : categoryScreenOrigPos()).onComplete([this] {
        (open_ ? slideDown : slideUp)->node().setActive(true);
    });

    ScrollView& list = *categoryScreen->child(0).get<ScrollView>();
    list.setEnabled(open);
    drawerCover->setActive(!open);
    if (!open) list.content->anchoredPosition = Vec2(0);
}

void HomeSceneScript::goBack() {
    // The chain stops at the first one that answers true, so one press closes one thing; the path
    // screen and the drawer come after these.
    if (SettingsHandler::Instance->OnBackPressed() || GiftHandler::Instance->OnBackPressed() ||
        QuestHandler::Instance->OnBackPressed() || CategoryScreenHandler::Instance->OnBackPressed())
        return;
    if (pathScreen->isActive()) {
        playSound(kPanelSound);
        pathScreen->setActive(false);
    } else if (open_) {
        SlideDownClick();
    } else {
        playSound("back button");
        goToScene(scene_index::kSentenceCategories);
    }
}

}  // namespace hm::sentence
