/*
 * Builds the shared parts of the screens: the page, popups that start hidden or parked, and the
 * verse laid over a picture. The level-complete panel and the off-screen picture both get their
 * verse from verseOnSky(), so a change there alters what is shown and what is shared. The
 * functions build nodes and hand back references, leaving it to handlers to fill in verses and
 * show popups.
 */
#include "sentence/scenes/pieces.h"

#include "platform/ui/canvas.h"
#include "sentence/play/fixtures.h"
#include "sentence/play/verse_picture.h"

namespace hm::sentence {

using namespace theme;

Page gamePage(Scene& scene, const PageOptions& options) {
    scene.add("SettingsDefaults").add<SettingsDefaultsHandler>();
    scene.add("MainBGSound").add<MainBackgroundSound>();
    return page(scene, options);
}

// With a unit of 0.5 the anchors run from -0.5 to 1.5, twice the parent's size, and the scale of
// 0.5 brings that back to an exact cover. `unit` must not be 0.
Node& scaledArea(Node& parent, std::string name, float unit) {
    const Vec2 reach(0.5f / unit);
    Node& area = parent.addChild(std::move(name)).span(anchor::kCentre - reach, anchor::kCentre + reach);
    area.scale = Vec3(unit);
    return area;
}

Popup zoomingPopup(Node& parent, std::string name, PopupOptions options) {
    // Overrides whatever the caller set for these two options.
    options.easesIn = options.scrim = false;
    Popup frame = popup(parent, std::move(name), options);
    frame.root.setActive(false);
    return frame;
}

void parkBelowScreen(Popup& frame, float clearAbove) {
    constexpr float kOutOfSight = -1450;
    // The pivot is a fraction of the height, hence the division, which needs a finished, non-zero
    // height. With a banner of 150, 50 kept clear and a panel of 1000, the pivot drops by 0.05, so
    // the panel stands 50 units higher once its pivot is at the origin.
    frame.panel.pivot.y -= (kBannerHeight - clearAbove) / 2 / frame.panel.sizeDelta.y;
    frame.panel.anchoredPosition.y = kOutOfSight;
}

VerseBlock verseOnSky(Image& picture, std::string verseName, std::string referenceName, float size) {
    // The horizon lies low, under the text, and a veil keeps a moon or a sunset from outshining the words.
    constexpr float kTextFoot = 0.28f;
    picture.coverFrom.y = 0.62f;
    Node& veil = picture.node().addChild("Veil").fill();
    // Takes one radius for both upper corners of the veil, so the picture's upper corners should
    // be alike. The two halves both have kScrim where they meet at kTextFoot, which hides the
    // seam.
    const float radius = picture.corners.radii[0];
    veil.addChild("Sky")
        .span({0, kTextFoot}, {1, 1})
        .add<Image>(kNight.withAlpha(0.2f), Corners{radius, radius, 0, 0})
        .bottomColor = kScrim;
    veil.addChild("Land").span({0, 0.08f}, {1, kTextFoot}).add<Image>(kScrim).bottomColor =
        kScrim.withAlpha(0);

    const auto block =
        verseBlock(picture.node(), std::move(verseName), std::move(referenceName), size, kPaper);
    block.root.span({0, kTextFoot}, {1, 1}, {.left = 30, .top = 22, .right = 30});
    return block;
}

void addVersePicture(Scene& scene, Node& canvas) {
    constexpr Vec2 kFrame{1600, 1800}, kReferenceSize{720, 720};
    Camera& camera = scene.add("ScreenshotCamera").add<Camera>();
    camera.node().addChild("Frame").sizeDelta = kFrame;
    camera.renderOffScreen(kReferenceSize);

    Node& studio = scene.add("SaveCanvas");
    studio.add<Canvas>(kReferenceSize).setCamera(&camera);
    Image& picture = studio.addChild("SaveImage").fill().add<Image>(Sprite());
    const auto block = verseOnSky(picture, "Quote", "Author", 46);
    // Must follow verseOnSky(), whose span sets the size. It takes a further 60 off the width and
    // 40 off the height.
    block.root.sizeDelta -= Vec2(60, 40);
    label(picture.node(), "Signature", "Hallowmere", display(28)).node().bandAtBottom(18, 48);

    auto& screenshot = camera.node().add<ScreenshotHandler>();
    screenshot.myCamera = camera;
    // This is the caller's canvas, not the studio's one built above.
    screenshot.canvas = canvas;
    screenshot.saveImage = picture;
    screenshot.verseLabel = block.verse;
    screenshot.referenceLabel = block.reference;
    camera.node().add<SaveImageHandler>();
    camera.node().add<TakePermission>();
}

}  // namespace hm::sentence
