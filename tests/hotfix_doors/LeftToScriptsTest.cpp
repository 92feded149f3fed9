// Operations the client offers the downloaded scripts and never calls itself, called by a real
// script on the .NET runtime: what each did to the data, the row or the tip it named.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_up.h"
#include "config/tables/T_base_realm.h"
#include "config/tables/T_base_redpacket_info.h"
#include "config_tables/TableFixture.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/newserver/LGUINewKfActivityData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/rank/panel/RankChildCtr.h"
#include "features/social/SocialHandlers.h"
#include "protocol/proto/pet_records.pb.h"
#include "protocol/proto/rank_records.pb.h"
#include "scripthost/TestAssemblyCalls.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class LeftToScripts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(TestAssemblyCalls::LoadOnce(CORV_DOORS_SCRIPT)); }
    std::any Call(const char* method, std::vector<std::any> args = {}) { return script.Call(method, std::move(args)); }
    std::string Text(const char* method, std::vector<std::any> args = {}) { return script.Text(method, std::move(args)); }
    bool Flag(const char* method, std::vector<std::any> args) { return std::any_cast<bool>(Call(method, std::move(args))); }
    static engine::Ref<engine::GameObject> Load(const char* file) {
        const char* src = std::getenv("CORV_SOURCE_DIR");
        if (!src) return {};
        auto t = engine::Template::Load(std::filesystem::path(src) / file);
        return t ? t->Instantiate() : engine::Ref<engine::GameObject>();
    }
    TestAssemblyCalls script{"DoorsTest.LeftToScripts"};
    engine::testing::RuntimeFixture rt;
};

template <class Msg>
Bytes BytesOf(const Msg& m) {
    const std::string s = m.SerializeAsString();
    return Bytes(s.begin(), s.end());
}

// The pet look-up hands the script a copy of the owned pet, and the suitability check takes that
// copy (or a pet the script made) back: a pet on an expedition is busy only when busy pets are
// left out.
TEST_F(LeftToScripts, AScriptReadsAPetAndAsksWhetherItSuits) {
    PetData* pets = PetData::Get();
    ASSERT_NE(pets, nullptr);
    const auto savedPets = pets->PetInfos;
    const auto savedTrips = pets->PetExpeditionMsgs;
    auto pet = std::make_shared<PlayerPetInfo>(nullptr);
    pet->Id = 41;
    pet->PetBaseId = 7;
    pet->Grade = 3;
    pet->Level = 12;
    pets->PetInfos = {pet};
    Com::Message::PlayerExpeditionMsg trip;
    trip.set_putpetid(41);
    pets->PetExpeditionMsgs = std::vector<Com::Message::PlayerExpeditionMsg>{trip};

    EXPECT_EQ(Text("FeedOrEvoPet", {41}), "41/7/3/12");
    EXPECT_EQ(Text("FeedOrEvoPet", {42}), "none");
    EXPECT_FALSE(Flag("PetSuits", {41, true})) << "the pet is away on an expedition";
    EXPECT_TRUE(Flag("PetSuits", {41, false}));
    EXPECT_TRUE(Flag("OtherPetSuits", {43, 7, true})) << "no expedition holds pet 43";
    EXPECT_FALSE(Flag("OtherPetSuits", {41, 7, true})) << "the made pet is named by the away pet's id";

    pets->PetInfos = savedPets;
    pets->PetExpeditionMsgs = savedTrips;
}

// The rebate pages select their activity through either operation: an incomplete selection (mode
// or id 0, or no type) keeps the last one. The item text is written and read back.
TEST_F(LeftToScripts, AScriptSelectsTheRebatePagesActivityAndKeepsItsItemText) {
    const auto saved = GameDataManager::lguiNewKfActivityData;
    GameDataManager::lguiNewKfActivityData = std::make_shared<LGUINewKfActivityData>();
    struct Case {
        const char* call;
        int mode;
        const char* type;
        int id;
        const char* selected;
    } cases[] = {
        {"SelectTitle", 3, "a", 7, "3/a/7"},
        {"SelectTitle", 3, "", 9, "3/a/7"},
        {"RefreshActivity", 0, "b", 9, "3/a/7"},
        {"RefreshActivity", 5, "b", 2, "5/b/2"},
        {"SelectTitle", 4, "c", 0, "5/b/2"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(Text(c.call, {c.mode, std::string(c.type), c.id}), c.selected) << c.call << " " << c.type;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.call;
    }
    EXPECT_EQ(Text("KeepItems", {std::string("1001,2;1002,5")}), "1001,2;1002,5");
    EXPECT_EQ(GameDataManager::lguiNewKfActivityData->ItemsStr, "1001,2;1002,5");
    GameDataManager::lguiNewKfActivityData.reset();
    {
        engine::LogCapture log;
        EXPECT_EQ(Text("SelectTitle", {3, std::string("a"), 7}), "0//0");
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1u) << "no data object to select in";
    }
    GameDataManager::lguiNewKfActivityData = saved;
}

// A kill report's action number and the monster's fighter id (the text before the first comma)
// reach the monster manager; an action that is no number is a logged error and reaches nothing.
TEST_F(LeftToScripts, AScriptHandsAKillReportsActionToTheMonsters) {
    using NetSocket::Handler::SWorldNoticeInfoHandler;
    const auto saved = SWorldNoticeInfoHandler::HandleMonsterAIAction;
    std::vector<std::pair<int32_t, std::string>> seen;
    SWorldNoticeInfoHandler::HandleMonsterAIAction = [&seen](int32_t action, const std::string& fighter) {
        seen.emplace_back(action, fighter);
    };
    Call("MonsterKill", {std::string("12"), std::string("F100,boss,3")});
    Call("MonsterKill", {std::string("7"), std::string("F200")});
    {
        engine::LogCapture log;
        Call("MonsterKill", {std::string("x1"), std::string("F300,a")});
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    SWorldNoticeInfoHandler::HandleMonsterAIAction = saved;
    const std::vector<std::pair<int32_t, std::string>> want{{12, "F100"}, {7, "F200"}};
    EXPECT_EQ(seen, want);
}

// The five ranking rows no list of the panel fills: a script fills the shipped row with each
// record it names by its fill. Bytes that are no record, or an object without the row, fill
// nothing and say so.
TEST_F(LeftToScripts, AScriptFillsARankingRowWithTheRecordsNoPanelListCarries) {
    engine::Ref<engine::GameObject> panel = Load("src/features/rank/panel/ui/Pad_Rank.json");
    if (!panel) GTEST_SKIP() << "no source folder";
    engine::Ref<engine::Transform> rowT = panel->transform()->Find("Lists/template_rank_tile");
    ASSERT_TRUE(rowT);
    // The row alone, as the panel makes one from its template.
    auto holder = engine::GameObject::Create("RowsForScript");
    rowT->SetParent(holder->transform(), false);
    rowT->gameObject()->SetName("RowForScript");
    rowT->gameObject()->SetActive(true);
    engine::DestroyImmediate(panel);
    engine::Ref<RankChildCtr> row = rowT->gameObject()->GetComponent<RankChildCtr>();
    auto RowPath = [&row] { return "RowsForScript/" + row->gameObject()->name(); };
    ASSERT_TRUE(row && row->nameLab && row->other && row->rank_text && row->job);
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_realm>("RealmContainer", "REALM_ID,LEVEL,NAME\n7,1,武尊\n");
    config_tables_test::Store<T_base_marry_up>("MarryUpContainer", "ID,TYPE,STAGE,LEVEL\n12,1,2,5\n");

    Com::Message::RealmRankMsg realm;
    realm.mutable_basemsg()->set_playername("甲");
    realm.mutable_basemsg()->set_rank(5);
    realm.set_realmid(7);
    Com::Message::MarryRankMsg marry;
    marry.mutable_basemsg()->set_playername("乙");
    marry.mutable_basemsg()->set_rank(6);
    marry.set_upid(12);
    Com::Message::FishingRankMsg fishing;
    fishing.set_playername("丙");
    fishing.set_rank(7);
    fishing.set_fishingnum(33);
    Com::Message::PartnerRankMsg partner;
    partner.mutable_basemsg()->set_playerid(14);
    partner.mutable_basemsg()->set_playername("丁");
    partner.mutable_basemsg()->set_rank(8);
    partner.set_battlevalue(900);
    partner.set_level(3);
    partner.set_partnerbackpackid(55);
    Com::Message::GuildVitalityRankMsg vitality;
    vitality.set_guildname("戊");
    vitality.set_rank(9);
    vitality.set_guildlevel(4);
    vitality.set_vitality(50);
    struct Case {
        const char* fill;
        Bytes record;
        const char* name;
        const char* value;
        const char* place;
        bool partner;
    } cases[] = {
        {"InitChildMessage_RealmRankMsg", BytesOf(realm), "甲", "武尊", "5", false},
        {"InitChildMessageByMarry", BytesOf(marry), "乙", "2阶5级", "6", false},
        {"InitChildMessage_FishingRankMsg", BytesOf(fishing), "丙", "33", "7", false},
        {"InitHuoBanChildMessage_PartnerRankMsg", BytesOf(partner), "丁", "900", "8", true},
        {"InitChildMessage_GuildVitalityRankMsg", BytesOf(vitality), "戊", "4", "9", false},
    };
    for (const Case& c : cases) {
        // Each fill names the row after its place, so the script is told the row's name of the moment.
        Call("FillRow", {std::string(c.fill), RowPath(), std::any(c.record)});
        EXPECT_EQ(row->nameLab->text(), c.name) << c.fill;
        EXPECT_EQ(row->other->text(), c.value) << c.fill;
        EXPECT_EQ(row->rank_text->text(), c.place) << c.fill;
        EXPECT_EQ(row->isHuoBan, c.partner) << c.fill;
        if (c.partner) {
            EXPECT_EQ(row->job->text(), "3") << "the partner's level";
            EXPECT_EQ(row->playerbagpackId, 55);
        }
    }
    {
        engine::LogCapture log;
        Call("FillRow", {std::string("InitChildMessage_FishingRankMsg"), RowPath(), std::any(Bytes{0xFF, 0xFF, 0xFF})});
        EXPECT_EQ(row->nameLab->text(), "戊") << "bytes that are no record change nothing";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    {
        engine::LogCapture log;
        Call("FillRow", {std::string("InitChildMessage_FishingRankMsg"), std::string("RowsForScript"),
                         std::any(BytesOf(fishing))});
        EXPECT_EQ(row->nameLab->text(), "戊");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "the holder has no row";
    }
    LoadConfigManager::ResetTables();
    engine::DestroyImmediate(holder);
}

// The red packet rows reach the script as the table holds them, in its order.
TEST_F(LeftToScripts, AScriptReadsEveryRedPacketRow) {
    Pad_RedPacketData* data = Pad_RedPacketData::Get();
    ASSERT_NE(data, nullptr);
    const auto saved = data->_allPacket;
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_redpacket_info>(
        "RedpacketInfoContainer", "PACKET_ID,PACKET_DIVISION,PACKET_TYPE,PACKET_NAME\n31,2,1,每日红包\n12,1,4,成就红包\n");
    data->_allPacket.reset();
    EXPECT_EQ(Text("RedPackets"), "31:2:每日红包;12:1:成就红包;");
    data->_allPacket = saved;
    LoadConfigManager::ResetTables();
}

// The pay tip opens from a script, on the shipped tips layer; a source tip's link button pressed
// by a script runs the link of its label and closes the tip.
TEST_F(LeftToScripts, AScriptOpensThePayTipAndPressesASourceTipsLink) {
    {
        engine::LogCapture log;
        UIToolTipManager::SetInstance(nullptr);
        Call("ShowJiaoFei");
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no tip manager for ShowJiaoFei"));
    }
    engine::Ref<engine::GameObject> layer = Load("src/ui/tips/ui/ToolTipsManager.json");
    if (!layer) GTEST_SKIP() << "no source folder";
    layer->SetName("TipsForLeftToScripts");
    layer->SetActive(true);
    rt.Frames(1, 0.02f);
    engine::Ref<engine::Transform> pay = layer->transform()->Find("ToolJiaoFeiTip");
    ASSERT_TRUE(pay);
    ASSERT_FALSE(pay->gameObject()->activeSelf());
    Call("ShowJiaoFei");
    EXPECT_TRUE(pay->gameObject()->activeSelf());

    engine::Ref<engine::Transform> link = layer->transform()->Find("ToolLinkFuncTips");
    ASSERT_TRUE(link);
    link->gameObject()->SetActive(true);
    auto labelGo = engine::GameObject::Create("LinkLabelForScript");
    engine::Ref<UILabel> label = labelGo->AddComponent<UILabel>();
    label->SetText("[url=openui_Shop][u]商店[/u][/url]");
    const auto savedLink = PadHost::Linkfun;
    std::vector<std::string> links;
    PadHost::Linkfun = [&links](const std::string& url, PadConst::OpenUiType) { links.push_back(url); };
    Call("PressLink", {std::string("TipsForLeftToScripts/ToolLinkFuncTips"), std::string("LinkLabelForScript")});
    PadHost::Linkfun = savedLink;
    EXPECT_EQ(links, std::vector<std::string>{"openui_Shop"});
    EXPECT_FALSE(link->gameObject()->activeSelf());
    engine::DestroyImmediate(labelGo);
    engine::DestroyImmediate(layer);
    UIToolTipManager::SetInstance(nullptr);
}

// The update dialog's question with two buttons, its network notice and its captions are the
// scripts' to show: on the update scene as it ships, a finger answers the question, the notice
// runs its action, and the captions show and hide.
TEST_F(LeftToScripts, AScriptAsksTheUpdateDialogsTwoButtonQuestionAndShowsItsCaptions) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    if (!src) GTEST_SKIP() << "no source folder";
    std::ifstream in(std::filesystem::path(src) / "assets/scenes/UpdateStep.json", std::ios::binary);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto scene = engine::Template::ParseScene(json, "UpdateStep.json");
    ASSERT_TRUE(scene);
    std::vector<engine::Ref<engine::GameObject>> roots = scene->InstantiateRoots();
    engine::Ref<engine::GameObject> root;
    for (const auto& r : roots)
        if (r->name() == "UpdateRoot") root = r;
    ASSERT_TRUE(root);
    engine::Ref<engine::Transform> dialog = root->transform()->Find("Dialog");
    engine::Ref<engine::Transform> cancel = root->transform()->Find("Dialog/Cancel");
    engine::Ref<engine::Transform> connecting = root->transform()->Find("Connecting");
    ASSERT_TRUE(dialog && cancel && connecting);
    auto text = [&](const char* path) { return root->transform()->Find(path)->gameObject()->GetComponent<UILabel>()->text(); };

    Call("AskUpdate", {std::string("有新版本"), std::string("是否现在更新？")});
    ASSERT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_TRUE(cancel->gameObject()->activeSelf()) << "both buttons";
    EXPECT_EQ(text("Dialog/Title"), "有新版本");
    EXPECT_EQ(text("Dialog/Content"), "[407FDC]是否现在更新？");
    EXPECT_EQ(text("Dialog/Confirm/Label"), "更新");
    EXPECT_EQ(text("Dialog/Cancel/Label"), "取消");
    ASSERT_TRUE(UICamera::TapObject(cancel->gameObject()));
    EXPECT_EQ(Text("UpdateAnswer"), "cancel;");
    EXPECT_FALSE(dialog->gameObject()->activeSelf());

    Call("NetworkError");
    ASSERT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_FALSE(cancel->gameObject()->activeSelf()) << "one button";
    ASSERT_TRUE(UICamera::TapObject(root->transform()->Find("Dialog/Confirm")->gameObject()));
    EXPECT_EQ(Text("UpdateAnswer"), "cancel;retry;");
    EXPECT_FALSE(dialog->gameObject()->activeSelf());

    Call("Connecting", {true});
    EXPECT_TRUE(connecting->gameObject()->activeSelf());
    EXPECT_EQ(text("Connecting/Caption"), "连接中...");
    Call("Connecting", {false});
    EXPECT_FALSE(connecting->gameObject()->activeSelf());
    Call("SetPageLoading", {true});
    EXPECT_TRUE(Flag("PageLoading", {}));
    EXPECT_EQ(text("Connecting/Caption"), "加载页面中...");
    Call("SetPageLoading", {false});
    EXPECT_FALSE(Flag("PageLoading", {}));
    for (const auto& r : roots) engine::DestroyImmediate(r);
}

}  // namespace
