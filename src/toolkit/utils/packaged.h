// CUtils: texts, sprites and clips by name. What is missing comes back empty.
#pragma once

#include <optional>
#include <string>

#include "platform/motion/animator.h"
#include "platform/render/sprite.h"

namespace hm::CUtils {

std::optional<std::string> ReadFileContent(const std::string& path);

// A texture of several sprites is packaged as a folder of them; a single picture is its own one sprite.
Sprite GetSprite(const std::string& textureName, const std::string& spriteName);

AnimationClip* GetAnimationClip(Animator& anim, const std::string& name);

}  // namespace hm::CUtils
