/*
 * Checks that coins, flags, achievements, the shared game master and singletons keep their state
 * across scenes, restarts and damaged values. Tests that touch state build a TestStage first,
 * change things through the controllers, then read the result from signals, settings keys or a
 * second object. Coins, flags and achievements live in the settings, whereas the game master and
 * the singletons are objects followed from one scene to the next. The utility tests at the end
 * call plain functions and need no stage.
 */
#include <climits>

#include "platform/services/secure_settings.h"
#include "tests/stage/test_stage.h"
#include "toolkit/control/base_controller.h"
#include "toolkit/control/game_master.h"
#include "toolkit/control/job_worker.h"
#include "toolkit/extensions/plugin_extension.h"
#include "toolkit/extensions/singletons.h"
#include "toolkit/state/achievements.h"
#include "toolkit/state/currency_controller.h"
#include "toolkit/state/level_controller.h"
#include "toolkit/utils/cutils.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using Ints = std::vector<int>;

TEST(Coins, StartAtTenAndAreStoredEnciphered) {
    TestStage stage;
    Ints heard;
    CurrencyController::onBalanceChanged.connect([&] { heard.push_back(CurrencyController::GetBalance()); });
    Ints credited;
    CurrencyController::onBallanceIncreased.connect([&](int amount) { credited.push_back(amount); });
    // The balance starts at 10, so 11 is refused before anything is stored or announced: the first
    // value heard is the 0 left by the next debit.
    EXPECT_FALSE(CurrencyController::DebitBalance(11));
    EXPECT_FALSE(settings().has("coins"));
    EXPECT_TRUE(CurrencyController::DebitBalance(10));
    CurrencyController::CreditBalance(7);
    // 7 + INT_MAX would overflow, so the balance stops at INT_MAX. The increase signal still
    // reports the amount asked for, not the smaller amount that fitted.
    CurrencyController::CreditBalance(INT_MAX);
    EXPECT_THAT(heard, ElementsAre(0, 7, INT_MAX));
    EXPECT_THAT(credited, ElementsAre(7, INT_MAX));

    stage.restart();
    EXPECT_EQ(CurrencyController::GetBalance(), INT_MAX);
    // A plain integer is not the form in which the balance is stored, so it is not accepted and
    // the balance falls back to the starting 10.
    settings().setInt("coins", 5000);
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
}

TEST(Controllers, ShareOneGameMasterUntilItIsRemovedAndCountEveryVisit) {
    TestStage stage;
    scenes().add({"Board", [](Scene& scene) {
                      auto& controller = scene.add("Controller").add<BaseController>();
                      controller.gameMaster = gameMasterTemplate({.hintCost = 25});
                      controller.sceneName = "Board";
                  }});
    stage.open("Board");
    const Ref<GameMaster> first = GameMaster::instance;
    std::string entered;
    // Connected after the first opening, so this listener hears only the second one.
    JobWorker::instance->onEnterScene.connect([&](std::string name) { entered += name; });

    stage.open("Board");
    // A second game master arrives with another cost; after a frame the first still holds the
    // instance and its cost of 25.
    instantiate(gameMasterTemplate({.hintCost = 99}), object("Controller"));
    stage.frame();
    EXPECT_EQ(GameMaster::instance.get(), first.get());
    EXPECT_EQ(ConfigController::Config().hintCost, 25);
    EXPECT_EQ(entered, "Board");

    // With the shared object destroyed, the next opening makes a new one from the scene's
    // template, so the cost is 25 again while the old reference tests false. The visit count lives
    // in the settings and reaches 3 regardless.
    object("GameMaster(Clone)").destroy();
    stage.open("Board");
    EXPECT_FALSE(first);
    EXPECT_EQ(ConfigController::Config().hintCost, 25);
    EXPECT_EQ(settings().getInt("numof_enter_scene_Board", 0), 3);
}

struct Radio : TLV::GameUtils::PersistentSingletonBehaviour<Radio> {};

TEST(Singletons, APersistentOneIsMadeOnFirstUseAndOutlivesLaterCopies) {
    TestStage stage;
    Ref<Radio> first;
    scenes().add({"Asks", [&](Scene&) { first = Radio::Instance(); }});
    scenes().add({"Brings", [](Scene& scene) { scene.add("Copy").add<Radio>(); }});
    stage.open("Asks");
    stage.open("Brings");
    EXPECT_EQ(&Radio::Instance(), first.get());
    EXPECT_TRUE(isShown("Radio"));
    EXPECT_FALSE(isShown("Copy"));
}

struct Lamp : TLV::GameUtils::SingletonBehaviour<Lamp> {};

TEST(Singletons, APlainOneIsTheNewestAndEndsWithItsScene) {
    TestStage stage;
    auto& older = stage.canvas().add<Lamp>();
    auto& newer = stage.canvas().add<Lamp>();
    // The older one goes after the newer one has taken over, so its removal must not clear the
    // instance.
    older.destroy();
    stage.frame();
    EXPECT_EQ(Lamp::Instance(), &newer);
    stage.open("Empty");
    EXPECT_EQ(Lamp::Instance(), nullptr);
}

TEST(StoredFlags, RatingLikingAndStarsAreRemembered) {
    TestStage stage(
        {.config = {.hosts = {.store = "https://store.test"}, .social = {"https://social.test/"}}});
    stage.canvas().add<ConfigController>(GameConfig{.androidPackageID = "org.words"});
    // Only a stored 1 counts as rated, so 2 reads as false.
    settings().setInt("rate_game", 2);
    EXPECT_FALSE(CUtils::IsGameRated());
    CUtils::RateGame();
    CUtils::LikeFacebookPage("42");
    EXPECT_THAT(stage.events().names("link"),
                ElementsAre("https://store.test/store/apps/details?id=org.words", "https://social.test/42"));
    EXPECT_TRUE(CUtils::IsGameRated());
    EXPECT_EQ(settings().getInt("like_page_42", 0), 1);
    EXPECT_EQ(CUtils::GetFacePictureURL("42", 100), "/42/picture?g&width=100&redirect=false");

    // The best result is kept: 2 rises to 3, and the later 1 leaves it there.
    for (int stars : {2, 3, 1}) LevelController::SetNumStar(4, stars);
    EXPECT_EQ(settings().getInt("num_star_level_4", 0), 3);
}

TEST(StoredFlags, EachIsAPlainIntegerUnderItsOwnNameAndAFlagIsSetOnlyByOne) {
    TestStage stage;
    const struct {
        const char* key;
        std::function<void()> set;
        std::function<int()> read;
        // The value in the settings after set, and what read returns while they hold 2. The first
        // two entries turn 2 into 0; the last is a number and comes back unchanged.
        int stored, readOfTwo;
    } flags[] = {
        {"logged_in_fb", CUtils::SetLoggedInFb, [] { return int{CUtils::IsLoggedInFb()}; }, 1, 0},
        {"init_game", CUtils::SetInitGame, [] { return int{CUtils::IsGameInitialzied()}; }, 1, 0},
        {"auto_sign_in_gps", [] { CUtils::SetAutoSigninGPS(-3); }, CUtils::GetAutoSigninGPS, -3, 2},
    };
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.key);
        EXPECT_EQ(flag.read(), 0);
        settings().setInt(flag.key, 2);
        EXPECT_EQ(flag.read(), flag.readOfTwo);
        flag.set();
        EXPECT_EQ(settings().getInt(flag.key, 0), flag.stored);
        EXPECT_EQ(flag.read(), flag.stored);
    }
}

// The bare 7 is not a record and must not keep the one after it from loading.
constexpr char kAchievements[] =
    R"([{"id": "words", "totalStep": 3, "reward_type": "coins", "reward_number": 5}, 7, {"id": "first"}])";

TEST(AchievementList, StepsAreClampedStoredAndReadBack) {
    TestStage stage;
    Achievements list;
    int completed = 0;
    list.onAchievementComplete = [&] { ++completed; };
    list.Load(kAchievements);
    list.Increasement("words", -5);
    EXPECT_EQ(Achievements::GetAchievementFromPref("words")->currentStep, 0);
    // Marks the reward as received while the steps are still at 0; the mark outlasts the next step
    // and appears in the stored record.
    list.ReceiveReward("words");
    // 10 steps against a total of 3 stop at 3, which unlocks the achievement and calls the handler
    // once.
    list.Increasement("words", 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(settings().getString("achievement_words", ""),
              R"({"id":"words","description":"","icon":"","isUnlocked":true,"type":"","currentStep":3,)"
              R"("totalStep":3,"reward_type":"coins","reward_number":5,"isRewardReceived":true})");

    Achievements nextRun;
    nextRun.Load(kAchievements);
    nextRun.UpdateData();
    EXPECT_EQ(nextRun.achievements, list.achievements);
    EXPECT_THAT(nextRun.GetAchievementsToShow(), ElementsAre(nextRun.GetAchievement("first")));
}

TEST(AchievementList, UnknownIdsAndDamagedRecordsChangeNothing) {
    TestStage stage;
    Achievements list;
    list.Load(kAchievements);
    // Differs from the default 0, so a reset to defaults would show in the comparisons below.
    list.achievements[0].currentStep = 2;
    const auto loaded = list.achievements;
    list.Increasement("nothing");
    list.ReceiveReward("nothing");
    list.Check(1);
    for (const char* damaged : {"{\"currentStep\":", "[1]", "", R"({"currentStep": "x", "isUnlocked": 3})"}) {
        settings().setString("achievement_words", damaged);
        list.UpdateData();
        EXPECT_EQ(list.achievements, loaded) << damaged;
    }
}

TEST(Utilities, JoinedListsSkipEmptyPiecesAndRefuseBadNumbers) {
    EXPECT_EQ(CUtils::BuildStringFromCollection(Ints{3, 0, 2}), "3|0|2");
    // Empty pieces are dropped and empty text gives an empty list, but one bad or too large number
    // refuses the whole list: "3|x" gives no value rather than 3.
    EXPECT_EQ(CUtils::BuildListFromString<int>("3||2|"), (Ints{3, 2}));
    EXPECT_EQ(CUtils::BuildListFromString<int>(""), Ints{});
    EXPECT_EQ(CUtils::BuildListFromString<int>("3|x"), std::nullopt);
    EXPECT_EQ(CUtils::BuildListFromString<int>("99999999999"), std::nullopt);
    EXPECT_THAT(CUtils::SeparateLines("a\rb\r\n\nc"), ElementsAre("a", "b", "", "c"));
}

TEST(Utilities, RunsShufflesAndWeightedChoices) {
    const Ints list{1, 0, 0, 2, 3, 0};
    const auto isZero = [](int n) { return n == 0; };
    // Split treats matching items as separators and leaves out empty runs; GetArrList returns the
    // runs of matching items instead.
    EXPECT_THAT(CUtils::Split(list, isZero), ElementsAre(Ints{1}, Ints{2, 3}));
    EXPECT_THAT(CUtils::GetArrList(list, isZero), ElementsAre(Ints{0, 0}, Ints{0}));

    const auto shuffled = [](int seed) {
        Ints order{0, 1, 2, 3, 4, 5, 6};
        PluginExtension::Shuffle(order, seed);
        return order;
    };
    EXPECT_EQ(shuffled(8), shuffled(8));
    EXPECT_NE(shuffled(8), shuffled(9));
    EXPECT_THAT(shuffled(8), testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6));

    rng() = Random(1);
    std::array<int, 3> drawn{};
    // The weights add up to 4, so index 2 should take 3/4 of 1000 draws, or 750. at() throws on an
    // index outside the array, so a stray -1 would fail the test.
    for (int i = 0; i < 1000; ++i) ++drawn.at(CUtils::ChooseRandomWithProbs(std::array{1.f, 0.f, 3.f}));
    EXPECT_EQ(drawn[1], 0);
    EXPECT_NEAR(drawn[2], 750, 50);
    EXPECT_EQ(CUtils::ChooseRandomWithProbs({}), -1);
}

TEST(Utilities, GeometryTurnsToTheLeft) {
    // The midpoint (1, 0, 0) moves 1 to the left of the direction of travel, giving (1, 1, 0).
    // Equal points have no direction, so the next case returns the point itself.
    EXPECT_EQ(CUtils::GetMiddlePoint({0, 0, 0}, {2, 0, 0}, 1), Vec3(1, 1, 0));
    EXPECT_EQ(CUtils::GetMiddlePoint({2, 3, 4}, {2, 3, 4}, 1), Vec3(2, 3, 4));
    EXPECT_EQ(CUtils::GetSign({0, 0, 0}, {1, 0, 0}, {5, -1, 0}), -1);
    // The offset (1, 0) from the pivot makes a quarter turn to (0, 1), which lands on (1, 2). The
    // comparison is approximate, yet 0.0004 already counts as a difference.
    EXPECT_TRUE(
        CUtils::EqualVector3(CUtils::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, {0, 0, 90}), {1, 2, 0}));
    EXPECT_FALSE(CUtils::EqualVector3({0, 0, 0}, {0.0004f, 0, 0}));
}

}  // namespace

}  // namespace hm::test
