/*
 * Puts icons of other apps into a screen's slots and makes them open their pages. A request to
 * display runs as a routine on the plugin: it waits for any earlier one, prepares the list if that
 * has not been done, and fills the panel slot by slot if the screen is still the active one. The
 * bottom strip takes another way, using only pictures that are already in the cache. Both work on
 * copies of xmlContents_Icon and end in showIcon.
 */
#include "promo/icons/more_apps_thumb.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scenes.h"
#include "platform/services/files.h"
#include "platform/services/links.h"
#include "platform/services/settings.h"
#include "platform/services/url.h"
#include "promo/icons/icon_row.h"
#include "promo/plugin_config.h"
#include "promo/plugin_manager.h"
#include "services/scene_index.h"
#include "theme/widgets.h"

namespace hm {
namespace {

constexpr std::string_view kRotationKey = "index";
constexpr float kIconRadius = 20;
constexpr const char* kStripName = "BottomStrip";

// Lets a slot be filled more than once without gaining a second component of the same type.
template <class T>
T& getOrAdd(Node& node) {
    T* present = node.get<T>();
    return present ? *present : node.add<T>();
}

}  // namespace

MoreAppsThumb::MoreAppsThumb(Behaviour& plugin) : plugin_(plugin) {
    files().createFolder(localMoreAppsPath);
}

// Without a canvas from the caller, the one from the last request is used if it still exists, and
// otherwise whichever one the world finds.
void MoreAppsThumb::DisplayMoreAppsThumb(Canvas* askingCanvas, int sceneBuildIndex) {
    if (askingCanvas) canvas = askingCanvas;
    if (!canvas) canvas = PluginManager::FetchCanvas();
    buildIndex = sceneBuildIndex;
    log::info("buildIndex :: {}", buildIndex);
    plugin_.run(display());
}

Routine MoreAppsThumb::display() {
    while (busy_) co_await nextFrame();
    // Only one display may be at work, because loadPicture hands over its result in the shared
    // buttonThumbSprite and prepareList must not overlap itself.
    busy_ = true;
    if (!readyToDisplay) {
        log::info("readyToDisplay = {}", readyToDisplay);
        co_await prepareList();
    }
    // Tested after the waiting, since the player may have changed screens during the download.
    // DisplayThumbs then stays set for the next screen that asks.
    if (canvas && scenes().activeIndex() == buildIndex && DisplayThumbs) {
        // A screen may have its panel tucked away for the moment, where only its canvas finds it.
        Ref<Node> panel = canvas->node().find(kPanelName);
        if (!panel) panel = world().find(kPanelName);
        co_await fillPanel(panel);
    }
    busy_ = false;
}

Routine MoreAppsThumb::fillPanel(Ref<Node> panel) {
    // A copy, because RotatePriorities may reorder the member while this routine waits for a
    // picture.
    const IconList entries = xmlContents_Icon;
    const auto hasSlot = [&panel](int place) { return panel && place < panel->childCount(); };
    // Placing stops at the first slot that the screen lacks, before that icon's picture is fetched. A screen
    // that is open without a panel has had its turn all the same.
    for (int placed = 0; placed < std::min<int>(kIconCount, std::ssize(entries)) && hasSlot(placed);
         ++placed) {
        co_await loadPicture(entries[placed]);
        // A screen that closed before it showed anything has not used up the run's one showing.
        if (!panel && placed == 0) co_return;
        // The panel may have gone during the wait, so it is checked again before its child is
        // touched.
        if (!hasSlot(placed)) break;
        showIcon(panel->child(placed), entries[placed], buttonThumbSprite);
    }
    // Further requests now show nothing until OnWebViewClosed sets the flag again.
    DisplayThumbs = false;
}

// An empty picture disables the image and leaves the button without a handler, so IconRow passes
// over the slot.
void MoreAppsThumb::showIcon(Node& slot, const XmlContent& entry, const Sprite& picture) {
    Image& image = getOrAdd<Image>(slot);
    image.sprite = picture;
    image.fit = Image::Fit::Contain;
    image.corners = kIconRadius;
    image.setEnabled(static_cast<bool>(picture));

    Button& button = getOrAdd<Button>(slot);
    // A slot that is filled again would otherwise open the earlier link as well.
    button.clicked.disconnectAll();
    // The referrer begins with "&", so it continues a query that the link already has.
    const std::string link =
        entry.buttonClickLink + std::string(OKRPluginConfig::REF_LINK_EXTRA_HOMESCREEN_MOREAPPS);
    if (picture) button.onClick([link] { links().open(link); });
}

void MoreAppsThumb::DisplayBottomStrip() {
    const Canvas* screen = PluginManager::FetchCanvas();
    if (!screen || scenes().activeIndex() != scene_index::kVerseCategories) return;
    if (Node* earlier = screen->node().find(kStripName)) earlier->destroy();
    Node& strip = screen->node().addChild(kStripName).bandAtBottom(theme::kBannerHeight, IconRow::kHeight);
    plugin_.run(fillStrip(addIconRow(strip, "Thumbs")));
}

// Shuffles its own copy, so the panel's order is untouched. An entry without a cached picture is
// passed over and nothing is downloaded, so the strip may end up with fewer than three icons.
Routine MoreAppsThumb::fillStrip(Ref<Node> strip) {
    IconList entries = xmlContents_Icon;
    rng().shuffle(entries);
    std::set<std::string> shown;
    for (const XmlContent& entry : entries) {
        const auto file = pictureFile("Thumbs", entry);
        // Two entries with the same picture file count as one app.
        if (!file || shown.contains(*file)) continue;
        Sprite picture;
        co_await readPicture(file, picture);
        if (!strip) break;
        if (!picture) continue;
        // The number shown so far is also the next free slot, so skipped entries leave no gaps.
        showIcon(strip->child(static_cast<int>(shown.size())), entry, picture);
        shown.insert(*file);
        if (shown.size() == kIconCount) break;
    }
}

// With four entries and a stored index of 3, the order becomes 3, 0, 1, 2 and 0 is stored for the
// next call. loadList sets both lists together, so they have the same length.
void MoreAppsThumb::RotatePriorities() {
    if (!xmlDoc || xmlDoc->empty()) return;
    const int count = static_cast<int>(xmlDoc->size());
    // The max guards against a negative stored value, for which % would give a negative position.
    const int first = std::max(settings().getInt(kRotationKey, 0), 0) % count;
    for (int place = 0; place < count; ++place) {
        xmlContents_Icon[place] = (*xmlDoc)[(first + place) % count];
        xmlContents_Icon[place].priority = place;
    }
    settings().setInt(kRotationKey, (first + 1) % count);
}

// An empty result means that the web view has nothing to load. The store test comes first because
// a store page may also be an ordinary web address.
std::string MoreAppsThumb::FilterRedirect(const std::string& url) {
    const auto parts = parseUrl(url);
    if (!parts) return {};
    if (parts->scheme == "market" || (parts->isWeb() && parts->path.starts_with("/store/apps/"))) {
        links().open(url);
        return {};
    }
    return parts->isWeb() ? url : "";
}

void MoreAppsThumb::OnWebViewClosed(int /*result*/) {
    // Allows one more showing, but only if there is a list. display() then uses the canvas and
    // scene index of the last request.
    DisplayThumbs = xmlReady;
    plugin_.run(display());
}

}  // namespace hm
