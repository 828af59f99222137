// One picture of the game, as content/pictures describes it, and the painting of it.
#pragma once

#include "tools/content/painter/landscape/landscape.h"

namespace hm::content {

enum class Use {
    Background,  // Fills the screen under a heading.
    Card,        // Opaque, with no text on it.
    Reward,      // Carries a verse and is also cut into parts.
    Cutout,      // Transparent where nothing is painted; has no sky.
    Icon,
};

// How a picture's subject meets the landscape.
enum class Footing { Ground, Water, Air };

struct Subject {
    Motif motif;
    Footing footing = Footing::Ground;
    Point foot{};     // As shares of the width and the height.
    double size = 0;  // As a share of the height.
};

struct Caption {
    std::string reference;
    int firstWord = 1;
    int lastWord = 0;   // 0 is the verse's last.
    std::string words;  // Filled in from scripture before painting.
};

struct Picture {
    std::string path;  // The resource path, without an extension.
    Use use = Use::Card;
    int width = 0, height = 0;
    std::string sameAs;  // When set, the picture is a link to that one and nothing below matters.
    std::optional<Landscape> landscape;
    std::optional<Subject> subject;
    std::optional<Caption> caption;
    int parts = 0;
    std::string recipe;  // All the source text that shaped it, for telling when it has changed.
};

// Whether the top of the picture is dark, and so takes pale text.
bool isDark(const Picture& picture);

// The chosen words of a verse, as a sentence of their own. Throws if the verse is too short for them.
std::string excerpt(std::string_view verse, const Caption& caption);

Canvas paint(const Picture& picture);

}  // namespace hm::content
