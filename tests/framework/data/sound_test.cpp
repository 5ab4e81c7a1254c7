#include "foundation/define/resources.h"
#include "framework/data/snd_manager.h"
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
    EXPECT_FALSE(oManager.PlayFXSnd(CLIP));

    oManager.SetIsMuteFXSnds(true);
    EXPECT_TRUE(oVoice->IsMute());
    RunFor(2);
    EXPECT_EQ(oManager.PlayFXSnd(CLIP), oVoice);
}

TEST_F(SoundTest, TheMusicThatPlaysIsLeftAloneAndOutlivesTheScene) {
    CSndManager& oManager = CSndManager::Inst();
    oManager.PlayBGSnd(CLIP, 0.25f);
    engine::scenes::Load(kSceneName);
    RunFor(2);
    oManager.PlayBGSnd(CLIP, 1);
    EXPECT_EQ(oManager.BGSndVolume(), 0.25f);
}

}  // namespace
