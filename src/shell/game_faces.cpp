/*
 * Draws a game's tile with a slight shade from top to bottom, its corners scaled with it: a size
 * of 136 gives 27.2.
 */
#include "shell/game_faces.h"

#include "theme/widgets.h"

namespace hm {

Node& gameTile(Node& parent, const GameFace& face, float size) {
    Image& tile = theme::emblem(parent, "GameTile", face.symbol, size, face.color.toward(kWhite, 0.06f));
    tile.bottomColor = face.color.toward(theme::kInk, 0.12f);
    tile.corners = size * 0.2f;
    return tile.node();
}

}  // namespace hm
