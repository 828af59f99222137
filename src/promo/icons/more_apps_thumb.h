// The icon service: fetches the list of the publisher's other apps once a run, and fills the icon panel of
// the first screen that asks and is still open when the list is ready. The list and the pictures stay in the
// data folder until the server's version text changes.
#pragma once

#include <optional>
#include <string>

#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "promo/icons/icon_list.h"

namespace hm {

class MoreAppsThumb {
public:
    static constexpr int kIconCount = 3;
    static constexpr const char* kPanelName = "DynamicMoreAppPanel";

    // Its routines run on `plugin`, so that they outlast the screen that asked.
    explicit MoreAppsThumb(Behaviour& plugin);

    const std::string localMoreAppsPath = "DynamicMoreApps";  // within the data folder
    std::optional<IconList> xmlDoc;
    IconList xmlContents_Icon;  // in the order they are shown
    int buildIndex = -1;
    Ref<Canvas> canvas;
    bool versionIncreased = false;
    bool readyToDisplay = false;  // the list has been looked for in this run
    bool xmlReady = false;
    bool DisplayThumbs = false;  // there is a list, and no panel has had its icons yet
    bool moreAppsClose = false;  // makes the plugin raise `webViewClosed`
    Sprite buttonThumbSprite;

    void DisplayMoreAppsThumb(Canvas* askingCanvas, int sceneBuildIndex);

    // On the category list only: a strip above the banner with three of the icons, chosen by chance from
    // those whose picture lies in the cache's "Thumbs" folder.
    void DisplayBottomStrip();

    // Lets the next entry go first, so that every app of a long list has its turn. The stored "index" is
    // next.
    void RotatePriorities();

    // A web view's redirect function: web pages pass, store pages open outside, anything else is dropped.
    static std::string FilterRedirect(const std::string& url);

    // A web view's close handler: puts the icons on the last screen that asked once more.
    void OnWebViewClosed(int result);

private:
    // more_apps_thumb.cpp
    Routine display();
    Routine fillPanel(Ref<Node> panel);
    Routine fillStrip(Ref<Node> strip);
    static void showIcon(Node& slot, const XmlContent& entry, const Sprite& picture);

    // icon_cache.cpp
    Routine prepareList();
    Routine checkVersion();
    Routine loadList(std::string xml);
    Routine loadPicture(XmlContent entry);
    static Routine readPicture(std::optional<std::string> file, Sprite& picture);
    std::optional<std::string> pictureFile(std::string_view folder, const XmlContent& entry) const;

    Behaviour& plugin_;
    bool busy_ = false;  // a display routine is at work, and any other waits its turn
};

}  // namespace hm
