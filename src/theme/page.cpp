#include "theme/page.h"

#include "platform/core/strings.h"
#include "platform/services/resources.h"
#include "platform/ui/canvas.h"

namespace hm::theme {
namespace {

constexpr float kHeaderButtonInset = 72, kHeaderButtonStep = 104, kHeaderMiddle = -78;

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
    title.node().place(anchor::kTop, {0, kHeaderMiddle}, {460, 80});
    title.style.wraps = false;

    Button* back = nullptr;
    if (!options.backName.empty())
        back = &at(roundButton(header, options.backName, "arrow_back"), anchor::kTopLeft,
                   {kHeaderButtonInset, kHeaderMiddle});
    return {root, background, portrait, header, title, back, body};
}

Button& Page::headerButton(std::string name, std::string symbol, int place) const {
    const Vec2 offset{-kHeaderButtonInset - place * kHeaderButtonStep, kHeaderMiddle};
    return at(roundButton(header, std::move(name), std::move(symbol)), anchor::kTopRight, offset);
}

}  // namespace hm::theme
