// The key names, limits and shared pictures that games built on the toolkit have in common.
#pragma once

#include <array>
#include <string_view>

#include "platform/core/process_state.h"
#include "platform/render/sprite.h"

namespace hm {

struct PrefKeys {
    static constexpr std::string_view CURRENCY = "coins";
    static constexpr std::string_view SAVE_VERSION_CODE = "save_version_code";
    static constexpr std::string_view CURRENT_LEVEL = "current_level";
};

struct CommonConst {
    static constexpr int kTargetScore = 1000;  // of every level
    static constexpr std::array kFriendStartLevels{3, 5, 7, 12, 18};
    static constexpr int kFewestInvitedFriends = 40;
    static constexpr int kMostInvitedFriends = 50;
    static constexpr int kFirstLevelToRate = 3;
    static constexpr int kFriendsOnMap = 15;
    static constexpr int kAvatarSize = 100;
    static constexpr int kLevelCount = 50;
};

struct CGameState {
    using Avatars = std::array<Sprite, CommonConst::kFriendsOnMap>;

    static inline Sprite& userAvatar = processState<Sprite>();
    static inline Avatars& friendAvatars = processState<Avatars>();
};

}  // namespace hm
