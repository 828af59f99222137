#include "platform/render/sprite.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/services/image_codec.h"
#include "platform/services/resources.h"

namespace hm {
namespace {

// A screen's worth of pictures is decoded about as large as the screen, so that the budget holds a list of
// pictures and its background at any size of window, and scrolling back decodes nothing again.
constexpr float kBudgetScreens = 6;
constexpr size_t kLeastBudgetBytes = 8 << 20;
constexpr int kWhole = 8;  // eighths

void drainColor(Bitmap& bitmap) {
    for (Pixel& p : bitmap.pixels)
        p.r = p.g = p.b = static_cast<uint8_t>((77 * p.r + 150 * p.g + 29 * p.b) >> 8);
}

}  // namespace

// One picture, and the forms in which it has been drawn.
struct Sprite::Source {
    struct Form {
        std::shared_ptr<const Picture> picture;
        int64_t lastUse = 0;
    };

    // At `eighths` / 8 of its size. Only a JPEG takes every step; the rest are halved to 1/2, 1/4 or 1/8.
    // Touches nothing but this source's path and size, so that it may run on any thread.
    Bitmap decode(int eighths, bool grey = false) const {
        Bitmap bitmap = path.empty()
                            ? held
                            : decodeImage(resources().read(path).value_or(""), eighths).value_or(Bitmap{});
        while (bitmap.width > std::ceil(size.x * eighths / kWhole)) bitmap = halved(bitmap);
        if (grey) drainColor(bitmap);
        return bitmap;
    }

    std::string path;
    Bitmap held;
    Vec2 size{0};
    bool anyScale = false;                       // whether any number of eighths decodes to that size
    std::map<std::pair<int, bool>, Form> forms;  // by eighths and greyness
};

namespace {

struct Cache {
    std::map<std::string, Sprite::Source> sources;
    size_t bytes = 0;
    int64_t frame = 0;
    bool noting = false;
    std::vector<std::pair<Sprite::Source*, std::pair<int, bool>>> noted;  // forms to decode, by kind
};

Cache& cache = processState<Cache>();

size_t bytesOf(const Picture& picture) {
    return picture.bitmap.pixels.size() * sizeof(Pixel);
}

}  // namespace

Sprite::Sprite(Bitmap bitmap) : held_(std::make_shared<Source>()) {
    held_->size = {bitmap.width, bitmap.height};
    held_->held = std::move(bitmap);
}

Sprite::Source& Sprite::source() const {
    if (held_) return *held_;
    const auto [entry, isNew] = cache.sources.try_emplace(path_);
    if (isNew && !path_.empty()) {
        entry->second.path = path_;
        const std::string bytes = resources().read(path_).value_or("");
        if (const auto size = readImageSize(bytes)) {
            entry->second.size = {size->width, size->height};
            entry->second.anyScale = canDecodeSmaller(bytes);
        } else
            log::error("The picture \"{}\" is missing or damaged", path_);
    }
    return entry->second;
}

Vec2 Sprite::size() const {
    return source().size;
}

Bitmap Sprite::bitmap() const {
    return source().decode(kWhole);
}

std::shared_ptr<const Picture> Sprite::picture(float width, bool grey) const {
    Source& from = source();
    if (from.size.x <= 0) return nullptr;

    // A picture enlarged by a tenth looks no softer. Decoded no larger than that, a background may take two
    // fifths of the memory and half the time that it would at full size, and is no worse for being shrunk
    // less when drawn.
    const int least = static_cast<int>(
        std::max(1.f, std::min(std::ceil(width * 0.9f * kWhole / from.size.x), float(kWhole))));
    int eighths = least;
    if (!from.anyScale)
        for (eighths = 1; eighths < least;) eighths *= 2;

    Source::Form& form = from.forms[{eighths, grey}];
    form.lastUse = cache.frame;
    if (!form.picture && cache.noting && !held_) {
        if (std::ranges::find(cache.noted, std::pair(&from, std::pair(eighths, grey))) == cache.noted.end())
            cache.noted.emplace_back(&from, std::pair(eighths, grey));
        return nullptr;
    }
    if (!form.picture) {
        form.picture = std::make_shared<Picture>(from.decode(eighths, grey));
        if (!held_) cache.bytes += bytesOf(*form.picture);
    }
    return form.picture->bitmap.empty() ? nullptr : form.picture;
}

NotingPictures::NotingPictures() {
    cache.noting = true;
}

NotingPictures::~NotingPictures() {
    cache.noting = false;
}

bool decodeNotedPictures() {
    if (cache.noted.empty()) return false;
    const auto noted = std::exchange(cache.noted, {});
    std::vector<Bitmap> bitmaps(noted.size());
    {
        // A few threads, since each keeps a heap of its own.
        constexpr size_t kMostThreads = 4;
        std::atomic<size_t> next = 0;
        const auto work = [&] {
            for (size_t i; (i = next++) < noted.size();) {
                const auto& [source, kind] = noted[i];
                bitmaps[i] = source->decode(kind.first, kind.second);
            }
        };
        std::vector<std::jthread> helpers(std::min(noted.size(), kMostThreads) - 1);
        for (std::jthread& helper : helpers) helper = std::jthread(work);
        work();
    }
    for (size_t i = 0; i < noted.size(); ++i) {
        auto& [source, kind] = noted[i];
        auto& picture = source->forms[kind].picture;
        picture = std::make_shared<Picture>(std::move(bitmaps[i]));
        cache.bytes += bytesOf(*picture);
    }
    return true;
}

void trimPictureCache(Vec2 screen) {
    const int64_t current = cache.frame++;
    const size_t budget = std::max(kLeastBudgetBytes,
                                   static_cast<size_t>(kBudgetScreens * screen.x * screen.y * sizeof(Pixel)));
    if (cache.bytes <= budget) return;
    std::vector<Sprite::Source::Form*> idle;
    for (auto& [path, source] : cache.sources)
        for (auto& [kind, form] : source.forms)
            if (form.picture && form.lastUse != current) idle.push_back(&form);
    std::ranges::sort(idle, {}, &Sprite::Source::Form::lastUse);
    for (size_t i = 0; i < idle.size() && cache.bytes > budget; ++i)
        cache.bytes -= bytesOf(*std::exchange(idle[i]->picture, nullptr));
}

}  // namespace hm
