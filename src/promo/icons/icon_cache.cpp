// MoreAppsThumb: the list and its pictures, from the cache or else from the server. Only what has proved
// readable is cached, and a cached file that is no longer readable is fetched again.
#include "platform/core/log.h"
#include "platform/scene/fetch.h"
#include "platform/scene/in_background.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/settings.h"
#include "promo/icons/more_apps_thumb.h"
#include "promo/plugin_config.h"
#include "services/downloads/outside_picture.h"

namespace hm {
namespace {

// The settings key for the last version text seen, which checkVersion compares with the server's.
constexpr std::string_view kVersionKey = "version";
constexpr int kLongestIconSide = 512;

Fetching fetchFromHost(std::string_view path) {
    return fetch(addressOn(config().hosts.promo, path));
}

// Leaves `picture` as it was when the bytes do not decode, so callers pass an empty sprite and
// test it afterwards. `picture` is a reference and must outlive the routine, which holds because
// callers await it on the spot.
Routine decodeIcon(std::string bytes, Sprite& picture) {
    Bitmap bitmap = co_await inBackground(decodeForShowing, std::move(bytes), kLongestIconSide);
    if (!bitmap.empty()) picture = Sprite(std::move(bitmap));
}

}  // namespace

Routine MoreAppsThumb::prepareList() {
    co_await checkVersion();
    // This comes before the cache is read, or else the old list would be taken from it. Subfolders
    // go, with the list and the pictures in them, while loose files stay.
    if (versionIncreased)
        for (const Files::Entry& entry : files().list(localMoreAppsPath))
            if (entry.isFolder) files().remove(localMoreAppsPath + "/" + entry.name);

    const std::string folder = localMoreAppsPath + "/XmlForThumbs", file = folder + "/moreApps.xml";
    // The clearing above may just have removed this folder.
    files().createFolder(folder);
    if (const auto cached = files().read(file)) co_await loadList(*cached);

    // loadList sets xmlReady, so a cached list that parses spares the request.
    if (!xmlReady && device().reachability() != Reachability::None) {
        const HttpResponse reply = co_await fetchFromHost(OKRPluginConfig::XML_URL);
        // loadList gets its own copy of the body, so the text is still whole when it is written
        // below.
        if (reply.ok) co_await loadList(reply.body);
        if (xmlReady)
            files().write(file, reply.body);
        else
            log::info("Error");
    }
    // Set after a failure too, because display() prepares the list again for as long as this is
    // false.
    readyToDisplay = true;
}

Routine MoreAppsThumb::checkVersion() {
    const HttpResponse reply = co_await fetchFromHost(OKRPluginConfig::VERSION_URL);
    if (!reply.ok) {
        log::info("Error");
        co_return;
    }
    const std::string stored = settings().getString(kVersionKey, "0.0");
    log::info("versionInfo = {} currentVersion = {}", reply.body, stored);
    // Any difference counts, not only a higher number: with "1.3" stored, a reply of "1.2" also
    // empties the cache.
    if (reply.body == stored) co_return;

    log::info("version not matched - download xml");
    settings().setString(kVersionKey, reply.body);
    settings().save();
    versionIncreased = true;
}

// xmlDoc keeps the document's order, while xmlContents_Icon is the copy that RotatePriorities
// reorders. A list without entries still counts as ready.
Routine MoreAppsThumb::loadList(std::string xml) {
    xmlDoc = co_await inBackground(parseIconList, std::move(xml));
    if (!xmlDoc) co_return;
    xmlReady = DisplayThumbs = true;
    xmlContents_Icon = *xmlDoc;
}

// The result is left in buttonThumbSprite, which is emptied first so that a failure cannot show
// the previous icon again.
Routine MoreAppsThumb::loadPicture(XmlContent entry) {
    buttonThumbSprite = Sprite();
    const auto file = pictureFile("SaveImages", entry);
    co_await readPicture(file, buttonThumbSprite);
    if (buttonThumbSprite) co_return;

    HttpResponse reply = co_await fetch(entry.buttonDownloadLink);
    if (reply.ok) co_await decodeIcon(reply.body, buttonThumbSprite);
    if (!buttonThumbSprite) {
        log::info("error = {}", reply.ok ? "not a picture" : reply.error);
    } else if (file) {
        // Only bytes that have decoded get this far. A picture without a usable file name is shown
        // but not kept.
        const std::string png = co_await inBackground(convertToPng, std::move(reply.body));
        files().write(*file, png);
    }
}

Routine MoreAppsThumb::readPicture(std::optional<std::string> file, Sprite& picture) {
    if (!file) co_return;
    if (auto bytes = files().read(*file)) co_await decodeIcon(std::move(*bytes), picture);
}

// For the folder "SaveImages" and a link that ends in "/a.png" this gives
// "DynamicMoreApps/SaveImages/a.png".
std::optional<std::string> MoreAppsThumb::pictureFile(std::string_view folder,
                                                      const XmlContent& entry) const {
    const auto name = entry.fileName();
    if (!name) return std::nullopt;
    return fmt::format("{}/{}/{}", localMoreAppsPath, folder, *name);
}

}  // namespace hm
