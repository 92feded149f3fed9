// The death dialog on the virtual clock: birth-point revival after its 30 s, the hero test,
// the sure button without free revivals or items; the multiplayer notice's layouts.
#include <gtest/gtest.h>

#include <string>

#include "../world_scene/TableRows.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "engine/Clock.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/role/RoleInfo.h"
#include "hotfix/FillSlot.h"
#include "world/combat/UIToolDeathTip.h"
#include "world/combat/UIToolMultiplayerDeathTip.h"
#include "world/entity/PlayerManager.h"

namespace {

class DeathTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        clock_->BeginFrame();
        PlayerManager::characterInfo = &role;
        go = engine::GameObject::Create("ToolDeathTip");
        go->SetActive(false);
        tip = go->AddComponent<UIToolDeathTip>().get();
    }
    void TearDown() override {
        engine::DestroyImmediate(go);
        PlayerManager::characterInfo = nullptr;
        engine::SetClock(prev_);
    }
    void Seconds(double s) {
        for (; s > 1e-9; s -= 0.1) {
            clock_->AdvanceReal(0.1);
            clock_->BeginFrame();
            if (go->activeSelf()) tip->Update();
        }
    }
    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    RoleInfo role;
    engine::Ref<engine::GameObject> go;
    UIToolDeathTip* tip = nullptr;
    int sure = 0, cancel = 0;
};

TEST_F(DeathTipTest, RevivesAtTheBirthPointAfterThirtySeconds) {
    tip->Show([this] { ++sure; }, [this] { ++cancel; }, "wolf", 0);
    EXPECT_TRUE(go->activeSelf());
    Seconds(29.5);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(cancel, 0);
    Seconds(1.0);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(cancel, 1) << "the cancel action: revival at the birth point";
    EXPECT_EQ(sure, 0);
}

TEST_F(DeathTipTest, HeroTestShowsNothingAndSureNeedsAnItem) {
    role.PlayerBattleType = UIToolDeathTip::kHeroTestBattle;
    tip->Show([this] { ++sure; }, [this] { ++cancel; }, "wolf", 0);
    EXPECT_FALSE(go->activeSelf());
    role.PlayerBattleType = 0;
    tip->Show(nullptr, nullptr, "wolf", 0);
    ASSERT_TRUE(go->activeSelf());
    tip->OnClickSure();  // no VIP, no revive item: only the buy dialog
    EXPECT_EQ(sure, 0);
    EXPECT_TRUE(go->activeSelf());
    tip->Show(false, 1, "");
    tip->Show(true, 1, "");
    Seconds(10.5);
    EXPECT_FALSE(go->activeSelf()) << "the second layout leaves the map after 10 s";
}

// A script adds its own handlers beside the caller's and takes one off by its place: sure (with a
// free revival left) runs the caller's and the script's, the 30 s time-out runs both cancels; the
// next show that passes an action replaces the whole list.
TEST_F(DeathTipTest, AScriptsAddedHandlersRunBesideTheCallersUntilTheNextShow) {
    scene_test::Store("CommonConstantExtContainer", T_base_common_constant_ext::Desc(),
                      {{{"KEY", 82}, {"VALUE", "0,9,3"}}});
    role.viplvl = 5;
    role.RevivalTime = 0;
    std::string ran;
    tip->Show([&] { ran += "sure,"; }, [&] { ran += "cancel,"; }, "wolf", 0);
    tip->AddActionOnSure([&] { ran += "script sure,"; });
    tip->AddActionOnSure([&] { ran += "taken off,"; });
    tip->RemoveActionOnSure(2);
    tip->RemoveActionOnSure(7);  // past the end: nothing
    tip->AddActionOnCancel([&] { ran += "script cancel,"; });
    tip->AddActionOnCancel(nullptr);
    EXPECT_EQ(tip->ActionOnCancel.size(), 2u) << "an empty handler is not added";
    tip->OnClickSure();
    EXPECT_EQ(ran, "sure,script sure,");
    EXPECT_FALSE(go->activeSelf());

    ran.clear();
    tip->Show(nullptr, nullptr, "wolf", 0);
    Seconds(30.5);
    EXPECT_EQ(ran, "cancel,script cancel,") << "a show without actions keeps the added ones";

    ran.clear();
    tip->Show([&] { ran += "new sure,"; }, [&] { ran += "new cancel,"; }, "bear", 0);
    tip->OnClickSure();
    tip->Show(nullptr, nullptr, "bear", 0);
    tip->OnClickCancel();
    EXPECT_EQ(ran, "new sure,new cancel,") << "a passed action replaces the added ones";
    LoadConfigManager::ResetTables();
}

// Free revivals per VIP level (row 82: levels 0-4 one, 5-9 three): the sure button revives in
// place while some are left; once used up, or when the server counts more than the allowance,
// it needs the revive item, and the automatic revival waits for a choice instead.
TEST_F(DeathTipTest, FreeRevivalsAreLeftOnlyBelowTheAllowance) {
    scene_test::Store("CommonConstantExtContainer", T_base_common_constant_ext::Desc(),
                      {{{"KEY", 82}, {"VALUE", "0,4,1;5,9,3"}}});
    role.viplvl = 5;
    struct Case {
        int used;
        bool autoRespawn;
        bool shown;   // the dialog opened
        int sures;    // in-place revivals asked for
    } cases[] = {{2, false, true, 1}, {3, false, true, 0}, {4, false, true, 0}, {2, true, false, 1}, {4, true, true, 0}};
    for (const Case& c : cases) {
        sure = 0;
        role.RevivalTime = c.used;
        Pad_SystemSetData::Instance().AutoRespawn = c.autoRespawn;
        tip->Show([this] { ++sure; }, [this] { ++cancel; }, "wolf", 0);
        EXPECT_EQ(go->activeSelf(), c.shown) << c.used << " used, auto " << c.autoRespawn;
        if (go->activeSelf()) tip->OnClickSure();
        EXPECT_EQ(sure, c.sures) << c.used << " used, auto " << c.autoRespawn;
        tip->Show(false, 0, "");
    }
    // The dialog asks the role whether it is a VIP: a script that says no takes the free revival
    // away at any VIP level, in the automatic revival and on the sure button alike.
    constexpr const char* kVipSlot = "__RoleInfo__get_isVip_Boolean__Delegate";
    ASSERT_TRUE(hotfix::FillSlot<bool(void*)>(kVipSlot, [](void*) { return false; }));
    role.RevivalTime = 2;
    for (bool autoRespawn : {true, false}) {
        sure = 0;
        Pad_SystemSetData::Instance().AutoRespawn = autoRespawn;
        tip->Show([this] { ++sure; }, [this] { ++cancel; }, "wolf", 0);
        EXPECT_TRUE(go->activeSelf()) << "auto " << autoRespawn;
        tip->OnClickSure();
        EXPECT_EQ(sure, 0) << "auto " << autoRespawn;
        tip->Show(false, 0, "");
    }
    hotfix::ClearSlot(kVipSlot);
    Pad_SystemSetData::Instance().AutoRespawn = false;
    LoadConfigManager::ResetTables();
}

TEST(MultiplayerDeathTip, LayoutsByType) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ToolMultiplayerDeathTip");
    auto* tip = go->AddComponent<UIToolMultiplayerDeathTip>().get();
    tip->Type0 = engine::GameObject::Create("Type0");
    tip->Type1 = engine::GameObject::Create("Type1");
    tip->Show(true, 1);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(tip->Type1->activeSelf());
    EXPECT_FALSE(tip->Type0->activeSelf());
    tip->Show(true, 2);
    EXPECT_FALSE(tip->Type0->activeSelf());
    EXPECT_FALSE(tip->Type1->activeSelf());
    tip->Show(false, 0);
    EXPECT_FALSE(go->activeSelf());
    engine::DestroyImmediate(tip->Type0);
    engine::DestroyImmediate(tip->Type1);
    engine::DestroyImmediate(go);
}

}  // namespace
