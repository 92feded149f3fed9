// The boss cards and revive-list rows as their templates ship, on small tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_world_boss.h"
#include "config/tables/T_base_zldt.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossIns.h"
#include "net/NetworkManager.h"
#include "protocol/proto/combat_drop.pb.h"
#include "ui/PadDataManager.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/UILabel.h"

namespace {

using config_tables_test::Store;

constexpr int64_t kNowS = 1767225600;

class BossEntries : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        rt.clock().SetTimeZoneOffsetSeconds(0);
        TimerManager::Main().SetServerTime(kNowS * 1000);
        // World 1102 (level by world level 3 only), personal 1150 (level 40), Shenji floor 3: a
        // boss and a TYPE 4 saintess; underground 1401.
        Store<T_base_scene_monster>("SceneMonsterContainer",
                                    "SCENE_MONSTER_ID,MONSTER_ID,MUTATION_MONSTER,SCENE_ID,WORLD_LEVEL,TYPE,RELIVE_TIME,"
                                    "MONSTER_TYPE,BOSS_SHOW_TYPE,BOSS_BANNER\n"
                                    "1102,50,\"3,51\",1,0,0,0,10,1,banner_1102\n"
                                    "1150,50,,2,40,0,5500,10,2,\n"
                                    "1501,50,,3,0,0,60000,8,5,\n"
                                    "1502,50,,3,0,4,60000,8,5,\n"
                                    "1401,50,,1004,0,0,60000,10,4,\n");
        Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL\n50,50\n51,55\n");
        Store<T_base_map>("MapContainer", "MAP_ID,LEVEL,ZZ_LEVEL\n1,30,0\n1004,10,0\n");
        Store<T_base_zldt>("ZldtContainer", "ZLDT_ID,TYPE,MAP_ID,PLAYER_LEVEL,ZZ_LEVEL\n3,13,1201,60,0\n");
        Store<T_base_world_boss>("WorldBossContainer", "MAP_ID,MAP_MONSTER_ID,SHOW_LEVEL\n1,1102,3\n");
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) -> std::string {
            return std::string(g) + "." + std::string(k) + (k == "lvllimit" ? " {0}" : "");
        });
        BossLinks::links() = BossLinks{};
        BossLinks::links().role = [this] { return role; };
        role.level = 40;
        role.worldlvl = 2;
        Pad_BossData::Instance().InitBossData();
    }
    void TearDown() override {
        BossLinks::links() = BossLinks{};
        common::GameTexts::SetLanguage(nullptr);
        for (auto& go : made) engine::Destroy(go);
    }
    template <class T>
    engine::Ref<T> Make(const std::string& file) {
        auto t = engine::Template::Load(tipstest::SourceDir() / file);
        if (!t) return {};
        engine::Ref<engine::GameObject> go = t->Instantiate();
        go->SetActive(true);
        made.push_back(go);
        return go->GetComponent<T>();
    }
    static const T_base_scene_monster& Row(int32_t id) {
        return *LoadConfigManager::SceneMonsterContainer->dict.Get(config::DecKey(id));
    }
    static void Dead(int32_t id, int64_t secondsAgo) {
        Com::Message::S_MONSTER_DEAD_TIME msg;
        auto* d = msg.add_bossdeadtimelist();
        d->set_scenemonsterid(id);
        d->set_deadtime(int32_t(kNowS - secondsAgo));
        Pad_BossData::Instance().UpdateRefreshTime(msg);
    }

    engine::testing::RuntimeFixture rt;
    BossRoleFacts role;
    std::vector<engine::Ref<engine::GameObject>> made;
};

TEST_F(BossEntries, CardsByKind) {
    engine::Ref<BossIns> card = Make<BossIns>("src/features/boss/views/ui/template_boss_card.json");
    ASSERT_TRUE(card && card->toggle && card->BossIcon && card->BossNameBg && card->BossName && card->ReliveTime &&
                card->TimeBg && card->Attention && card->Lvl);
    // A world card at a world level its MUTATION_MONSTER does not name shows no level.
    card->SetInfo(Row(1102), BossType::WorldBoss);
    EXPECT_EQ(card->BossName->text(), "MonsterName.1102");
    EXPECT_EQ(card->Lvl->text(), "");
    EXPECT_EQ(card->_boss, nullptr) << "the world-boss row is of world level 3";
    EXPECT_EQ(card->BossIcon->spriteName(), "banner_1102");
    role.worldlvl = 3;
    card->SetInfo(Row(1102), BossType::WorldBoss);
    EXPECT_EQ(card->Lvl->text(), "common.lvllimit 55");
    ASSERT_NE(card->_boss, nullptr);
    EXPECT_TRUE(card->BossName->effectColor() == engine::Color::FromBytes(73, 105, 177)) << "alive and reachable";
    role.level = 20;  // below map 1's level 30
    card->SetInfo(Row(1102), BossType::WorldBoss);
    EXPECT_TRUE(card->BossName->effectColor() == engine::Color::FromBytes(107, 107, 107));
    role.level = 40;

    // A dead personal boss: red name, grey only by level.
    Dead(1150, 1);
    card->SetInfo(Row(1150), BossType::PersonalBoss);
    EXPECT_EQ(card->BossName->text(), "[e74444]40common.level");
    EXPECT_TRUE(card->BossName->effectColor() == engine::Color::FromBytes(73, 105, 177));
    role.level = 39;
    card->SetInfo(Row(1150), BossType::PersonalBoss);
    EXPECT_TRUE(card->BossName->effectColor() == engine::Color::FromBytes(107, 107, 107));

    // A Shenji saintess (TYPE 4) is never dead and shows its kind's name without a level.
    card->SetInfo(Row(1502), BossType::ShenjiBoss);
    EXPECT_FALSE(card->isDed);
    EXPECT_EQ(card->BossName->text(), "boss.cardName_4");
    EXPECT_EQ(card->Lvl->text(), "");
    EXPECT_FALSE(card->Attention->activeSelf()) << "no attention on Shenji cards";
}

TEST_F(BossEntries, CountdownTicksOncePerRealSecond) {
    engine::Ref<BossIns> card = Make<BossIns>("src/features/boss/views/ui/template_boss_card.json");
    ASSERT_TRUE(card);
    card->SetInfo(Row(1401), BossType::DigongBoss);
    card->_reliveLeftTime = 1;
    card->t = rt.clock().realtimeSinceStartup();
    rt.clock().AdvanceReal(0.5);
    card->Update();
    EXPECT_EQ(card->_reliveLeftTime, 1) << "half a second is no tick";
    rt.clock().AdvanceReal(0.5);
    card->Update();
    EXPECT_EQ(card->ReliveTime->text(), "00:00:00");
    EXPECT_TRUE(card->TimeBg->activeSelf());
    rt.clock().AdvanceReal(1.0);
    card->Update();
    EXPECT_EQ(card->ReliveTime->text(), "boss.revive");
    EXPECT_FALSE(card->TimeBg->activeSelf());
}

TEST_F(BossEntries, ReviveRowButtonsAndReviveRequest) {
    engine::Ref<TempBossTimeItem> row = Make<TempBossTimeItem>("src/features/boss/views/ui/template_boss_time_item.json");
    ASSERT_TRUE(row && row->NameLab && row->ReliveTimeLab && row->ReliveBtn && row->StateLab && row->GoToBossBtn &&
                row->BtnLab);
    std::vector<std::string> sent;
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        sent.push_back(m.GetTypeName() + " " + m.ShortDebugString());
    };
    Dead(1401, 1);
    row->SetInfo(Row(1401), BossType::DigongBoss);
    EXPECT_TRUE(row->ReliveBtn->activeSelf());
    EXPECT_FALSE(row->GoToBossBtn->activeSelf());
    EXPECT_EQ(row->NameLab->text(), "MonsterName.1401 Lv.50");
    EXPECT_EQ(row->ReliveTimeLab->text().substr(0, 8), "[E74444]");
    EXPECT_EQ(row->_mapid, 1004);
    role.DigongBossKillLimitNum = 0;
    row->OnClickRelive();
    EXPECT_TRUE(sent.empty()) << "no kills left: nothing sent";
    role.DigongBossKillLimitNum = 1;
    row->OnClickRelive();
    EXPECT_EQ(sent, std::vector<std::string>{"Com.Message.C_RELIVE_BOSS Type: 2 BossID: 1401"});
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
    row->SetInfo(Row(1102), BossType::WildBoss);
    EXPECT_FALSE(row->ReliveBtn->activeSelf());
    EXPECT_TRUE(row->GoToBossBtn->activeSelf());
    EXPECT_EQ(row->ReliveTimeLab->text(), "[68FF54]boss.revive");
}

}  // namespace
