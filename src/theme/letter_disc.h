// The letter wheel's parts, which the verse game and the crossword share.
#pragma once

#include "theme/widgets.h"

namespace hm::theme {

// The names of a disc's two faces.
constexpr std::string_view kSelectedCircle = "Selected_circle";
constexpr std::string_view kNonSelectedCircle = "Non_selected_circle";

// The pale plate that the letters stand on.
Node& wheelPlate(Node& parent, std::string name, float diameter);

// Child 0 is the letter, drawn over the connecting line; child 1 marks the centre; child 2 is the face.
Node& letterDisc(Node& parent, std::string name, std::string letter, float diameter);
Text& discLetter(const Node& disc);

void showDiscFace(Node& disc, std::string_view face);
bool isDiscSelected(const Node& disc);

// For a disc that no line runs under: its letter is drawn with its face, on whatever layer that is. This
// changes the order of its children, so do it last.
void liftOffWheel(Node& disc);

}  // namespace hm::theme
