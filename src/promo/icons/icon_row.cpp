/*
 * Lays out the icons by watching the slots, without being told of changes. MoreAppsThumb::showIcon
 * enables the image of a slot that has a picture; the next late update finds it, compares the set
 * with the one last laid out, and only on a difference resizes the plate and moves the icons.
 */
#include "promo/icons/icon_row.h"

#include "promo/icons/more_apps_thumb.h"
#include "theme/widgets.h"

namespace hm {
namespace {

constexpr float kIconSize = 96, kIconStep = 112, kCaptionWidth = 148;
constexpr float kFadeSeconds = 0.25f;

void fadeIn(Node& node) {
    node.setActive(true).alpha = 0;
    tween::fadeTo(node, 1, kFadeSeconds);
}

}  // namespace

void IconRow::onLateUpdate() {
    std::vector<Ref<Node>> pictured;
    for (Node* slot : node().children()) {
        const Image* image = slot->get<Image>();
        slot->ignoresPointer = !image || !image->enabled();  // it may lie over an icon
        if (!slot->ignoresPointer) pictured.push_back(slot);
    }
    if (pictured == shown_) return;

    // With three icons the plate is 148 + 3 * 112 = 484 wide, and x starts at 148 + (96 - 484) / 2
    // = -46, followed by 66 and 178.
    plate_->sizeDelta.x = kCaptionWidth + kIconStep * static_cast<float>(pictured.size());
    // Only the step from no icons to some fades the plate in; later icons just widen it.
    if (shown_.empty()) fadeIn(*plate_);
    plate_->setActive(!pictured.empty());

    float x = kCaptionWidth + (kIconSize - plate_->sizeDelta.x) / 2;
    for (Node* icon : pictured) {
        icon->anchoredPosition.x = std::exchange(x, x + kIconStep);
        // Icons that were already showing move without fading again.
        if (std::ranges::count(shown_, icon, &Ref<Node>::get) == 0) fadeIn(*icon);
    }
    shown_ = std::move(pictured);
}

Node& addIconRow(Node& parent, std::string name) {
    Node& plate =
        parent.addChild("Plate").place(anchor::kCentre, {0, 0}, {0, IconRow::kHeight}).setActive(false);
    Image& face = plate.add<Image>(theme::kNight.withAlpha(0.78f), theme::kRadius);
    face.borderWidth = 2;
    face.borderColor = theme::kPaper.withAlpha(0.18f);
    theme::label(plate, "Caption", "More\nfrom us", theme::bold(26, theme::kPaper))
        .node()
        .place(anchor::kLeft, {kCaptionWidth / 2, 0}, {kCaptionWidth, kIconSize});

    Node& row = parent.addChild(std::move(name)).fill();
    // The slots start without an Image, so the row counts them as empty until showIcon adds one.
    for (int slot = 1; slot <= MoreAppsThumb::kIconCount; ++slot)
        row.addChild(fmt::format("MoreApp_{}", slot)).setSize(Vec2(kIconSize));
    row.add<IconRow>(plate);
    return row;
}

}  // namespace hm
