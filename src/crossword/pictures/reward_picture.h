// The packaged reward pictures, and saving or sharing one, as both the win dialog and the gallery do.
#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

namespace hm::crossword {

// Pictures and their parts count from 1.
Sprite wholePicture(int picture);
Sprite pictureThumbnail(int picture);
Sprite picturePart(int picture, int part);

// The label on its object says something for a second.
class ShortNotice : public Behaviour {
public:
    void showtext(std::string text);
    void removeText();

private:
    Job removal_;
};

void saveRewardPicture(int picture, ShortNotice& notice);

// `event` is the analytics event.
void shareRewardPicture(int picture, std::string_view event);

std::string QuoteShareMessage();

}  // namespace hm::crossword
