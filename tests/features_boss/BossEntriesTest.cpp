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
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossIns.h"
#include "features/boss/views/ToolBossReliveList.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/combat_drop.pb.h"
#include "ui/PadDataManager.h"
#include "ui_tips/TipsFixture.h"
#include "common/TimeData.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/player/PlayController.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/SceneHandlers.h"
#include "world_ai/FakeAIWorld.h"

namespace {

using config_tables_test::Store;

// The moment every case treats as now, in whole seconds. SetUp passes it to the timer times 1000,
// since the timer takes milliseconds, while Dead() subtracts from the value in seconds. Keep the
// two units apart when adding cases.
constexpr int64_t kNowS = 1767225600;

// Gives each case fresh tables, a set clock and a player described by role. Make() builds a view
// from its JSON template, Row() picks a table row for SetInfo, and Dead() reports a kill through
// the boss data. The views read the player through BossLinks, so a case changes role and calls
// SetInfo again to see the effect.
class BossEntries : public ::testing::Test {
protected:
    // The tables are emptied before they are stored, and InitBossData runs last, once the rows,
    // the text source and the role link are in place. New rows or links belong above that call.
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
        // Map 1 asks for level 30 and map 1004 for level 10. The starting role of level 40 meets
        // both, so a case has to lower role.level to see an unreachable boss.
        Store<T_base_map>("MapContainer", "MAP_ID,LEVEL,ZZ_LEVEL\n1,30,0\n1004,10,0\n");
        Store<T_base_zldt>("ZldtContainer", "ZLDT_ID,TYPE,MAP_ID,PLAYER_LEVEL,ZZ_LEVEL\n3,13,1201,60,0\n");
        // SHOW_LEVEL 3 ties this world-boss row to world level 3. At the starting world level 2 a
        // card for 1102 therefore finds no such row, and its _boss stays null.
        Store<T_base_world_boss>("WorldBossContainer", "MAP_ID,MAP_MONSTER_ID,SHOW_LEVEL\n1,1102,3\n");
        // Texts come back as "group.key", so an expected string shows which key a view asked for.
        // Only lvllimit gets a placeholder, which makes its argument visible: level 55 reads
        // "common.lvllimit 55".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) -> std::string {
            return std::string(g) + "." + std::string(k) + (k == "lvllimit" ? " {0}" : "");
        });
        BossLinks::links() = BossLinks{};
        // The lambda returns the fixture's role as it is at the moment of the call, so later
        // changes to the member are seen without setting the link again. It holds this, so
        // TearDown has to drop it before the fixture goes.
        BossLinks::links().role = [this] { return role; };
        role.level = 40;
        role.worldlvl = 2;
        Pad_BossData::Instance().InitBossData();
    }
    // The links are static and outlive the case, so the one that captured this is replaced first.
    // The objects collected in made are destroyed afterwards.
    void TearDown() override {
        BossLinks::links() = BossLinks{};
        common::GameTexts::SetLanguage(nullptr);
        for (auto& go : made) engine::Destroy(go);
    }
    // Loads a template from the source tree, instantiates and activates it, and returns the wanted
    // component of its root object. A template that fails to load gives an empty reference, so
    // callers assert the result before using it. The object is kept in made for TearDown.
    template <class T>
    engine::Ref<T> Make(const std::string& file) {
        auto t = engine::Template::Load(tipstest::SourceDir() / file);
        if (!t) return {};
        engine::Ref<engine::GameObject> go = t->Instantiate();
        go->SetActive(true);
        made.push_back(go);
        return go->GetComponent<T>();
    }
    // The id has to be among the rows stored last, because the lookup result is dereferenced
    // directly. The key is built with DecKey, the form in which the container indexes its numeric
    // ids.
    static const T_base_scene_monster& Row(int32_t id) {
        return *LoadConfigManager::SceneMonsterContainer->dict.Get(config::DecKey(id));
    }
    // Reports one death through UpdateRefreshTime, the same entry a server message takes, instead
    // of writing into the boss data. The stamp is in seconds: Dead(1401, 1) stores kNowS - 1, and
    // with a RELIVE_TIME of 60000 ms the boss still has 59 seconds to wait.
    static void Dead(int32_t id, int64_t secondsAgo) {
        Com::Message::S_MONSTER_DEAD_TIME msg;
        auto* d = msg.add_bossdeadtimelist();
        d->set_scenemonsterid(id);
        d->set_deadtime(int32_t(kNowS - secondsAgo));
        Pad_BossData::Instance().UpdateRefreshTime(msg);
    }

    // Declared before made, so C++ destroys it after the object references held there.
    engine::testing::RuntimeFixture rt;
    BossRoleFacts role;
    std::vector<engine::Ref<engine::GameObject>> made;
};

// The wild revive list drops a boss far below the player only by its world level's variant: a
// row without variants, or without one for this world level, stays listed.
TEST_F(BossEntries, TheWildReviveListDropsOnlyAWeakVariantOfTheWorldLevel) {
    auto go = engine::GameObject::Create("BossReliveList");
    made.push_back(go);
    // The component sits on an empty object, without its template: the case calls only the filter,
    // which works from the rows handed in and the player's facts.
    engine::Ref<ToolBossReliveList> list = go->AddComponent<ToolBossReliveList>();
    const Pad_BossData::RowList rows = {&Row(1102), &Row(1150)};
    // Level 70 is chosen so that both monsters of row 1102 are far below the player: its own
    // monster 50 by 20 levels, variant 51 by 15. That the row stays listed at world level 2 shows
    // that its own monster's level is not what drops it.
    role.level = 70;
    const struct {
        int32_t worldlvl;
        std::vector<int32_t> listed;
    } cases[] = {
        {2, {1102, 1150}},  // 1102 has no variant for world level 2; 1150 has none at all
        {3, {1150}},        // 1102's variant 51 (level 55) is 15 levels below the player
    };
    // The world level is set before the filter is called, because it is read through the role link
    // during the call. The ids are compared in order, so the filter must also keep the order of
    // the rows.
    for (const auto& c : cases) {
        role.worldlvl = c.worldlvl;
        std::vector<int32_t> ids;
        for (const T_base_scene_monster* r : list->GetNeedShowBoss(rows, BossType::WildBoss)) ids.push_back(r->SCENE_MONSTER_ID);
        EXPECT_EQ(ids, c.listed) << c.worldlvl;
    }
}

// One card passes through several kinds and player levels, so each SetInfo must overwrite the
// texts, the outline colour and _boss left by the call before it.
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
    // World level 3 now matches two rows at once. The pair "3,51" names monster 51, whose level 55
    // becomes the shown limit, and the world-boss row with SHOW_LEVEL 3 fills _boss.
    role.worldlvl = 3;
    card->SetInfo(Row(1102), BossType::WorldBoss);
    EXPECT_EQ(card->Lvl->text(), "common.lvllimit 55");
    ASSERT_NE(card->_boss, nullptr);
    EXPECT_TRUE(card->BossName->effectColor() == engine::Color::FromBytes(73, 105, 177)) << "alive and reachable";
    // The name's and the level's outline draws in that colour, as the card ships.
    EXPECT_EQ(card->BossName->effectStyle(), UILabel::Effect::Outline);
    EXPECT_EQ(card->Lvl->effectStyle(), UILabel::Effect::Outline);
    role.level = 20;  // below map 1's level 30
    card->SetInfo(Row(1102), BossType::WorldBoss);
    EXPECT_TRUE(card->BossName->effectColor() == engine::Color::FromBytes(107, 107, 107));
    // Back to 40, which is exactly the WORLD_LEVEL of personal row 1150. The checks below depend
    // on this: 40 still counts as reached, 39 does not.
    role.level = 40;

    // A dead personal boss: red name, grey only by level.
    Dead(1150, 1);
    // The death was reported one second ago and the row's RELIVE_TIME is 5500 ms, so the boss
    // still counts as dead here.
    card->SetInfo(Row(1150), BossType::PersonalBoss);
    // The red comes from colour markup inside the text, not from the label's outline. The number
    // is the row's WORLD_LEVEL, 40, and not the level 50 of its monster.
    EXPECT_EQ(card->BossName->text(), "[e74444]40common.level");
    // Death leaves the outline in the reachable colour. The colour depends on the level, so a dead
    // boss can have a red name and a blue outline at the same time.
    EXPECT_TRUE(card->BossName->effectColor() == engine::Color::FromBytes(73, 105, 177));
    role.level = 39;
    card->SetInfo(Row(1150), BossType::PersonalBoss);
    EXPECT_TRUE(card->BossName->effectColor() == engine::Color::FromBytes(107, 107, 107));

    // A Shenji saintess (TYPE 4) is never dead and shows its kind's name without a level.
    card->SetInfo(Row(1502), BossType::ShenjiBoss);
    EXPECT_FALSE(card->isDed);
    // The suffix of the key is the row's TYPE, here 4, so the name is looked up by kind instead of
    // by the monster id as on the world card.
    EXPECT_EQ(card->BossName->text(), "boss.cardName_4");
    EXPECT_EQ(card->Lvl->text(), "");
    EXPECT_FALSE(card->Attention->activeSelf()) << "no attention on Shenji cards";
}

// Named extra transforms set on a card template reach the card's cache by name at creation; a
// repeated name keeps its first entry.
TEST_F(BossEntries, TemplateExtraTransformsAreCachedByNameFirstWins) {
    // "fx" occurs twice with different targets, and "tag" has no target at all. The order of the
    // entries matters, because the first "fx" must win.
    auto t = engine::Template::Parse(R"({"root": {"name": "card", "components": [{"type": "BossIns", "fields": {
        "ExtralTransforms": [{"Name": "fx", "ExtralInfo": "1", "Target": {"ref": "Fx", "component": "Transform"}},
                             {"Name": "tag", "ExtralInfo": "2"},
                             {"Name": "fx", "ExtralInfo": "3", "Target": {"ref": "Other", "component": "Transform"}}]}}],
        "children": [{"name": "Fx"}, {"name": "Other"}]}})", "card");
    ASSERT_TRUE(t);
    // Unlike Make(), this does not activate the object. The cache is read straight after
    // Instantiate, so it has to be filled while the card is being created.
    engine::Ref<engine::GameObject> go = t->Instantiate();
    made.push_back(go);
    engine::Ref<BossIns> card = go->GetComponent<BossIns>();
    ASSERT_TRUE(card);
    // The list keeps all three entries as written, while the map holds two, one for each name. A
    // repeated name is thus dropped from the lookup but not from the list.
    ASSERT_EQ(card->ExtralTransforms.size(), 3u);
    ASSERT_EQ(card->CacheExtralTransforms.size(), 2u);
    const CacheExtralTransform& fx = card->CacheExtralTransforms.at("fx");
    EXPECT_EQ(fx.ExtralInfo, "1");
    ASSERT_TRUE(fx.Target);
    EXPECT_EQ(fx.Target->gameObject()->name(), "Fx");
    EXPECT_EQ(card->CacheExtralTransforms.at("tag").ExtralInfo, "2");
    EXPECT_FALSE(card->CacheExtralTransforms.at("tag").Target);
}

TEST_F(BossEntries, CountdownTicksOncePerRealSecond) {
    engine::Ref<BossIns> card = Make<BossIns>("src/features/boss/views/ui/template_boss_card.json");
    ASSERT_TRUE(card);
    card->SetInfo(Row(1401), BossType::DigongBoss);
    // The remaining time is forced to 1 and the clock is moved by hand, so the steps do not depend
    // on the row's revive time. Half a second changes nothing, a full second shows 00:00:00, and
    // one more second shows the revive text.
    card->_reliveLeftTime = 1;
    card->t = rt.clock().realtimeSinceStartup();
    rt.clock().AdvanceReal(0.5);
    card->Update();
    EXPECT_EQ(card->_reliveLeftTime, 1) << "half a second is no tick";
    rt.clock().AdvanceReal(0.5);
    card->Update();
    // Zero is still shown as a time with its background for a whole second. The revive text
    // replaces it at the next tick, not at the moment the count reaches zero.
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
    // The hook is static and captures the local list by reference, so it has to be cleared before
    // the test returns. Each message is kept as type name plus fields, which lets one string
    // comparison check both.
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        sent.push_back(m.GetTypeName() + " " + m.ShortDebugString());
    };
    Dead(1401, 1);
    row->SetInfo(Row(1401), BossType::DigongBoss);
    EXPECT_TRUE(row->ReliveBtn->activeSelf());
    EXPECT_FALSE(row->GoToBossBtn->activeSelf());
    EXPECT_EQ(row->NameLab->text(), "MonsterName.1401 Lv.50");
    // Only the colour tag, the first eight characters, is compared. This case is about the red
    // that marks a boss still reviving, not about the time written after it.
    EXPECT_EQ(row->ReliveTimeLab->text().substr(0, 8), "[E74444]");
    EXPECT_EQ(row->_mapid, 1004);
    role.DigongBossKillLimitNum = 0;
    row->OnClickRelive();
    EXPECT_TRUE(sent.empty()) << "no kills left: nothing sent";
    // One kill left is enough for the request. The comparison below covers the whole list, so it
    // also proves that the click with no kills left added nothing and that this click sent exactly
    // one message.
    role.DigongBossKillLimitNum = 1;
    row->OnClickRelive();
    EXPECT_EQ(sent, std::vector<std::string>{"Com.Message.C_RELIVE_BOSS Type: 2 BossID: 1401"});
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
    // The same row component is filled again with a wild boss for which no death was reported. The
    // buttons must swap, and the text turns to the green revive notice.
    row->SetInfo(Row(1102), BossType::WildBoss);
    EXPECT_FALSE(row->ReliveBtn->activeSelf());
    EXPECT_TRUE(row->GoToBossBtn->activeSelf());
    EXPECT_EQ(row->ReliveTimeLab->text(), "[68FF54]boss.revive");
}

TEST_F(BossEntries, TheWorldBannerCardShowsTheBannerAndTheFixedName) {
    engine::Ref<BossIns> card = Make<BossIns>("src/features/boss/views/ui/template_boss_card.json");
    ASSERT_TRUE(card && card->BossIcon && card->BossName);
    // The TimeData argument selects a different SetInfo from the one that takes a BossType. This
    // one writes a fixed name, where the other would show "MonsterName.1102".
    card->SetInfo(Row(1102), TimeData(90));
    EXPECT_EQ(card->BossIcon->spriteName(), "banner_1102");
    EXPECT_EQ(card->BossName->text(), "世界Boss");
}

// The go-to button of the revive list: where the main player is sent to fight, and what the
// server is asked.
class BossGoTo : public BossEntries {
protected:
    // The base runs first because it resets the tables; the scene monsters are then stored again,
    // now with positions. The rest builds a main character and a player by hand, so that a click
    // can start acts without a loaded scene.
    void SetUp() override {
        BossEntries::SetUp();
        // Underground 1401 and Shenji 1501 on the current map; wild 1201 near the player, 1202
        // far off, 1203 on a map whose resources are missing (no map row).
        Store<T_base_scene_monster>("SceneMonsterContainer",
                                    "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,TYPE,RELIVE_TIME,MONSTER_TYPE,BOSS_SHOW_TYPE,POS\n"
                                    "1401,50,1004,0,60000,10,4,\"500,750\"\n"
                                    "1501,50,3,0,60000,8,5,\"1000,1250\"\n"
                                    "1201,50,1,0,60000,10,3,\"50,75\"\n"
                                    "1202,50,1,0,60000,10,3,\"5000,7500\"\n"
                                    "1203,50,7,0,60000,10,3,\"50,75\"\n");
        majorGo_ = engine::GameObject::Create("Major");
        made.push_back(majorGo_);
        major_ = majorGo_->AddComponent<BaseController>().get();
        major_->ObType = eObjectType::MajorCharacter;
        major_->MainObject = majorGo_;
        major_->CacheTrans = majorGo_->transform();
        major_->InitComponents();
        // The manager is stored in the controller's components, so InitComponents has to run
        // before this. AImgr::MajorAI() is what the tests later read the acts from.
        major_->components->aiMgr = std::make_unique<AImgr>(major_);
        major_->IsInitial = true;
        world_.major = major_;
        AImgr::World = &world_;
        bodyGo_ = engine::GameObject::Create("Player");
        made.push_back(bodyGo_);
        player_.CacheTrans = bodyGo_->transform();
        PlayController::SetInstance(&player_);
        // The nearest point is the first pair of the row, in map units.
        MapWorldLinks::NearPos = [this](const std::vector<std::string>& points) {
            asked_.push_back(points);
            return engine::Vector3{float(std::stoi(points[0])), 0.0f, float(std::stoi(points[1]))};
        };
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetTypeName() + " " + m.ShortDebugString());
        };
        NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
    }
    // These hooks and pointers are static and refer to members of this fixture. They are cleared
    // before the base destroys the objects behind them, and the download switch goes back to off
    // for later cases.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
        SectionUpdateManager::EnableDynamicDownloadResFile = false;
        MapWorldLinks::NearPos = nullptr;
        PlayController::SetInstance(nullptr);
        AImgr::World = nullptr;
        BossEntries::TearDown();
    }
    // The cells of the auto-fight acts started on the main player since the last call.
    std::vector<std::pair<int32_t, int32_t>> Fights() {
        std::vector<std::pair<int32_t, int32_t>> cells;
        while (auto act = AImgr::MajorAI()->_pickNextAct()) {
            auto* fight = dynamic_cast<AIActAutoGame*>(act.get());
            if (!fight) {
                cells.push_back({-1, -1});
                continue;
            }
            EXPECT_FALSE(fight->needSearchNearby);
            for (const auto& p : fight->_v2Pos) cells.push_back({int32_t(p.x), int32_t(p.y)});
        }
        return cells;
    }

    FakeWorld world_;
    PlayController player_;
    // A borrowed pointer: the component belongs to majorGo_, which has to stay alive as long as
    // this is used.
    BaseController* major_ = nullptr;
    engine::Ref<engine::GameObject> majorGo_, bodyGo_;
    std::vector<std::vector<std::string>> asked_;
    std::vector<std::string> sent;
};

TEST_F(BossGoTo, EveryKindFightsAtTheBossAndOnlyAFarWildBossIsTransferredTo) {
    engine::Ref<TempBossTimeItem> row = Make<TempBossTimeItem>("src/features/boss/views/ui/template_boss_time_item.json");
    ASSERT_TRUE(row);
    ASSERT_NE(AImgr::MajorAI(), nullptr);
    using Cells = std::vector<std::pair<int32_t, int32_t>>;
    struct Case {
        int32_t id;
        BossType kind;
        // One cell covers 25 map units, so the position "500,750" gives 500 / 25 = 20 and 750 / 25
        // = 30. The far boss at "5000,7500" gives {200, 300} in the same way.
        Cells fight;  // acts started at once, as path cells
    } cases[] = {
        {1401, BossType::DigongBoss, Cells{{20, 30}}},
        {1501, BossType::ShenjiBoss, Cells{{40, 50}}},
        {1201, BossType::WildBoss, Cells{{2, 3}}},
    };
    for (const Case& c : cases) {
        row->SetInfo(Row(c.id), c.kind);
        sent.clear();
        row->OnClickMoveToBoos();
        EXPECT_EQ(Fights(), c.fight) << c.id;
        EXPECT_TRUE(sent.empty()) << c.id << ": no transfer on the boss's own map";
        EXPECT_FALSE(NetSocket::Handler::SMapTransferHandler::actionBack) << c.id;
    }
    // The POS text reaches the hook already split at the comma, as separate strings for the two
    // coordinates.
    EXPECT_EQ(asked_.front(), (std::vector<std::string>{"500", "750"}));

    // Far off: one transfer; the fight starts once the map change has finished.
    row->SetInfo(Row(1202), BossType::WildBoss);
    sent.clear();
    row->OnClickMoveToBoos();
    EXPECT_EQ(sent, std::vector<std::string>{"Com.Message.C_MAP_TRANSFER ObjID: 1202 Type: 7 TransferType: 1"});
    EXPECT_TRUE(Fights().empty()) << "not before the map change";
    ASSERT_TRUE(NetSocket::Handler::SMapTransferHandler::actionBack);
    // Runs the stored callback by hand, in place of a finished map change. The fight must start
    // from here and not from the click, as the empty list before it shows.
    NetSocket::Handler::SMapTransferHandler::actionBack();
    EXPECT_EQ(Fights(), (Cells{{200, 300}}));

    // A wild boss whose map's resources are missing: the player stays.
    NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
    // The switch has to be on for this part. Row 1203 lies in scene 7, for which the map table has
    // no row, so the click must leave no act, no message and no pending callback.
    SectionUpdateManager::EnableDynamicDownloadResFile = true;
    row->SetInfo(Row(1203), BossType::WildBoss);
    sent.clear();
    row->OnClickMoveToBoos();
    EXPECT_TRUE(Fights().empty());
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(NetSocket::Handler::SMapTransferHandler::actionBack);
}

}  // namespace
