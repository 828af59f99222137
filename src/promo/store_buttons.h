// The behaviours that put the publisher's other apps on a screen. The apps' store ids are configuration.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace hm {

// Asks the icon service to fill its screen's icon panel.
class MoreAppsCanvas : public Behaviour {
public:
    void onStart() override;
};

class MoreAppButtons : public Behaviour {
public:
    // Buttons 1 to 3; any other number does nothing.
    void MoreAppBtns_OnClicked(int buttonNo);
};

// Deals two pictures to two objects by chance, and names each object for the picture it got.
class MoreGamesCat : public Behaviour {
public:
    std::vector<Sprite> SpriteMoreGames;
    std::vector<Ref<Image>> ObjectMoreGames;
    std::vector<int> TotalMoreGames{1, 2};

    void OnClicked_MoreGames();
    void OnClicked_MoreGamesLand(std::string_view str);

    void onStart() override;
};

// Sits on a button of a cover that promotes one app.
class RemoveMoreAppCover : public Behaviour {
public:
    void OnStartBibleclick();
    void AdButtonClick();
};

}  // namespace hm
