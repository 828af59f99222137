// The one popup frame: a scrim that takes every press, and a paper panel that eases in whenever the popup
// is shown. Its contents are stacked from the top, and the panel grows to hold them.
//
//     auto popup = theme::popup(page.root, "ExitPopUP", {.title = "Leave already?", .symbol = "logout"});
//     popup.paragraph("Message", "Your progress is saved.");
//     popup.mainButton("Stay", "Keep playing").onClick(exit, &ExitPopUP::ExitNo);
#pragma once

#include "theme/widgets.h"

namespace hm::theme {

struct PopupOptions {
    std::string title;
    std::string symbol;  // on a disc above the title
    Color accent = kTeal;
    bool closeButton = true;  // named "CloseBtn"
    bool easesIn = true;      // off for a popup that animates its panel itself
    bool scrim = true;        // off where something else dims the screen; presses are taken all the same
    float width = 632;
    int sortingOrder = layer::kPopup;
};

class Popup {
public:
    static constexpr float kPadding = 44;

    Popup(Node& root, Node& panel) : root(root), panel(panel) {}

    Node& root;
    Node& panel;
    Text* title = nullptr;
    Button* close = nullptr;

    // Each of these adds the next thing down, `gap` below the last.
    Node& row(std::string name, float height, float gap = 24);
    Text& paragraph(std::string name, std::string text, TextStyle style = plain(30), float gap = 20);
    Button& mainButton(std::string name, std::string caption, float gap = 32);
    Button& quietButton(std::string name, std::string caption, float gap = 18);

    // A child of the panel as wide as what is stacked, for what must know its width before its height.
    Node& band(std::string name, float height = 0);
    // Stacks a child of the panel that was made some other way, keeping its height.
    Node& stack(Node& child, float gap = 24);

private:
    float used_ = 0;
};

// `parent` is a canvas, or anything that fills one.
Popup popup(Node& parent, std::string name, const PopupOptions& options = {});

// Fades its object in, and lets `panel` grow into place, each time the object is shown.
class EaseIn : public Behaviour {
public:
    explicit EaseIn(Node* panel = nullptr) : panel_(panel) {}

    void onEnable() override;

private:
    Ref<Node> panel_;
};

// A short message on a dark pill above the banner's strip. Show, hide or destroy it as any object.
Node& note(Node& canvas, std::string name, std::string message);

// A white sheet over everything, which fades as soon as it is shown: a camera's flash.
Node& flash(Node& canvas, std::string name);

}  // namespace hm::theme
