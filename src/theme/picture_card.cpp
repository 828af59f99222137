/*
 * Fills a grid's next cell with a card: a picture on top, a caption strip 72 high below, and two
 * marks that the caller switches on as the category's state requires.
 */
#include "theme/picture_card.h"

namespace hm::theme {

Button& pictureCard(Grid& grid, std::string name, std::string caption, std::string picture) {
    constexpr float kCaptionHeight = 72;
    constexpr Corners kTopCorners{kRadius, kRadius, 0, 0};
    Node& root = grid.put(card(grid.content, std::move(name), kPaper, kRadius + 2).node());

    // The marks are made before the picture to be children 0 and 1, which callers rely on.
    Node& lock = root.addChild("Lock").fill({.bottom = kCaptionHeight});
    lock.add<Image>(kNight.withAlpha(0.45f), kTopCorners);
    emblem(lock, "Padlock", "lock", 76, kNight.withAlpha(0.6f));
    Node& tick = at(emblem(root, "Tick", "check", 52, kLeaf), anchor::kTopRight, {-40, -40}).node();
    // Being older than the picture, the marks need a higher sorting order to show above it.
    for (Node* mark : {&lock, &tick}) mark->setActive(false).sortingOrder = layer::kPage + 1;

    root.addChild("Picture")
        .fill({.bottom = kCaptionHeight})
        .add<Image>(Sprite(picture), Image::Fit::Cover, kTopCorners);
    Text& text = label(root, "Caption", std::move(caption), bold(31));
    text.node().bandAtBottom(0, kCaptionHeight, 10);
    text.style.wraps = false;
    return root.add<Button>();
}

}  // namespace hm::theme
