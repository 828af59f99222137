#include "tools/content/painter/pictures/publish.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <set>
#include <string_view>
#include <thread>

#include "tools/content/painter/drawing/image_file.h"
#include "tools/content/painter/pictures/catalogue.h"
#include "tools/content/scripture/content_file.h"

namespace hm::content {
namespace {

namespace fs = std::filesystem;

constexpr int kThumbnailSide = 360;
const fs::path kTones = "Pictures/tones.txt";

// A part or the thumbnail of a reward picture, which lie beside the whole.
fs::path beside(const fs::path& whole, const std::string& name) {
    return whole.parent_path() / (name + ".jpg");
}

// Every file made for a picture, relative to the assets folder: the whole, and a reward's thumbnail and
// parts.
std::vector<fs::path> filesOf(const Picture& picture) {
    const fs::path whole = fileOf(picture);
    std::vector<fs::path> files{whole};
    if (picture.sameAs.empty() && picture.parts > 0) {
        files.push_back(beside(whole, "Thumbnail"));
        for (int part = 1; part <= picture.parts; ++part)
            files.push_back(beside(whole, std::to_string(part)));
    }
    return files;
}

bool filesExist(const Picture& picture, const fs::path& assets) {
    return std::ranges::all_of(filesOf(picture),
                               [&](const fs::path& file) { return fs::exists(assets / file); });
}

void paintFiles(const Picture& picture, const fs::path& whole) {
    const Canvas canvas = paint(picture);
    saveImage(canvas, whole);
    if (picture.parts == 0) return;

    Canvas thumbnail(kThumbnailSide, kThumbnailSide);
    thumbnail.draw(canvas, thumbnail.bounds());
    saveImage(thumbnail, beside(whole, "Thumbnail"));

    const int across = int(std::lround(std::sqrt(picture.parts)));
    const double side = canvas.width() / across;
    for (int part = 0; part < picture.parts; ++part)
        saveImage(canvas.part({part % across * side, part / across * side, side, side}),
                  beside(whole, std::to_string(part + 1)));
}

void paintAll(const std::vector<const Picture*>& pictures, const fs::path& assets) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < pictures.size(); i = next++) {
            try {
                paintFiles(*pictures[i], assets / fileOf(*pictures[i]));
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}", pictures[i]->path, error.what()));
            }
        }
    };
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
}

// The picture that is painted for this one: itself, or the one it shares.
const Picture& sourceOf(const Picture& picture, const std::vector<Picture>& pictures) {
    if (picture.sameAs.empty()) return picture;
    const auto found = std::ranges::find(pictures, picture.sameAs, &Picture::path);
    if (found == pictures.end() || !found->sameAs.empty())
        throw std::runtime_error(
            fmt::format("{}: \"{}\" is not a painted picture", picture.path, picture.sameAs));
    return *found;
}

void link(const fs::path& file, const fs::path& target) {
    fs::create_directories(file.parent_path());
    fs::remove(file);
    fs::create_symlink(target.lexically_relative(file.parent_path()), file);
}

// Rewritten only when it changes, so that the build sees it as new only then.
void writeTones(const std::vector<Picture>& pictures, const fs::path& assets) {
    std::string lines;
    for (const Picture& picture : pictures)
        if (picture.use == Use::Background)
            lines +=
                fmt::format("{}\t{}\n", picture.path, isDark(sourceOf(picture, pictures)) ? "dark" : "light");
    const fs::path file = assets / kTones;
    if (!fs::exists(file) || readTextFile(file) != lines) writeTextFile(file, lines);
}

// The ledger has a line for each picture that is painted and up to date, its recipe's hash, and a line
// "file PATH" for each file the painter made, so that it can take away those no picture makes any longer.
struct Ledger {
    std::set<uint64_t> painted;
    std::set<fs::path> files;
};

constexpr std::string_view kFileLine = "file ";

Ledger readLedger(const fs::path& file) {
    Ledger ledger;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(kFileLine))
            ledger.files.insert(line.substr(kFileLine.size()));
        else if (!line.empty())
            ledger.painted.insert(std::stoull(line));
    }
    return ledger;
}

void writeLedger(const fs::path& file, const std::vector<uint64_t>& painted,
                 const std::set<fs::path>& files) {
    std::string text;
    for (const uint64_t hash : painted) text += fmt::format("{}\n", hash);
    for (const fs::path& owned : files) text += fmt::format("{}{}\n", kFileLine, owned.string());
    writeTextFile(file, text);
}

// Takes away a file the painter made before and makes no longer, and the folders that it leaves empty.
void removeDropped(const fs::path& assets, const fs::path& file) {
    fs::remove(assets / file);
    for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        std::error_code notEmpty;
        if (!fs::is_directory(assets / folder) || !fs::remove(assets / folder, notEmpty)) break;
    }
}

}  // namespace

fs::path fileOf(const Picture& picture) {
    return picture.path + (picture.use == Use::Cutout || picture.use == Use::Icon ? ".png" : ".jpg");
}

int publish(const std::vector<Picture>& pictures, const Destination& destination) {
    const fs::path& assets = destination.assets;
    const Ledger before = readLedger(destination.ledger);

    std::set<fs::path> files{kTones};
    for (const Picture& picture : pictures) {
        const std::vector<fs::path> made = filesOf(picture);
        files.insert(made.begin(), made.end());
    }
    for (const fs::path& file : before.files)
        if (!files.contains(file)) removeDropped(assets, file);

    std::vector<uint64_t> current, unchanged;
    std::vector<const Picture*> stale;
    for (const Picture& picture : pictures) {
        if (!picture.sameAs.empty()) {
            link(assets / fileOf(picture), assets / fileOf(sourceOf(picture, pictures)));
            continue;
        }
        current.push_back(
            destination.painterVersion ^
            stableHash(picture.path + picture.recipe + (picture.caption ? picture.caption->words : "")));
        if (before.painted.contains(current.back()) && filesExist(picture, assets))
            unchanged.push_back(current.back());
        else
            stale.push_back(&picture);
    }

    // Written twice, so that a run cut short never vouches for a picture it was replacing.
    writeLedger(destination.ledger, unchanged, files);
    paintAll(stale, assets);
    writeTones(pictures, assets);
    writeLedger(destination.ledger, current, files);
    return int(stale.size());
}

}  // namespace hm::content
