/*
 * Builds the wheel's plate and discs, and finds a disc's parts again by child position. A disc has
 * no separate flag for being selected: the face colour is the state, written by showDiscFace and
 * read back by isDiscSelected.
 */
#include "theme/letter_disc.h"

namespace hm::theme {

Node& wheelPlate(Node& parent, std::string name, float diameter) {
    Node& plate = parent.addChild(std::move(name)).place(anchor::kCentre, {0, 0}, Vec2(diameter));
    Image& image = plate.add<Image>(kWhite.withAlpha(0.2f), kRound);
    image.borderWidth = 2;
    image.borderColor = kWhite.withAlpha(0.22f);
    return plate;
}

Node& letterDisc(Node& parent, std::string name, std::string letter, float diameter) {
    Node& disc = parent.addChild(std::move(name)).place(anchor::kCentre, {0, 0}, Vec2(diameter));
    // A disc of 100 gets letters of 54. The letter needs its own layer because the face is added
    // after it.
    label(disc, "Letter", std::move(letter), bold(std::round(diameter * 0.54f))).node().sortingOrder =
        layer::kLetters;
    disc.addChild("Centre");
    card(disc, "Face", kPaper, kRound);
    return disc;
}

Text& discLetter(const Node& disc) {
    return *disc.child(0).get<Text>();
}

void showDiscFace(Node& disc, std::string_view face) {
    disc.child(2).get<Image>()->color = face == kSelectedCircle ? kGold : kPaper;
}

bool isDiscSelected(const Node& disc) {
    return disc.child(2).get<Image>()->color == kGold;
}

void liftOffWheel(Node& disc) {
    // Without its own layer the letter must be the last child to stay above the face.
    disc.child(0).sortingOrder.reset();
    disc.child(0).bringToFront();
}

}  // namespace hm::theme
