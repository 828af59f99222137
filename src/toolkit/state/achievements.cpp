/*
 * Keeps a list of achievements whose fixed part comes from packaged JSON and whose progress comes
 * from the secure settings. Load fills the list from the JSON alone, so UpdateData has to follow
 * it before any steps are counted; otherwise Increasement would count from the packaged value and
 * save that over the stored progress. Check turns a game event into steps through the two hooks
 * that a subclass overrides.
 */
#include "toolkit/state/achievements.h"

#include <nlohmann/json.hpp>

#include "platform/services/secure_settings.h"
#include "toolkit/utils/arithmetic.h"
#include "toolkit/utils/packaged.h"

namespace hm {
namespace {

using Json = nlohmann::json;
using Talvren::Achievement;

// Visits each stored field with its key, in the order in which they are written.
template <class Record, class Visit>
void forEachField(Record& record, const Visit& visit) {
    // These names are the keys of both the packaged list and the stored progress, so renaming one
    // cuts off what has already been saved under it.
    visit("id", record.id);
    visit("description", record.description);
    visit("icon", record.icon);
    visit("isUnlocked", record.isUnlocked);
    visit("type", record.type);
    visit("currentStep", record.currentStep);
    visit("totalStep", record.totalStep);
    visit("reward_type", record.reward.type);
    visit("reward_number", record.reward.number);
    visit("isRewardReceived", record.reward.received);
}

void take(const Json& value, std::string& field) {
    if (value.is_string()) field = value.get<std::string>();
}

void take(const Json& value, bool& field) {
    if (value.is_boolean()) field = value.get<bool>();
}

void take(const Json& value, int& field) {
    // A number with a fraction, such as 2.5, does not count as an integer and leaves the field as
    // it was.
    if (value.is_number_integer()) field = cappedSum(value.get<int64_t>(), 0);
}

// `record`, with whichever of its fields the node holds a sound value for.
Achievement overlaid(Achievement record, const Json& node) {
    forEachField(record, [&node](const char* key, auto& field) {
        // The check must come first, because operator[] on a const node is undefined for an absent
        // key. It also fails on a node that is no object, so unreadable text changes nothing in
        // the record.
        if (node.contains(key)) take(node[key], field);
    });
    return record;
}

Json parse(const std::string& text) {
    // Malformed text gives a discarded value, which is neither an array nor an object, so the
    // callers' type checks turn it away.
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string keyOf(const std::string& id) {
    return "achievement_" + id;
}

Json stored(const std::string& id) {
    return parse(secureSettings().getString(keyOf(id), ""));
}

}  // namespace

void Achievements::Load(const std::string& json) {
    achievements.clear();
    const Json list = parse(json);
    if (!list.is_array()) return;
    for (const Json& entry : list)
        if (const auto record = ParseAchievement(entry)) achievements.push_back(*record);
}

void Achievements::LoadFile(const std::string& filePath) {
    Load(CUtils::ReadFileContent(filePath).value_or(""));
}

std::optional<Achievement> Achievements::ParseAchievement(const std::string& json) {
    return ParseAchievement(parse(json));
}

std::optional<Achievement> Achievements::ParseAchievement(const Json& node) {
    if (!node.is_object()) return std::nullopt;
    return overlaid({}, node);
}

Achievement* Achievements::GetAchievement(const std::string& id) {
    const auto found = std::ranges::find(achievements, id, &Achievement::id);
    // The pointer leads into the vector, so it holds only until the list is loaded again or grows.
    return found == achievements.end() ? nullptr : &*found;
}

Achievement* Achievements::GetAchievement(const std::string& id, int& index) {
    Achievement* record = GetAchievement(id);
    index = record ? static_cast<int>(record - achievements.data()) : -1;
    return record;
}

std::optional<Achievement> Achievements::GetAchievementFromPref(const std::string& id) {
    return ParseAchievement(stored(id));
}

std::vector<Achievement*> Achievements::GetAchievementsToShow() {
    std::vector<Achievement*> shown;
    for (Achievement& record : achievements)
        if (!record.reward.received && std::ssize(shown) < maxShown) shown.push_back(&record);
    return shown;
}

void Achievements::Increasement(const std::string& id, int step) {
    Achievement* record = GetAchievement(id);
    if (!record) return;
    // At 8 of 10, a step of 5 stops at 10 and unlocks. A negative step goes no lower than 0 and
    // does not clear isUnlocked.
    record->currentStep = limited(cappedSum(record->currentStep, step), 0, record->totalStep);
    if (record->currentStep == record->totalStep) {
        record->isUnlocked = true;
        if (onAchievementComplete) onAchievementComplete();
    }
    SaveAchievement(*record);
}

void Achievements::Check(int type, int step, const std::string& additionalParam) {
    // Each match is looked up again by its id, so one that is not in the list is ignored.
    for (const Achievement* record : GetMatchAchievement(BuildType(type, additionalParam)))
        Increasement(record->id, step);
}

void Achievements::ReceiveReward(const std::string& achivementID) {
    Achievement* record = GetAchievement(achivementID);
    if (!record) return;
    record->reward.received = true;
    Reward(*record);
    if (onRewardReceived) onRewardReceived();
}

void Achievements::UpdateData() {
    for (Achievement& record : achievements) {
        // The store holds whole records, but only the progress is taken from it. If the packaged
        // total has gone from 10 to 20, a stored 10 of 10 becomes 10 of 20 and stays unlocked.
        const Achievement progress = overlaid(record, stored(record.id));
        record.isUnlocked = progress.isUnlocked;
        record.reward.received = progress.reward.received;
        record.currentStep = progress.currentStep;
    }
}

void Achievements::SaveAchievement(const std::string& id) {
    if (const Achievement* record = GetAchievement(id)) SaveAchievement(*record);
}

void Achievements::SaveAchievement(const Achievement& record) {
    nlohmann::ordered_json object;
    forEachField(record, [&object](const char* key, const auto& field) { object[key] = field; });
    // Text that is not valid UTF-8 gets replacement characters, where dump would otherwise throw.
    secureSettings().setString(keyOf(record.id), object.dump(-1, ' ', false, Json::error_handler_t::replace));
    secureSettings().save();
}

void Achievements::SaveAllAchievements() const {
    for (const Achievement& record : achievements) SaveAchievement(record);
}

}  // namespace hm
