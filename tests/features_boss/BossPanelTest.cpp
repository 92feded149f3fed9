// The boss panel opened from its template over small boss tables: the bound fields, the page
// opened by a link and the boss it selects at the next data, the back links, the wild page's
// details, killer request and attention, the reach and map gates, the transfer positions and
// cooldown, and the personal page's shop purchase.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_shop.h"
#include "config/tables/T_base_world_boss.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossIns.h"
#include "features/boss/views/Pad_BossNew.h"
#include "features/boss/views/WildRankPanle.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/shop.pb.h"
#include "ui/PadDataManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

constexpr int64_t kPanelNowS = 1767225600;

class BossPanel : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        PadDataManager::DisposAll();
        TimerManager::Main().SetServerTime(kPanelNowS * 1000);
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "wilddes") text += " {0} {1} {2}";
            return text;
        });
        // Wild bosses 1201 (one position, level 50) and 1202 (three positions, level 41); a world
        // boss 1102.
        Store<T_base_scene_monster>("SceneMonsterContainer",
                                    "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,MONSTER_TYPE,BOSS_SHOW_TYPE,REFRESH_TIME\n"
                                    "1102,60,1,狼王,,10,1,\"12,0\"\n"
                                    "1201,60,1,石魔,\"1500,600\",10,3,\"9,5;18,30\"\n"
                                    "1202,61,1,山魈,\"10,20;30,40;50,60\",10,3,\n");
        Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,HP\n60,50,1000\n61,41,1000\n");
        Store<T_base_map>("MapContainer", "MAP_ID,NAME,LEVEL,ZZ_LEVEL\n1,新手村,10,0\n");
        Store<T_base_world_boss>("WorldBossContainer", "MAP_ID,MAP_MONSTER_ID,DROP_INFO\n1,1102,\"1,1001,1\"\n1,1201,\"1,1001,2\"\n");
        Store<T_base_shop>("ShopContainer", "SHOP_ID,MONEY,BIND_DIAMOND,DIAMOND\n137,0,30,0\n");
        BossLinks::links() = BossLinks{};
        BossLinks::links().role = [this] { return role; };
        BossLinks::links().sid = [] { return 3; };
        role.level = 59;
        role.cid = 9001;
        role.map_id = 1;
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.emplace_back(m.GetDescriptor()->name(), m.SerializeAsString());
        };
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        BossLinks::links() = BossLinks{};
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    Pad_BossNew* Open() {
        const char* src = std::getenv("CORV_SOURCE_DIR");
        EXPECT_NE(src, nullptr);
        if (!src) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(src) / "src/features/boss/views/ui/Pad_Boss.json",
                                   packageDir() / "UIPrefabs" / "Pad_Boss.json",
                                   std::filesystem::copy_options::overwrite_existing);
        ui->RunOpener("ShowPad_Boss", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Boss");
        return node ? node->gameObject()->GetComponent<Pad_BossNew>().get() : nullptr;
    }
    static void Post(uint16_t id, int32_t value) { PostUi<int32_t>(id, value); }
    static void Post(uint16_t id) { PostUi(id); }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (const auto& [name, bytes] : sent) n.push_back(name);
        return n;
    }
    static std::vector<int32_t> ShownEntries(Pad_BossNew& pad) {
        std::vector<int32_t> ids;
        auto grid = pad.BossGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            auto entry = grid->GetChild(i)->gameObject()->GetComponent<BossIns>();
            if (entry && entry->gameObject()->activeSelf() && entry->_mon) ids.push_back(entry->_mon->SCENE_MONSTER_ID);
        }
        return ids;
    }
    void SelectWild(Pad_BossNew& pad, int32_t id) {
        Post(Pad_BossNew::kSetToggle, 3);
        rt.Frames(1);
        Post(Pad_BossNew::kSelectMonByID, id);
        Post(Pad_BossData::kInitData);
    }

    BossRoleFacts role;
    std::vector<std::pair<std::string, std::string>> sent;
};

TEST_F(BossPanel, TheTemplateBindsEveryPartAndOpensOnTheTrainingPage) {
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->Toggles.size(), 8u);
    const char* names[] = {"LiLian", "WorldBoss", "PersonalBoss", "WildBoss", "hunter", "DigongBoss", "ShenjiBoss", "FuyinBoss"};
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(pad->Toggles[i]) << i;
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), names[i]);
        EXPECT_EQ(pad->Toggles[i]->group, Pad_BossNew::kPageGroup);
    }
    EXPECT_TRUE(pad->MainBg && pad->RightLiLianClass && pad->WildWorldRewdObj && pad->RightPersonal && pad->RightWorld &&
                pad->RightWildBoss && pad->RightHunter && pad->RightDigongBoss && pad->BossGrid && pad->BossScrollView &&
                pad->ModelParent && pad->TempBagItem && pad->BossRankRewardGrid && pad->BossDropRewardGrid &&
                pad->TempBossCard && pad->TempSaleItem && pad->KillTag && pad->ShenJiBoss && pad->FuyinBoss &&
                pad->dropToggle && pad->rankToggle && pad->ReviveTime);
    EXPECT_TRUE(pad->WorldBossName && pad->WorldBossDes && pad->WorldGuanZhuLab && pad->WorldBossGuanzhuTog &&
                pad->PersonalBossName && pad->PersonalBossDes && pad->PersonalBossTimes && pad->PersonalBossNeedItem &&
                pad->PersonalBossDropGrid && pad->HistorySalePanel && pad->HistorySaleGrid);
    EXPECT_TRUE(pad->WildBossName && pad->WildBossDes && pad->WildBossMap && pad->GuanZhuLab && pad->LastKillWildBossPlayer &&
                pad->WildBossGuanzhuTog && pad->WildHistoryKillPanel && pad->WildRankPanle && pad->TransferPanel &&
                pad->tempTransferTog && pad->TransferGrid && pad->LeftTransferBtnLab && pad->CanReset && pad->CantReset &&
                pad->TransferCD && pad->ItemNumLab);
    EXPECT_EQ(pad->TextDess.size(), 30u);
    ASSERT_TRUE(pad->TempBossCard->GetComponent<BossIns>()) << "entries are boss cards";
    EXPECT_EQ(pad->TempBossCard->GetComponent<BossIns>()->toggle->group, Pad_BossNew::kBossGroup);
    EXPECT_EQ(pad->dropToggle->group, Pad_BossNew::kRewardGroup);
    EXPECT_EQ(pad->CurrentToggleIndex, 0);
    // (The instance data is asked at most once in two seconds, so an earlier test may have asked it.)
    std::vector<std::string> asked = Names();
    std::erase(asked, std::string("C_REQ_INSTANCE_DATA"));
    EXPECT_EQ(asked, (std::vector<std::string>{"C_AUCTION_GET_LAST15", "C_MONSTER_DEAD_TIME", "C_REQ_ZLDT_DATA",
                                               "C_SHOW_HUANGYE_BOSS"}));
}

TEST_F(BossPanel, ALinkSelectsItsPageAndTheBossAtTheNextDataAndBackLinksOpenTheTrainingPage) {
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    Post(Pad_BossNew::kSetToggle, 3);
    rt.Frames(1);
    EXPECT_EQ(pad->CurrentToggleIndex, 3);
    EXPECT_EQ(ShownEntries(*pad), (std::vector<int32_t>{1201, 1202}));
    ASSERT_TRUE(pad->_curBossIns);
    EXPECT_EQ(pad->_curBossIns->_mon->SCENE_MONSTER_ID, 1201) << "the first boss before any link";
    Post(Pad_BossNew::kSelectMonByID, 1202);
    EXPECT_EQ(pad->_curBossIns->_mon->SCENE_MONSTER_ID, 1201) << "applied only at the next data";
    Post(Pad_BossData::kInitData);
    EXPECT_EQ(pad->_curBossIns->_mon->SCENE_MONSTER_ID, 1202);
    EXPECT_EQ(pad->_selectbossid, 0) << "consumed";
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_boss") << "other pages go back to the training page";
    // A holder of another type than the message's is refused.
    PostUi<std::string>(Pad_BossNew::kSetToggle, "1");
    EXPECT_EQ(pad->CurrentToggleIndex, 3);
}

TEST_F(BossPanel, TheWildPageAsksItsKillerAndShowsItsMapTimesAndAttention) {
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    sent.clear();
    SelectWild(*pad, 1201);
    ASSERT_FALSE(sent.empty());
    Com::Message::C_KILL_BOSS_PLAYERS asked;
    bool found = false;
    for (const auto& [name, bytes] : sent)
        if (name == "C_KILL_BOSS_PLAYERS" && asked.ParseFromString(bytes)) found = asked.bossid() == 1201 || found;
    EXPECT_TRUE(found);
    EXPECT_EQ(pad->WildBossMap->text(), "boss.wilddes 新手村 10 boss.day9:05、18:30boss.revivedes");
    EXPECT_EQ(pad->WildBossName->text(), "MonsterName.1201");
    PostUi<std::string, int32_t>(Pad_BossData::kShowHistoryKillPanel, "猎手", 2001);
    EXPECT_EQ(pad->LastKillWildBossPlayer->text(), "猎手");
    sent.clear();
    pad->OnClickHitoryKillBtn();
    ASSERT_EQ(Names(), std::vector<std::string>{"C_SELECT_BASE_PLAYER"});

    const std::string key = "3_9001_bossattention_1201";
    EXPECT_EQ(pad->GuanZhuLab->text(), "boss.guanzhu");
    pad->OnClickWildBossGuanZhu();
    EXPECT_EQ(engine::Settings::GetInt(key, 0), 1201);
    EXPECT_EQ(pad->GuanZhuLab->text(), "boss.quguan");
    EXPECT_TRUE(pad->GetGuanZhuState());
    pad->OnClickWildBossGuanZhu();
    EXPECT_FALSE(engine::Settings::HasKey(key)) << "withdrawing deletes the key";
}

TEST_F(BossPanel, ReachTransferItemAndCooldown) {
    // A player 10 levels above the boss is out of reach, 9 levels above is not.
    EXPECT_FALSE(Pad_BossNew::LevelGap(51, 41) < Pad_BossNew::kMaxLevelGap);
    EXPECT_TRUE(Pad_BossNew::LevelGap(50, 41) < Pad_BossNew::kMaxLevelGap);
    EXPECT_TRUE(Pad_BossNew::LevelGap(0, 50) < Pad_BossNew::kMaxLevelGap) << "no wrap below the boss";
    role.level = 50;
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    SelectWild(*pad, 1202);
    EXPECT_EQ(pad->GetSelectPos().x, 0) << "several positions and no transfer panel yet: (0, 0)";
    pad->OpenTransferPanel();
    EXPECT_TRUE(pad->TransferPanel->activeSelf());
    ASSERT_EQ(pad->TransferTogList.size(), 3u);
    EXPECT_EQ(pad->TransferTogList[1]->gameObject()->name(), "30,40");
    EXPECT_EQ(pad->GetSelectPos().x, 10) << "the first position is chosen";
    rt.Frames(1);
    pad->TransferTogList[2]->Set(true, true);
    EXPECT_EQ(pad->GetSelectPos().y, 60) << "the toggle chosen in the panel";
    EXPECT_EQ(pad->LeftTransferBtnLab->text(), "boss.transfer");
    Post(Pad_BossData::kUpdateTransferCD, int32_t(kPanelNowS + 120));
    EXPECT_EQ(pad->LeftTransferBtnLab->text(), "boss.reset");
    EXPECT_TRUE(pad->CanReset->activeSelf());
    sent.clear();
    pad->OnClickLeftTransferBtn();
    EXPECT_EQ(Names(), std::vector<std::string>{"C_RESET_TRANSFER_TIME"}) << "reset during a cooldown";
    // With an empty bag: at VIP 2 the transfer item is missing, at VIP 3 none is needed (the
    // transfer closes the panel, so it comes last).
    role.level = 50;
    for (const auto& [vip, transfers] : {std::pair{2, false}, std::pair{3, true}}) {
        role.viplvl = vip;
        sent.clear();
        pad->OnClickWildBossTransfer();
        bool transfer = false;
        for (const auto& n : Names()) transfer = transfer || n == "C_MAP_TRANSFER";
        EXPECT_EQ(transfer, transfers) << "vip " << vip;
    }
}

TEST_F(BossPanel, ThePersonalShopRowPricedInBoundIngotsBuysWithMoneyType14) {
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    sent.clear();
    pad->OnBuyInstanceItem();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "C_SHOP_BUY");
    Com::Message::C_SHOP_BUY buy;
    ASSERT_TRUE(buy.ParseFromString(sent[0].second));
    EXPECT_EQ(buy.type(), 14);
}

}  // namespace
