// The main screen's faces as its template ships: the upper-right bar folds off the screen and
// back, the auto-play button sounds, the top group slides back from the head menu, the hide
// check waits like the empty-screen watchdog, and the teleport bar in shielded-loading mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MainGuiScreenFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "resources/update/UpdateManager.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "uikit/UICamera.h"
#include "world/ai/AImgr.h"
#include "world/effects/audio/AudioManager.h"
#include "world/objects/ObjectsLinks.h"

namespace {

using mainguitest::ScreenFixture;

class FoldAndFaces : public ScreenFixture {
protected:
    static void Tap(const engine::Ref<engine::GameObject>& go) { UICamera::Notify(go, UICamera::Event::Click); }
    float X(const char* path) const { return Node(path)->transform()->localPosition().x; }
};

// The fold button slides the whole bar off the right edge, so a finger there meets the world;
// the unfold button brings it back. Both through the template's own buttons.
TEST_F(FoldAndFaces, TheFoldButtonsSlideTheBarOffTheScreenAndBack) {
    ASSERT_TRUE(Node("Group3/UpAllApp/Grid"));
    const engine::Vector3 shown = Node("Group3/UpAllApp")->transform()->localPosition();
    EXPECT_TRUE(gui->isUpAppShow);
    Tap(Node("Group3/Folding/AppPackBtn"));
    rt.Frames(10, 0.05f);
    EXPECT_FALSE(gui->isUpAppShow);
    const engine::Vector3 folded = Node("Group3/UpAllApp")->transform()->localPosition();
    // Six cells of 72 and more to the right: the whole grid is past the screen's right edge.
    EXPECT_GE(folded.x - shown.x, 6 * 72.0f) << "the bar left the screen";
    EXPECT_EQ(folded.y, shown.y);
    Tap(Node("Group3/Folding/AppExpandBtn"));
    rt.Frames(10, 0.05f);
    EXPECT_TRUE(gui->isUpAppShow);
    EXPECT_EQ(X("Group3/UpAllApp"), shown.x) << "the bar is back in place";
}

// An item that lands in the bag bounces the bag entry once: it grows and settles back; other
// shakes leave it.
TEST_F(FoldAndFaces, ALandedItemBouncesTheBagEntryOnce) {
    const engine::Ref<engine::GameObject> bag = Node("Group3/UpAllApp/Grid/App25_Bag");
    ASSERT_TRUE(bag);
    bag->SetActive(true);  // the bag entry of a role that has it
    gui->IconShake(1);
    rt.Frames(3, 0.05f);
    EXPECT_EQ(bag->transform()->localScale().x, 1.0f) << "only the item shake bounces the bag";
    gui->IconShake(2);
    rt.Frames(3, 0.05f);
    EXPECT_GT(bag->transform()->localScale().x, 1.1f) << "the bag entry did not grow";
    rt.Frames(10, 0.05f);
    EXPECT_NEAR(bag->transform()->localScale().x, 1.0f, 0.01f) << "the bag entry did not settle back";
}

TEST_F(FoldAndFaces, TheAutoPlayButtonTogglesWithTheClickSound) {
    engine::Ref<engine::GameObject> audioGo = engine::GameObject::Create("GameManager");
    engine::Ref<Audio::AudioManager> audio = audioGo->AddComponent<Audio::AudioManager>();
    ASSERT_EQ(Audio::AudioManager::Instance(), audio.get());
    audio->aManager_Sound->_lastPlaySoundName.clear();
    Tap(Node("Group2/Right/AutoTogBtn"));
    EXPECT_EQ(audio->aManager_Sound->_lastPlaySoundName, "chuangjuebutton");
    engine::DestroyImmediate(engine::Ref<engine::Object>(audioGo));
}

// A tap on a gather point while auto-play is on switches it off as the button does: through the
// main screen's own switch, with its click sound.
TEST_F(FoldAndFaces, AGatherTapSwitchesAutoPlayOffThroughTheScreensButton) {
    engine::Ref<engine::GameObject> audioGo = engine::GameObject::Create("GameManager");
    engine::Ref<Audio::AudioManager> audio = audioGo->AddComponent<Audio::AudioManager>();
    InstallObjectsLinks();
    ASSERT_NE(AImgr::World, nullptr);
    EXPECT_FALSE(AImgr::World->MainScreenAutoFight());
    gui->ChangeAutoGameState(true);
    ASSERT_TRUE(gui->isAutoFight());
    EXPECT_TRUE(AImgr::World->MainScreenAutoFight()) << "the screen's switch, not the player's AI mode";
    audio->aManager_Sound->_lastPlaySoundName.clear();
    AImgr::World->MainScreenClickAutoGame();
    EXPECT_FALSE(gui->isAutoFight());
    EXPECT_EQ(audio->aManager_Sound->_lastPlaySoundName, "chuangjuebutton");
    AImgr::World = nullptr;
    engine::DestroyImmediate(engine::Ref<engine::Object>(audioGo));
}

// Back from the head menu (as at a timeline's end) group 10 slides in its 0.2 s with the others;
// the reset places it.
TEST_F(FoldAndFaces, TheTopGroupSlidesBackFromTheHeadMenuAndAResetPlacesIt) {
    const auto y10 = [this] { return gui->AllGUIPanel[10]->transform()->localPosition().y; };
    gui->HideAppHead();
    ASSERT_FALSE(gui->appOpen);
    EXPECT_EQ(y10(), 308);
    gui->ShowAppHead();
    rt.Frames(3, 0.04f);
    EXPECT_GT(y10(), 0) << "still on its way";
    EXPECT_LT(y10(), 308);
    rt.Frames(10, 0.05f);
    EXPECT_EQ(y10(), 0);

    gui->HideAppHead();
    ASSERT_EQ(y10(), 308);
    gui->ResetMainGui();
    EXPECT_EQ(y10(), 0) << "the reset places it at once";
}

// The hide check is one tick of the watchdog: never over the loading screen, and only once the
// screen has been empty for a second.
TEST_F(FoldAndFaces, TheHideCheckWaitsLikeTheWatchdog) {
    bool loading = true;
    Pad_MainGUI::LoadingShown = [&loading] { return loading; };
    PadHost::CheckInInstance = [] { return false; };
    ASSERT_EQ(PadBase::CurrentPad(), nullptr);
    const struct {
        bool loading;
        float emptyFor;
        bool restored;
    } cases[] = {{true, 2.0f, false}, {false, 0.0f, false}, {false, 2.0f, true}};
    for (const auto& c : cases) {
        loading = c.loading;
        PadHost::MainGuiIsShow = false;
        PadHost::HeadMenuIsShow = false;
        gui->CheckTime = c.emptyFor;
        gui->CheckHide();
        EXPECT_EQ(PadHost::MainGuiIsShow, c.restored) << c.loading << " " << c.emptyFor;
    }
    Pad_MainGUI::LoadingShown = nullptr;
}

// In shielded-loading mode a teleport goes at once, without the bar; otherwise after 3 s of it.
TEST_F(FoldAndFaces, TheTeleportBarIsSkippedInShieldedLoadingMode) {
    engine::Ref<engine::GameObject> updateGo = engine::GameObject::Create("UpdateManager");
    UpdateManager* update = updateGo->AddComponent<UpdateManager>().get();
    ASSERT_EQ(UpdateManager::Instance(), update);
    ASSERT_TRUE(gui->LoadObj);
    for (const bool shielded : {true, false}) {
        update->EnableShieldedLoadingProcess = shielded;
        int ran = 0;
        gui->InitLoadObj([&ran] { ++ran; });
        EXPECT_EQ(gui->LoadObj->activeSelf(), !shielded) << shielded;
        EXPECT_EQ(ran, shielded ? 1 : 0) << shielded;
        rt.Frames(35, 0.1f);
        EXPECT_EQ(ran, 1) << shielded;
        EXPECT_FALSE(gui->LoadObj->activeSelf());
        EXPECT_FALSE(gui->isShowingTransfer);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(updateGo));
}

}  // namespace
