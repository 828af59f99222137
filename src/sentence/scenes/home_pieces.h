// The pieces of the game's home screen. Each adds its objects to the page, and its handlers to the canvas.
#pragma once

#include "sentence/menus/home/home_scene_script.h"
#include "sentence/rules/stored.h"
#include "sentence/scenes/pieces.h"

namespace hm::sentence {

void addDrawer(const theme::Page& page, HomeSceneScript& home);

// Returns the path's screen, hidden.
Node& addLevelPath(const theme::Page& page, HomeSceneScript& home);

void addGiftPanel(Node& canvas, Button& opener);
void addQuestPanel(Node& canvas, Button& opener);
void addSettingsPanel(Node& canvas, Button& opener, Node& moreApps);

// A pill that showBalances fills in, if it or its parent is named "Coins" or "TileReveal".
Node& balancePill(Node& parent, std::string name, Currency currency);

}  // namespace hm::sentence
