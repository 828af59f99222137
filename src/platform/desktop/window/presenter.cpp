/*
 * Draws a frame's batches into an SDL window, through an accelerated renderer if SDL offers one
 * and by copying a software-rendered picture if not. The GPU route keeps a texture for each
 * picture and uploads only rows that changed. The choice is made once, when the presenter is
 * created.
 */
#include "platform/desktop/window/presenter.h"

#include <SDL.h>

#include <map>

#include "platform/render/software_renderer.h"

namespace hm::desktop {
namespace {

class GpuPresenter : public Presenter {
public:
    explicit GpuPresenter(SDL_Renderer* renderer) : renderer_(renderer) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    // Destroying the renderer also frees its textures, so the cache needs no clearing of its own.
    ~GpuPresenter() override { SDL_DestroyRenderer(renderer_); }

    std::string name() const override {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer_, &info);
        return info.name;
    }

    void present(const DrawList& frame) override {
        // Textures of pictures that no longer exist are freed before drawing. The cache holds weak
        // pointers, so it doesn't keep pictures alive.
        std::erase_if(textures_, [](const auto& entry) {
            if (entry.first.expired()) SDL_DestroyTexture(entry.second);
            return entry.first.expired();
        });
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, frame.background.r, frame.background.g, frame.background.b, 255);
        SDL_RenderClear(renderer_);
        for (const Batch& batch : frame.batches) draw(frame, batch);
        SDL_RenderPresent(renderer_);
    }

private:
    void draw(const DrawList& frame, const Batch& batch) {
        // The vertices are passed to SDL by a cast, which is valid only while both layouts agree.
        static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                      offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
        // Both edges are rounded, not the width, so neighbouring clips meet without a gap: 10.4 to
        // 20.6 becomes 10 to 21, 11 pixels wide.
        const glm::ivec2 from = glm::round(batch.clip.min), to = glm::round(batch.clip.max);
        const SDL_Rect clip{from.x, from.y, to.x - from.x, to.y - from.y};
        SDL_Texture* texture = batch.picture ? textureOf(batch.picture) : nullptr;
        if ((batch.picture && !texture) || SDL_RectEmpty(&clip)) return;
        SDL_RenderSetClipRect(renderer_, &clip);
        if (texture)
            SDL_SetTextureBlendMode(texture, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

        // SDL checks every vertex it is handed, so it is handed only the batch's own.
        indices_.assign(&frame.indices[batch.firstIndex],
                        &frame.indices[batch.firstIndex] + batch.indexCount);
        // Indices are shifted to start at the batch's lowest vertex: 100, 102, 101 become 0, 2, 1
        // with three vertices passed. The batch needs at least one index, since minmax has no
        // result for an empty range.
        const auto [first, last] = std::ranges::minmax(indices_);
        for (int& index : indices_) index -= first;
        SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(&frame.vertices[first]),
                           last - first + 1, indices_.data(), batch.indexCount);
    }

    SDL_Texture* textureOf(const std::shared_ptr<const Picture>& picture) {
        const Bitmap& bitmap = picture->bitmap;
        SDL_Texture*& texture = textures_[picture];
        // Taking the range also resets it, so the same rows aren't sent twice. Changed rows 16 to
        // 48 upload 32 rows.
        int from = std::exchange(picture->changedFrom, 0), to = std::exchange(picture->changedTo, 0);
        // A new texture needs the whole bitmap, whatever the range said. If creation fails, the
        // null entry makes the next draw try again, and draw() skips the batch meanwhile.
        if (!texture) {
            texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        bitmap.width, bitmap.height);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            from = 0;
            to = bitmap.height;
        }
        const SDL_Rect rows{0, from, bitmap.width, to - from};
        if (to > from) SDL_UpdateTexture(texture, &rows, &bitmap.at(0, from), bitmap.width * sizeof(Pixel));
        return texture;
    }

    SDL_Renderer* renderer_;
    // Ordering by owner keeps an entry's place in the map steady after its picture has expired.
    std::map<std::weak_ptr<const Picture>, SDL_Texture*, std::owner_less<>> textures_;
    std::vector<int> indices_;
};

class SoftwarePresenter : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : window_(window) {}

    std::string name() const override { return "software"; }

    void present(const DrawList& frame) override {
        // Fetched for each frame because resizing the window makes the old surface invalid.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        const Bitmap picture = renderInSoftware(frame);
        // Only the area common to both is copied, as the picture and the surface may differ in
        // size for a moment.
        SDL_ConvertPixels(std::min(picture.width, surface->w), std::min(picture.height, surface->h),
                          SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * sizeof(Pixel),
                          surface->format->format, surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(window_);
    }

private:
    SDL_Window* window_;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::bestFor(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
        auto gpu = std::make_unique<GpuPresenter>(renderer);
        // SDL can offer its own software renderer here. Refusing it destroys that renderer on
        // leaving the block, before the window surface is used, since a window cannot have both.
        if (gpu->name() != "software") return gpu;
    }
    // Keeps SDL from putting the window surface through a renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace hm::desktop
