/*
 * Gives an image its size and draw order in the world. Attaching converts the sprite's size to
 * world units, and sorting adds the place within a layer to that layer's base order from the
 * theme.
 */
#include "toolkit/widgets/sprite_renderer.h"

#include "platform/scene/node.h"
#include "theme/palette.h"

namespace hm {
namespace {

constexpr std::pair<std::string_view, int> kLayers[] = {{"Line", theme::layer::kLine},
                                                        {"Letters", theme::layer::kLetters},
                                                        {"Effects", theme::layer::kEffects},
                                                        {"Popup", theme::layer::kPopup}};

int orderOfLayer(std::string_view wanted) {
    for (const auto& [name, order] : kLayers)
        if (name == wanted) return order;
    return theme::layer::kPage;
}

}  // namespace

void SpriteRenderer::onAttach() {
    if (sprite) node().setSize(sprite.size() / theme::kUnitsPerWorldUnit);
}

void SpriteRenderer::setSorting(std::string layerName, int orderInLayer) {
    layerName_ = std::move(layerName);
    orderInLayer_ = orderInLayer;
    // The sum is not confined to the layer: an orderInLayer as large as the gap to the next base
    // reaches into the layer above.
    node().sortingOrder = orderOfLayer(layerName_) + orderInLayer;
}

}  // namespace hm
