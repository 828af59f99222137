// A picture that stands in the world rather than on a canvas: as large as its pixels make it, and drawn in
// the order that its layer and its place in that layer give.
#pragma once

#include <string>

#include "platform/ui/image.h"

namespace hm {

class SpriteRenderer : public Image {
public:
    explicit SpriteRenderer(Sprite picture) : Image(std::move(picture), Fit::Stretch) {}

    // The layers are "Default", "Line", "Letters", "Effects" and "Popup"; any other name means the first.
    void setSorting(std::string layerName, int orderInLayer);
    const std::string& sortingLayerName() const { return layerName_; }
    int sortingOrder() const { return orderInLayer_; }

    void onAttach() override;

private:
    std::string layerName_ = "Default";
    int orderInLayer_ = 0;
};

}  // namespace hm
