/*
 * Builds the frame that a screen puts its own contents into. A canvas holds the background and,
 * beside it, a column no wider than 720; the column holds the body and the header. The heading's
 * colour is looked up from the background's path, and the veil behind it takes its own tone from
 * that colour. Header buttons can be added at any time afterwards through the returned Page.
 */
#include "theme/page.h"

#include "platform/core/strings.h"
#include "platform/services/resources.h"
#include "platform/ui/canvas.h"

namespace hm::theme {
namespace {

constexpr float kHeaderButtonInset = 72, kHeaderButtonStep = 104, kHeaderMiddle = -78;

// A background is painted to be calm behind a heading at its top, but a wide window shows only its middle.
// There this veil, in the tone opposite to the heading's, stands in for the sky that was cut off.
class HeadingVeil : public Graphic {
public:
    explicit HeadingVeil(Text& heading) : heading_(heading) {}

    // At 720 by 1280 the ratio is 0.56 and nothing is drawn. On a window wider than 0.8 of its
    // height the veil is even for the top 108 units, then fades out over the next 260. The green
    // channel tells the heading's tone: about 0.96 for kPaper, 0.16 for kInk.
    void draw(Painter& painter) override {
        constexpr float kWidestUncut = 0.8f, kFade = 260;
        const Rect screen = node().rect();
        if (screen.width() / screen.height() <= kWidestUncut || !heading_) return;
        const Color veil = heading_->color.g > 0.5f ? kNight.withAlpha(0.62f) : kPaper.withAlpha(0.55f);
        const float foot = screen.max.y - kHeaderHeight + 40;
        painter.box({{screen.min.x, foot}, screen.max}, 0, veil, veil);
        painter.box({{screen.min.x, foot - kFade}, {screen.max.x, foot}}, 0, veil, veil.withAlpha(0));
    }

private:
    Ref<Text> heading_;
};

}  // namespace

Node& overlayCanvas(std::string name, int sortingOrder) {
    Node& root = world().create(std::move(name));
    root.add<Canvas>(kReference, sortingOrder);
    return root;
}

Node& column(Node& canvas) {
    Node& node = canvas.addChild("Column").fill();
    node.maxSize.x = kReference.x;
    return node;
}

Color headingColorOn(const std::string& background) {
    // The added line break lets the first entry match like the others, and makes the match start
    // at the beginning of a line, so a path that merely ends the same is not taken. Without the
    // file, every heading is in paper.
    const std::string tones = "\n" + resources().read("Pictures/tones.txt").value_or("");
    return contains(tones, "\n" + background + "\tlight") ? kInk : kPaper;
}

Page page(Scene& scene, const PageOptions& options) {
    scene.camera.keepInView(kReference / kUnitsPerWorldUnit);
    scene.camera.background = kNight;
    Node& root = overlayCanvas("Canvas", layer::kPage);

    Image& background = root.addChild("BG").fill().add<Image>(Sprite(options.background));
    Node& portrait = column(root);
    Node& body = portrait.addChild("Body").fill({.top = kHeaderHeight, .bottom = kBannerHeight});
    Node& header = portrait.addChild("Header").bandAtTop(0, kHeaderHeight);

    Text& title =
        label(header, options.titleName, options.title, bold(42, headingColorOn(options.background)));
    // A width of 460 leaves 130 on each side of a 720 column, and a round button centred 72 in
    // reaches only to 116.
    title.node().place(anchor::kTop, {0, kHeaderMiddle}, {460, 80});
    title.style.wraps = false;

    // The veil reads the title's colour, so the title has to exist first.
    background.node().add<HeadingVeil>(title);

    Button* back = nullptr;
    if (!options.backName.empty())
        back = &at(roundButton(header, options.backName, "arrow_back"), anchor::kTopLeft,
                   {kHeaderButtonInset, kHeaderMiddle});
    // The order must be that of Page's fields. Several are Node&, so swapping two of them would
    // still compile.
    return {root, background, portrait, header, title, back, body};
}

Button& Page::headerButton(std::string name, std::string symbol, int place) const {
    // Place 0 is centred 72 from the right edge and place 1 is 176 from it, which leaves 16
    // between buttons 88 wide.
    const Vec2 offset{-kHeaderButtonInset - place * kHeaderButtonStep, kHeaderMiddle};
    return at(roundButton(header, std::move(name), std::move(symbol)), anchor::kTopRight, offset);
}

}  // namespace hm::theme
