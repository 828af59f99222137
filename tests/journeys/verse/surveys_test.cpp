/*
 * Answers the three forms that talk to a survey host: the difficulty question between levels, the
 * question about more levels and the newsletter sign-up. Tests in the fixture point the game at a
 * loopback server and check the fields it received; those outside it have no host and check that
 * the forms stay away. Replies are set on the server before the tap that sends the request.
 */
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "services/surveys/newsletter.h"
#include "tests/journeys/verse/player.h"
#include "tests/support/loopback_server.h"

namespace hm::test {
namespace {

using namespace testing;

struct Surveys : Test {
    // The address comes from the member server, so a journey given this config must not outlive
    // the fixture.
    Config config() const {
        Config config;
        config.hosts.survey = server.address();
        return config;
    }

    LoopbackServer server;
};

TEST_F(Surveys, TheDifficultyQuestionHoldsTheNextLevelUntilItIsAnswered) {
    // At 14, one more solved level brings the question up.
    VerseJourney game({{"FeedbackCounter", 14}}, "Play_Path", config());
    game.player.solve();
    game.tap("NextBtn");
    game.wait(1);
    game.closeInterruptions();
    // The next level waits behind the question, so the label still shows the solved one.
    EXPECT_EQ(textOf("LevelNumber"), "Level 1");
    game.tap("Perfect");
    game.player.waitForBoard();
    EXPECT_EQ(textOf("LevelNumber"), "Level 2");
    EXPECT_EQ(settings().getString("FeedbackPlayerPref", ""), "done");

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path, "/moreapps-survey/pellmarchssurvey.php");
    EXPECT_THAT(server.requests()[0].fields,
                ElementsAre(Pair("app_name", "Wendlestave"), Pair("perfect", "1")));
}

TEST(DifficultySurvey, WithoutAHostTheNextLevelFollowsAndTheCountWaitsForOne) {
    VerseJourney game({{"FeedbackCounter", 14}}, "Play_Path");
    game.player.solve();
    game.tap("NextBtn");
    game.wait(1);
    game.player.waitForBoard();
    EXPECT_EQ(textOf("LevelNumber"), "Level 2");
    EXPECT_FALSE(isShown("FeedBack_PopUp"));
    EXPECT_EQ(settings().getString("FeedbackPlayerPref", ""), "no");
    // Left at 14 and not raised, so the question is still due once there is a host.
    EXPECT_EQ(settings().getInt("FeedbackCounter", 0), 14);
}

TEST_F(Surveys, TheMoreLevelsQuestionIsAskedOnceAndThenOnlyThanks) {
    VerseJourney game({}, "Play_Categories", config());
    game.tap("MoreLevelBtn");
    game.tap("YesBtn");
    game.tap("CloseBtn");
    game.tap("MoreLevelBtn");
    EXPECT_TRUE(isShown("FeedBackThankYou_PopUp"));
    game.tap("OKButton");
    // Two taps on the button but a single request: the second tap led to the thanks alone.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_THAT(server.requests()[0].fields, ElementsAre(Pair("app_name", "Cobrenna"), Pair("yes", "1")));
    game.tap("Cat_1");
    game.player.waitForBoard();
}

TEST_F(Surveys, TheSignUpChecksItsFormSurvivesBadRepliesAndKeepsTheAddressOutOfTheLog) {
    const std::string path = "/moreapps-survey/wordapps_nl_subs.php", address = "ruth.m@example.org";
    VerseJourney game({}, "Play_Categories", config());
    std::string logged;
    // The listener holds a reference to a local string, so it has to be taken off again before the
    // test ends.
    log::listen([&](log::Level, std::string_view line) { logged += line; });
    const auto submit = [&] {
        game.tap("SubmitBtn");
        game.frame();
        return textOf("Message");
    };
    const auto type = [&](const std::string& text) {
        game.tap("EmailField");
        game.type(text);
    };

    game.tap("EmailRegistration");
    EXPECT_EQ(submit(), "The email field cannot be blank");
    // The first eight characters stop one letter after the @, so the address is not valid yet.
    type(address.substr(0, 8));
    // Consent is checked before the form of the address, or the incomplete address would be named
    // here.
    EXPECT_EQ(submit(), "Please agree before you proceed");
    game.tap("ConsentToggle");
    EXPECT_EQ(submit(), "Enter a valid email id");
    EXPECT_THAT(server.requests(), IsEmpty());

    // Typing adds to what the field already holds, which completes the address.
    type(address.substr(8));
    // Status 200 alone is no success; the body has to say so as well. Both replies repeat the
    // address, so writing a reply to the log would be caught at the end.
    for (int status : {500, 200}) {
        server.serve(path, {.status = status, .body = "What is " + address + "?"});
        EXPECT_EQ(submit(), "Could not connect to server. Try again later");
        EXPECT_TRUE(object("CloseBtn").get<Button>()->accepts());
    }
    server.serve(path, {.body = "Success"});
    EXPECT_EQ(submit(), "Welcome on board!");
    // The two failed tries were requests too, so the accepted one is the last.
    EXPECT_THAT(server.requests().back().fields,
                ElementsAre(Pair("app_name", "Tavenor Games"), Pair("email", address),
                            Pair("platform", "GooglePlay")));
    game.tap("OKButton");
    EXPECT_FALSE(object("EmailRegistration").get<Button>()->accepts());
    log::listen(nullptr);
    EXPECT_THAT(logged, Not(HasSubstr("ruth")));
}

TEST_F(Surveys, TheBackKeyClosesAFormRatherThanTheScreenUnderIt) {
    VerseJourney game({{"FeedbackCounter", 14}}, "Play_Categories", config());
    // The second button can be tapped only if the back key left the category screen open after the
    // first form.
    for (const char* button : {"EmailRegistration", "MoreLevelBtn"}) {
        game.tap(button);
        game.back();
        EXPECT_FALSE(isShown("CloseBtn")) << button;
    }
    game.tap("Cat_1");
    game.player.waitForBoard();
    game.player.solve();
    game.tap("NextBtn");
    game.wait(1);
    game.closeInterruptions();
    // Closing the question counts as going on: level 2 opens and nothing is sent.
    game.back();
    game.player.waitForBoard();
    EXPECT_EQ(textOf("LevelNumber"), "Level 2");
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST(SignUp, KnowsAnAddressAndIsLeftOffWithoutAHost) {
    for (const char* good : {"a@bc.de", "first.last-x@mail.example.org"})
        EXPECT_TRUE(isValidEmail(good)) << good;
    // In turn: a digit in front, a one-letter domain, a numeric ending, no ending, a space, a dot
    // right before the @, and a line break after an otherwise good address.
    for (const char* bad :
         {"7@bc.de", "ab@c.de", "ab@10.10.10.10", "ab@cd", "a b@cd.ef", "ab.@cd.ef", "ab@cd.ef\n"})
        EXPECT_FALSE(isValidEmail(bad)) << bad;

    const VerseJourney game({}, "Play_Categories");
    EXPECT_FALSE(isShown("EmailRegistration") || isShown("MoreLevelBtn"));
}

}  // namespace
}  // namespace hm::test
