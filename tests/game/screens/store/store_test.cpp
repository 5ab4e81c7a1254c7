// The store's answers to its owner.
#include "framework/core/scene_manager.h"
#include "game/screens/store/store_popup.h"
#include "support/app/game_test.h"

namespace {

class StoreTest : public test::GameTest {
protected:
    StoreTest() { RunFor(1); }

    // Each of the owner's callbacks counts the answers.
    STStoreCallbackParams Counting() {
        return Factory::MakeStoreCallbacks([this] { ++answers_; });
    }

    int answers_ = 0;
};

// Signed out, no posted items come with a restore, so the owner is told once, popup and page alike.
TEST_F(StoreTest, TheOwnerHearsOfARestoreOnce) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"StorePopup/RestoreBtn",
         [this] {
             Func::ShowStorePopup(CSceneManager::PopupUIs(), [this](CStorePopup* a_oPopup) {
                 a_oPopup->Init({Access::GetStoreProductInfos()}, Counting());
             });
         }},
        {"StoreContents/RestoreBtn",
         [this] {
             Find("StoreContents")->Get<CStoreContents>()->Init({Access::GetStoreProductInfos()}, Counting());
             Press("ContentsBottomMenuUIs/StoreBtn");
         }},
    };
    for (const auto& [button, open] : cases) {
        answers_ = 0;
        open();
        RunFor(1);
        Press(button);
        RunFor(1);
        Press("AlertPopup/OKBtn");
        EXPECT_EQ(answers_, 1) << button;
        if (Find("StorePopup/CloseBtn")) {
            Press("StorePopup/CloseBtn");
        }
    }
}

}  // namespace
