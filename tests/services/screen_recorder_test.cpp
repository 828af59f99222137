/*
 * Drives the Android screen recorder on a test stage, where calls to the phone are logged as
 * events. One test follows a permission request through three answers to the flag and toasts it
 * leaves; the other takes the component through a scene change and its own destruction, then
 * checks the order of its calls.
 */
#include "services/recorder/screen_recorder.h"

#include "tests/stage/test_stage.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ScreenRecorder, StoragePermissionFollowsThePlayersAnswer) {
    for (const auto answer :
         {PermissionAnswer::Allow, PermissionAnswer::Deny, PermissionAnswer::DenyForGood}) {
        TestStage stage({.config = {.device = {.permissionAnswer = answer}}});
        auto& recorder = world().create("Recorder").add<ScreenRecorder>();
        recorder.PrepareRecorder();
        // Index 1, since another activity call is logged before the permission request.
        EXPECT_EQ(stage.events().ofKind("activity").at(1).details.at("arguments"),
                  "android.permission.WRITE_EXTERNAL_STORAGE");
        stage.frame();
        recorder.OnDeny();  // a second answer finds no callback
        recorder.SaveVideoToGallery();
        stage.frame();

        EXPECT_EQ(AndroidPermissionBool, answer == PermissionAnswer::Allow);
        // Either kind of refusal ends in two toasts, one of them about saving. The extra OnDeny
        // above must not add a third.
        if (answer == PermissionAnswer::Allow)
            EXPECT_THAT(stage.events().names("toast"), testing::IsEmpty());
        else
            EXPECT_THAT(
                stage.events().names("toast"),
                ElementsAre(HasSubstr("external storage"), "Need WRITE_EXTERNAL_STORAGE to save video"));
    }
}

TEST(ScreenRecorder, OutlivesItsSceneAndMakesItsCalls) {
    TestStage stage;
    world().create("Recorder").add<ScreenRecorder>();
    stage.frame();
    stage.open("Empty");
    ASSERT_TRUE(ScreenRecorder::Instance);

    ScreenRecorder::Instance->StartRecording();
    ScreenRecorder::RefreshGallery("/videos/a.mp4");
    ScreenRecorder::OpenGallery();
    ScreenRecorder::ShareAndroid("body", "subject", "", "/videos/a.mp4", "video/mp4", false, "Share with");
    ScreenRecorder::Instance->node().destroy();
    stage.frame();
    stage.recording.activityCallback("OnAllow", {});  // the phone may answer after it has gone

    EXPECT_THAT(
        stage.events().names("activity"),
        ElementsAre("startRecording", "stopRecording", "refreshGallery", "openGallery", "cleanUpRecorder"));
    const auto intent = stage.events().ofKind("intent").at(0).details;
    EXPECT_EQ(intent.at("android.intent.extra.STREAM"), "file:///videos/a.mp4");
    EXPECT_EQ(intent.at("android.intent.extra.TEXT"), "body");
    EXPECT_EQ(intent.at("chooser"), "");
}

}  // namespace
}  // namespace hm::test
