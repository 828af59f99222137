// With any one stored key damaged, every scene and every game still opens and can be left.
#include <climits>

#include "platform/core/log.h"
#include "platform/services/settings.h"
#include "tests/journeys/proof/players.h"
#include "tests/journeys/proof/way_out.h"

namespace hm::test {
namespace {

// One way to spoil a stored value. `of` is given the good value, so that the result can follow its
// type or shape, and returns no value when the key is to be erased.
struct Damage {
    const char* name;
    std::optional<SettingValue> (*of)(const SettingValue& good);
};

// GoogleTest finds this by its name and prints the damage as a word instead of raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// A number is replaced by the extreme itself. Text becomes six copies of it, joined by "|" if the
// good text has one and by "_" otherwise, so that a list still splits into entries. With INT_MAX,
// "1|0" turns into six times 2147483647 with "|" between them, while "Done" gets "_".
template <int kNumber>
std::optional<SettingValue> extreme(const SettingValue& good) {
    if (!std::holds_alternative<std::string>(good)) return kNumber;
    const char separator = std::get<std::string>(good).find('|') == std::string::npos ? '_' : '|';
    return fmt::format("{0}{1}{0}{1}{0}{1}{0}{1}{0}{1}{0}", kNumber, separator);
}

using Damaged = std::optional<SettingValue>;
constexpr Damage kDamages[] = {
    {"missing", [](const SettingValue&) -> Damaged { return std::nullopt; }},
    {"empty", [](const SettingValue&) -> Damaged { return ""; }},
    {"wrongType",
     [](const SettingValue& good) { return std::holds_alternative<int>(good) ? Damaged("7") : Damaged(7); }},
    {"negative", extreme<INT_MIN>},
    {"huge", extreme<INT_MAX>},
    {"rubbish", [](const SettingValue&) -> Damaged { return "\xff<u>_|,{-9e99__99999999999|\xc3"; }},
};

// Keys that are stored only by choices which the short play below does not make.
const SettingValues kRareKeys{{"MoreLevelFeedback", "Done"},
                              {"GetUserName", "Ruth"},
                              {"FreeTileRevealHints", 1},
                              {"Unique_Levels", 1},
                              {"Sounds", 1},
                              {"rate_game", 1},
                              {"ba", "unit"},
                              {"ConsentAnswer", "yes"},
                              {"coins", "10"},
                              {"Totalhints", 2},
                              {"TotalTapToReveal", 1},
                              {"extra_progress", 1},
                              {"total_extra_added", 1},
                              {"extra_words_1", "ONE|TWO"},
                              {"numhint_used_1", 1},
                              {"level_progress", "1|0"},
                              {"sound_enabled", 1},
                              {"music_enabled", 1},
                              {"PrivacyPolicy", "Done"},
                              {"GFD_HintCount", 3},
                              {"BgMusic", 1},
                              {"SFX_Sound", 1},
                              {"Personalised_Ads", 1},
                              {"TNC_PopUp", 1},
                              {"version", "1"}};

// The profile of someone who has solved a level of each game and seen every screen.
SettingValues playALittle(Journey& game) {
    for (const char* launcher : kLaunchers) {
        game.reachGameSelection();
        enterGame(game, launcher);
        solveLevel(game);
        nextLevel(game);
        // The next round begins with reachGameSelection(), which starts from the home screen, so
        // the game has to be brought back there.
        game.restart();
    }
    for (const SceneEntry& scene : scenes().list()) {
        game.open(scene.name);
        game.wait(1);
    }
    return settings().all();
}

void restore(const SettingValues& profile) {
    // The loop runs over a copy, since erasing from the values it walks could break it. Everything
    // goes first, so that a key added since the profile was taken does not linger.
    for (const auto& [key, value] : SettingValues(settings().all())) settings().erase(key);
    for (const auto& [key, value] : profile) settings().set(key, value);
}

struct DamagedSettings : testing::TestWithParam<Damage> {};

TEST_P(DamagedSettings, EverySceneOpensAndCanBeLeft) {
    Journey game;
    log::setThreshold(log::Level::Error);
    game.frameLength = 0.1;
    const SettingValues profile = playALittle(game);
    SettingValues keys = profile;
    // insert() keeps an entry that is already there, so a value stored by the play wins over the
    // rare list. The rare values are not put in the settings themselves: restore() brings back the
    // profile alone, and they serve to tell the damage what type and shape to start from.
    keys.insert(kRareKeys.begin(), kRareKeys.end());

    for (const auto& [key, good] : keys) {
        const auto damage = [&, value = GetParam().of(good)] {
            value ? settings().set(key, *value) : settings().erase(key);
        };
        // The damage comes before the restart, so the game also has to start up with it.
        restore(profile);
        damage();
        game.restart();

        // A scene may mend the key, so it is damaged afresh for each.
        for (const SceneEntry& scene : scenes().list()) {
            damage();
            game.open(scene.name);
            game.wait(0.5);
            ASSERT_NO_THROW(leaveScene(game)) << key << " in " << scene.name;
        }
        for (const char* launcher : kLaunchers) {
            game.open("GameSelection");
            game.wait(0.5);
            game.closeInterruptions();
            // Damaged only after game selection has opened and settled, so that the game behind
            // the launcher is the one to meet it.
            damage();
            game.tap(launcher);
            ASSERT_TRUE(game.waitUntil([] { return sceneName() != "GameSelection"; }))
                << key << " and " << launcher;
        }
        game.events().take();
    }
}

// Six tests, one for each damage, so one that fails does not stop the rest.
INSTANTIATE_TEST_SUITE_P(Each, DamagedSettings, testing::ValuesIn(kDamages));

}  // namespace
}  // namespace hm::test
