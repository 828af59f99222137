// The verse game's stored progress. Whatever the store holds, these read as something playable: a bad or
// missing entry as its first-run default, a number out of range as the nearest one within it.
#pragma once

namespace hm::verse::progress {

constexpr int kLongCategories = 8;  // the first ones, which have twice the levels of the rest

// Stores the first-run value of each key that is absent. `openPathLevels` is how many are open without ads.
void writeDefaults(int openPathLevels);

// Sets the hand-off fields UnlockPath and AfterlockPath from the store.
void loadPath();

// Categories and levels count from 1.
int packagedLevels(int category);
int levelCount(int category);
int completedLevels(int category);
bool isFinished(int category);

// For the progress text, which gives no credit for a count that play could not have reached.
int finishedCategories();

// Raises the count, unless the level was finished before.
void completeLevel(int category, int level);

bool isLocked(int category);
void setLocked(int category, bool locked);

// The highest path level reached, at which the path resumes.
int pathLevel();
void advancePathLevel();
int openPathLevels();
void setOpenPathLevels(int count);

int hints();
void setHints(int count);

bool tutorialDone();
void finishTutorial();

// Each counts a level's end, and says whether the thing it paces is due.
bool interstitialDue(bool gateIsOpen);
bool surveyDue();
bool ratePopupDue();

}  // namespace hm::verse::progress
