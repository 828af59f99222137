/*
 * Turns lines such as "Psalm 23:1 | LACK" into levels and checks what comes out: the verse cut at
 * its hidden words, or a refusal that names the line and the reason. Rules about one level are met
 * in makeLevel, through list(). Rules about whole lists, such as repeats, copies, giveaways,
 * variety and rising difficulty, have check functions of their own that take finished lists. The
 * last test writes lists as XML and imports them into the files of the game.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <tuple>

#include "tools/content/verse/level_generator.h"
#include "tools/content/verse/level_source.h"
#include "verse/handoff.h"
#include "verse/rules/progress.h"

namespace hm::content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The line number must open the message, while the reason may stand anywhere after it, so the rest
// of the wording can change without breaking a test.
auto failsAt(int line, const std::string& reason) {
    return testing::ThrowsMessage<ContentError>(
        AllOf(testing::StartsWith(fmt::format("list.txt:{}: ", line)), HasSubstr(reason)));
}

class VerseLevelsTest : public testing::Test {
protected:
    ~VerseLevelsTest() override { fs::remove_all(folder); }

    // Runs while the fixture is still being built, as the initialiser of vocabulary, so it may use
    // no member declared after that one.
    Vocabulary readVocabulary() const {
        writeTextFile(folder / "filler.txt", "# never hidden\nthe shall\n");
        return Vocabulary::read(folder / "filler.txt");
    }

    LevelList list(const std::vector<std::string>& lines, const char* file = "list.txt") const {
        LevelList levels;
        for (const std::string& text : lines) {
            const int number = static_cast<int>(levels.size()) + 1;
            levels.push_back(makeLevel({file, number, text}, scripture, vocabulary));
        }
        return levels;
    }

    // The order of these members matters. They are initialised from top to bottom, and reading the
    // vocabulary first writes a file into the folder. The process id in the name keeps test
    // programs that run side by side apart.
    const fs::path folder = fs::path(testing::TempDir()) / fmt::format("verse_levels_{}", getpid());
    const Scripture scripture;
    const Vocabulary vocabulary = readVocabulary();
};

// Levels that hide these words, for the rules that look at nothing else.
LevelList hiding(const std::vector<std::string>& words) {
    // These levels have no verse and no pieces, so they suit checkWordVariety and
    // checkDifficultyRises but not the checks that compare verses.
    LevelList levels;
    for (const std::string& word : words) {
        levels.push_back({.line = {"list.txt", static_cast<int>(levels.size()) + 1}, .words = {word}});
    }
    return levels;
}

TEST_F(VerseLevelsTest, CutsTheVerseAtItsWords) {
    const auto levels = list({"Psalm 23:1 | YAHWEH SHEPHERD", "Matthew 5:4 | BLESSED"});
    // There is one piece more than there are hidden words, so two words give three. A verse that
    // begins with a hidden word has an empty first piece, which keeps pieces and words in step.
    EXPECT_THAT(levels[0].pieces, ElementsAre("", " is my ", "; I shall lack nothing."));
    EXPECT_THAT(levels[1].pieces, ElementsAre("", " are those who mourn, for they shall be comforted."));

    // Speech framed by narration keeps its marks, closed where the verse ends.
    EXPECT_THAT(list({"John 14:6 | TRUTH"})[0].pieces,
                ElementsAre("Jesus said to him, “I am the way, the ",
                            ", and the life. No one comes to the Father, except through me.”"));
    // A verse that the source goes on from a semicolon with "for" reads whole.
    EXPECT_THAT(list({"2 Corinthians 5:7 | FAITH"})[0].pieces,
                ElementsAre("For we walk by ", ", not by sight."));
    // The board capitalises a first word after the marks that open a speech.
    EXPECT_THAT(list({"Exodus 20:12 | HONOR"})[0].pieces,
                ElementsAre("“",
                            " your father and your mother, that your days may be long in the land which "
                            "Yahweh your God gives you.”"));
    // A line has no paragraphs, so a speech that opens again in the source does not here.
    EXPECT_EQ(list({"Leviticus 19:11 | LIE DECEIVE"})[0].verse,
              "“‘You shall not steal. You shall not lie. You shall not deceive one another.’”");
}

TEST_F(VerseLevelsTest, RefusesALevelThatIsUnfairOrCannotBeShown) {
    // Each line is refused for the reason beside it. "Capitals" covers length too: MY has two
    // letters and COMFORTED nine, while SHEPHERD with eight is accepted elsewhere. A hidden word
    // must be a whole word of the verse, so HERD inside "shepherd" fails. Of two words, neither
    // may be spelled from the letters of the other: EARTH is HEART rearranged, and HERD can be
    // laid from SHEPHERD. They must also stand in the order of the verse.
    const std::pair<const char*, const char*> cases[] = {
        {"Psalm 23:1 SHEPHERD", "is written"},
        {"Psalm 23:9 | SHEPHERD", "there is no"},
        {"John 11:35 | WEPT", "11 characters"},
        {"Esther 8:9 | KING", "fit the board"},
        {"Galatians 5:23 | LAW", "hyphen"},
        {"Psalm 23:1 |", "one word or two"},
        {"Psalm 23:1 | YAHWEH SHEPHERD LACK", "one word or two"},
        {"Psalm 23:1 | shepherd", "capitals"},
        {"Psalm 23:1 | MY", "capitals"},
        {"Matthew 5:4 | COMFORTED", "capitals"},
        {"Psalm 23:1 | SHALL", "filler"},
        {"Psalm 51:7 | HYSSOP", "not familiar"},
        {"Psalm 23:1 | SHEEP", "is not in"},
        {"Psalm 23:1 | HERD", "part of a word"},
        {"Psalm 24:1 | YAHWEH", "part of a word"},
        {"1 John 4:19 | LOVE", "stays visible"},
        {"Matthew 5:3 | HEAVEN", "would write \"heaven\""},
        {"Luke 19:46 | PRAYER", "quotation marks do not pair"},
        {"Romans 12:12 | HOPE", "goes on with a sentence begun before it (\"rejoicing\")"},
        {"Ephesians 6:16 | SHIELD", "(\"taking\")"},
        {"Romans 10:9 | CONFESS", "(\"that\")"},
        {"Colossians 1:27 | RICHES", "(\"to whom\")"},
        {"Psalm 23:1 | LACK SHEPHERD", "order"},
        {"Psalm 119:11 | HEART EARTH", "spelled from"},
        {"Psalm 23:1 | SHEPHERD HERD", "spelled from"},
    };
    for (const auto& [line, reason] : cases) {
        const std::vector<std::string> lines = {line};
        EXPECT_THAT([&] { list(lines); }, failsAt(1, reason)) << line;
    }
}

TEST_F(VerseLevelsTest, RefusesAVerseMetTooOften) {
    // A reference is compared by the verses it covers, so 3:6 repeats part of 3:5-6 although the
    // two are written differently. The pair below has different references but the same text, and
    // that counts as a repeat as well.
    const auto overlapping = list({"Proverbs 3:5-6 | HEART", "Proverbs 3:6 | PATHS"});
    EXPECT_THAT([&] { checkNoRepeats(overlapping); }, failsAt(2, "Proverbs 3:6 is already on line 1"));
    const auto twins = list({"Psalm 46:7 | REFUGE", "Psalm 46:11 | GOD"});
    EXPECT_THAT([&] { checkNoRepeats(twins); }, failsAt(2, "already on line 1"));

    const auto category = list({"Psalm 23:1 | LACK"});
    // Two categories may share a verse and a third may not, unlike within one list, where a second
    // meeting is already refused.
    EXPECT_NO_THROW(checkSharedVerses({category, category}));
    EXPECT_THAT([&] { checkSharedVerses({category, category, category}); }, failsAt(1, "already at"));
}

TEST_F(VerseLevelsTest, RefusesACopyOfALevelInAnyList) {
    // The first levels share a verse but hide different words, so they are no copies. The second
    // ones agree in both, and the message names the file and line where the level was met first,
    // which is why this list has a file name of its own.
    const auto category = list({"Psalm 23:1 | LACK", "Matthew 5:4 | BLESSED"}, "category.txt");
    const auto path = list({"Psalm 23:1 | SHEPHERD", "Matthew 5:4 | BLESSED"});
    EXPECT_THAT(
        [&] {
            checkNoCopies({category, path});
        },
        failsAt(2, "Matthew 5:4 hides BLESSED as category.txt:2 does already"));
    EXPECT_NO_THROW(checkNoCopies({category, list({"Psalm 23:1 | SHEPHERD", "Matthew 5:4 | MOURN"})}));

    // The same words of the same text are a copy under any reference.
    const auto twins = list({"Psalm 46:7 | REFUGE", "Psalm 46:11 | REFUGE"});
    EXPECT_THAT([&] { checkNoCopies({twins}); }, failsAt(2, "as list.txt:1 does"));
}

TEST(VerseWordForms, TellAWordInAnotherForm) {
    // A shared beginning is not enough: EAR opens EARTH and HEAR opens HEART, yet they are
    // different words. Changed endings still match, as in MERCY and MERCIES or LOVING and LOVE.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"WAITS", "WAIT", true},    {"WATERED", "WATERS", true}, {"GREATLY", "GREATNESS", true},
        {"LOVING", "LOVE", true},   {"SITTING", "SIT", true},    {"HAPPILY", "HAPPINESS", true},
        {"MERCY", "MERCIES", true}, {"WISER", "WISE", true},     {"HEAR", "HEART", false},
        {"EARTH", "EAR", false},    {"LIGHT", "LIFE", false},    {"SHEPHERD", "SHEEP", false},
    };
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(formsOfOneWord(a, b), same) << a << " " << b;
        // The answer may not depend on which word comes first, so each pair is asked both ways
        // round.
        EXPECT_EQ(formsOfOneWord(b, a), same) << b << " " << a;
    }
}

TEST_F(VerseLevelsTest, RefusesAWordThatTheVerseGivesAwayButWhereItIsKnown) {
    // The verse of the first level also shows "wait", which gives WAITS away. The second level
    // gives nothing away and is there for the last check.
    const std::vector<LevelList> lists = {list({"Psalm 130:5 | WAITS", "Psalm 23:1 | SHEPHERD"})};
    // Writes the file of accepted giveaways anew on each call and returns its path, so no line
    // from an earlier check is left in it.
    const auto known = [&](const std::string& lines) {
        writeTextFile(folder / "known.txt", lines);
        return folder / "known.txt";
    };
    EXPECT_THAT([&] { checkNoGiveaways(lists, vocabulary, known("")); },
                failsAt(1, "WAITS gives itself away: the verse shows \"wait\""));
    EXPECT_NO_THROW(checkNoGiveaways(lists, vocabulary, known("list.txt | Psalm 130:5 | WAITS\n")));
    // An accepted giveaway holds for the list it names, so the same verse and word under another
    // file's name excuse nothing.
    EXPECT_THAT([&] { checkNoGiveaways(lists, vocabulary, known("other.txt | Psalm 130:5 | WAITS\n")); },
                failsAt(1, "gives itself away"));
    EXPECT_THAT(
        [&] {
            checkNoGiveaways(lists, vocabulary,
                             known("list.txt | Psalm 130:5 | WAITS\nlist.txt | Psalm 23:1 | SHEPHERD\n"));
        },
        testing::ThrowsMessage<ContentError>(
            AllOf(HasSubstr("known.txt:2: "), HasSubstr("remove the line"))));
}

TEST(VerseLevelList, NeedsVariedWordsAndARisingDifficulty) {
    // JOY stands twice among ten words, which is exactly a fifth and still allowed.
    std::vector<std::string> words = {"JOY",   "JOY",    "HOPE",   "LOVE",    "FAITH",
                                      "PEACE", "WISDOM", "PRAISE", "COMFORT", "SHEPHERD"};
    EXPECT_NO_THROW(checkWordVariety(hiding(words)));
    EXPECT_NO_THROW(checkDifficultyRises(hiding(words)));

    words.back() = "JOY";
    EXPECT_THAT([&] { checkWordVariety(hiding(words)); }, failsAt(10, "more than a fifth"));
    EXPECT_THAT([&] { checkDifficultyRises(hiding(words)); }, failsAt(9, "no harder"));
    // Eight letters are too many for a first level. The short word is still at the end, so this
    // also shows that the opening is reported before the ending.
    words.front() = "STRENGTH";
    EXPECT_THAT([&] { checkDifficultyRises(hiding(words)); }, failsAt(1, "opening level"));
}

TEST_F(VerseLevelsTest, ImportsEveryLevelOfASourceOrNone) {
    const auto levels = list({"Psalm 23:1 | LACK", "Genesis 1:3 | GOD"});
    // Fills each category with copies of one level. The import takes them, so it does not look for
    // repeats itself.
    std::vector<LevelList> categories(verse::kCategoryCount,
                                      LevelList(verse::progress::packagedLevels(1), levels[0]));
    // Indexes start at 0 and the names of files at 1, so this is level 12 of category 3, the
    // Level_3_12.json read below.
    categories[2][11] = list({"Psalm 23:1 | YAHWEH SHEPHERD"}).front();
    // One level short on purpose, so that the import of the path has to fail at its last level.
    const LevelList shortPath(verse::TotalPathLevels - 1, levels[1]);
    writeTextFile(folder / "categories.xml", levelSourceXml(categories));
    writeTextFile(folder / "path.xml", levelSourceXml({&shortPath, 1}));
    const levelGenerator importer(folder / "categories.xml", folder / "path.xml", folder);

    importer.FillGameLevelData();
    // Each hidden word becomes a hyphen in the quote, so a hyphen in the verse itself would look
    // like one more blank. That is why makeLevel refuses such a verse.
    EXPECT_EQ(
        readTextFile(folder / "LevelsData/Level_3_12.json"),
        R"({"Quote":"- is my -; I shall lack nothing.","Author":"Psalm 23:1","Words":"YAHWEH,SHEPHERD"})"
        "\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "LevelsData"), {}), 2300);
    EXPECT_EQ(std::ranges::count_if(createObject(folder), [](auto& file) { return fs::exists(file); }), 800);

    // The gap is at the very end of the path, yet not even the folder may exist afterwards. An
    // import that wrote each level as it read it would leave nearly all of them behind.
    EXPECT_THAT([&] { importer.DataFillGameLevelData(); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Level_1600")));
    EXPECT_FALSE(fs::exists(folder / "PathLevelsData"));
}

}  // namespace
}  // namespace hm::content
