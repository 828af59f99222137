// The pieces that the sentence builder's screens are put together from.
#pragma once

#include "theme/page.h"
#include "theme/popup.h"
#include "theme/verse_block.h"

namespace hm::sentence {

// A page with the game's first settings and its music.
theme::Page gamePage(Scene& scene, const theme::PageOptions& options);

// A child that covers `parent` with units of its own, each `unit` of the parent's.
Node& scaledArea(Node& parent, std::string name, float unit);

// A hidden popup for zoomIn to show.
theme::Popup zoomingPopup(Node& parent, std::string name, theme::PopupOptions options);

// For a finished popup whose body slides up to the world's origin, where it will stand midway between the
// banner and a band of `clearAbove` at the top of the screen.
void parkBelowScreen(theme::Popup& frame, float clearAbove = 0);

// A verse in pale letters on the sky of `picture`.
theme::VerseBlock verseOnSky(Image& picture, std::string verseName, std::string referenceName, float size);

// The hidden picture of a verse, with the handlers that share and save it.
void addVersePicture(Scene& scene, Node& canvas);

void addLevelCompletePanel(Node& canvas);

}  // namespace hm::sentence
