// The boss panel opened from its template over small boss tables: the bound fields, the page
// opened by a link and the boss it selects at the next data, the back links, the wild page's
// details, killer request and attention, the reach and map gates, the transfer positions and
// cooldown, the personal page's shop purchase, and the killer answers held back while a
// kill-history overlay shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "hotfix/FillSlot.h"
#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "features/mainui/TitleShow.h"
#include "config/tables/T_base_instance.h"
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
#include "features/boss/views/ShenJiBossPanel.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UISprite.h"
#include "features/boss/views/WildRankPanle.h"
#include "features/boss/views/template_hunter_window.h"
#include "config/tables/T_base_boss_random.h"
#include "config/tables/T_base_zldt.h"
#include "engine/template/Template.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "net/ClientHandler.h"
#include "protocol/proto/scene.pb.h"
#include "net/NetworkManager.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/shop.pb.h"
#include "ui/PadDataManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Server time in seconds for the panel cases. Cooldown ends and death times are written relative
// to it, while the timer itself is set in milliseconds.
constexpr int64_t kPanelNowS = 1767225600;

// Opens the real panel from its shipped template and drives it as the game does: messages posted
// with PostUi go in, while widget texts and the captured network messages come out. The player is
// the member role, read through BossLinks at each call.
class BossPanel : public uitest::UiFixture {
protected:
    // The UI fixture comes first. Tables, bag and page data are held globally, so they are renewed
    // here; otherwise a case would see items or deaths left by an earlier one.
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        PadDataManager::DisposAll();
        TimerManager::Main().SetServerTime(kPanelNowS * 1000);
        // Texts come back as "group.key". The few keys whose arguments matter get placeholders, so
        // the wild description, for instance, shows its map name, level and times after the key.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "wilddes" || k == "Digongdes") text += " {0} {1} {2}";
            if (k == "FuyinEnterTicketDiamond") text += " {0}";
            return text;
        });
        // Wild bosses 1201 (one position, level 50) and 1202 (three positions, level 41); a world
        // boss 1102.
        Store<T_base_scene_monster>("SceneMonsterContainer",
                                    "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,MONSTER_TYPE,BOSS_SHOW_TYPE,REFRESH_TIME\n"
                                    "1102,60,1,狼王,,10,1,\"12,0\"\n"
                                    "1201,60,1,石魔,\"1500,600\",10,3,\"9,5;18,30\"\n"
                                    "1202,61,1,山魈,\"10,20;30,40;50,60\",10,3,\n");
        // With the starting role of level 59, boss 1201 (level 50) is 9 levels below the player
        // and within reach, while 1202 (level 41) is 18 below. Cases that need 1202 lower the role
        // first.
        Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,HP\n60,50,1000\n61,41,1000\n");
        Store<T_base_map>("MapContainer", "MAP_ID,NAME,LEVEL,ZZ_LEVEL\n1,新手村,10,0\n");
        Store<T_base_world_boss>("WorldBossContainer", "MAP_ID,MAP_MONSTER_ID,DROP_INFO\n1,1102,\"1,1001,1\"\n1,1201,\"1,1001,2\"\n");
        // Only BIND_DIAMOND is priced in this row. The purchase case relies on that to see which
        // money type the panel picks.
        Store<T_base_shop>("ShopContainer", "SHOP_ID,MONEY,BIND_DIAMOND,DIAMOND\n137,0,30,0\n");
        BossLinks::links() = BossLinks{};
        BossLinks::links().role = [this] { return role; };
        // The server id 3 and the role id 9001 set below form the start of the key under which
        // attention to a boss is saved: "3_9001_bossattention_1201".
        BossLinks::links().sid = [] { return 3; };
        role.level = 59;
        role.cid = 9001;
        role.map_id = 1;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Stores each message's short name with its serialized bytes. A case can compare names
        // alone or parse the bytes back when a field matters.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.emplace_back(m.GetDescriptor()->name(), m.SerializeAsString());
        };
    }
    // The send hook and the links capture this, so they are dropped before the base fixture takes
    // the panel down.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        BossLinks::links() = BossLinks{};
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // Copies the shipped template into the test package, overwriting an older copy, then opens it
    // through the UI manager and returns the panel component. Without CORV_SOURCE_DIR, or when no
    // panel node appears, the result is null, so callers assert it before use.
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
    // The payload type is spelled out because the panel refuses a holder of another type than its
    // message expects. A plain literal of a different type would be ignored without an error.
    static void Post(uint16_t id, int32_t value) { PostUi<int32_t>(id, value); }
    static void Post(uint16_t id) { PostUi(id); }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (const auto& [name, bytes] : sent) n.push_back(name);
        return n;
    }
    // Lists the boss ids in the order of the grid's children. Inactive children and entries
    // without a row are skipped, so spare cards kept in the grid do not count as shown.
    static std::vector<int32_t> ShownEntries(Pad_BossNew& pad) {
        std::vector<int32_t> ids;
        auto grid = pad.BossGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            auto entry = grid->GetChild(i)->gameObject()->GetComponent<BossIns>();
            if (entry && entry->gameObject()->activeSelf() && entry->_mon) ids.push_back(entry->_mon->SCENE_MONSTER_ID);
        }
        return ids;
    }
    // Follows the order a link uses. The page is switched first and gets a frame to fill; the id
    // is then only stored, and the data message at the end applies it. Without that last message
    // the first boss stays selected.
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
    // The position in this list is also the page number used by kSetToggle: 3 is the wild page, 4
    // the hunter page, 5 the underground and 6 the Shenji page. Reordering the toggles in the
    // template would send links to the wrong page.
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(pad->Toggles[i]) << i;
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), names[i]);
        // The shared group is what makes the pages exclude each other. Boss cards and the drop and
        // rank toggles have groups of their own, so choosing a boss does not switch off a page.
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
    // The drop and rank captions draw the outline colour their toggles give them.
    for (size_t i : {size_t(21), size_t(22)})
        if (i < pad->TextDess.size() && pad->TextDess[i]) EXPECT_EQ(pad->TextDess[i]->effectStyle(), UILabel::Effect::Outline) << i;
    ASSERT_TRUE(pad->TempBossCard->GetComponent<BossIns>()) << "entries are boss cards";
    EXPECT_EQ(pad->TempBossCard->GetComponent<BossIns>()->toggle->group, Pad_BossNew::kBossGroup);
    EXPECT_EQ(pad->dropToggle->group, Pad_BossNew::kRewardGroup);
    EXPECT_EQ(pad->CurrentToggleIndex, 0);
    // (The instance data is asked at most once in two seconds, so an earlier test may have asked it.)
    std::vector<std::string> asked = Names();
    // Whether this request appears depends on which cases ran before, so it is taken out first.
    // The remaining four are compared in their exact order.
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
    // Both rows with BOSS_SHOW_TYPE 3 are listed, in table order. The world boss 1102 of show type
    // 1 is left out.
    EXPECT_EQ(ShownEntries(*pad), (std::vector<int32_t>{1201, 1202}));
    ASSERT_TRUE(pad->_curBossIns);
    EXPECT_EQ(pad->_curBossIns->_mon->SCENE_MONSTER_ID, 1201) << "the first boss before any link";
    Post(Pad_BossNew::kSelectMonByID, 1202);
    EXPECT_EQ(pad->_curBossIns->_mon->SCENE_MONSTER_ID, 1201) << "applied only at the next data";
    Post(Pad_BossData::kInitData);
    EXPECT_EQ(pad->_curBossIns->_mon->SCENE_MONSTER_ID, 1202);
    // The stored id returns to zero once used. Otherwise later data messages would keep pulling
    // the selection back to the linked boss.
    EXPECT_EQ(pad->_selectbossid, 0) << "consumed";
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_boss") << "other pages go back to the training page";
    // A holder of another type than the message's is refused.
    PostUi<std::string>(Pad_BossNew::kSetToggle, "1");
    EXPECT_EQ(pad->CurrentToggleIndex, 3);
}

TEST_F(BossPanel, TheWildPageAsksItsKillerAndShowsItsMapTimesAndAttention) {
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Drops the requests made while opening, so the search below looks only at what selecting the
    // boss has sent.
    sent.clear();
    SelectWild(*pad, 1201);
    ASSERT_FALSE(sent.empty());
    Com::Message::C_KILL_BOSS_PLAYERS asked;
    bool found = false;
    for (const auto& [name, bytes] : sent)
        if (name == "C_KILL_BOSS_PLAYERS" && asked.ParseFromString(bytes)) found = asked.bossid() == 1201 || found;
    EXPECT_TRUE(found);
    // The times come from REFRESH_TIME "9,5;18,30": each pair is an hour and a minute. Minutes are
    // padded to two digits and hours are not, which gives 9:05 and 18:30. The name and the 10 come
    // from the map row.
    EXPECT_EQ(pad->WildBossMap->text(), "boss.wilddes 新手村 10 boss.day9:05、18:30boss.revivedes");
    EXPECT_EQ(pad->WildBossName->text(), "MonsterName.1201");
    // Plays the server's answer with a killer's name and id. The click below then asks for that
    // player's data, with exactly one request.
    PostUi<std::string, int32_t>(Pad_BossData::kShowHistoryKillPanel, "猎手", 2001);
    EXPECT_EQ(pad->LastKillWildBossPlayer->text(), "猎手");
    sent.clear();
    pad->OnClickHitoryKillBtn();
    ASSERT_EQ(Names(), std::vector<std::string>{"C_SELECT_BASE_PLAYER"});

    const std::string key = "3_9001_bossattention_1201";
    EXPECT_EQ(pad->GuanZhuLab->text(), "boss.guanzhu");
    pad->OnClickWildBossGuanZhu();
    // The saved value is the boss id itself, under a key made of server, role and boss. Attention
    // is therefore kept separately for each character.
    EXPECT_EQ(engine::Settings::GetInt(key, 0), 1201);
    EXPECT_EQ(pad->GuanZhuLab->text(), "boss.quguan");
    EXPECT_TRUE(pad->GetGuanZhuState());
    // The same button works as a switch. A default read cannot tell a deleted key from one that
    // holds the default, so HasKey is used for the check.
    pad->OnClickWildBossGuanZhu();
    EXPECT_FALSE(engine::Settings::HasKey(key)) << "withdrawing deletes the key";
}

TEST_F(BossPanel, ReachTransferItemAndCooldown) {
    // A player 10 levels above the boss is out of reach, 9 levels above is not.
    EXPECT_FALSE(Pad_BossNew::LevelGap(51, 41) < Pad_BossNew::kMaxLevelGap);
    // The comparison is strict: 51 - 41 = 10 is refused and 50 - 41 = 9 is accepted, so the limit
    // is exactly ten levels.
    EXPECT_TRUE(Pad_BossNew::LevelGap(50, 41) < Pad_BossNew::kMaxLevelGap);
    EXPECT_TRUE(Pad_BossNew::LevelGap(0, 50) < Pad_BossNew::kMaxLevelGap) << "no wrap below the boss";
    // Boss 1202 has level 41, so a role of level 50 stays within reach with a gap of 9. It is set
    // before the panel opens.
    role.level = 50;
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    SelectWild(*pad, 1202);
    EXPECT_EQ(pad->GetSelectPos().x, 0) << "several positions and no transfer panel yet: (0, 0)";
    pad->OpenTransferPanel();
    EXPECT_TRUE(pad->TransferPanel->activeSelf());
    ASSERT_EQ(pad->TransferTogList.size(), 3u);
    // Each position gets one toggle, and the toggle's object name carries the position text.
    // Renaming these objects would therefore break the choice of a position.
    EXPECT_EQ(pad->TransferTogList[1]->gameObject()->name(), "30,40");
    EXPECT_EQ(pad->GetSelectPos().x, 10) << "the first position is chosen";
    rt.Frames(1);
    // The third position is "50,60", so the chosen y changes from 20 to 60.
    pad->TransferTogList[2]->Set(true, true);
    EXPECT_EQ(pad->GetSelectPos().y, 60) << "the toggle chosen in the panel";
    EXPECT_EQ(pad->LeftTransferBtnLab->text(), "boss.transfer");
    // The cooldown is given as its end in server seconds, here two minutes ahead, not as a
    // duration. While it runs, the same button offers a reset instead of a transfer.
    Post(Pad_BossData::kUpdateTransferCD, int32_t(kPanelNowS + 120));
    EXPECT_EQ(pad->LeftTransferBtnLab->text(), "boss.reset");
    EXPECT_TRUE(pad->CanReset->activeSelf());
    sent.clear();
    pad->OnClickLeftTransferBtn();
    EXPECT_EQ(Names(), std::vector<std::string>{"C_RESET_TRANSFER_TIME"}) << "reset during a cooldown";
    {
        // Its frame on the wire: the id alone, no payload.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0].second.empty());
        NetSocket::ClientHandler::Bytes frame;
        NetSocket::ClientHandler::BuildFrame(Com::Message::C_RESET_TRANSFER_TIME(),
                                             NetSocket::ClientHandler::GetMsgId("C_RESET_TRANSFER_TIME"), frame);
        EXPECT_EQ(frame, (NetSocket::ClientHandler::Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x07, 0xEF}));
    }
    // With an empty bag: at VIP 2 the transfer item is missing, at VIP 3 none is needed (the
    // transfer closes the panel, so it comes last).
    role.level = 50;
    // VIP 2 goes first because it must send nothing and leave the panel open for the second round.
    // The bag is empty in both rounds, so the VIP level alone decides.
    for (const auto& [vip, transfers] : {std::pair{2, false}, std::pair{3, true}}) {
        role.viplvl = vip;
        sent.clear();
        pad->OnClickWildBossTransfer();
        bool transfer = false;
        for (const auto& n : Names()) transfer = transfer || n == "C_MAP_TRANSFER";
        EXPECT_EQ(transfer, transfers) << "vip " << vip;
    }
}

// A personal boss challenge without its entry item, with entries left, goes to the title bar's
// quick buy of that item (shop 138, money type 15, at most 99) and enters nothing.
TEST_F(BossPanel, APersonalChallengeWithoutTheEntryItemOffersItsQuickBuy) {
    // The instance row is found through the boss's scene: INSTANCE_ID 1 matches SCENE_ID 1 of boss
    // 1201. TIMES 3 leaves entries to use, so the missing item is what stops the challenge.
    Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,TYPE,TIMES,ITEM_ID\n1,4,3,111305\n");
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    SelectWild(*pad, 1201);  // a boss of scene 1, whose instance row names the entry item
    ASSERT_TRUE(pad->_curBossIns && pad->_curBossIns->_mon);
    // The UI manager's title bar.
    engine::Ref<engine::GameObject> bar = engine::GameObject::Create("TitleShow");
    // The quick buy goes through the title bar held by the UI manager, so an object with TitleShow
    // has to be in place before the click.
    bar->AddComponent<TitleShow>();
    ui->titleShow = bar;
    // Takes the place of the title bar's function and notes its four arguments instead of opening
    // a purchase. Invoke is const, so the results go through the pointer out, whose list must live
    // until the slot is cleared.
    struct Spy final : hotfix::TypedReplacement<void, int, int, int, int> {
        std::vector<std::vector<int>>* out = nullptr;
        void Invoke(void*, const int& a, const int& b, const int& c, const int& d) const override {
            out->push_back({a, b, c, d});
        }
    };
    // The slot's name contains the parameter types and the return type as well as the method. A
    // change to that signature needs a new name here, or the lookup returns null.
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__TitleShow__AddSweepItem_Int32_Int32_Int32_Int32_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<std::vector<int>> buys;
    auto* spy = new Spy;
    spy->out = &buys;
    ASSERT_TRUE(slot->Publish(spy));
    sent.clear();
    pad->OnClickPersonalBossChallenge();
    // Cleared right after the click and before the checks, so the replacement does not stay active
    // for later cases even when an expectation fails.
    slot->Clear();
    EXPECT_EQ(buys, (std::vector<std::vector<int>>{{111305, 138, 15, 99}}));
    // The text after << is evaluated only when the check fails. At that point the list has an
    // entry, so front() can be read.
    EXPECT_TRUE(sent.empty()) << sent.front().first;
    // The manager's reference is emptied before the object is destroyed at once, so the UI does
    // not keep pointing at a gone title bar.
    ui->titleShow = {};
    engine::DestroyImmediate(bar);
}

TEST_F(BossPanel, ThePersonalShopRowPricedInBoundIngotsBuysWithMoneyType14) {
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    sent.clear();
    // The shop row has zero for MONEY and DIAMOND and 30 for BIND_DIAMOND. The panel must pick the
    // currency from the priced column, which is sent as type 14.
    pad->OnBuyInstanceItem();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "C_SHOP_BUY");
    Com::Message::C_SHOP_BUY buy;
    ASSERT_TRUE(buy.ParseFromString(sent[0].second));
    EXPECT_EQ(buy.type(), 14);
}

}  // namespace

// ---------------------------------------------------------------- hunter, underground and Shenji pages

namespace {

// Builds one hunter boss record as the server reports it. State 1 means the boss has appeared;
// with state 0, time is the moment of its death in server seconds, from which the card works out
// its revival step.
Com::Message::huangyeBossInfoMsg Hunter(int32_t id, int32_t state, int32_t time) {
    Com::Message::huangyeBossInfoMsg m;
    m.set_bossid(id);
    m.set_state(state);
    m.set_time(time);
    m.set_mapid(1);
    return m;
}

}  // namespace

TEST_F(BossPanel, TheHunterAndUndergroundAndShenjiPartsAreBound) {
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->hunter_window && pad->cardsParent && pad->HuntName && pad->HuntDes && pad->StateName && pad->StateTime &&
                pad->Giftgrid && pad->coinSprite && pad->btn_to_kill_text && pad->btn_refreash_text && pad->giftTitle &&
                pad->refreshcost);
    EXPECT_TRUE(pad->hunter_window->bossName && pad->hunter_window->status && pad->hunter_window->statusbg &&
                pad->hunter_window->time && pad->hunter_window->bg && pad->hunter_window->red && pad->hunter_window->timeParent);
    EXPECT_TRUE(pad->DigongBossName && pad->DigongBossDes && pad->DigongBossMap && pad->DigongGuanZhuLab &&
                pad->LastKillDigongBossPlayer && pad->DigongBossGuanzhuTog && pad->DigongHistoryKillPanel &&
                pad->DigongHistoryGrid && pad->DigongDropGrid && pad->bossKillNumLimit && pad->goLimit && pad->CenterOnChild);
    ASSERT_TRUE(pad->ShenJiBoss);
    const ShenJiBossPanel& s = *pad->ShenJiBoss;
    // The Shenji page is a component of its own that works through its host. Without this link it
    // could not reach the host's shared item and boss card templates checked below.
    EXPECT_EQ(s.Owner.get(), pad);
    EXPECT_TRUE(s.ShenJiBossName && s.ShenJiBossDes && s.LastKillShenJiBossPlayer && s.ShenJiGuanZhuLab && s.ShenJiBossMap &&
                s.ShenJiBossGuanzhuTog && s.ShenJiHistoryKillPanel && s.ShenJiHistoryGrid && s.bossKillNumLimit && s.LeftNum &&
                s.goLimit && s.ReviveTime && s.ShenJiDropGrid && s.CenterOnChild && s.BossGrid && s.BossScrollView &&
                s.TempFloorBtn && s.FloorBtnGrid && s.FloorSelectSprite && s.RankBtn && s.TipsSpriteGrid && s.EnterTicketPanel &&
                s.EnterTicketItem && s.EnterTicketDiamond && s.TipPanel && s.TipSv && s.TipLab);
    EXPECT_EQ(s.TipsSprites.size(), 2u);
    EXPECT_EQ(s.lan_Base.size(), 3u);
    EXPECT_EQ(s.TempBagItem().get(), pad->TempBagItem.get()) << "the host's item template read by name";
    EXPECT_EQ(s.TempBossCard().get(), pad->TempBossCard.get());

    // The card as its own template ships.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    // The same card also exists as a separate template, so its bindings are checked a second time
    // here. A field renamed in only one of the two files would otherwise go unnoticed.
    auto tmpl = engine::Template::Load(std::filesystem::path(src) / "src/features/boss/views/ui/template_hunter_window.json");
    ASSERT_TRUE(tmpl);
    Ref<engine::GameObject> go = tmpl->Instantiate();
    ASSERT_TRUE(go);
    Ref<template_hunter_window> card = go->GetComponent<template_hunter_window>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->bossName && card->status && card->statusbg && card->time && card->bg && card->red && card->timeParent);
}

TEST_F(BossPanel, HunterCardsStepThroughTheRevivalAndAreMadeOnce) {
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,BOSS_SHOW_TYPE,BOSS_BANNER\n"
                                "1701,60,1,猎王,\"10,20\",10,banner_1701\n1702,60,1,猎后,\"10,20\",10,banner_1702\n");
    Store<T_base_boss_random>("BossRandomContainer",
                              "ID,SCENE_MONSTER_ID,RELIVE_STEP,DROP_INFO\n1,1701,\"1,600;2,900;3,300\",\"1,1001,1\"\n");
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    const int32_t now = int32_t(kPanelNowS);
    // RELIVE_STEP "1,600;2,900;3,300" lists steps with their length in seconds, 1800 in total.
    // Boss 1701 died 700 seconds ago, so step 1 is over and 100 seconds of step 2 have passed,
    // which leaves 800, shown as 00:13:20.
    std::vector<Com::Message::huangyeBossInfoMsg> list{Hunter(1701, 0, now - 700), Hunter(1702, 1, 0)};
    // The message carries a pointer to the list, so the list has to stay alive during the post.
    // The number after it is the count of free refreshes; at 0 the coin appears, because a refresh
    // then costs something.
    PostUi(Pad_BossData::kHandlerBossInfo, &list, int32_t(0));
    ASSERT_TRUE(pad->cards);
    ASSERT_EQ(pad->cards->size(), 2u);
    EXPECT_TRUE(pad->coinSprite->gameObject()->activeSelf()) << "no free refresh left";
    template_hunter_window& card = *(*pad->cards)[0];
    card.Refresh(now);
    EXPECT_EQ(card.CurState, 2);
    EXPECT_EQ(card.time->text(), "00:13:20");
    EXPECT_EQ(card.status->text(), "boss.relive_step_2");
    EXPECT_EQ(card.statusbg->spriteName(), "黄色标签");
    // 700 + 800 = 1500 seconds after the death, exactly where step 3 begins. The boundary belongs
    // to the new step, so its full 300 seconds are shown.
    card.Refresh(now + 800);
    EXPECT_EQ(card.CurState, 3);
    EXPECT_EQ(card.time->text(), "00:05:00");
    // 1800 seconds after the death the steps are used up. The card falls back to state 0 and marks
    // its own record as appeared, without waiting for another server message.
    card.Refresh(now + 1100);
    EXPECT_EQ(card.CurState, 0);
    EXPECT_EQ(card.status->text(), "boss.relive_1");
    EXPECT_EQ(card.Data->state(), 1) << "appeared from now on";
    EXPECT_EQ((*pad->cards)[1]->status->text(), "boss.relive_1") << "reported appeared at once";
    EXPECT_EQ((*pad->cards)[1]->bg->spriteName(), "banner_1702");

    // The same count refills the cards; a longer list adds the missing one.
    const Ref<template_hunter_window> first = (*pad->cards)[0];
    // The order is reversed on purpose. Cards are reused by position, not by boss, so the first
    // card must stay the same object and now show 1702.
    list = {Hunter(1702, 1, 0), Hunter(1701, 1, 0)};
    PostUi(Pad_BossData::kHandlerBossInfo, &list, int32_t(2));
    ASSERT_EQ(pad->cards->size(), 2u);
    EXPECT_EQ((*pad->cards)[0].get(), first.get());
    EXPECT_EQ(first->Data->bossid(), 1702);
    EXPECT_FALSE(pad->coinSprite->gameObject()->activeSelf());
    // Boss 1701 is now in the list twice and still gets a card for each entry, so the cards follow
    // the list and duplicates are not merged.
    list.push_back(Hunter(1701, 1, 0));
    PostUi(Pad_BossData::kHandlerBossInfo, &list, int32_t(2));
    EXPECT_EQ(pad->cards->size(), 3u);
    EXPECT_EQ((*pad->cards)[2]->Data->bossid(), 1701);
}

TEST_F(BossPanel, TheUndergroundPageChoosesTheLastBossThePlayerMayFight) {
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,BOSS_SHOW_TYPE,RELIVE_TIME\n"
                                "1401,60,1004,岩魔,\"10,20\",4,3600000\n1402,61,1004,炎魔,\"10,20\",4,3600000\n"
                                "1403,62,1004,冰魔,\"10,20\",4,3600000\n1404,63,1004,雷魔,\"10,20\",4,3600000\n");
    Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,HP\n60,30,1000\n61,40,1000\n62,50,1000\n63,70,1000\n");
    Store<T_base_map>("MapContainer", "MAP_ID,NAME,LEVEL,ZZ_LEVEL\n1,新手村,10,0\n1004,地宫,40,2\n");
    Store<T_base_world_boss>("WorldBossContainer", "MAP_ID,MAP_MONSTER_ID,DROP_INFO\n1004,1403,\"1,1001,1\"\n");
    // The bosses have levels 30, 40, 50 and 70, and their map asks for level 40 and ZZ level 2. A
    // role of 60 with ZZ level 2 gets the last boss not above it, 1403. At ZZ level 1 the map is
    // closed, so the first boss is taken although level 60 would suffice.
    struct Case {
        int32_t level, zz, selected;
        const char* goLimit;
    } cases[] = {{60, 2, 1403, "[68ff54]2common.ZzLevel[-][68ff54]40common.level"},
                 {30, 2, 1401, nullptr},
                 {60, 1, 1401, nullptr}};
    for (const Case& c : cases) {
        // The role is set before the panel opens, since the choice is made while the page fills.
        // Each round closes its panel at the end, so the next one starts from a fresh opening.
        role.level = c.level;
        role.ZzLevel = c.zz;
        Pad_BossNew* pad = Open();
        ASSERT_NE(pad, nullptr);
        Post(Pad_BossNew::kSetToggle, 5);
        rt.Frames(2);
        ASSERT_TRUE(pad->_curBossIns) << c.level;
        EXPECT_EQ(pad->_curBossIns->_mon->SCENE_MONSTER_ID, c.selected) << c.level << "/" << c.zz;
        EXPECT_TRUE(pad->_curBossIns->toggle->value());
        EXPECT_FALSE(pad->DigongBossGuanzhuTog->gameObject()->activeSelf()) << "no attention for a living boss";
        // RELIVE_TIME is in milliseconds, so 3600000 becomes the 3600 seconds given to the
        // formatter. The expected text uses the same formatter and thus does not fix its wording
        // here.
        EXPECT_EQ(pad->DigongBossMap->text(), "boss.Digongdes 地宫 40 死亡" + UIUtility::FormatTotalDay(3600) + "后复活");
        if (c.goLimit) EXPECT_EQ(pad->goLimit->text(), c.goLimit);
        pad->ShowPad(false);
        rt.Frames(1);
    }
    // A revive time of zero still gives a text with the usual beginning.
    EXPECT_EQ(Pad_BossNew::DigongBossRefreshTime(0).find("死亡"), 0u);
}

TEST_F(BossPanel, TheShenjiPageChoosesItsFloorListsSpecialMonstersFirstAndWeighsTheEntry) {
    // Five floors (1 to 5) of which the role meets the first three; floor 3 holds two bosses and
    // monsters of the kinds 4, 6 and 21.
    Store<T_base_zldt>("ZldtContainer",
                       "ZLDT_ID,TYPE,MAP_ID,PLAYER_LEVEL,ZZ_LEVEL,ITEM_ID,ITEM_NUM,DIAMOND,KILL_MONS_NUM,TIMES,DROP_INFO,MAX_ENERGY\n"
                       "1,13,1,10,0,1001,\"1,2,3\",50,5,9,\"1,1001,1\",600\n2,13,1,10,0,1001,\"1,2,3\",50,5,9,,600\n"
                       "3,13,1,10,0,1001,\"1,2,3\",50,5,9,,600\n4,13,1,80,0,1001,\"1,2,3\",50,5,9,,600\n"
                       "5,13,1,10,5,1001,\"1,2,3\",50,5,9,,600\n");
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,BOSS_SHOW_TYPE,TYPE,MONSTER_TYPE\n"
                                "1101,60,1,甲,\"1,1\",5,1,10\n1201,60,2,乙,\"1,1\",5,1,10\n"
                                "1501,60,3,丙,\"1,1\",5,1,10\n1502,60,3,圣女,\"1,1\",5,4,10\n1503,60,3,丁,\"1,1\",5,1,10\n"
                                "1504,60,3,六,\"1,1\",5,1,6\n1505,60,3,廿一,\"1,1\",5,1,21\n"
                                "1401,60,4,戊,\"1,1\",5,1,10\n1601,60,5,己,\"1,1\",5,1,10\n");
    int32_t used = 2;
    // The local counter is captured by reference, so the case changes the number of used entries
    // in place. TearDown resets the links after this local has gone.
    BossLinks::links().GetTimesToType = [&used](int32_t) { return used; };
    role.level = 59;
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    Post(Pad_BossNew::kSetToggle, 6);
    rt.Frames(2);
    ShenJiBossPanel& s = *pad->ShenJiBoss;
    // Floor 4 asks for level 80 and floor 5 for ZZ level 5, so a role of level 59 stops at floor
    // 3.
    EXPECT_EQ(s.SelectMapFloor, 3) << "the last floor the role meets";
    std::vector<int32_t> listed;
    for (const auto* row : s.CacheShowLeftBoss) listed.push_back(row->SCENE_MONSTER_ID);
    // The order is MONSTER_TYPE 21, then 6, then the row of TYPE 4, then the remaining bosses in
    // table order. The rows belong to floor 3 because their SCENE_ID equals its ZLDT_ID; MAP_ID is
    // 1 on all five floors.
    EXPECT_EQ(listed, (std::vector<int32_t>{1505, 1504, 1502, 1501, 1503}));
    ASSERT_TRUE(s._curBossIns);
    EXPECT_EQ(s._curBossIns->_mon->SCENE_MONSTER_ID, 1505) << "the first entry selected";
    EXPECT_FALSE(s.RankBtn->gameObject()->activeSelf()) << "a special monster has no rank";

    // Two entries used, no ticket held: need 3, three times the diamond price.
    s.OpenEnterTicketPanel();
    EXPECT_TRUE(s.EnterTicketPanel->activeSelf());
    // ITEM_NUM "1,2,3" is read by the number of entries already used. After two entries the third
    // count applies: 3 tickets at 50 diamonds each cost 150.
    EXPECT_EQ(s.EnterTicketDiamond->text(), "boss.FuyinEnterTicketDiamond 150");
    // Four entries used: the panel shows need 0 and cost 0, while confirming still weighs the last
    // count, 3 (150 bound diamonds equal the cost and do not suffice, 151 do).
    used = 4;
    s.OpenEnterTicketPanel();
    EXPECT_EQ(s.EnterTicketDiamond->text(), "boss.FuyinEnterTicketDiamond 0") << "past the list the panel needs nothing";
    ASSERT_TRUE(s.EnterTicketItem->HaveNum);
    // The text shows tickets held and tickets needed. Both are zero here: the bag is empty, and
    // the panel finds no count for the fifth entry.
    EXPECT_EQ(s.EnterTicketItem->HaveNum->text(), std::string(UIConst::Font_C7) + "0/0");
    role.bndyb = 150;
    sent.clear();
    s.OnClickShenJiBossTransfer();
    EXPECT_TRUE(sent.empty()) << "confirming checks against the last count";
    role.bndyb = 151;
    s.OnClickShenJiBossTransfer();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().first, "C_ENTER_ZLDT");
    role.bndyb = 0;
    used = 2;
    EXPECT_EQ(Pad_BossNew::kKillCountItem, 112222);
    // With two entries used, the third count is picked directly. The flag matters only past the
    // end of the list, where true falls back on the last count and false gives 0.
    EXPECT_EQ(ShenJiBossPanel::NeededTickets("1,2,3", 2, true), 3);
    EXPECT_EQ(ShenJiBossPanel::NeededTickets("1,2,3", 4, true), 3) << "the confirmation falls back on the last count";
    EXPECT_EQ(ShenJiBossPanel::NeededTickets("1,2,3", 4, false), 0);
    // Bound diamonds equal to the cost do not suffice, one above does; the two are not added.
    struct Money {
        int64_t bound, plain;
        bool sends;
    } money[] = {{150, 0, false}, {151, 0, true}, {100, 100, false}, {0, 151, true}};
    for (const Money& m : money) {
        role.bndyb = m.bound;
        role.yb = m.plain;
        sent.clear();
        s.OnClickShenJiBossTransfer();
        EXPECT_EQ(!sent.empty() && sent.back().first == "C_ENTER_ZLDT", m.sends) << m.bound << "/" << m.plain;
    }
    // No qualifying floor: the first.
    pad->ShowPad(false);
    rt.Frames(1);
    // Each floor asks for at least level 10, so a role of level 5 qualifies for none. The page
    // must still open on a valid floor, the first one.
    role.level = 5;
    pad = Open();
    Post(Pad_BossNew::kSetToggle, 6);
    rt.Frames(2);
    EXPECT_EQ(pad->ShenJiBoss->SelectMapFloor, 1);
}

// The Shenji floor buttons exist once the panel is enabled: a floor-list refresh before page 6
// was ever shown finds them and its floor.
TEST_F(BossPanel, AShenjiRefreshBeforeItsPageWasShownFindsTheFloorButtons) {
    Store<T_base_zldt>("ZldtContainer",
                       "ZLDT_ID,TYPE,MAP_ID,PLAYER_LEVEL,ZZ_LEVEL,TIMES\n1,13,1,10,0,9\n2,13,1,10,0,9\n3,13,1,80,0,9\n");
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,BOSS_SHOW_TYPE,TYPE,MONSTER_TYPE\n"
                                "1101,60,1,甲,\"1,1\",5,1,10\n1201,60,2,乙,\"1,1\",5,1,10\n1301,60,3,丙,\"1,1\",5,1,10\n");
    role.level = 59;
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The training page is still the open one, so the Shenji page has not been shown when the
    // refresh arrives.
    ASSERT_EQ(pad->CurrentToggleIndex, 0);
    ShenJiBossPanel& s = *pad->ShenJiBoss;
    EXPECT_EQ(s.CacheFloorBtn.size(), 3u) << "one button per floor, built on enable";
    Post(Pad_BossData::kRefreshShenjiBossList);
    EXPECT_EQ(s.SelectMapFloor, 2) << "the last floor the role meets";
    std::vector<int32_t> listed;
    for (const auto* row : s.CacheShowLeftBoss) listed.push_back(row->SCENE_MONSTER_ID);
    // Only the boss of floor 2 is listed, through its SCENE_ID 2. Floor 3 asks for level 80 and is
    // out of reach for a role of level 59.
    EXPECT_EQ(listed, std::vector<int32_t>{1201});
}

// The Shenji page's steps are the panel's patchable functions: a fix in the boss-update slot runs
// when the page selects its first boss, and one in the list-refresh slot when the refresh arrives.
TEST_F(BossPanel, AFixReplacesTheShenjiPagesSteps) {
    Store<T_base_zldt>("ZldtContainer",
                       "ZLDT_ID,TYPE,MAP_ID,PLAYER_LEVEL,ZZ_LEVEL,TIMES\n1,13,1,10,0,9\n2,13,1,10,0,9\n");
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,BOSS_SHOW_TYPE,TYPE,MONSTER_TYPE\n"
                                "1101,60,1,甲,\"1,1\",5,1,10\n1201,60,2,乙,\"1,1\",5,1,10\n");
    role.level = 59;
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Both slots belong to Pad_BossNew although the work is done for the Shenji page. The
    // replacements therefore receive the host panel as self.
    const std::string update = "__Pad_BossNew__UpdateShenjiBoss_Void__Delegate";
    const std::string refresh = "__Pad_BossNew__RefreshShenjiBossList_Void__Delegate";
    std::vector<void*> updates, refreshes;
    // The replacements only record their caller and do not run the steps they stand for. They
    // capture local lists by reference, so both slots are cleared before the test ends.
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(update, [&](void* self) { updates.push_back(self); }));
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(refresh, [&](void* self) { refreshes.push_back(self); }));
    Post(Pad_BossNew::kSetToggle, 6);
    rt.Frames(2);
    // Remembered between the page opening and the refresh. The later comparison shows that the
    // replaced refresh left the floor alone.
    const int32_t floor = pad->ShenJiBoss->SelectMapFloor;
    Post(Pad_BossData::kRefreshShenjiBossList);
    hotfix::ClearSlot(update);
    hotfix::ClearSlot(refresh);
    EXPECT_TRUE(pad->ShenJiBoss->gameObject()->activeSelf()) << "page 6 shows the Shenji page";
    ASSERT_FALSE(updates.empty()) << "choosing the page's first boss updates it";
    EXPECT_EQ(updates.front(), static_cast<void*>(pad));
    // Comparing the whole list proves that one posted message ran the step exactly once.
    EXPECT_EQ(refreshes, std::vector<void*>{pad});
    EXPECT_EQ(pad->ShenJiBoss->SelectMapFloor, floor) << "the replaced refresh read no floor";
}

// A link's boss is selected on the hunter page by each card's own row.
TEST_F(BossPanel, ALinkedBossIsSelectedAmongTheHunterCards) {
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,BOSS_SHOW_TYPE,MONSTER_TYPE\n"
                                "1701,60,1,猎王,\"10,20\",10,10\n1702,60,1,猎后,\"10,20\",10,10\n");
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    Post(Pad_BossNew::kSetToggle, 4);
    rt.Frames(1);
    std::vector<Com::Message::huangyeBossInfoMsg> list{Hunter(1701, 1, 0), Hunter(1702, 1, 0)};
    PostUi(Pad_BossData::kHandlerBossInfo, &list, int32_t(1));
    ASSERT_TRUE(pad->cards);
    ASSERT_EQ(pad->cards->size(), 2u);
    // A card's selected state is held by the toggle on its own object, so it is read from there
    // and not from the panel.
    const auto on = [](const Ref<template_hunter_window>& card) {
        return card->gameObject()->GetComponent<UIToggle>()->value();
    };
    ASSERT_TRUE(on((*pad->cards)[0])) << "the first card is clicked when the list comes";
    // The id is only stored here. The data message that follows goes through the cards, compares
    // each card's row and switches the toggles.
    Post(Pad_BossNew::kSelectMonByID, 1702);
    Post(Pad_BossData::kInitData);
    EXPECT_FALSE(on((*pad->cards)[0]));
    EXPECT_TRUE(on((*pad->cards)[1])) << "the linked hunter boss";
    EXPECT_EQ(pad->_selectbossid, 0) << "consumed";
}

// On the underground page a boss past its revive time marks its cached map record alive.
TEST_F(BossPanel, AnUndergroundBossPastItsReviveTimeClearsItsCachedRevivalTime) {
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,BOSS_SHOW_TYPE,RELIVE_TIME\n"
                                "1401,60,1004,岩魔,\"10,20\",4,3600000\n");
    Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,HP\n60,30,1000\n");
    Store<T_base_map>("MapContainer", "MAP_ID,NAME,LEVEL,ZZ_LEVEL\n1,新手村,10,0\n1004,地宫,40,0\n");
    Pad_BossData& data = Pad_BossData::Instance();
    Com::Message::WorldBossMsg cached;
    cached.set_mapmonsterid(1401);
    // Any value but zero would do, since the case only looks at whether it is kept or set to zero.
    cached.set_revialtime(5000);
    data.CacheDigongBossInfo[1004][1401] = cached;
    data.CacheDigongBossInfo[1004][1402] = cached;  // another boss of the map stays
    // With a RELIVE_TIME of 3600000 ms, which is 3600 seconds, a death 60 seconds ago leaves 3540
    // to wait. The cached time must therefore survive the first update.
    data.BossDeadTime[1401] = int32_t(kPanelNowS) - 60;  // died a minute ago: an hour to go
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    Post(Pad_BossNew::kSetToggle, 5);
    rt.Frames(2);
    ASSERT_TRUE(pad->_curBossIns);
    ASSERT_EQ(pad->_curBossIns->_mon->SCENE_MONSTER_ID, 1401);
    Post(Pad_BossData::kUpdateRefreshTime);
    EXPECT_GT(pad->LeftTime, 0);
    EXPECT_EQ(data.CacheDigongBossInfo[1004][1401].revialtime(), 5000) << "still reviving";
    // 7200 seconds ago lies 3600 past the revival. The remaining time must stop at 0 instead of
    // turning negative, and only this boss's cached record is cleared.
    data.BossDeadTime[1401] = int32_t(kPanelNowS) - 7200;  // revived an hour ago
    Post(Pad_BossData::kUpdateRefreshTime);
    EXPECT_EQ(pad->LeftTime, 0);
    EXPECT_EQ(data.CacheDigongBossInfo[1004][1401].revialtime(), 0);
    EXPECT_EQ(data.CacheDigongBossInfo[1004][1402].revialtime(), 5000);
}

// A killer answer is held back while the page's kill-history overlay is up (the underground page
// hands it to the Shenji page instead), and taken again once the overlay is closed. The overlay is
// opened by its own button as the template binds it.
TEST_F(BossPanel, AKillerAnswerWaitsWhileTheKillHistoryOverlayShows) {
    using Killer = std::pair<std::string, int32_t>;
    // Describes one page of the table: how to open it and its overlay, how an answer reaches it,
    // and where the taken killer can be read. The same steps then run for each page, and a further
    // page needs only another entry.
    struct Row {
        const char* page;
        int32_t toggle;
        const char* button;
        std::function<Ref<engine::GameObject>(Pad_BossNew&)> overlay;
        std::function<void(const std::string&, int32_t)> answer;
        std::function<Killer(Pad_BossNew&)> taken;
        std::function<void(Pad_BossNew&)> close;
        // Marks the page that gives a held-back answer to the Shenji page. For the others the
        // Shenji page must stay unchanged while their overlay is up.
        bool passesToShenji;
    };
    // Reads the Shenji page's killer as name and id. It serves both as that page's own check and
    // to see whether another page has handed an answer on.
    const auto shenji = [](Pad_BossNew& p) {
        return Killer{p.ShenJiBoss->LastKillShenJiBossPlayer->text(), p.ShenJiBoss->_curShenJiFirstID};
    };
    const Row rows[] = {
        {"wild", 3, "WildHistoryKillBtn", [](Pad_BossNew& p) { return p.WildHistoryKillPanel; },
         [](const std::string& n, int32_t id) { PostUi<std::string, int32_t>(Pad_BossData::kShowHistoryKillPanel, n, id); },
         [](Pad_BossNew& p) { return Killer{p.LastKillWildBossPlayer->text(), p._curWildFirstID}; },
         [](Pad_BossNew& p) { p.OnCloseHitoryKill(); }, false},
        {"underground", 5, "DigongHistoryKillBtn", [](Pad_BossNew& p) { return p.DigongHistoryKillPanel; },
         [](const std::string& n, int32_t id) {
             PostUi<std::string, int32_t>(Pad_BossData::kShowHistoryKillPanelDigong, n, id);
         },
         [](Pad_BossNew& p) { return Killer{p.LastKillDigongBossPlayer->text(), p._curDigongFirstID}; },
         [](Pad_BossNew& p) { p.OnCloseDigongHitoryKill(); }, true},
        {"shenji", 6, "ShenJiHistoryKillBtn", [](Pad_BossNew& p) { return p.ShenJiBoss->ShenJiHistoryKillPanel; },
         nullptr, shenji, [](Pad_BossNew& p) { p.ShenJiBoss->OnCloseShenJiHitoryKill(); }, false},
    };
    Pad_BossNew* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->ShenJiBoss);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page);
        // The Shenji page hears of a killer only from the underground page's hand-on.
        std::function<void(const std::string&, int32_t)> answer = row.answer;
        // The Shenji entry has no message of its own, so its answer goes straight to the page's
        // function.
        if (!answer) answer = [pad](const std::string& n, int32_t id) { pad->ShenJiBoss->ShowShenJiHistoryKillPanel(n, id); };
        Post(Pad_BossNew::kSetToggle, row.toggle);
        rt.Frames(2);
        ASSERT_EQ(pad->CurrentToggleIndex, row.toggle);
        Ref<engine::GameObject> overlay = row.overlay(*pad);
        ASSERT_TRUE(overlay);
        ASSERT_FALSE(overlay->activeSelf()) << "ships hidden";

        // First a normal answer with the overlay hidden. It also sets the known value that the
        // held-back check compares with later.
        answer("甲", 11);
        EXPECT_EQ(row.taken(*pad), (Killer{"甲", 11})) << "taken with the overlay hidden";

        Ref<engine::Transform> button = pad->transform()->FindDeep(row.button);
        ASSERT_TRUE(button);
        Ref<UIPlayTween> opener = button->gameObject()->GetComponent<UIPlayTween>();
        ASSERT_TRUE(opener);
        // Opens the overlay through the button's own tween instead of activating it directly, so
        // the wiring in the template is tested too.
        opener->OnClick();
        ASSERT_TRUE(overlay->activeSelf()) << "the button opens the overlay";
        // Taken after the overlay has opened and just before the second answer, so that a
        // difference afterwards can only come from that answer.
        const Killer shenjiBefore = shenji(*pad);
        answer("乙", 22);
        EXPECT_EQ(row.taken(*pad), (Killer{"甲", 11})) << "held back while the overlay shows";
        // For the underground page the answer has moved on to the Shenji page. For the wild page
        // nothing may have changed there, and for the Shenji page itself this repeats the
        // held-back check.
        EXPECT_EQ(shenji(*pad), (row.passesToShenji ? Killer{"乙", 22} : shenjiBefore));

        row.close(*pad);
        ASSERT_FALSE(overlay->activeSelf());
        // Read again, because the underground round has changed the Shenji killer in the meantime.
        // With the overlay closed, the third answer must stay on the underground page and leave
        // this value as it is.
        const Killer shenjiClosed = shenji(*pad);
        answer("丙", 33);
        EXPECT_EQ(row.taken(*pad), (Killer{"丙", 33})) << "taken again once closed";
        if (row.passesToShenji) EXPECT_EQ(shenji(*pad), shenjiClosed) << "kept by its own page once closed";
    }
}
