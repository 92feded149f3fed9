// The attention notice as the tip manager's template ships it: a followed boss is announced in
// its last minute, once per window, with its name and a countdown; closing hides it.
#include <gtest/gtest.h>

#include <string>

#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_scene_monster.h"
#include "config_tables/TableFixture.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/ToolBossAttention.h"
#include "ui/PadDataManager.h"
#include "ui_tips/TipsFixture.h"
#include "../ui/UiTestFixture.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

// Sets the server clock to 18:29:00, one minute before the refresh point of both table rows, so a
// followed boss is inside its announcement window from the start. The notice itself comes from the
// tip template.
class BossAttention : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Two keys get real words because the tests look for them in the notice. Any other key
        // comes back as group and key joined by a dot, which is why the button reads
        // "common.goto".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "MonsterName" && k == "1201") return std::string("石魔");
            if (g == "ToolPanel" && k == "timelab") return std::string("秒");
            return std::string(g) + "." + std::string(k);
        });
        // With no offset, the civil time set below and the table's "18,30" are read on the same
        // clock.
        rt.clock().SetTimeZoneOffsetSeconds(0);
        TimerManager::Main().SetServerTime(common::DateTime::FromCivil(2026, 1, 5, 18, 29, 0)->WallMillis());
        config_tables_test::Store<T_base_scene_monster>(
            "SceneMonsterContainer", "SCENE_MONSTER_ID,SCENE_ID,BOSS_SHOW_TYPE,REFRESH_TIME,BOSS_HEAD\n"
                                     "1201,1201,3,\"18,30\",shimo\n1202,1201,3,\"18,30\",x\n");
        // Comes after the texts, clock and table are set, so the nodes it brings up find them; the
        // notice can be looked up only after it.
        TipsFixture::SetUp();
        attention = Node("ToolBossAttention")->GetComponent<ToolBossAttention>();
        ASSERT_TRUE(attention);
    }
    void TearDown() override {
        TipsFixture::TearDown();
        common::GameTexts::SetLanguage(nullptr);
    }
    // Game time moves with the server clock, as in the client.
    void Seconds(int n) {
        // Moves both clocks together: the server time jumps by 1000 ms, then 50 frames of 0.02 s
        // pass one second of game time. Moving just one would let the countdown drift from the
        // refresh point.
        for (int i = 0; i < n; ++i) {
            TimerManager::Main().SetServerTime(TimerManager::Main().GetServerMilliseconds() + 1000);
            rt.Frames(50, 0.02f);
        }
    }
    engine::Ref<ToolBossAttention> attention;
};

TEST_F(BossAttention, BindsItsTemplateNodes) {
    EXPECT_TRUE(attention->time);
    EXPECT_TRUE(attention->Bg);
    EXPECT_TRUE(attention->Name);
    EXPECT_TRUE(attention->Icon);
    EXPECT_TRUE(attention->FunBtn);
    EXPECT_TRUE(attention->CloseBtn);
    ASSERT_TRUE(attention->FunBtnLab);
    EXPECT_EQ(attention->FunBtnLab->text(), "common.goto");
    EXPECT_FALSE(attention->Bg->activeSelf());
}

// The notice's buttons and the revive list row's buttons show a picture; the row's go-to button,
// which the code never captions, carries its own caption.
TEST_F(BossAttention, TheNoticeAndReviveRowButtonsCanBeSeen) {
    // The template as it ships, with the package's atlases.
    const engine::AssetResolver saved = uitest::ResolveShippedAtlases();
    auto t = engine::Template::Load(tipstest::SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> shipped = t->Instantiate();
    engine::SetAssetResolver(saved);
    // A wrong path gives an empty reference instead of a crash, so the assertion in the loop can
    // name the missing node.
    const auto node = [&](const char* path) {
        engine::Ref<engine::Transform> n = shipped->transform()->Find(path);
        return n ? n->gameObject() : engine::Ref<engine::GameObject>();
    };
    const char* buttons[] = {"ToolBossAttention/Bg/CloseBtn", "ToolBossAttention/Bg/FunBtn",
                             "BossReliveList/TempBossItem/GoToBossBtn", "BossReliveList/TempBossItem/ReliveBtn"};
    for (const char* path : buttons) {
        engine::Ref<engine::GameObject> button = node(path);
        ASSERT_TRUE(button) << path;
        engine::Ref<UISprite> face = button->GetComponent<UISprite>();
        ASSERT_TRUE(face) << path;
        // Having a sprite component is not enough. Its sprite must also be found in an atlas, or
        // the button would take clicks without being seen.
        EXPECT_TRUE(face->GetAtlasSprite()) << path << ": " << face->DumpDetails();
    }
    engine::Ref<UILabel> caption = node("BossReliveList/TempBossItem/GoToBossBtn")->GetComponentInChildren<UILabel>(true);
    ASSERT_TRUE(caption);
    EXPECT_FALSE(caption->text().empty());
    // Built apart from the fixture's own nodes, so it is destroyed here.
    engine::DestroyImmediate(engine::Ref<engine::Object>(shipped));
}

TEST_F(BossAttention, AnnouncesInTheLastMinuteOncePerWindow) {
    Pad_BossData& data = Pad_BossData::Instance();
    const int32_t now = TimerManager::Main().GetServerSeconds();
    data.AttendBoss = {1201};
    // The boss must count as dead for a coming refresh to mean anything; an hour ago lies well
    // before this window.
    data.BossDeadTime[1201] = now - 3600;
    // 18:29:00 with the refresh at 18:30: 60 s left, announced at the first check.
    Seconds(6);
    ASSERT_TRUE(attention->Bg->activeSelf());
    EXPECT_EQ(attention->Name->text(), "石魔");
    // The icon's name is "BOSS_" followed by the BOSS_HEAD column, here shimo.
    EXPECT_EQ(attention->Icon->spriteName(), "BOSS_shimo");
    const std::string shown = attention->time->text();
    ASSERT_FALSE(shown.empty());
    // stoi reads the leading digits and stops at the unit, so this checks the number and the next
    // line the unit. The value is a bound because several seconds have passed.
    EXPECT_LE(std::stoi(shown), 60);
    EXPECT_NE(shown.find("秒"), std::string::npos);
    attention->OnCLickCloseBtn();
    rt.Frames(1);
    EXPECT_FALSE(attention->Bg->activeSelf());
    // About twelve seconds in, the refresh point is still ahead, so a notice that forgot it had
    // been closed would show again here.
    Seconds(6);
    EXPECT_FALSE(attention->Bg->activeSelf()) << "the same window is not announced again";
}

TEST_F(BossAttention, SixtyOneSecondsIsNotYetAnnounced) {
    Pad_BossData& data = Pad_BossData::Instance();
    // 18:28:59: 61 s to the refresh point.
    TimerManager::Main().SetServerTime(common::DateTime::FromCivil(2026, 1, 5, 18, 28, 59)->WallMillis());
    data.AttendBoss = {1201};
    data.BossDeadTime[1201] = TimerManager::Main().GetServerSeconds() - 3600;
    // Called directly instead of through frames, so the result depends on the server time alone.
    attention->CheckAttention();
    EXPECT_EQ(attention->_curAttendBoss, 0);
    // 18:28:59 plus 5 s is 18:29:04, which leaves 56 s to 18:30 and falls inside the last minute.
    TimerManager::Main().SetServerTime(TimerManager::Main().GetServerMilliseconds() + 5000);
    attention->CheckAttention();
    EXPECT_EQ(attention->_curAttendBoss, 1201);
    EXPECT_EQ(attention->_leftTime, 56);
}

}  // namespace
