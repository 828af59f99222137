#include "tools/content/painter/pictures/publish.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "tools/content/painter/drawing/image_file.h"
#include "tools/content/painter/pictures/catalogue.h"
#include "tools/content/scripture/content_file.h"

namespace hm::content {
namespace {

namespace fs = std::filesystem;

constexpr int kThumbnailSide = 360;

// A part or the thumbnail of a reward picture, which lie beside the whole.
fs::path beside(const fs::path& whole, const std::string& name) {
    return whole.parent_path() / (name + ".jpg");
}

bool filesExist(const Picture& picture, const fs::path& whole) {
    for (int part = 1; part <= picture.parts; ++part)
        if (!fs::exists(beside(whole, std::to_string(part)))) return false;
    return fs::exists(whole) && (picture.parts == 0 || fs::exists(beside(whole, "Thumbnail")));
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

void writeTones(const std::vector<Picture>& pictures, const fs::path& assets) {
    std::string lines;
    for (const Picture& picture : pictures)
        if (picture.use == Use::Background)
            lines +=
                fmt::format("{}\t{}\n", picture.path, isDark(sourceOf(picture, pictures)) ? "dark" : "light");
    writeTextFile(assets / "Pictures/tones.txt", lines);
}

}  // namespace

fs::path fileOf(const Picture& picture) {
    return picture.path + (picture.use == Use::Cutout || picture.use == Use::Icon ? ".png" : ".jpg");
}

int publish(const std::vector<Picture>& pictures, const Destination& destination) {
    std::ifstream ledger(destination.ledger);
    const std::set<uint64_t> painted{std::istream_iterator<uint64_t>(ledger), {}};

    std::vector<uint64_t> current, unchanged;
    std::vector<const Picture*> stale;
    for (const Picture& picture : pictures) {
        const fs::path file = destination.assets / fileOf(picture);
        if (!picture.sameAs.empty()) {
            link(file, destination.assets / fileOf(sourceOf(picture, pictures)));
            continue;
        }
        current.push_back(
            destination.painterVersion ^
            stableHash(picture.path + picture.recipe + (picture.caption ? picture.caption->words : "")));
        if (painted.contains(current.back()) && filesExist(picture, file))
            unchanged.push_back(current.back());
        else
            stale.push_back(&picture);
    }

    // Written twice, so that a run cut short never vouches for a picture it was replacing.
    const auto record = [&](const std::vector<uint64_t>& entries) {
        writeTextFile(destination.ledger, fmt::format("{}\n", fmt::join(entries, "\n")));
    };
    record(unchanged);
    paintAll(stale, destination.assets);
    writeTones(pictures, destination.assets);
    record(current);
    return int(stale.size());
}

}  // namespace hm::content
