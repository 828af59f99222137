#include "platform/render/sprite.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/services/image_codec.h"
#include "platform/services/resources.h"

namespace hm {
namespace {

constexpr size_t kBudgetBytes = 8 << 20;
constexpr int kMostReduction = 8;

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

    Bitmap decode(int reduction) const {
        Bitmap bitmap = path.empty()
                            ? held
                            : decodeImage(resources().read(path).value_or(""), reduction).value_or(Bitmap{});
        while (bitmap.width > std::ceil(size.x / reduction)) bitmap = halved(bitmap);
        return bitmap;
    }

    std::string path;
    Bitmap held;
    Vec2 size{0};
    std::map<std::pair<int, bool>, Form> forms;  // by reduction and greyness
};

namespace {

struct Cache {
    std::map<std::string, Sprite::Source> sources;
    size_t bytes = 0;
    int64_t frame = 0;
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
        if (const auto size = readImageSize(resources().read(path_).value_or("")))
            entry->second.size = {size->width, size->height};
        else
            log::error("The picture \"{}\" is missing or damaged", path_);
    }
    return entry->second;
}

Vec2 Sprite::size() const {
    return source().size;
}

Bitmap Sprite::bitmap() const {
    return source().decode(1);
}

std::shared_ptr<const Picture> Sprite::picture(float width, bool grey) const {
    Source& from = source();
    if (from.size.x <= 0) return nullptr;

    // A picture enlarged by a tenth looks no softer, and may take a quarter of the memory.
    int reduction = 1;
    while (reduction < kMostReduction && from.size.x / (2 * reduction) >= width * 0.9f) reduction *= 2;

    Source::Form& form = from.forms[{reduction, grey}];
    form.lastUse = cache.frame;
    if (!form.picture) {
        Bitmap bitmap = from.decode(reduction);
        if (grey) drainColor(bitmap);
        form.picture = std::make_shared<Picture>(std::move(bitmap));
        if (!held_) cache.bytes += bytesOf(*form.picture);
    }
    return form.picture->bitmap.empty() ? nullptr : form.picture;
}

void trimPictureCache() {
    const int64_t current = cache.frame++;
    if (cache.bytes <= kBudgetBytes) return;
    std::vector<Sprite::Source::Form*> idle;
    for (auto& [path, source] : cache.sources)
        for (auto& [kind, form] : source.forms)
            if (form.picture && form.lastUse != current) idle.push_back(&form);
    std::ranges::sort(idle, {}, &Sprite::Source::Form::lastUse);
    for (size_t i = 0; i < idle.size() && cache.bytes > kBudgetBytes; ++i)
        cache.bytes -= bytesOf(*std::exchange(idle[i]->picture, nullptr));
}

}  // namespace hm
