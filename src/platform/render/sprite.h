// What an image shows: a packaged picture by its resource path, or a bitmap from a download or a capture.
// A packaged picture is decoded when it is first drawn, no larger than it is needed, and forgotten when
// memory is wanted; naming one costs nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/render/draw_list.h"

namespace hm {

class Sprite {
public:
    Sprite() = default;
    Sprite(std::string resourcePath) : path_(std::move(resourcePath)) {}
    Sprite(const char* resourcePath) : path_(resourcePath) {}
    explicit Sprite(Bitmap bitmap);

    explicit operator bool() const { return held_ || !path_.empty(); }
    bool operator==(const Sprite&) const = default;

    // Empty for a bitmap.
    const std::string& path() const { return path_; }

    // In pixels; zero for a picture that is missing.
    Vec2 size() const;
    Bitmap bitmap() const;

    // For drawing about `width` pixels wide. Null for a picture that is missing.
    std::shared_ptr<const Picture> picture(float width, bool grey = false) const;

    struct Source;

private:
    Source& source() const;

    std::string path_;
    std::shared_ptr<Source> held_;
};

// While one lives, a packaged picture that is not decoded yet in the form asked for is only noted, and is
// missing. A frame painted so, and again if decodeNotedPictures() found any, decodes all that a new screen
// shows at once, on several cores, where one at a time they could cost an opening tens of milliseconds.
class NotingPictures {
public:
    NotingPictures();
    NotingPictures(const NotingPictures&) = delete;
    ~NotingPictures();
};

// Says whether any were noted.
bool decodeNotedPictures();

// Forgets the pictures drawn longest ago until the rest fit the budget, which grows with the screen, in
// pixels. Called once a drawn frame.
void trimPictureCache(Vec2 screen);

}  // namespace hm
