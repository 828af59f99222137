/*
 * Keeps progress in the settings store, which is read anew at each query. CategoryList packs a
 * number per category into one string, and Number holds a single value with its range; the
 * functions below add the game's rules. levelCount is the shared limit against which completion is
 * measured, and the three "due" functions also change their counters, so each should be called
 * once for a level's end.
 */
#include "verse/rules/progress.h"

#include "platform/core/joined_list.h"
#include "platform/core/log.h"
#include "platform/services/settings.h"
#include "verse/handoff.h"

namespace hm::verse::progress {
namespace {

constexpr int kLongCategory = 100, kShortCategory = 50;
constexpr int kOpenCategories = 4;

// One number for each category, stored as one string.
struct CategoryList {
    const char* key;
    int (*firstValue)(int category);

    std::vector<int> defaults() const {
        std::vector<int> entries;
        for (int category = 1; category <= kCategoryCount; ++category)
            entries.push_back(firstValue(category));
        return entries;
    }
    std::vector<int> read() const { return readJoinedList(settings().getString(key, ""), defaults()); }
    // Categories count from 1 and entries from 0. An index outside the list throws.
    int at(int category) const { return read().at(category - 1); }

    // Rewrites the whole string: the other entries go back as read() gave them, defaults included
    // where it had to fall back.
    void set(int category, int value) const {
        auto entries = read();
        entries.at(category - 1) = value;
        settings().setString(key, writeJoinedList(entries));
    }
};

// A stored number. The upper bound also keeps arithmetic on it from overflowing.
struct Number {
    const char* key;
    int first;
    int least = 0;
    int most = 1'000'000;

    // The range is applied on reading, while set stores its value as given.
    int read() const { return std::clamp(settings().getInt(key, first), least, most); }
    void set(int value) const { settings().setInt(key, value); }
};

constexpr CategoryList kCompleted{"LevelCompletString", [](int) { return 0; }};
// The first four categories start open (0), and from the fifth on they start locked (1).
constexpr CategoryList kLocks{"RewardAdsVideo",
                              [](int category) { return category > kOpenCategories ? 1 : 0; }};
constexpr CategoryList kTotals{"TotalLevelsInCat", packagedLevels};

constexpr Number kOpenPath{"PathUnlockCount", 0};
constexpr Number kPathLevel{"RandomModeCompleteLevel", 1, 1, TotalPathLevels};
constexpr Number kHints{"HintCount", 5};
constexpr Number kEndsSinceInterstitial{"InterstitialAdCounter", 1};
constexpr Number kEndsBeforeSurvey{"FeedbackCounter", 0};
constexpr Number kEndsSinceRatePopup{"RateUsCounter", 0};

constexpr const char* kSurveyKey = "FeedbackPlayerPref";
constexpr const char* kTutorialKey = "Tutohand";

}  // namespace

void writeDefaults(int openPathLevels) {
    for (const CategoryList& list : {kCompleted, kLocks, kTotals})
        settings().setIfAbsent(list.key, writeJoinedList(list.defaults()));
    // Outside the loop below because its first value comes from the caller; the 0 in kOpenPath
    // serves only reads that find no value.
    settings().setIfAbsent(kOpenPath.key, openPathLevels);
    for (const Number& number :
         {kEndsSinceInterstitial, kEndsSinceRatePopup, kEndsBeforeSurvey, kHints, kPathLevel})
        settings().setIfAbsent(number.key, number.first);
    settings().setIfAbsent(kSurveyKey, "no");
}

void loadPath() {
    UnlockPath = pathLevel();
    AfterlockPath = openPathLevels();
}

int packagedLevels(int category) {
    return category <= kLongCategories ? kLongCategory : kShortCategory;
}

// The level list has grids of these two sizes only.
int levelCount(int category) {
    // A stored 50 is honoured even for a long category, and another number falls back to the
    // packaged size: for category 3, 50 gives 50 but 70 gives 100.
    return kTotals.at(category) == kShortCategory ? kShortCategory : packagedLevels(category);
}

int completedLevels(int category) {
    return std::clamp(kCompleted.at(category), 0, levelCount(category));
}

bool isFinished(int category) {
    return completedLevels(category) == levelCount(category);
}

int finishedCategories() {
    int finished = 0;
    for (int category = 1; category <= kCategoryCount; ++category)
        finished += kCompleted.at(category) == levelCount(category);
    return finished;
}

void completeLevel(int category, int level) {
    const int done = completedLevels(category);
    // Goes up by one, however far ahead the level is: with 4 done, level 5 or 9 gives 5 and level
    // 3 changes nothing. The isFinished test keeps the count within the category.
    if (level > done && !isFinished(category)) kCompleted.set(category, done + 1);
}

bool isLocked(int category) {
    const int flag = kLocks.at(category);
    // A flag other than 0 or 1 counts as damaged and gives way to the first-run value: a 7 reads
    // as open for category 2, as locked for category 6.
    return (flag == 0 || flag == 1 ? flag : kLocks.firstValue(category)) == 1;
}

void setLocked(int category, bool locked) {
    kLocks.set(category, locked);
}

int pathLevel() {
    return kPathLevel.read();
}

void advancePathLevel() {
    // On the last level this stores one more than TotalPathLevels, which pathLevel clamps back, so
    // the path stays at its last level.
    kPathLevel.set(pathLevel() + 1);
}

int openPathLevels() {
    return kOpenPath.read();
}

void setOpenPathLevels(int count) {
    kOpenPath.set(count);
}

int hints() {
    return kHints.read();
}

void setHints(int count) {
    kHints.set(count);
}

bool tutorialDone() {
    return settings().has(kTutorialKey);
}

void finishTutorial() {
    settings().setString(kTutorialKey, "Done");
}

bool interstitialDue(bool gateIsOpen) {
    constexpr int kMostQuietEnds = 3;
    const int ends = kEndsSinceInterstitial.read();
    const bool due = ends > kMostQuietEnds || gateIsOpen;
    // From 1, with the gate shut, three ends pass and the fourth finds 4 and is due. An open gate
    // makes it due at once and restarts the count as well.
    kEndsSinceInterstitial.set(due ? 1 : ends + 1);
    return due;
}

bool surveyDue() {
    constexpr int kMostQuietEnds = 13;
    if (settings().getString(kSurveyKey, "") != "no") return false;
    const int ends = kEndsBeforeSurvey.read();
    const bool due = ends > kMostQuietEnds;
    log::info("{}", due ? "FeedBackPopUp" : "FeedBackPopUp 1");
    // Counting stops once due, with no reset. The first 14 ends are quiet, and from the 15th on it
    // stays due until the survey key no longer says "no".
    if (!due) kEndsBeforeSurvey.set(ends + 1);
    return due;
}

bool ratePopupDue() {
    constexpr int kMostQuietEnds = 4;
    if (settings().getString("RateUsPlayerPref", "") != "NotRate") return false;
    const int ends = kEndsSinceRatePopup.read();
    const bool due = ends > kMostQuietEnds;
    // Starts again from 0 when due, so five quiet ends come before each popup. Ends are not
    // counted while the preference is something other than "NotRate".
    kEndsSinceRatePopup.set(due ? 0 : ends + 1);
    return due;
}

}  // namespace hm::verse::progress
