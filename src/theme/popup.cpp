/*
 * Assembles popups, and two lighter overlays: a note and a flash. A popup's panel starts with no
 * height; each thing stacked on it goes below the last and stretches it. How far the stack has
 * come is kept in the Popup value itself, so go on stacking through one copy. Showing an object
 * runs its onEnable, which starts its animation anew.
 */
#include "theme/popup.h"

namespace hm::theme {
namespace {

constexpr float kButtonWidth = 420;

class FadeAway : public Behaviour {
public:
    void onEnable() override {
        node().alpha = 0.9f;
        tween::fadeTo(node(), 0, 0.2f);
    }
};

}  // namespace

void EaseIn::onEnable() {
    // Tweens left from an earlier showing would otherwise go on setting the same values.
    tween::killAll(this);
    node().alpha = 0;
    tween::value(this, 0, 1, 0.16f, [this](float alpha) { node().alpha = alpha; }).inRealTime();
    if (!panel_) return;
    const auto grow = [this](float size) {
        // The panel may be gone by the time a step of the tween runs.
        if (panel_) panel_->squeeze = size;
    };
    // Sets the starting size at once, without waiting for the tween's first step.
    grow(0.9f);
    tween::value(this, 0.9f, 1, 0.28f, grow).ease(Ease::OutBack).inRealTime();
}

// The first child starts at the padding and its gap is ignored. A first child 112 high makes the
// panel 44 + 112 + 44 = 200; a second, 100 high with a gap of 20, starts at 176 and makes it 320.
// The child must have its height before it comes here.
Node& Popup::stack(Node& child, float gap) {
    const float height = child.size().y;
    used_ += used_ == 0 ? kPadding : gap;
    child.bandAtTop(used_, height, kPadding);
    used_ += height;
    panel.sizeDelta.y = used_ + kPadding;
    return child;
}

Node& Popup::band(std::string name, float height) {
    return panel.addChild(std::move(name)).bandAtTop(0, height, kPadding);
}

Node& Popup::row(std::string name, float height, float gap) {
    return stack(band(std::move(name), height), gap);
}

Text& Popup::paragraph(std::string name, std::string text, TextStyle style, float gap) {
    Text& added = label(panel, std::move(name), std::move(text), std::move(style));
    // The text gets its width first, since the height it needs depends on where its lines wrap. It
    // is measured only this once.
    added.node().bandAtTop(0, 0, kPadding);
    added.node().sizeDelta.y = added.preferredHeight();
    stack(added.node(), gap);
    return added;
}

Button& Popup::mainButton(std::string name, std::string caption, float gap) {
    Button& button = theme::mainButton(panel, std::move(name), std::move(caption));
    // The band would be 544 wide in a panel of the default width; the limit keeps the button
    // narrower.
    stack(button.node(), gap).maxSize.x = kButtonWidth;
    return button;
}

Button& Popup::quietButton(std::string name, std::string caption, float gap) {
    Button& button = theme::quietButton(panel, std::move(name), std::move(caption));
    stack(button.node(), gap).maxSize.x = kButtonWidth;
    return button;
}

Popup popup(Node& parent, std::string name, const PopupOptions& options) {
    Node& root = parent.addChild(std::move(name)).fill();
    root.sortingOrder = options.sortingOrder;
    // The image stays even when it is fully transparent, because it is what takes the presses.
    root.add<Image>(options.scrim ? kScrim : kScrim.withAlpha(0)).blocksPointer = true;

    Image& paper = card(root, "Panel", kPaper, 36);
    paper.shadow = kDeepShadow;
    // Raised by half the banner's height, 56, the panel is centred in the space above the banner.
    Popup frame(root, paper.node().place(anchor::kCentre, {0, kBannerHeight / 2}, {options.width, 0}));
    // The panel is a reference, so this is the address of the node itself and outlives the local
    // frame.
    if (options.easesIn) root.add<EaseIn>(&frame.panel);

    if (!options.symbol.empty())
        emblem(frame.row("Symbol", 112), "Emblem", options.symbol, 112, options.accent);
    if (!options.title.empty()) {
        frame.title = &frame.paragraph("Title", options.title, bold(42));
        // Below a symbol the title starts at 176, clear of the close button, which ends at 102.
        // Without one they share the panel's top.
        if (options.closeButton && options.symbol.empty()) frame.title->node().sizeDelta.x -= kRoundButton;
    }
    if (options.closeButton) {
        Node& close =
            frame.panel.addChild("CloseBtn").place(anchor::kTopRight, {-54, -58}, Vec2(kRoundButton));
        emblem(close, "Disc", "close", 60, kSand, kInk);
        frame.close = &close.add<Button>();
    }
    return frame;
}

Node& note(Node& canvas, std::string name, std::string message) {
    constexpr Vec2 kPadding{36, 22};
    constexpr float kWidest = 560;
    Node& pill =
        canvas.addChild(std::move(name)).place(anchor::kBottom, {0, kBannerHeight + 40}, {kWidest, 0});
    pill.pivot = anchor::kBottom;
    pill.sortingOrder = layer::kNote;
    pill.ignoresPointer = true;
    Image& image = pill.add<Image>(kInk, 40);
    image.shadow = kShadow;
    image.borderWidth = 2;
    image.borderColor = kPaper.withAlpha(0.3f);
    pill.add<EaseIn>();

    Text& text = label(pill, "Text", std::move(message), bold(28, kPaper));
    // The pill was made 560 wide so that the message is measured at its widest, then shrinks to
    // fit. A text 300 by 34 gives a pill 373 by 78; the extra unit keeps a line that just fits
    // from wrapping.
    pill.sizeDelta =
        Vec2(std::min(text.preferredWidth() + 1, kWidest), text.preferredHeight()) + 2.f * kPadding;
    text.node().fill(Insets::sides(kPadding.x));
    return pill;
}

Node& flash(Node& canvas, std::string name) {
    Node& sheet = canvas.addChild(std::move(name)).fill();
    sheet.sortingOrder = layer::kNote;
    sheet.add<Image>(kWhite);
    // The sheet stays in place at zero alpha afterwards; hide and show it to flash again.
    sheet.add<FadeAway>();
    return sheet;
}

}  // namespace hm::theme
