/*
 * Makes the controls that pages and popups are built from. Most begin as a centred node of fixed
 * size, get an image and a label or icon, and receive their behaviour last, so the returned
 * component leads back to the node to be placed. Some callers reach parts by child index, so the
 * order in which children are added matters.
 */
#include "theme/widgets.h"

namespace hm::theme {
namespace {

Node& sized(Node& parent, std::string name, Vec2 size) {
    Node& node = parent.addChild(std::move(name)).place(anchor::kCentre, {0, 0}, size);
    node.contained = true;
    return node;
}

// The caption is the first child added, and stays on one line within insets of 24.
Button& pill(Node& parent, std::string name, std::string caption, Vec2 size, Color color, float textSize) {
    Node& node = sized(parent, std::move(name), size);
    node.add<Image>(color, kRound);
    Text& text = label(node, "Text", std::move(caption), bold(textSize));
    text.node().fill(Insets::sides(24));
    text.style.wraps = false;
    return node.add<Button>();
}

}  // namespace

Node& at(Node& node, Vec2 anchorPoint, Vec2 offset) {
    // Placing needs a size, so the present one is passed back in; the widget must have been given
    // its size before.
    return node.place(anchorPoint, offset, node.size());
}

Image& card(Node& parent, std::string name, Color color, Corners corners) {
    Image& image = parent.addChild(std::move(name)).fill().add<Image>(color, corners);
    image.shadow = kShadow;
    return image;
}

Image& emblem(Node& parent, std::string name, std::string symbol, float size, Color color,
              Color symbolColor) {
    Node& node = sized(parent, std::move(name), Vec2(size));
    // The symbol takes 0.56 of the disc, rounded to a whole size: 49 on a disc of 88, 63 on one of
    // 112.
    icon(node, std::move(symbol), std::round(size * 0.56f), symbolColor);
    return node.add<Image>(color, kRound);
}

Button& mainButton(Node& parent, std::string name, std::string caption, float width) {
    Button& button = pill(parent, std::move(name), std::move(caption), {width, kMainButtonHeight}, kGold, 42);
    button.node().get<Image>()->shadow = kShadow;
    return button;
}

Button& quietButton(Node& parent, std::string name, std::string caption, float width) {
    return pill(parent, std::move(name), std::move(caption), {width, kRoundButton}, kSand, 34);
}

Button& roundButton(Node& parent, std::string name, std::string symbol, Color color) {
    // The emblem's icon becomes the button's child 0.
    Image& disc = emblem(parent, std::move(name), std::move(symbol), kRoundButton, color, kInk);
    disc.shadow = kShadow;
    return disc.node().add<Button>();
}

Node& badge(Node& button, std::string text) {
    Node& node = button.addChild("Badge").place(anchor::kTopRight, {-10, -10}, {42, 42});
    node.add<Image>(kRose.toward(kInk, 0.08f), kRound);
    Text& count = label(node, "Count", std::move(text), bold(26, kWhite));
    count.style.wraps = false;
    // A longer count may shrink to half size to stay within the 42 units of the badge.
    count.style.shrinksTo = 0.5f;
    return node;
}

Text& badgeText(Node& badge) {
    // Works only on a node made by badge, whose label is child 0; there is no check for another.
    return *badge.child(0).get<Text>();
}

Toggle& checkBox(Node& parent, std::string name, std::string caption, bool on) {
    Node& row = sized(parent, std::move(name), {540, 84});
    // The box spans 2 to 54 from the row's left edge, and the caption begins at 76.
    Image& box = row.addChild("Box").place(anchor::kLeft, {28, 0}, {52, 52}).add<Image>(kWhite, 14);
    box.borderWidth = 4;
    box.borderColor = kTeal;
    // The size of 72 serves only to make the check 40 high. The mark is then fitted to the box, 52
    // wide, and takes its corners in place of a disc's.
    Image& mark = emblem(box.node(), "Checkmark", "check", 72, kTeal);
    mark.corners = 14;
    mark.node().fill();
    label(row, "Label", std::move(caption), bold(28, kInk, Align::Start)).node().fill({.left = 76});

    Toggle& toggle = row.add<Toggle>(on);
    toggle.pressedSize = 0.98f;
    toggle.setMark(mark.node());
    return toggle;
}

InputField& inputField(Node& parent, std::string name, std::string placeholder) {
    Node& field = sized(parent, std::move(name), {540, kRoundButton});
    Image& well = field.add<Image>(kWhite, 20);
    well.borderWidth = 3;
    well.borderColor = kSoftInk.toward(kSand, 0.5f);

    Text& hint = label(field, "Placeholder", std::move(placeholder), plain(30, kSoftInk, Align::Start));
    Text& text = label(field, "Text", "", bold(30));
    hint.node().fill(Insets::sides(26));
    text.node().fill(Insets::sides(24));
    // The caret is a child of the text, so its position is measured within the text's rectangle.
    Node& caret = text.node().addChild("Caret").place(anchor::kLeft, {0, 0}, {3, 40});
    caret.add<Image>(kTeal);
    return field.add<InputField>(text, caret, hint.node());
}

Image& progressBar(Node& parent, std::string name, Color color) {
    Node& track = sized(parent, std::move(name), {280, 14});
    track.add<Image>(kSand, kRound);
    // The track is this node's parent; moving the returned part itself would shift the colour off
    // its track.
    return track.addChild("Fill").fill().add<Image>(color, kRound);
}

Node& tutorialHand(Node& parent, std::string name) {
    constexpr float kSize = 132;
    // Shifts the drawn hand so that its fingertip falls on the node's own position. Callers point
    // by moving the node and leave the icons alone.
    constexpr Vec2 kFromFingertip{4, -0.2f * kSize};
    Node& hand = parent.addChild(std::move(name));
    hand.sortingOrder = layer::kEffects;
    hand.ignoresPointer = true;

    // Copies in ink all round make an outline, so the hand shows on paper and on any sky.
    for (int i = 0; i < 8; ++i)
        at(icon(hand, "touch_app", kSize, kInk), anchor::kCentre, kFromFingertip + unitAt(45.f * i) * 3.5f);
    // The white hand comes last, to lie over the eight ink copies, which stand 3.5 units out at
    // every 45 degrees.
    at(icon(hand, "touch_app", kSize, kWhite), anchor::kCentre, kFromFingertip);
    return hand;
}

}  // namespace hm::theme
