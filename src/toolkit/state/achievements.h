// Achievements that count steps toward a reward. The list comes from a packaged JSON array, and each one's
// progress is stored as a JSON object of its own. A game derives from it to say which events count for which
// achievements and what a reward gives. An unknown id is ignored.
#pragma once

#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace hm {

namespace Talvren {

struct Reward {
    std::string type;
    int number = 0;
    bool received = false;

    bool operator==(const Reward&) const = default;
};

struct Achievement {
    std::string id, description, icon;
    bool isUnlocked = false;
    std::string type;
    int totalStep = 1;
    int currentStep = 0;
    Reward reward;

    bool operator==(const Achievement&) const = default;
};

}  // namespace Talvren

class Achievements {
public:
    using Achievement = Talvren::Achievement;

    virtual ~Achievements() = default;

    std::vector<Achievement> achievements;
    int maxShown = std::numeric_limits<int>::max();
    std::function<void()> onAchievementComplete;  // after every step that leaves a count at its total
    std::function<void()> onRewardReceived;
    int lastIndex = 0;  // for subclasses

    // Anything but an array leaves the list empty.
    virtual void Load(const std::string& json);
    void LoadFile(const std::string& filePath);

    // Nothing for what is not an object. A key that is absent or of the wrong type keeps its default.
    static std::optional<Achievement> ParseAchievement(const std::string& json);
    static std::optional<Achievement> ParseAchievement(const nlohmann::json& node);

    // Null, and an index of -1, for an unknown id.
    Achievement* GetAchievement(const std::string& id);
    Achievement* GetAchievement(const std::string& id, int& index);
    static std::optional<Achievement> GetAchievementFromPref(const std::string& id);

    // Those whose reward is still to be received.
    std::vector<Achievement*> GetAchievementsToShow();

    void Increasement(const std::string& id, int step = 1);
    // Steps every achievement that an event of the game counts for.
    void Check(int type, int step = 1, const std::string& additionalParam = "");
    virtual void ReceiveReward(const std::string& achivementID);

    // Brings the stored progress into the loaded list.
    void UpdateData();
    void SaveAchievement(const std::string& id);
    static void SaveAchievement(const Achievement& record);
    void SaveAllAchievements() const;

protected:
    virtual void Reward(const Achievement& /*ch*/) {}

    // The type text for an event, and the achievements that such a text stands for.
    virtual std::string BuildType(int /*type*/, const std::string& /*additionalParam*/) { return {}; }
    virtual std::vector<Achievement*> GetMatchAchievement(const std::string& /*strType*/) { return {}; }
};

}  // namespace hm
