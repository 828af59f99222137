// The frame of every screen: a background over the whole window, and a portrait column with a header, a
// body, and the banner's strip left clear below.
#pragma once

#include "platform/scene/scenes.h"
#include "theme/widgets.h"

namespace hm::theme {

struct PageOptions {
    std::string title;
    std::string background;            // a resource path
    std::string backName = "BackBtn";  // empty for no back button
    std::string titleName = "Title";
};

struct Page {
    Node& root;  // "Canvas"; popups go here
    Image& background;
    Node& column;
    Node& header;
    Text& title;
    Button* back;
    Node& body;

    // A round button at the header's right end; `place` 1 is the next one inward.
    Button& headerButton(std::string name, std::string symbol, int place = 0) const;
};

Page page(Scene& scene, const PageOptions& options);

// Ink or paper, whichever reads on the top of that background.
Color headingColorOn(const std::string& background);

// A root with a canvas of the theme's resolution, for what lies over any page.
Node& overlayCanvas(std::string name, int sortingOrder);

// A child of a canvas that is as high as the canvas and at most as wide as the portrait column.
Node& column(Node& canvas);

}  // namespace hm::theme
