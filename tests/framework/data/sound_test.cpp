/*
 * Checks effects and music played through the sound manager: the limit per clip, mute, volume, a
 * scene change, and damaged templates or clips. The manager makes voices from a template and hands
 * them out again once silent. Tests that damage the template do so before the manager is first
 * asked for.
 */
#include <gmock/gmock.h>

#include "foundation/define/resources.h"
#include "framework/data/snd_manager.h"
#include "platform/base/error.h"
#include "support/app/scene_test.h"

namespace {

using SoundTest = test::SceneTest;

constexpr const char* CLIP = KCDefine::U_SND_P_G_POPUP_SHOW;

TEST_F(SoundTest, AnEffectOverItsLimitIsDroppedUntilAVoiceFallsSilent) {
    CSndManager& oManager = CSndManager::Inst();
    oManager.SetFXSndsVolume(0.5f);
    oManager.SetMaxNumDuplicateFXSnds(CLIP, 1);
    const CSnd* oVoice = oManager.PlayFXSnd(CLIP);
    ASSERT_TRUE(oVoice);
    EXPECT_EQ(oVoice->Volume(), 0.5f);
    // One voice of this clip is still sounding and the limit is 1, so the second play gives none.
    EXPECT_FALSE(oManager.PlayFXSnd(CLIP));

    oManager.SetIsMuteFXSnds(true);
    EXPECT_TRUE(oVoice->IsMute());
    RunFor(2);
    // After two seconds the clip has ended, so its place is free again and the same voice is
    // reused.
    EXPECT_EQ(oManager.PlayFXSnd(CLIP), oVoice);
}

TEST_F(SoundTest, TheMusicThatPlaysIsLeftAloneAndOutlivesTheScene) {
    CSndManager& oManager = CSndManager::Inst();
    oManager.PlayBGSnd(CLIP, 0.25f);
    engine::scenes::Load(kSceneName);
    RunFor(2);
    // Asking again for the clip that plays must not apply the new volume, so 0.25 remaining shows
    // that the call left the music alone.
    oManager.PlayBGSnd(CLIP, 1);
    EXPECT_EQ(oManager.BGSndVolume(), 0.25f);
}

// The template's file is read when the manager is made, at boot; a voice is made at the first play.
TEST_F(SoundTest, AnEffectsTemplateThatCannotBeReadStopsTheManagerBeingMade) {
    AddAsset("Prefabs/Global/Sound/G_FXSnd.json", "{ broken");
    EXPECT_THAT([] { CSndManager::Inst(); }, testing::ThrowsMessage<engine::Error>(
                                                 testing::HasSubstr("Prefabs/Global/Sound/G_FXSnd.json")));
}

TEST_F(SoundTest, AVoiceThatCannotBeMadeDropsEveryEffectAndIsReportedOnce) {
    // This template can be read, so the manager is made and the failure waits until a voice is
    // needed. Two different clips then share one report, and music still plays.
    AddAsset("Prefabs/Global/Sound/G_FXSnd.json", R"({"name": "G_FXSnd", "components": {"CSnd": {}}})");
    CSndManager& oManager = CSndManager::Inst();
    EXPECT_FALSE(oManager.PlayFXSnd(CLIP));
    EXPECT_FALSE(oManager.PlayFXSnd(KCDefine::U_SND_P_G_TOUCH_BEGIN));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Prefabs/Global/Sound/G_FXSnd.json")));
    EXPECT_TRUE(oManager.PlayBGSnd(CLIP)->IsPlaying());
}

TEST_F(SoundTest, AClipThatCannotBeReadIsNamedOnceAndIsSilence) {
    // Too short to be a wave file. The play still returns a voice, so callers get an object that
    // is merely silent.
    AddAsset(std::string(CLIP) + ".wav", "RIFF");
    CSndManager& oManager = CSndManager::Inst();
    for (int i = 0; i < 2; ++i) {
        const CSnd* oVoice = oManager.PlayFXSnd(CLIP);
        ASSERT_TRUE(oVoice);
        EXPECT_FALSE(oVoice->IsPlaying());
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith(std::string(CLIP) + ".wav: ")));
}

}  // namespace
