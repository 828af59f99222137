/*
 * Lookups in the packaged resources, where a failed one yields an empty value instead of an error.
 */
#include "toolkit/utils/packaged.h"

#include "platform/core/strings.h"
#include "platform/services/resources.h"

namespace hm::CUtils {

std::optional<std::string> ReadFileContent(const std::string& path) {
    auto content = resources().read(path);
    // A zero byte marks the content as binary, and it is then refused as text.
    const bool isText = content && content->find('\0') == std::string::npos;
    return isText ? content : std::nullopt;
}

Sprite GetSprite(const std::string& textureName, const std::string& spriteName) {
    const std::string inFolder = textureName + "/" + spriteName;
    if (resources().exists(inFolder)) return inFolder;
    // A single picture answers only to its own last path part: "ui/coin" has the sprite "coin" and
    // no other.
    const bool isWhole = split(textureName, '/').back() == spriteName && resources().exists(textureName);
    return isWhole ? Sprite(textureName) : Sprite();
}

AnimationClip* GetAnimationClip(Animator& anim, const std::string& name) {
    return anim.clip(name);
}

}  // namespace hm::CUtils
