// The doors left to the downloaded scripts, called by a real script on the .NET runtime: the
// requests the senders put out, the tips shown on the objects the script names, the camera it
// fits, a method it calls by name on a component, the subpackage rows it reads back.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <google/protobuf/message.h>

#include "common/Delegate.h"
#include "common/Messenger.h"
#include "config/ResWriter.h"
#include "config/TableRegistry.h"
#include "config/tables/T_base_add_att_point.h"
#include "config/tables/T_base_forge.h"
#include "config/tables/T_base_title.h"
#include "engine/Log.h"
#include "hotfix/FillSlot.h"
#include "engine/asset/TextAsset.h"
#include "engine/template/Template.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "config_tables/TableFixture.h"
#include "core/data/GameDataManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_npc.h"
#include "features/bag/ItemOrigion.h"
#include "features/npc/UIToolNPCInfoTip.h"
#include "features/bag/UIToolAddExp.h"
#include "features/bag/UIToolWareHouse.h"
#include "features/activity/LotteryData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/newserver/LGUINewKfActivityData.h"
#include "features/role/TemplateTitle.h"
#include "features/role/ToolShowGetNewTitleTip.h"
#include "features/role/Pad_LookInfo.h"
#include "features/role/RoleRecords.h"
#include "features/role/BagTitle.h"
#include "features/role/BagTitleEntries.h"
#include "features/mainui/UISKillUseTipManager.h"
#include "features/role/ToolGetTitle.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/OlAwardData.h"
#include "features/welfare/WelfareRecords.h"
#include "features/pvp/PvpData.h"
#include "features/welfare/panels/Pad_WelFare.h"
#include "features/role/AchivesData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "uikit/UIPanel.h"
#include "uikit/UIAtlas.h"
#include "ui/widgets/CustomPopupList.h"
#include "resources/PreloadObjectManager.h"
#include "features/role/RoleLinks.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "config/tables/T_base_redpacket_info.h"
#include "features/haoli/CardData.h"
#include "features/activity/LotteryData.h"
#include "config/tables/T_base_lucky_treasury_show.h"
#include "features/social/CardMail.h"
#include "common/TimerManager.h"
#include "features/social/EmoticonItem.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/role_records.pb.h"
#include "world/entity/PlayerManager.h"
#include "features/boss/views/BossIns.h"
#include "features/boss/views/ShenJiBossPanel.h"
#include "uikit/UIGrid.h"
#include "features/pet/PetData.h"
#include "config/tables/T_base_pet_order.h"
#include "features/boss/views/UIToolTextBossInfo.h"
#include "features/task/ToolOpenChapter.h"
#include "ui/PadHost.h"
#include "protocol/proto/role.pb.h"
#include "features_guild_freight/FreightFixture.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/manager/GeneralComponents.h"
#include "world/effects/headwords/ComboHudText.h"
#include "world/effects/headwords/HeadTextDisplay.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/player/PlayController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/MonsterController.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_monster.h"
#include "protocol/proto/scene_records.pb.h"
#include "config/tables/T_base_general.h"
#include "platform/SystemSettingController.h"
#include "session/GameServices.h"
#include "hotfix/ScriptBackend.h"
#include "hotfix/Slot.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/lucky_treasury.pb.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/rebate_hall.pb.h"
#include "resources/update/SubpackageManager.h"
#include "scripthost/ScriptRuntime.h"
#include "scripthost/TestAssemblyCalls.h"
#include "ui/PadDataManager.h"
#include "ui/ToolQuickTip.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/UIToolInfoTip.h"
#include "ui/tips/TipItemParts.h"
#include "uikit/SpringPanel.h"
#include "uikit/UIEventListener.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "ui_tips/TipsLayerDouble.h"
#include "world_combat/SkillChangeList.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/skillsInfo.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class ScriptDoors : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(TestAssemblyCalls::LoadOnce(CORV_DOORS_SCRIPT)); }
    std::any Call(const char* method, std::vector<std::any> args = {}) { return script.Call(method, std::move(args)); }
    std::string Text(const char* method, std::vector<std::any> args = {}) { return script.Text(method, std::move(args)); }
    TestAssemblyCalls script{"DoorsTest.Script"};

    engine::testing::RuntimeFixture rt;
};

// What the client sends while the link is down: each request as it would go out.
class SentRequests {
public:
    struct Sent {
        std::string name;
        Bytes payload;
    };
    SentRequests() {
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        saved_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            const std::string bytes = m.SerializeAsString();
            sent.push_back({m.GetDescriptor()->name(), Bytes(bytes.begin(), bytes.end())});
        };
    }
    ~SentRequests() { NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = saved_; }
    std::vector<Sent> sent;

private:
    std::function<void(const google::protobuf::Message&)> saved_;
};

TEST_F(ScriptDoors, AScriptsSendersPutOutTheirRequestsWithTheListsItGave) {
    ASSERT_FALSE(NetSocket::NetworkManager::ClientHandle().IsConnected());
    struct Case {
        const char* script;
        const char* message;
        Bytes payload;
    } cases[] = {
        // A List<int> of the script becomes the packed repeated field.
        {"StarCompose", "C_STARPRECIOUS_COMPOSE", {0x08, 11, 0x10, 12, 0x18, 3, 0x22, 0x02, 7, 8}},
        {"StarInlay", "C_INLAY_STAR_PRECIOUS", {0x08, 21, 0x10, 2, 0x18, 0xB1, 0x02}},
        {"RefitUpgrade", "C_JIJIA_MODIFY", {0x08, 5}},
        {"RefitInfo", "C_GET_JIJIA_MODIFY_INFO", {}},
        {"GConfirm", "C_G_COMFIRM", {0x08, 4}},
        // An int[] as well.
        {"PutDrug", "C_PUT_DRUG", {0x0A, 0x02, 3, 4}},
        // Requests without fields.
        {"WealthExt", "C_GET_PLAYER_WEALTH_EXT", {}},
        {"VipEnd", "C_VIP_END", {}},
        {"SuperVip", "C_RECEIVE_SUPERVIP_DIAMOND", {}},
        {"TanBaoBuy", "C_BUY_TANBAO_ITEM", {0x08, 12, 0x10, 3}},
        {"XinHaiInfo", "C_SHOW_XINGHAI_HUNT_INFO", {}},
        {"XinHaiStart", "C_START_XINGHAI_HUNT", {}},
        {"JhqyInfo", "C_JHQY_INFO", {}},
        {"JhqyRoll", "C_JHQY_ROLL", {}},
        {"JhqyBuyUses", "C_JHQY_BUY_USE_TIMES", {0x08, 2, 0x10, 1}},
        {"JhqyBuyCd", "C_JHQY_BUY_CD_TIME", {}},
        {"RuinsStart", "C_SHOW_XINGXING_INFO", {}},
        {"RuinsRun", "C_START_XINGXING", {}},
        // Both buys take one; gold is type 1, money type 2.
        {"RuinsGoldBuy", "C_BUY_XINGXING_NUM", {0x08, 1, 0x10, 1}},
        {"RuinsMoneyBuy", "C_BUY_XINGXING_NUM", {0x08, 2, 0x10, 1}},
        {"RuinsReset", "C_RESET_XINGXING_TIME", {}},
        {"DiscountBuy", "C_DISCOUNT_PACKAGE_BUY", {0x08, 9}},
        {"DiscountInfo", "C_DISCOUNT_PACKAGE_INFO", {}},
        {"DownAppInfo", "C_GET_RECEIVED_DOWNAPP", {}},
        {"DownAppReward", "C_RECEIVE_DOWNAPP_REWARD", {}},
        {"ResourceOneKey", "C_WELFARE_HALL_RESOURCE_ONEKEY", {0x08, 2}},
        {"OfflineGetback", "C_WELFARE_HALL_OFFLINE_GETBACK", {0x08, 3}},
        {"PetChangeJob", "C_BLACK_SMITH_PET_CHANGEJOB", {0x08, 31, 0x10, 2}},
        {"Wash", "C_BLACK_SMITH_XILIAN", {0x08, 31, 0x10, 2, 0x18, 1}},
        {"WashConfirm", "C_BLACK_SMITH_CONFIRMXILIAN", {0x08, 31, 0x10, 2}},
    };
    for (const Case& c : cases) {
        SentRequests requests;
        engine::LogCapture log;
        Call(c.script);
        ASSERT_EQ(requests.sent.size(), 1u) << c.script;
        EXPECT_EQ(requests.sent[0].name, c.message) << c.script;
        EXPECT_EQ(requests.sent[0].payload, c.payload) << c.script;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.script;
    }
}

// The script-drawn rebate pages' events become the claims of the tier the amount names, through
// the one data object; without it a call is a logged error and sends nothing.
TEST_F(ScriptDoors, TheRebatePagesEventsClaimTheTierOfTheirAmount) {
    ASSERT_FALSE(NetSocket::NetworkManager::ClientHandle().IsConnected());
    const auto saved = GameDataManager::lguiNewKfActivityData;
    GameDataManager::lguiNewKfActivityData = std::make_shared<LGUINewKfActivityData>();
    struct Case {
        const char* type;
        int amount;
        const char* message;
        int reward;  // the claimed tier, -1 for a request without one
    } cases[] = {
        {"meiri", 0, "C_REBATE_HALL_DAY_SUM_PAY_RECEIVE", -1},
        {"danbi", 1000, "C_REBATE_HALL_SINGLE_PAY_RECEIVE", 22},
        {"kaifu", 5000, "C_REBATE_HALL_OPEN_SUM_PAY_RECEIVE", 2},
    };
    for (const Case& c : cases) {
        SentRequests requests;
        engine::LogCapture log;
        Call("KfEvent", {std::string(c.type), c.amount});
        ASSERT_EQ(requests.sent.size(), 1u) << c.type;
        EXPECT_EQ(requests.sent[0].name, c.message) << c.type;
        const Bytes& b = requests.sent[0].payload;
        if (c.reward < 0) {
            EXPECT_TRUE(b.empty()) << c.type;
        } else if (std::string(c.type) == "danbi") {
            Com::Message::C_REBATE_HALL_SINGLE_PAY_RECEIVE m;
            ASSERT_TRUE(m.ParseFromArray(b.data(), int(b.size())));
            EXPECT_EQ(m.rewardid(), c.reward);
        } else {
            Com::Message::C_REBATE_HALL_OPEN_SUM_PAY_RECEIVE m;
            ASSERT_TRUE(m.ParseFromArray(b.data(), int(b.size())));
            EXPECT_EQ(m.reawrdid(), c.reward);
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.type;
    }
    GameDataManager::lguiNewKfActivityData->_setItemStr("1001,2;1002,5");
    GameDataManager::lguiNewKfActivityData->ChargeBackRedTips[4] = 3;
    EXPECT_EQ(Text("KfItems"), "1001,2;1002,5");
    EXPECT_EQ(Text("KfRedTip", {4}), "3");
    EXPECT_EQ(Text("KfRedTip", {9}), "0") << "a counter past the six reads 0";
    GameDataManager::lguiNewKfActivityData.reset();
    {
        SentRequests requests;
        engine::LogCapture log;
        Call("KfEvent", {std::string("meiri"), 0});
        EXPECT_TRUE(requests.sent.empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    GameDataManager::lguiNewKfActivityData = saved;
}

// An activity's script puts its line into the task tracker of the main screen it names, then
// refreshes the task list; a second call for the same activity replaces the line.
TEST_F(ScriptDoors, AnActivityScriptPutsAndRefreshesItsTaskTrackerLine) {
    engine::Ref<engine::GameObject> screen = engine::GameObject::Create("MainScreenForScript");
    Pad_MainGUI* gui = screen->AddComponent<Pad_MainGUI>().get();
    {
        SentRequests requests;
        Call("ExtMission", {std::string("MainScreenForScript"), std::string("夺宝"), std::string("去夺宝"),
                            std::string("openui_duobao"), 7});
        Call("ExtMission", {std::string("MainScreenForScript"), std::string("夺宝"), std::string("再去夺宝"),
                            std::string("openui_duobao_2"), 7});
        ASSERT_EQ(requests.sent.size(), 2u);
        EXPECT_EQ(requests.sent[0].name, "C_GET_PLAYER_TASK_LIST");
    }
    ASSERT_EQ(gui->ExtTaskList.size(), 1u);
    const auto& line = gui->ExtTaskList.at(7);
    EXPECT_EQ(line.ExtTaskName, "夺宝");
    EXPECT_EQ(line.ExtTaskMsg, "再去夺宝");
    EXPECT_EQ(line.ExtTaskLink, "openui_duobao_2");
    // A refresh the script asks for with the main entry as the next task: the screen takes both.
    Call("TaskRefresh", {std::string("MainScreenForScript"), true, 1});
    EXPECT_TRUE(gui->lastTaskDoNext);
    EXPECT_EQ(gui->lastTaskChange, 1u);
    engine::DestroyImmediate(screen);
}

// The player info card is the scripts' alone: a script hands the card it names an answer's bytes
// and the card shows it; bytes that are no answer, or an opening with no UI to open it in, are
// a logged error and show nothing.
TEST_F(ScriptDoors, AScriptHandsThePlayerInfoCardAnAnswer) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    if (!src) GTEST_SKIP() << "no source folder";
    auto t = engine::Template::Load(std::filesystem::path(src) / "src/features/role/ui/Pad_LookInfoCard.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> go = t->Instantiate();
    go->SetName("CardForScript");
    go->SetActive(true);
    engine::Ref<Pad_LookInfo> card = go->GetComponent<Pad_LookInfo>();
    ASSERT_TRUE(card && card->FightValue);
    Com::Message::S_SHOW_PLAYER_INFO answer;
    answer.set_battlevalue(45678);
    const std::string bytes = answer.SerializeAsString();
    {
        engine::LogCapture log;
        Call("CardAnswer", {std::string("CardForScript"), std::any(Bytes(bytes.begin(), bytes.end()))});
        EXPECT_EQ(card->FightValue->text(), "45678");
        ASSERT_TRUE(card->ModelData);
        EXPECT_EQ(card->ModelData->battlevalue(), 45678);
    }
    {
        engine::LogCapture log;
        Call("CardAnswer", {std::string("CardForScript"), std::any(Bytes{0xFF, 0xFF, 0xFF})});
        EXPECT_EQ(card->FightValue->text(), "45678") << "bytes that are no answer change nothing";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    {
        engine::LogCapture log;
        Call("ShowCard", {std::any(Bytes(bytes.begin(), bytes.end()))});
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "no UI manager to open the card in";
    }
    engine::DestroyImmediate(go);
}

// The tips layer's two script-only tips, each a node with its labels.
struct Tips {
    Tips() {
        root = engine::GameObject::Create("Tips");
        quick = Node("QuickTip")->AddComponent<ToolQuickTip>().get();
        quick->lab = Label(quick->gameObject(), "lab");
        info = Node("InfoTip")->AddComponent<UIToolInfoTip>().get();
        info->labTitle = Label(info->gameObject(), "title");
        info->labExplane = Label(info->gameObject(), "explane");
        quick->gameObject()->SetActive(false);
        info->gameObject()->SetActive(false);
    }
    ~Tips() { engine::DestroyImmediate(root); }
    engine::Ref<engine::GameObject> Node(const char* name) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(root->transform(), false);
        return go;
    }
    static engine::Ref<UILabel> Label(const engine::Ref<engine::GameObject>& parent, const char* name) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<UILabel>();
    }
    engine::Ref<engine::GameObject> root;
    ToolQuickTip* quick = nullptr;
    UIToolInfoTip* info = nullptr;
};

TEST_F(ScriptDoors, AScriptShowsTheTipsItNamesByTheirObjectOrComponent) {
    Tips tips;
    rt.Frames(1, 0.02f);
    Call("QuickTip", {std::string("金币不足"), 2.0f});
    EXPECT_EQ(tips.quick->lab->text(), "金币不足");
    // One step of the rise: shown, the label up by time x 0.4, the time less one frame.
    EXPECT_TRUE(tips.quick->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(tips.quick->lab->transform()->localPosition().y, 0.8f);
    EXPECT_FLOAT_EQ(tips.quick->statetime, 2.0f - 0.02f);

    Call("InfoTip", {std::string("称号"), std::string("获得新称号")});
    EXPECT_TRUE(tips.info->gameObject()->activeSelf());
    EXPECT_EQ(tips.info->labTitle->text(), "称号");
    EXPECT_EQ(tips.info->labExplane->text(), "获得新称号");
    Call("HideInfoTip");
    EXPECT_FALSE(tips.info->gameObject()->activeSelf());
}

// The NPC info tip a script opens with its rows: spread over the row column's height, top row
// first; a tap on a row hands the script that row's index; fewer rows later park the rest.
TEST_F(ScriptDoors, AScriptOpensTheNpcTipWithItsRowsAndHearsWhichIsTapped) {
    Tips tips;
    auto npc = tips.Node("NpcTip");
    UIToolNPCInfoTip* tip = npc->AddComponent<UIToolNPCInfoTip>().get();
    tip->labTitle = Tips::Label(npc, "title");
    tip->labExplane = Tips::Label(npc, "explane");
    auto column = engine::GameObject::Create("tfFunction");
    column->transform()->SetParent(npc->transform(), false);
    column->AddComponent<UISprite>()->SetDimensions(200, 300);
    tip->tfFunction = column->transform();
    auto row = engine::GameObject::Create("item");
    row->transform()->SetParent(npc->transform(), false);
    row->AddComponent<UILabel>();
    row->AddComponent<ItemNpcInfo>();
    row->SetActive(false);
    tip->item = row;
    npc->SetActive(false);

    Call("NpcTip", {std::string("铁匠"), std::string("打造装备"), std::string("强化,洗练,离开")});
    EXPECT_TRUE(npc->activeSelf());
    EXPECT_EQ(tip->labTitle->text(), "铁匠");
    EXPECT_EQ(tip->labExplane->text(), "打造装备");
    ASSERT_EQ(column->transform()->childCount(), 3);
    const struct {
        const char* name;
        float y;
    } rows[] = {{"强化", 100}, {"洗练", 0}, {"离开", -100}};
    for (int i = 0; i < 3; ++i) {
        engine::Ref<engine::Transform> r = column->transform()->GetChild(i);
        EXPECT_TRUE(r->gameObject()->activeSelf()) << i;
        EXPECT_EQ(r->gameObject()->name(), std::to_string(i));
        EXPECT_EQ(r->gameObject()->GetComponent<UILabel>()->text(), rows[i].name);
        EXPECT_FLOAT_EQ(r->localPosition().y, rows[i].y) << rows[i].name;
    }
    column->transform()->GetChild(1)->gameObject()->GetComponent<ItemNpcInfo>()->OnClickDoAction();
    EXPECT_EQ(std::any_cast<int>(Call("TappedNpcRow")), 1);

    Call("NpcTip", {std::string("铁匠"), std::string(""), std::string("离开")});
    ASSERT_EQ(column->transform()->childCount(), 3);
    EXPECT_TRUE(column->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(column->transform()->GetChild(0)->localPosition().y, 0.0f);
    EXPECT_FALSE(column->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(column->transform()->GetChild(2)->gameObject()->activeSelf());
    Call("HideNpcTip");
    EXPECT_FALSE(npc->activeSelf());
    engine::DestroyImmediate(row);
}

// The NPC data object's underground-palace ranges, gathered and asked by a script: nothing
// before the gathering, then only an NPC whose range holds the level.
TEST_F(ScriptDoors, AScriptGathersThePalaceRangesAndPicksAnNpcForALevel) {
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_npc>("NpcContainer", "NPC_ID,TYPE,MIN_LVL,MAX_LVL\n"
                                                          "3001,2,10,20\n3002,2,-1,5\n3003,2,30,-1\n3004,1,0,100\n");
    EXPECT_EQ(Text("PalaceNpc", {12}), "");
    Call("GatherPalaceLevels");
    const struct {
        int level;
        const char* npc;
    } cases[] = {{12, "3001"}, {3, "3002"}, {35, ""}, {60, ""}};
    for (const auto& c : cases) EXPECT_EQ(Text("PalaceNpc", {c.level}), c.npc) << c.level;
    LoadConfigManager::ResetTables();
    PadDataManager::DisposAll();
}

TEST_F(ScriptDoors, ATipThatIsNotThereIsALoggedErrorAndNothingRuns) {
    Tips tips;
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"InfoTipOfNothing", "UIToolInfoTip door: no object given, or it is gone"},
        {"InfoTipOfAnotherObject", "UIToolInfoTip door: the object given has no such component"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        Call(c.script);
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, c.error)) << c.script;
        EXPECT_FALSE(tips.info->gameObject()->activeSelf()) << c.script;
        EXPECT_EQ(tips.info->labTitle->text(), "") << c.script;
    }
}

TEST_F(ScriptDoors, TheTitleTipsShowTheTitleTheScriptNamesByItsId) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_title>("TitleContainer", "TITLE_ID,CATEGORY,NAME\n31,2,称号_勇者\n");
    auto offer = engine::GameObject::Create("TitleOffer");
    auto tool = offer->AddComponent<ToolGetTitle>();
    tool->Timer = Tips::Label(offer, "Timer");
    auto cardObj = engine::GameObject::Create("TitleCard");
    auto card = cardObj->AddComponent<TemplateTitle>();
    auto spr = engine::GameObject::Create("TitleSpr");
    spr->transform()->SetParent(cardObj->transform(), false);
    card->TitleSpr = spr->AddComponent<UISprite>();
    auto lock = engine::GameObject::Create("LockObj");
    lock->transform()->SetParent(cardObj->transform(), false);
    card->LockObj = lock;
    rt.Frames(1, 0.02f);

    // The offer's countdown starts at its full 15 s.
    Call("OfferTitle", {31});
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(tool->Timer->text(), "15s");

    // A title the player does not own: locked, its picture by the title's name.
    Call("FillCard", {31});
    EXPECT_EQ(card->TitleId, 31);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_EQ(card->TitleSpr->spriteName(), "称号_勇者");
    // The tips layer's new-title tip, with the close action the script gave.
    tipstest::TipsLayerDouble layer;
    layer.Make();
    auto announce = engine::GameObject::Create("ToolShowGetNewTitleTips", layer.root->transform());
    announce->SetActive(false);
    auto newTitle = announce->AddComponent<ToolShowGetNewTitleTip>();
    layer.tips->ToolShowGetNewTitleTips = newTitle;
    Call("AnnounceTitle", {31});
    EXPECT_TRUE(announce->activeSelf());
    EXPECT_TRUE(layer.tips->gameObject()->activeSelf());
    ASSERT_NE(newTitle->_title, nullptr);
    EXPECT_EQ(newTitle->_title->TITLE_ID, 31);
    ASSERT_EQ(newTitle->ActionOnClose.size(), 1u);
    newTitle->ActionOnClose[0]();
    EXPECT_TRUE(std::any_cast<bool>(Call("TitleClosed")));
    layer.Remove();
    {
        engine::LogCapture log;
        Call("FillCard", {99});
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "TemplateTitle.InitTitleContent: no title 99 in the title table"));
        EXPECT_EQ(card->TitleId, 31);
    }
    engine::DestroyImmediate(cardObj);
    engine::DestroyImmediate(offer);
    LoadConfigManager::ResetTables();
}

TEST_F(ScriptDoors, AScriptFitsTheCameraOfTheObjectItNamesToTheBlackFrame) {
    // A screen taller than the 16:9 design: the frame bars go top and bottom.
    engine::Device::Facts().screenWidth = 1280;
    engine::Device::Facts().screenHeight = 960;
    auto go = engine::GameObject::Create("FrameCamera");
    auto cam = go->AddComponent<engine::Camera>();
    Call("FitCamera");
    EXPECT_FLOAT_EQ(cam->rect.x, 0.0f);
    EXPECT_FLOAT_EQ(cam->rect.y, 0.125f);
    EXPECT_FLOAT_EQ(cam->rect.width, 1.0f);
    EXPECT_FLOAT_EQ(cam->rect.height, 0.75f);
    engine::DestroyImmediate(go);
}

// A request a script dispatches: with no handler for its type it is broadcast under its type's
// name to the listeners of that name; none is a debug line and no broadcast.
std::vector<engine::GameObject*> g_heardRequests;
void HearRequest(engine::GameObject* r) { g_heardRequests.push_back(r); }

TEST_F(ScriptDoors, AScriptsRequestGoesOutUnderItsTypesName) {
    auto go = engine::GameObject::Create("ScriptRequest");
    g_heardRequests.clear();
    Messenger::AddListener("GameObject", common::Delegate<engine::GameObject*>::Static<&HearRequest>());
    Call("ProceedRequest", {41, std::string("ScriptRequest")});
    Call("ProceedRequest", {42, std::string()});
    Messenger::RemoveListener("GameObject", common::Delegate<engine::GameObject*>::Static<&HearRequest>());
    ASSERT_EQ(g_heardRequests.size(), 1u);
    EXPECT_EQ(g_heardRequests[0], go.get());
    engine::DestroyImmediate(go);
}

// The script's own listeners on the messenger: a request the script dispatches reaches the
// handler the script added under the request's type name, a fresh delegate of the same method
// removes it (the last of two adds first), and the messenger's errors reach the script.
TEST_F(ScriptDoors, AScriptListensForItsRequestsAndRemovesItsHandlerAgain) {
    auto go = engine::GameObject::Create("ScriptRequest");
    Text("Heard");
    Call("ListenForRequests", {std::string("GameObject")});
    Call("ProceedRequest", {41, std::string("ScriptRequest")});
    EXPECT_EQ(Text("Heard"), "ScriptRequest");
    Call("ListenForRequests", {std::string("GameObject")});
    Call("BroadcastObject", {std::string("GameObject"), std::string("ScriptRequest")});
    EXPECT_EQ(Text("Heard"), "ScriptRequest,ScriptRequest");
    Call("StopListeningForRequests", {std::string("GameObject")});
    Call("ProceedRequest", {41, std::string("ScriptRequest")});
    EXPECT_EQ(Text("Heard"), "ScriptRequest");
    Call("StopListeningForRequests", {std::string("GameObject")});
    Call("ProceedRequest", {41, std::string("ScriptRequest")});
    EXPECT_EQ(Text("Heard"), "");

    Call("ListenForSignal", {std::string("ScriptSignal")});
    Call("Signal", {std::string("ScriptSignal"), -1});
    Call("Signal", {std::string("ScriptSignal"), 1});
    EXPECT_EQ(Text("Heard"), "signal,signal");
    Call("ListenForRequests", {std::string("ScriptPair")});
    struct Case {
        const char* op;
        const char* name;
        int mode;
        const char* error;  // a part of the error's text; "" when the call runs
    } cases[] = {
        {"RemoveRequests", "GameObject", 0, "does not know about this event type"},
        {"ListenSignal", "ScriptPair", 0, "inconsistent signature"},
        {"Broadcast", "NobodyListens", 1, "no listener found"},
        {"Broadcast", "NobodyListens", 0, ""},
        {"Broadcast", "ScriptPair", 0, "different signature"},
        {"Broadcast", "ScriptSignal", 7, "no messenger mode 7"},
    };
    for (const Case& c : cases) {
        const std::string error = Text("MessengerError", {std::string(c.op), std::string(c.name), c.mode});
        if (*c.error) EXPECT_NE(error.find(c.error), std::string::npos) << c.op << " " << c.name << ": " << error;
        else EXPECT_EQ(error, "") << c.op << " " << c.name;
    }
    EXPECT_EQ(Text("Heard"), "");
    Call("StopListeningForSignal", {std::string("ScriptSignal")});
    Call("StopListeningForRequests", {std::string("ScriptPair")});
    EXPECT_NE(Text("MessengerError", {std::string("Broadcast"), std::string("ScriptSignal"), 1}).find("no listener found"),
              std::string::npos);
    engine::DestroyImmediate(go);
}

// The skill change list, which only a script opens: an entry per skill the script names by id,
// the list shown; a click hands the entry's skill to the script's callback and closes the list.
TEST_F(ScriptDoors, AScriptOpensTheSkillChangeListAndGetsTheChosenSkill) {
    PadDataManager::DisposAll();
    auto skill = std::make_shared<skillsInfo>();
    skill->SkId = 3001;
    skill->BaseSkillId = 3000;
    NewSkillsData::Instance()->AddAllBaseSkillList(1, skill);
    SkillChangeController* list = nullptr;
    auto root = skillchange_test::MakeSkillChangeList(list);
    list->PanelSkillChange->SetActive(false);
    ASSERT_EQ(SkillChangeController::Instance(), list);

    {
        engine::LogCapture log;
        Call("OfferSkillChange", {3001, std::string("icon_3001"), std::string("切换技能")});
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
    EXPECT_TRUE(list->PanelSkillChange->activeSelf());
    ASSERT_EQ(list->changeskills.size(), 1u);
    SkillChangeInfo* entry = list->changeskills[0].info.get();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->skillid, 3001);
    EXPECT_EQ(entry->label->text(), "切换技能");
    ASSERT_TRUE(entry->listener->onClick) << "the script's callback reached the entry";
    entry->listener->OnClick();  // as a tap reaches it
    EXPECT_EQ(std::any_cast<int>(Call("ChosenSkill")), 3001);
    EXPECT_FALSE(list->PanelSkillChange->activeSelf()) << "a click closes the list";

    // A skill the player's data does not hold adds nothing, in the log; the close door closes.
    {
        engine::LogCapture log;
        Call("OfferSkillChange", {4040, std::string("icon"), std::string("x")});
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "SkillChangeController door: no skill 4040 in the skill data"));
    }
    EXPECT_TRUE(list->changeskills[0].isFree);
    EXPECT_TRUE(list->PanelSkillChange->activeSelf());
    Call("CloseSkillChange");
    EXPECT_FALSE(list->PanelSkillChange->activeSelf());
    engine::DestroyImmediate(root);
    PadDataManager::DisposAll();
}

// The temporary store window "WareHouse" with its cell parent, and the cell factory with its template.
struct StoreWindow {
    engine::Ref<engine::GameObject> factory = engine::GameObject::Create("GuiBagItemTools");
    engine::Ref<GuiBagItemTools> tools = factory->AddComponent<GuiBagItemTools>();
    engine::Ref<engine::GameObject> cell = engine::GameObject::Create("GuiBagItem");
    engine::Ref<engine::GameObject> window = engine::GameObject::Create("WareHouse");
    engine::Ref<UIToolWareHouse> house = window->AddComponent<UIToolWareHouse>();
    engine::Ref<engine::GameObject> list = engine::GameObject::Create("ItemList");
    StoreWindow() {
        cell->AddComponent<GuiBagItem>();
        cell->SetActive(false);
        tools->guiBagItem = cell;
        list->transform()->SetParent(window->transform(), false);
        house->ItemList = list->transform();
    }
    ~StoreWindow() {
        engine::DestroyImmediate(window);
        engine::DestroyImmediate(cell);
        engine::DestroyImmediate(factory);
    }
};

TEST_F(ScriptDoors, AScriptCallsAMethodByNameOnTheComponentItHolds) {
    StoreWindow scene;
    auto& [factory, tools, cell, window, house, list] = scene;
    rt.Frames(1, 0.02f);
    ASSERT_EQ(GuiBagItemTools::instance(), tools.get());

    EXPECT_EQ(Text("CallOnWarehouse", {std::string("InitItem")}), "called");
    ASSERT_EQ(house->Items.size(), size_t(UIToolWareHouse::kCells));
    EXPECT_EQ(list->transform()->childCount(), UIToolWareHouse::kCells);
    ASSERT_TRUE(house->Items.back());
    EXPECT_EQ(house->Items.back()->gameObject()->name(), "239");

    // The script fills the cells from the store's records it hands over, then closes the window.
    house->numLab = Tips::Label(window, "num");
    Com::Message::S_GET_TREASURY_STORAGE_DATA store;
    for (int id : {3101, 3102}) {
        auto* r = store.add_storagemsg();
        r->set_itemid(id);
        r->set_num(id - 3100);
    }
    const std::string storeBytes = store.SerializeAsString();
    Call("FillWarehouse", {std::any(Bytes(storeBytes.begin(), storeBytes.end()))});
    EXPECT_EQ(house->numLab->text(), "2/240");
    ASSERT_TRUE(house->Items[1] && house->Items[1]->bagItem());
    EXPECT_EQ(house->Items[1]->bagItem()->ItemId, 3102);
    EXPECT_EQ(house->Items[1]->bagItem()->Num, 2);
    {
        engine::LogCapture badBytes;
        Call("FillWarehouse", {std::any(Bytes{0xFF, 0xFF, 0xFF})});
        EXPECT_TRUE(badBytes.ContainsAt(engine::LogLevel::Error, "UIToolWareHouse door: SetBagItem got bytes that are no"));
        EXPECT_EQ(house->numLab->text(), "2/240");
    }
    EXPECT_EQ(Text("OpenWarehouse", {false}), "called");
    EXPECT_FALSE(window->activeSelf());
    window->SetActive(true);

    engine::LogCapture log;
    EXPECT_EQ(Text("CallOnWarehouse", {std::string("NoSuchMethod")}), "not called");
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "CallMethod: UIToolWareHouse has no method NoSuchMethod"));
}

// The window's list store as a script drives it: records the script makes fill it, add to it,
// change and sort its entries; the drawing steps the script gives see each change; removed
// entries come back as their ids; a cell the script names gives its item's store slot.
TEST_F(ScriptDoors, AScriptDrivesTheTemporaryStoresListAndTakesTheItemOfACell) {
    StoreWindow scene;
    auto& [factory, tools, cell, window, house, list] = scene;
    house->numLab = Tips::Label(window, "num");
    rt.Frames(1, 0.02f);
    house->InitItem();
    ASSERT_EQ(house->Items.size(), size_t(UIToolWareHouse::kCells));
    const auto savedLottery = GameDataManager::lotteryData;
    GameDataManager::lotteryData = std::make_shared<LotteryData>();
    GameDataManager::lotteryData->storageIdDic[3102] = 77;
    Call("DrawTempStore", {true});
    struct Restore {
        std::function<void()> undo;
        ~Restore() { undo(); }
    } restore{[&] {
        Call("DrawTempStore", {false});
        GameDataManager::lotteryData = savedLottery;
    }};
    const auto ids = [&] {
        std::vector<uint32_t> out;
        for (const ItemInfo& e : house->_showTempWarehouseItems) out.push_back(e.id);
        return out;
    };

    // Filled with capacity 3: every field the script set arrives, and the info step draws it.
    ASSERT_EQ(Text("TempSet", {3}), "called");
    EXPECT_EQ(ids(), (std::vector<uint32_t>{501, 502, 503}));
    ASSERT_EQ(house->_showTempWarehouseItems.size(), 3u);
    EXPECT_EQ(house->_showTempWarehouseItems[2].tpid, 3103u);
    EXPECT_EQ(house->_showTempWarehouseItems[2].cnt, 4u);
    EXPECT_EQ(house->_tempWarehouseItemsCountMax, 3u);
    EXPECT_EQ(Text("TempDrawn"), "info 501:3101x2;502:3102x1;503:3103x4;|");

    // The listed id takes the newer record, the new one is appended; one past the capacity.
    ASSERT_EQ(Text("TempAdd"), "called");
    EXPECT_EQ(Text("TempDrawn"), "tiles 501:3101x2;502:3102x6;503:3103x4;504:3104x1;|");
    EXPECT_EQ(Text("TempEmptyGrid"), "-1");

    // Changing an entry redraws only for a listed id on a shown window; the count form writes
    // the new count first.
    struct Change {
        const char* script;
        int id;
        bool shown;
        const char* drawn;
    } changes[] = {
        {"TempCount", 503, true, "info 501:3101x2;502:3102x6;503:3103x9;504:3104x1;|"},
        {"TempCount", 999, true, ""},
        {"TempTouch", 504, true, "info 501:3101x2;502:3102x6;503:3103x9;504:3104x1;|"},
        {"TempTouch", 999, true, ""},
        {"TempTouch", 504, false, ""},
    };
    for (const Change& c : changes) {
        window->SetActive(c.shown);
        engine::LogCapture log;
        if (std::string(c.script) == "TempCount") Call(c.script, {c.id, 9});
        else Call(c.script, {c.id});
        EXPECT_EQ(Text("TempDrawn"), c.drawn) << c.script << " " << c.id;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.script << " " << c.id;
    }
    window->SetActive(true);
    EXPECT_EQ(house->_showTempWarehouseItems[2].cnt, 9u);

    // Sorting empties the cells and orders the entries by the places given: 3102, given none,
    // keeps its 0 and comes first; 3101's later place 5 puts it last.
    Com::Message::S_GET_TREASURY_STORAGE_DATA store;
    for (int id : {3101, 3102}) store.add_storagemsg()->set_itemid(id);
    const std::string storeBytes = store.SerializeAsString();
    Call("FillWarehouse", {std::any(Bytes(storeBytes.begin(), storeBytes.end()))});
    ASSERT_EQ(house->Items[1]->bagItem()->ItemId, 3102);
    ASSERT_EQ(Text("TempSort"), "called");
    EXPECT_EQ(Text("TempDrawn"), "tiles 502:3102x6;503:3103x9;504:3104x1;501:3101x2;|");
    EXPECT_EQ(house->Items[1]->bagItem()->ItemId, 0);

    // Removing gives back the listed ids only, and the label counts the cells left.
    EXPECT_EQ(Text("TempRemove", {502, 999}), "502;");
    EXPECT_EQ(ids(), (std::vector<uint32_t>{503, 504, 501}));
    EXPECT_EQ(house->numLab->text(), "0/240");
    EXPECT_EQ(Text("TempEmptyGrid"), "0");

    // Taking one item of a cell: its item's slot is asked for; an item without a slot, or an
    // object that is no cell, asks for nothing.
    Call("FillWarehouse", {std::any(Bytes(storeBytes.begin(), storeBytes.end()))});
    struct Take {
        const char* cell;
        Bytes payload;  // empty: nothing sent
        const char* warning;
        const char* error;
    } takes[] = {
        {"1", {0x08, 77}, nullptr, nullptr},
        {"0", {}, "item 3101 has no store slot, nothing taken", nullptr},
        {"", {}, nullptr, "UIToolWareHouse door: GetOneItem needs an item cell, got none"},
    };
    for (const Take& t : takes) {
        SentRequests requests;
        engine::LogCapture log;
        Call("TakeOne", {std::string(t.cell)});
        if (t.payload.empty()) {
            EXPECT_TRUE(requests.sent.empty()) << t.cell;
        } else {
            ASSERT_EQ(requests.sent.size(), 1u) << t.cell;
            EXPECT_EQ(requests.sent[0].name, "C_RECEIVE_LT_STORAGE_ITEM");
            EXPECT_EQ(requests.sent[0].payload, t.payload);
        }
        if (t.warning) EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, t.warning)) << t.cell;
        if (t.error) EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, t.error)) << t.cell;
        else EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << t.cell;
    }
}

TEST_F(ScriptDoors, AScriptBuildsATableTheClientDoesNotFromItsBytesAndReadsItsRows) {
    const auto bytes = [](std::string_view csv) { return std::any(config::WriteResFromCsv(T_base_forge::Desc(), csv)); };
    const std::any forge = bytes("LEVEL,NEED_LEVEL,NEED_ITEM\n1,10,\"1001,1\"\n2,20,\"1001,3\"\n3,30,\n");
    struct Case {
        const char* table;
        std::any bytes;
        const char* answer;
        const char* error;
    } cases[] = {
        {"t_base_forge.res", forge, "3 rows; level 2 needs 20 and 1001,3", nullptr},
        {"T_base_forge", forge, "3 rows; level 2 needs 20 and 1001,3", nullptr},
        // The container's own key rule: a repeated level is refused, as the start-up load would.
        {"T_base_forge", bytes("LEVEL,NEED_LEVEL\n1,10\n1,20\n"), "null", "ConfigTable.Build T_base_forge refused"},
        {"T_base_forge", std::any(Bytes{0, 0, 0, 1, 0, 0, 0, 9}), "null", "ConfigTable.Build T_base_forge refused"},
        {"T_base_no_such_table", forge, "null", "ConfigTable.Build: no table container of the name \"T_base_no_such_table\""},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(Text("Forge", {std::string(c.table), c.bytes}), c.answer) << c.table;
        if (c.error) EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, c.error)) << c.table;
        else EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.table;
    }
}

// Every table with a container can hand its rows to the script layer, an empty file no rows.
// The award data's operations only a script calls: each reaches the game data manager's
// instance and gives its answer back in the script's own values.
TEST_F(ScriptDoors, AScriptReachesTheAwardDataItsOperationsAreLeftTo) {
    EXPECT_EQ(Text("DayString", {1501}), "1天1小时1分");
    EXPECT_EQ(Text("DayString", {59}), "0天0小时59分");

    // The reported pairs as one list: the value of the asked key, 0 without it.
    struct Count {
        const char* pairs;
        int sendId;
        int want;
    } counts[] = {{"5,2,7,3", 7, 3}, {"5,2,7,3", 6, 0}, {"", 5, 0}};
    for (const Count& c : counts) {
        engine::LogCapture log;
        EXPECT_EQ(std::any_cast<int>(Call("LevelLeftCnt", {std::string(c.pairs), c.sendId})), c.want) << c.sendId;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
    {
        engine::LogCapture log;
        EXPECT_EQ(std::any_cast<int>(Call("LevelLeftCnt", {std::string("5,2,7"), 5})), 0);
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "key, value pairs"));
    }

    // Without the data objects: a logged error, nothing else.
    {
        engine::LogCapture log;
        EXPECT_EQ(Text("UndoDay"), "none");
        EXPECT_FALSE(std::any_cast<bool>(Call("OnlineRewardToClaim")));
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no offline award data"));
    }

    AwardData award("Pad_NewWellFare", "");
    OlAwardData offline;
    AwardData::Current = [&award] { return &award; };
    OlAwardData::Current = [&offline] { return &offline; };
    msg_data_lst day{"20270103", {{3, 2}, {9, 1}}};
    OlAwardData::FirstUndoData = [&day] { return &day; };
    EXPECT_EQ(Text("UndoDay"), "20270103:3*2,9*1");

    // The replies and the reward list through the instance's own operations (their slots stand in).
    struct ResourceSpy final : hotfix::TypedReplacement<void, Com::Message::S_WELFARE_HALL_RESOURCE_INFO> {
        int* seen;
        explicit ResourceSpy(int* s) : seen(s) {}
        void Invoke(void*, const Com::Message::S_WELFARE_HALL_RESOURCE_INFO& m) const override {
            *seen = m.dailyactivitytimes();
        }
    };
    struct ExpSpy final : hotfix::TypedReplacement<void, Com::Message::S_WELFARE_HALL_OFFLINE_GETBACK> {
        int* seen;
        explicit ExpSpy(int* s) : seen(s) {}
        void Invoke(void*, const Com::Message::S_WELFARE_HALL_OFFLINE_GETBACK& m) const override { *seen = m.items_size(); }
    };
    struct Rewards final : hotfix::TypedReplacement<std::vector<SignAwardConfig>> {
        void** seen;
        explicit Rewards(void** s) : seen(s) {}
        std::vector<SignAwardConfig> Invoke(void* self) const override {
            *seen = self;
            SignAwardConfig a, b;
            a.RewaedId = 301;
            a.RewardType = 4;
            b.RewaedId = 512;
            b.RewardType = 7;
            return {a, b};
        }
    };
    hotfix::Slot* resource =
        hotfix::ILHFieldDelegateName::Find("__OlAwardData__OffLineResResult_S_WELFARE_HALL_RESOURCE_INFO_Void__Delegate");
    hotfix::Slot* exp = hotfix::ILHFieldDelegateName::Find(
        "__OlAwardData__GetOffLineExpResult_S_WELFARE_HALL_OFFLINE_GETBACK_Void__Delegate");
    hotfix::Slot* rewards = hotfix::ILHFieldDelegateName::Find("__AwardData__GetLevelResouseAwd_List__Delegate");
    ASSERT_TRUE(resource && exp && rewards);
    int times = -1, items = -1;
    void* rewardsOf = nullptr;
    ASSERT_TRUE(resource->Publish(new ResourceSpy(&times)));
    ASSERT_TRUE(exp->Publish(new ExpSpy(&items)));
    ASSERT_TRUE(rewards->Publish(new Rewards(&rewardsOf)));
    Com::Message::S_WELFARE_HALL_RESOURCE_INFO info;
    info.set_dailyactivitytimes(6);
    const std::string infoBytes = info.SerializeAsString();
    Com::Message::S_WELFARE_HALL_OFFLINE_GETBACK back;
    back.add_items();
    back.add_items();
    const std::string backBytes = back.SerializeAsString();
    Call("ResourceReply", {Bytes(infoBytes.begin(), infoBytes.end())});
    Call("OfflineExpReply", {Bytes(backBytes.begin(), backBytes.end())});
    const std::string suitable = Text("SuitableRewards");
    {
        engine::LogCapture log;
        Call("ResourceReply", {Bytes{0xFF, 0xFF, 0xFF}});
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "OffLineResResult got bytes"));
    }
    resource->Clear();
    exp->Clear();
    rewards->Clear();
    OlAwardData::FirstUndoData = nullptr;
    AwardData::Current = nullptr;
    OlAwardData::Current = nullptr;
    EXPECT_EQ(times, 6) << "the bad bytes reach nothing";
    EXPECT_EQ(items, 2);
    EXPECT_EQ(rewardsOf, &award);
    EXPECT_EQ(suitable, "301/4;512/7;");
}

// The item source tip and list, which only a script opens and fills: the tip manager gets the
// item and the place the script gave; the list shows a line per source and grows its background.
TEST_F(ScriptDoors, AScriptOpensTheItemSourceTipAndFillsASourceList) {
    struct LinkSpy final : hotfix::TypedReplacement<void, bool, int, engine::Vector3> {
        std::string* seen;
        explicit LinkSpy(std::string* s) : seen(s) {}
        void Invoke(void*, const bool& show, const int& id, const engine::Vector3& p) const override {
            *seen = std::to_string(show) + " " + std::to_string(id) + " " + std::to_string(int(p.x)) + "," +
                    std::to_string(int(p.y));
        }
    };
    {
        engine::LogCapture log;
        Call("LinkTip", {1001, 10.0f, 20.0f});
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no tip manager for ShowLinkFuncTips"));
    }
    auto managerGo = engine::GameObject::Create("ToolTipsManager");
    UIToolTipManager::SetInstance(managerGo->AddComponent<UIToolTipManager>().get());
    hotfix::Slot* link =
        hotfix::ILHFieldDelegateName::Find("__UIToolTipManager__ShowLinkFuncTips_Boolean_Int32_Vector3_Void__Delegate");
    ASSERT_NE(link, nullptr);
    std::string seen;
    ASSERT_TRUE(link->Publish(new LinkSpy(&seen)));
    Call("LinkTip", {1001, 10.0f, 20.0f});
    link->Clear();
    UIToolTipManager::SetInstance(nullptr);
    engine::DestroyImmediate(managerGo);
    EXPECT_EQ(seen, "1 1001 10,20");

    // The bag item picker gets the bag ids the script names, and the script hears the chosen one.
    struct PickerSpy final : engine::Behaviour, SelectBagItemTipCalls {
        bool shown = false;
        engine::Vector3 pos;
        std::vector<int> items;
        std::function<void(int)> act;
        void Show(bool isShow, std::function<void(int)> a, engine::Vector3 p, const std::vector<int>* bagItems) override {
            shown = isShow;
            pos = p;
            items = bagItems ? *bagItems : std::vector<int>{};
            act = std::move(a);
        }
    };
    auto pickerGo = engine::GameObject::Create("ToolTipsManager");
    UIToolTipManager* pickerManager = pickerGo->AddComponent<UIToolTipManager>().get();
    UIToolTipManager::SetInstance(pickerManager);
    auto spyGo = engine::GameObject::Create("SelectBagItem");
    spyGo->transform()->SetParent(pickerGo->transform(), false);
    PickerSpy* spy = spyGo->AddComponent<PickerSpy>().get();
    pickerManager->SelectBagItem = engine::Ref<engine::Behaviour>(spy);
    Call("PickBagItem", {31, 42});
    EXPECT_TRUE(spy->shown);
    EXPECT_EQ(spy->items, (std::vector<int>{31, 42}));
    EXPECT_FLOAT_EQ(spy->pos.x, 5.0f);
    ASSERT_TRUE(spy->act);
    spy->act(42);
    EXPECT_EQ(std::any_cast<int>(Call("PickedBagItem")), 42);
    UIToolTipManager::SetInstance(nullptr);
    engine::DestroyImmediate(pickerGo);

    // A source list of five lines, each line's first child its text.
    auto originGo = engine::GameObject::Create("ItemSources");
    ItemOrigion* origin = originGo->AddComponent<ItemOrigion>().get();
    auto list = engine::GameObject::Create("List");
    list->transform()->SetParent(originGo->transform(), false);
    origin->List = list->transform();
    for (int i = 0; i < 5; ++i) {
        auto line = engine::GameObject::Create(std::to_string(i));
        line->transform()->SetParent(list->transform(), false);
        auto text = engine::GameObject::Create("Text");
        text->transform()->SetParent(line->transform(), false);
        text->AddComponent<UILabel>();
    }
    origin->BG = engine::GameObject::Create("BG");
    origin->BG->transform()->SetParent(originGo->transform(), false);
    engine::Ref<UISprite> bg = origin->BG->AddComponent<UISprite>();
    Call("FillSources", {std::string("ItemSources"), std::string("shop,boss,task"), 2001});
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) shown.push_back(list->transform()->GetChild(i)->gameObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(bg->height(), 200 + 2 * 42);
    {
        engine::LogCapture log;
        Call("FillSources", {std::string("NoSuchList"), std::string("shop"), 2001});
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "ItemOrigion door: no object given"));
    }
    engine::DestroyImmediate(originGo);
}

TEST(ConfigTables, EveryContainerOffersItsRows) {
    const Bytes empty{0, 0, 0, 1, 0, 0, 0, 0};
    for (const config::TableInfo& t : config::AllTables()) {
        if (!t.build) continue;
        ASSERT_NE(t.rows, nullptr) << t.desc->name;
        ByteArray view = ByteArray::View(empty);
        std::shared_ptr<void> c = t.build(view);
        std::vector<const void*> rows;
        t.rows(c.get(), rows);
        EXPECT_TRUE(rows.empty()) << t.desc->name;
    }
}

TEST_F(ScriptDoors, AScriptReadsTheSubpackageRowsByTheirPath) {
    auto go = engine::GameObject::Create("Subpackages");
    go->SetActive(false);
    auto m = go->AddComponent<SubpackageManager>();
    const std::string table = "PackageLevel,ResourceType,ResourceName\n9,1,Map_01\n9,4,npc_07\n";
    m->package0 = std::make_shared<engine::TextAsset>("level0", Bytes(table.begin(), table.end()));
    go->SetActive(true);
    ASSERT_EQ(m->packages.size(), 2u);
    // The table's own level column gives way to the level read.
    EXPECT_EQ(Text("Package", {std::string("/scene/Map_01.corvpak")}), "0/1/Map_01");
    EXPECT_EQ(Text("Package", {std::string("/scene/none.corvpak")}), "null");
    EXPECT_EQ(Text("Packages"), "0/4/npc_07,0/1/Map_01");
    engine::DestroyImmediate(go);
}

// The experience-choice tip is the scripts' to open (the server's offer goes to them): on the tips
// layer as it ships, the offer's amounts show, a finger picks the third option and confirms, and
// the use request carries the offered item and that option.
TEST_F(ScriptDoors, AScriptOpensTheExperienceChoiceAndTheConfirmUsesTheChosenOption) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    if (!src) GTEST_SKIP() << "no source folder";
    auto t = engine::Template::Load(std::filesystem::path(src) / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> layer = t->Instantiate();
    layer->SetName("Tips");
    layer->SetActive(true);
    rt.Frames(1, 0.02f);
    engine::Ref<engine::Transform> tipT = layer->transform()->Find("ToolAddExp");
    ASSERT_TRUE(tipT);
    engine::Ref<UIToolAddExp> tip = tipT->gameObject()->GetComponent<UIToolAddExp>();
    ASSERT_TRUE(tip && tip->LebelShow.size() == 3u);
    ASSERT_FALSE(tipT->gameObject()->activeSelf());

    Call("OfferExp", {1000, 301});
    rt.Frames(1, 0.02f);
    ASSERT_TRUE(tipT->gameObject()->activeInHierarchy());
    EXPECT_EQ(tip->LebelShow[0]->text(), "直接获得1000经验");
    EXPECT_EQ(tip->LebelShow[2]->text(), "消耗20钻石获得1200经验（1.2倍经验）");

    SentRequests requests;
    ASSERT_TRUE(UICamera::TapObject(tipT->Find("3")->gameObject()));
    ASSERT_TRUE(UICamera::TapObject(tipT->Find("Sure")->gameObject()));
    ASSERT_EQ(requests.sent.size(), 1u);
    EXPECT_EQ(requests.sent[0].name, "C_USE_BACKPACK_ITEM");
    Com::Message::C_USE_BACKPACK_ITEM use;
    ASSERT_TRUE(use.ParseFromArray(requests.sent[0].payload.data(), int(requests.sent[0].payload.size())));
    EXPECT_EQ(use.playerbackpackid(), 301);
    EXPECT_EQ(use.num(), 1);
    EXPECT_EQ(use.getexpcondition(), 3);
    EXPECT_FALSE(tipT->gameObject()->activeSelf());
    engine::DestroyImmediate(layer);
    UIToolTipManager::SetInstance(nullptr);
}

}  // namespace

// The requests no page of the client sends (guild, guild battle, team, rankings, instances, timed
// activities, the points hunt): a script calls each sender by its type and name, and the request
// goes out with the values it gave.
TEST_F(ScriptDoors, AScriptSendsTheRequestsLeftToIt) {
    ASSERT_FALSE(NetSocket::NetworkManager::ClientHandle().IsConnected());
    using S = std::string;
    struct Case {
        const char* type;
        const char* op;
        const char* script;  // the script's caller of the sender's form
        std::vector<std::any> args;
        const char* message;
        Bytes payload;
    } cases[] = {
        {"CServicesGuildBattle", "SendEnterGBInnerCity", "Sender", {}, "C_ENTER_GB_INNER_CITY", {}},
        {"CServicesGuildBattle", "SendEnterGbOuterCity", "Sender", {}, "C_ENTER_GB_OUTER_CITY", {}},
        {"CServicesGuildBattle", "SendEnterGuidBattle", "Sender", {}, "C_ENTER_GUILD_BATTLE", {}},
        {"CServicesGuildBattle", "SendGbAtkTransfer", "Sender", {}, "C_GB_ATK_TRANSFER", {}},
        {"CServicesGuildBattle", "SendGbDefTransfer", "Sender", {}, "C_GB_DEF_TRANSFER", {}},
        {"CServicesGuildBattle", "SendReceiveGuildBattleReward", "Sender", {}, "C_RECEIVE_GUILD_BATTLE_REWARD", {}},
        {"CServicesGuildBattle", "SendReqGuildBattleData", "Sender", {}, "C_REQ_GUILD_BATTLE_DATA", {}},
        {"CServicesGuild", "SendGuildChangeChairmen", "SenderOf", {300}, "C_GUILD_CHANGE_CHAIRMEN", {0x08, 0xAC, 0x02}},
        {"CServicesGuild", "SendGetInviteList", "Sender", {}, "C_GET_INVITE_LIST", {}},
        {"CServicesGuild", "SendInvite", "SenderOf", {77}, "C_INVITE_TO_GUILD", {0x08, 77}},
        {"CServicesGuild", "SendGetBuildInfo", "Sender", {}, "C_GUILD_JIANZHU", {}},
        {"CServicesGuild", "SendUpgradeBuild", "SenderOf", {3}, "C_GUILD_JIANZHU_UPLEVEL", {0x08, 3}},
        {"CServicesGuild", "SendQuestion", "Sender", {}, "C_GET_GUILD_QUESTION", {}},
        {"CServicesGuild", "SendRoll", "Sender", {}, "C_GUILD_ACTIVITY_ROLL", {}},
        {"CServicesGuild", "SendChuanGongFinish", "Sender", {}, "C_GUILD_CHUANGONG_FINISH", {}},
        {"CServicesGuild", "SendGuildDonationRank", "Sender", {}, "C_GET_GUILDVITALITY_RANK", {}},
        {"CServicesGuild", "SendResetTask", "Sender", {}, "C_RESET_GUILD_TASK", {}},
        {"CServicesGuild", "SendClanBossInfo", "Sender", {}, "C_SHOW_GUILD_BOSS_INFO", {}},
        {"CServicesTeam", "SendAutoAgreeInviteTeam", "SenderOf", {1}, "C_AUTO_AGREE_INVITE_TEAM", {0x08, 1}},
        {"CServicesTeam", "SendGetApplyList", "Sender", {}, "C_GET_APPLY_LIST", {}},
        {"CServicesTeam", "SendRecruitTeamPlayer", "SenderText", {S("ab")}, "C_RECRUIT_TEAM_PLAYER", {0x0A, 2, 'a', 'b'}},
        {"CServicesTeam", "SendGetRobotForTeam", "Sender", {}, "C_GET_ROBOT_FOR_TEAM", {}},
        // Career then page in the call; the page is field 1.
        {"CServicesRank", "SendGetRealmRank", "SenderOf2", {4, 2}, "C_GET_REALM_RANK", {0x08, 2, 0x10, 4}},
        {"CServicesRank", "SendGetMarryRank", "SenderOf2", {5, 3}, "C_GET_MARRY_RANK", {0x08, 3, 0x10, 5}},
        {"CServicesRank", "SendGetHuoBanRank", "SenderOf", {6}, "C_GET_PARTNER_RANK", {0x08, 6}},
        // World units to path-grid cells (x 25, truncated).
        {"CServicesInstance", "SendInstanceSpawnMonster", "SenderAt", {9, 10, 1.5f, 2.0f}, "C_INSTANCE_CALLMONSTER",
         {0x08, 9, 0x10, 10, 0x18, 37, 0x20, 50}},
        {"CServicesBackStageApp", "SendGetSubAppMsg", "SenderOf2", {2, 8}, "C_GET_APP_SUB_TIMES", {0x08, 2, 0x10, 8}},
        {"CservicesDailyActivity", "SendOpenQzbgBox", "SenderText", {S("f1")}, "C_OPEN_QZBG_BOX", {0x0A, 2, 'f', '1'}},
        {"CservicesDailyActivity", "SendStartOpenQzbgBox", "SenderText", {S("f2")}, "C_START_OPEN_QZBG_BOX", {0x0A, 2, 'f', '2'}},
        {"CservicesDailyActivity", "SendStopOpenQzbgBox", "SenderText", {S("f3")}, "C_STOP_OPEN_QZBG_BOX", {0x0A, 2, 'f', '3'}},
        {"CservicesDailyActivity", "SendEnterNextHldz", "SenderOf", {2}, "C_ENTER_NEXT_HLDZ", {0x08, 2}},
        {"CservicesDailyActivity", "SendEnterXlzd", "Sender", {}, "C_ENTER_XLZD", {}},
        {"CservicesDailyActivity", "SendEnterWlxz", "Sender", {}, "C_ENTER_WLXZ", {}},
        {"CservicesDailyActivity", "SendReqWlxzData", "Sender", {}, "C_REQ_WLXZ_DATA", {}},
        {"CservicesDailyActivity", "SendReqJiaoFeiData", "Sender", {}, "C_JIAOFEI_NPC_STATE", {}},
        {"CservicesDailyActivity", "SendGetFloater", "Sender", {}, "C_GET_FLOATER", {}},
        {"CServicesXunBao", "SendStartXunBao", "SenderOf2", {1, 10}, "C_START_XUNBAO", {0x08, 1, 0x10, 10}},
        {"CServicesXunBao", "SendExchangePoint", "SenderOf", {2001}, "C_EXCHANGE_POINT", {0x08, 0xD1, 0x0F}},
        {"CServicesXunBao", "SendGetXunBaoReward", "SenderOf", {3}, "C_GET_XUNBAO_REWARD", {0x08, 3}},
        {"CServicesXunBao", "SendSynJifen", "Sender", {}, "C_SYN_JIFEN", {}},
        {"CServicesBackPack", "SendBackPackDestroy", "SenderOf", {12}, "C_BACKPACK_DESTORY", {0x08, 12}},
        {"CServicesBackPack", "SendStorageOpen", "Sender", {}, "C_STORAGE_OPEN", {}},
        {"CServicesBackPack", "SendBuySoldItem", "SenderOf", {13}, "C_BUY_SOLD_ITEM", {0x08, 13}},
        // The message has no field: the bag id is not sent.
        {"CServicesBackPack", "SendSoldItemInfo", "SenderOf", {14}, "C_SOLD_ITEM_INFO", {}},
        {"CServicesBlackSmith", "SendBlackSmithOpenHole", "SenderOf3", {40, 5, 2}, "C_BLACKSMITH_OPEN_HOLE",
         {0x08, 40, 0x10, 5, 0x18, 2}},
        // The item form's inlay request carries none of its arguments.
        {"CServicesBlackSmith", "SendBlackSmithbeset", "SenderOf4", {41, 5, 1, 3001}, "C_BLACKSMITH_BESET", {}},
        {"CServicesBlackSmith", "SendBlackSmithbesetReplace", "SenderOf4", {42, 5, 1, 7}, "C_BLACKSMITH_BESET_REPLACE",
         {0x08, 42, 0x10, 5, 0x18, 1, 0x20, 7}},
        {"CServicesCampWar", "SendReqCampWarData", "Sender", {}, "C_REQ_CAMP_WAR_DATA", {}},
        {"CServicesCampWar", "SendReqCampWarRankData", "Sender", {}, "C_REQ_CAMP_WAR_RANK_DATA", {}},
        {"CServicesCampWar", "SendEnterCampBossIns", "Sender", {}, "C_ENTER_CAMP_BOSS_INS", {}},
        {"CServicesCampWar", "SendCampTransfer", "Sender", {}, "C_CAMP_TRANSFER", {}},
        {"CServicesOpenActivity", "SendReceiveSevenDayAimReward", "SenderOf", {305}, "C_RECEIVE_SEVENDAY_AIM_REWARD",
         {0x08, 0xB1, 0x02}},
        {"CServicesOpenActivity", "SendGetSevenDayRewardBox", "SenderOf", {3}, "C_GET_SEVENDAY_REWARDBOX", {0x08, 3}},
        {"CServicesLuckyTreasury", "SendGetLuckyTreasuryLog", "SenderOf", {2}, "C_GET_LUCKY_TREASURY_LOG", {0x08, 2}},
        {"CServicesLuckyTreasury", "SendGetTreasuryStorageData", "Sender", {}, "C_GET_TREASURY_STORAGE_DATA", {}},
        // The draw: times then type in the call; type is field 1, times field 2.
        {"CServicesLuckyTreasury", "SendLuckyTreasuryLottery", "SenderOf2", {10, 1}, "C_LUCKY_TREASURY_LOTTERY", {0x08, 1, 0x10, 10}},
        {"CServicesPartner", "SendPartnerUpZIZHI", "SenderOf", {31}, "C_PARTNER_UPZIZHI", {0x08, 31}},
        {"CServicesPartner", "SendParnterFUTI", "SenderOf2", {32, 1}, "C_PARTNER_FUTI", {0x08, 32, 0x10, 1}},
        {"CServicesPartner", "SendParnterDetach", "SenderOf2", {33, 2}, "C_PARTNER_FUTI_DIS", {0x08, 33, 0x10, 2}},
        // The skill is field 1, the bag id field 2.
        {"CServicesPartner", "SendParnterSkillUpgrade", "SenderOf2", {34, 9}, "C_PARTNER_SKILL_UPGRADE", {0x08, 9, 0x10, 34}},
        {"CServicesPartner", "SendParnterSkillRemove", "SenderOf2", {35, 8}, "C_PARTNER_SKILL_REMOVE", {0x08, 8, 0x10, 35}},
        {"CServicesPartner", "SendParnterChangeName", "SenderOfText", {36, S("ab")}, "C_PARTNER_NAME_CHANGE",
         {0x08, 36, 0x12, 2, 'a', 'b'}},
        {"CServicesBlackSmith", "SendBlackSmithAscription", "SenderOf2", {20, 2}, "C_BLACK_SMITH_ASCRIPTIOIN", {0x08, 20, 0x10, 2}},
        {"CServicesBlackSmith", "SendBlackSmithAscriptionClear", "SenderOf2", {21, 3}, "C_BLACK_SMITH_ASCRIPTIOIN_CLEAR", {0x08, 21, 0x10, 3}},
        {"CServicesBlackSmith", "SendBlackSmithAscriptionUpLevel", "SenderOf2", {22, 4}, "C_BLACK_SMITH_ASCRIPTIOIN_UPLEVEL", {0x08, 22, 0x10, 4}},
        {"CServicesBlackSmith", "SendBlackSmithEnchant", "SenderOf2", {23, 5}, "C_BLACK_SMITH_ENCHANT", {0x08, 23, 0x10, 5}},
        {"CServicesBlackSmith", "SendBlackSmithEnchantClear", "SenderOf2", {24, 6}, "C_BLACK_SMITH_ENCHANT_CLEAR", {0x08, 24, 0x10, 6}},
        {"CServicesLogin", "SendSelectCareer", "SenderOf", {2}, "C_SELECT_CAREER", {0x08, 2}},
        {"CServicesLogin", "SendSelectCamp", "SenderOf2", {3, 1}, "C_SELECT_CAMP", {0x08, 3, 0x10, 1}},
        {"CServicesLogin", "SendRegisterPreventIndulge", "Sender", {}, "C_REGISTER_PREVENT_INDULGE", {}},
        {"CServicesCommon", "SendGMCommand", "SenderText", {S("lv 9")}, "C_GM_COMMAND", {0x0A, 4, 'l', 'v', ' ', '9'}},
        {"CServicesGameServerCmd", "SendStopServer", "Sender", {}, "C_STOP_SERVER", {}},
        {"CServicesSkill", "SendRecommendPoint", "Sender", {}, "C_RECOMMEND_POINT", {}},
        {"CServicesSkill", "SendSaveRecommendPoint", "Sender", {}, "C_SAVE_RECOMMEND_POINT", {}},
        {"CServicesSkill", "SendAddTalentSkill", "SenderOf2", {1201, 2}, "C_ZZ_BD_SKILL_UPGRADE", {0x08, 0xB1, 0x09, 0x10, 2}},
    };
    for (const Case& c : cases) {
        SentRequests requests;
        engine::LogCapture log;
        std::vector<std::any> args{S(c.type), S(c.op)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Call(c.script, std::move(args));
        ASSERT_EQ(requests.sent.size(), 1u) << c.op;
        EXPECT_EQ(requests.sent[0].name, c.message) << c.op;
        EXPECT_EQ(requests.sent[0].payload, c.payload) << c.op;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.op;
    }
    // A heartbeat off the link is dropped, not kept: the script's call is seen at the sender.
    constexpr const char* kHeartbeat = "__CServicesCommon__SendHeartbeat_Void__Delegate";
    int beats = 0;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kHeartbeat, [&beats](void*) { ++beats; }));
    Call("Sender", {S("CServicesCommon"), S("SendHeartbeat")});
    hotfix::ClearSlot(kHeartbeat);
    EXPECT_EQ(beats, 1);
}

// The skill-use cards are the scripts' alone: on the tips layer as it ships, a script's card shows
// its state's text, a tap on it runs the script's action, and removing it frees the card.
TEST_F(ScriptDoors, AScriptShowsTapsAndRemovesASkillUseCard) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    if (!src) GTEST_SKIP() << "no source folder";
    auto t = engine::Template::Load(std::filesystem::path(src) / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> root = t->Instantiate();
    root->SetName("TipsForSkillCards");
    root->SetActive(true);
    engine::Ref<engine::Transform> mgrT = root->transform()->Find("ToolSkillUseTip");
    ASSERT_TRUE(mgrT);
    engine::Ref<UISKillUseTipManager> mgr = mgrT->gameObject()->GetComponent<UISKillUseTipManager>();
    ASSERT_TRUE(mgr && mgr->tipTemplate);
    rt.Frames(1, 0.02f);

    const std::string tips("TipsForSkillCards");
    EXPECT_FALSE(std::any_cast<bool>(Call("HasSkillTip", {tips, std::string("ride")})));
    Call("AddSkillTip", {tips, std::string("skill_ride"), std::string("ride")});
    EXPECT_TRUE(std::any_cast<bool>(Call("HasSkillTip", {tips, std::string("ride")})));
    ASSERT_FALSE(mgr->skilltips.empty());
    const SkillTip& card = mgr->skilltips[0];
    EXPECT_FALSE(card.isFree);
    ASSERT_TRUE(card.tipgo && card.singletip);
    EXPECT_TRUE(card.tipgo->activeSelf());
    ASSERT_TRUE(card.singletip->label);
    EXPECT_EQ(card.singletip->label->text(), "ride");
    const int taps = std::any_cast<int>(Call("SkillTaps"));
    ASSERT_TRUE(card.singletip->listener && card.singletip->listener->onClick);
    card.singletip->listener->onClick(card.tipgo);
    EXPECT_EQ(std::any_cast<int>(Call("SkillTaps")), taps + 1) << "the tap runs the script's action";

    Call("RemoveSkillTip", {tips, std::string("ride")});
    EXPECT_FALSE(std::any_cast<bool>(Call("HasSkillTip", {tips, std::string("ride")})));
    EXPECT_TRUE(mgr->skilltips[0].isFree);
    EXPECT_FALSE(mgr->skilltips[0].tipgo->activeSelf());
    engine::DestroyImmediate(root);
}

// Nothing in the client restores the title page's category scroll: the hot-fix layer calls it by
// name; a scroll past the categories' height is brought back to it and the saved place reset.
TEST_F(ScriptDoors, AScriptRestoresTheTitlePagesCategoryScroll) {
    engine::Ref<engine::GameObject> page = engine::GameObject::Create("TitlePageForScript");
    BagTitle* title = page->AddComponent<BagTitle>().get();
    auto scroll = engine::GameObject::Create("scroll");
    scroll->transform()->SetParent(page->transform(), false);
    title->tilteLeftScrollView = scroll->AddComponent<SpringPanel>();
    title->tilteLeftScrollView->SetEnabled(false);
    title->categroyList.resize(2);
    title->firstPosion = 7;
    const float saved = BagTitle::CurrentScrollPosion;
    BagTitle::CurrentScrollPosion = 500;
    EXPECT_EQ(Text("RestoreTitleScroll", {std::string("TitlePageForScript")}), "called");
    EXPECT_FLOAT_EQ(title->tilteLeftScrollView->target.y, 2 * BagTitle::kCategoryHeight);
    EXPECT_TRUE(title->tilteLeftScrollView->enabled());
    EXPECT_FLOAT_EQ(BagTitle::CurrentScrollPosion, 7);
    BagTitle::CurrentScrollPosion = saved;
    engine::DestroyImmediate(page);
}

// The title data's readings no compiled code asks for, and the achievement the scripts add: the
// best up-step title and the worn one of the owned list; an added achievement puts the role's
// titles on its head plate while the plate shows them.
TEST_F(ScriptDoors, AScriptReadsTheTitleDataAndAddsAnAchievement) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_title>("TitleContainer", "TITLE_ID,CATEGORY,NAME\n31,2,a\n40,3,b\n45,3,c\n");
    Pad_RoleInfoData& titles = Pad_RoleInfoData::Instance();
    Com::Message::S_GET_TITLE_DATA msg;
    for (auto [id, state] : {std::pair{40, 0}, {31, 1}, {45, 0}}) {
        auto* t = msg.add_titlemsg();
        t->set_titleid(id);
        t->set_state(state);
    }
    titles.OnGetTitleData(msg);
    EXPECT_EQ(std::any_cast<int>(Call("BestUpStepTitle")), 45) << "the highest id of category 3";
    EXPECT_EQ(std::any_cast<int>(Call("WornTitle")), 31);

    // The equipment level-up and develop requests, which only the scripts send through the role data.
    std::vector<int32_t> upLevels;
    int develops = 0;
    auto& roleLinks = RoleLinks::links();
    const auto savedUp = roleLinks.sendEquipmentUpLevel;
    const auto savedDevelop = roleLinks.sendEquipmentDevelop;
    roleLinks.sendEquipmentUpLevel = [&](int32_t step) { upLevels.push_back(step); };
    roleLinks.sendEquipmentDevelop = [&] { ++develops; };
    Call("EquipmentRequests", {6});
    EXPECT_EQ(upLevels, std::vector<int32_t>{6});
    EXPECT_EQ(develops, 1);
    roleLinks.sendEquipmentUpLevel = savedUp;
    roleLinks.sendEquipmentDevelop = savedDevelop;

    std::vector<std::vector<int32_t>> plates;
    auto& links = RoleLinks::links();
    const auto saved = links.setMainPlayerTitles;
    links.setMainPlayerTitles = [&](const std::vector<int32_t>& ids) { plates.push_back(ids); };
    AchivesData& achives = AchivesData::Instance();
    achives._actAchives = {31, 40};
    achives._showAchTitle = true;
    Call("AddAchive", {40});
    EXPECT_EQ(plates, (std::vector<std::vector<int32_t>>{{31, 40}}));
    achives._showAchTitle = false;
    Call("AddAchive", {45});
    EXPECT_EQ(plates.size(), 1u) << "a plate that hides titles is not given them";
    links.setMainPlayerTitles = saved;
    achives._actAchives.clear();
    achives._showAchTitle = true;
    LoadConfigManager::ResetTables();
}

// The automatic point distribution, which no feature of the client starts: a script's call sends
// the role's free points as the allocation table spreads them while the switch is on, and
// nothing while it is off.
TEST_F(ScriptDoors, AScriptStartsTheAutomaticPointDistribution) {
    LoadConfigManager::ResetTables();
    // Two rows of career 1: five points are twice row 2 (strength, agility) and row 1 (strength).
    config_tables_test::Store<T_base_add_att_point>("AddAttPointContainer",
                                                    "ID,POINT,LD,SF,TZ,CAREER,ZZ_LEVEL\n1,1,1,0,0,1,0\n2,2,1,1,0,1,0\n");
    RoleInfo role;
    role.CAREER = 1;
    role.AttributePoint = 5;
    RoleInfo* const savedRole = PlayerManager::characterInfo;
    PlayerManager::characterInfo = &role;
    Pad_RoleInfoData& data = Pad_RoleInfoData::Instance();
    const bool savedTog = data.GetAutoAddPoinTog();
    data.SetAutoAddPointTog(true);
    {
        SentRequests requests;
        Call("AutoAddPoints");
        ASSERT_EQ(requests.sent.size(), 1u);
        EXPECT_EQ(requests.sent[0].name, "C_DO_ATTRIBUTE_POINT");
        Com::Message::C_DO_ATTRIBUTE_POINT sent;
        ASSERT_TRUE(sent.ParseFromArray(requests.sent[0].payload.data(), int(requests.sent[0].payload.size())));
        EXPECT_EQ(sent.funtp(), 2);
        std::vector<std::pair<int32_t, int32_t>> points;
        for (const auto& p : sent.msglist()) points.emplace_back(p.key(), p.value());
        EXPECT_EQ(points, (std::vector<std::pair<int32_t, int32_t>>{{62, 3}, {63, 2}}));
    }
    data.SetAutoAddPointTog(false);
    {
        SentRequests requests;
        Call("AutoAddPoints");
        EXPECT_TRUE(requests.sent.empty()) << "switched off: nothing is distributed";
    }
    data.SetAutoAddPointTog(savedTog);
    PlayerManager::characterInfo = savedRole;
    LoadConfigManager::ResetTables();
}

// The popup list, which no template carries: a script opens one on a preloaded atlas under its
// parent, and a press on an item reaches the script's handler with the item's index; the script
// restyles it, fills it anew at another place and gives it another handler.
TEST_F(ScriptDoors, AScriptOpensAPopupListAndHearsWhichItemIsPressed) {
    auto holder = engine::GameObject::Create("Preload");
    PreloadObjectManager* preload = holder->AddComponent<PreloadObjectManager>().get();
    auto atlas = std::make_shared<UIAtlas>("Popup_Atlas");
    atlas->AddSprite(UISpriteData{"bg", 0, 0, 200, 40});
    preload->allAtlas.push_back(atlas);
    auto parent = engine::GameObject::Create("PopupParent");
    parent->AddComponent<UIPanel>();

    EXPECT_EQ(Text("OpenPopup"), "made");
    engine::Ref<engine::Transform> child = parent->transform()->Find("Drop-down List");
    ASSERT_TRUE(child);
    engine::Ref<CustomPopupList> list = child->gameObject()->GetComponent<CustomPopupList>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->backgroundAtlas, atlas);
    ASSERT_TRUE(list->items);
    EXPECT_EQ(*list->items, (std::vector<std::string>{"甲", "乙", "丙"}));
    list->isAnimated = false;
    EXPECT_TRUE(std::any_cast<bool>(Call("ShowPopup")));
    EXPECT_TRUE(list->isOpen()) << "the script opens it";
    ASSERT_EQ(list->mSpriteList.size(), 3u);
    list->OnItemPress(list->mSpriteList[1]->gameObject(), true);
    EXPECT_EQ(std::any_cast<int>(Call("PopupChosen")), 1);

    Call("RestylePopup");
    EXPECT_TRUE(list->useGradient);
    ASSERT_EQ(list->itemsColorTop.size(), 2u);
    EXPECT_FLOAT_EQ(list->itemsColorTop[0].r, 1);
    EXPECT_FLOAT_EQ(list->itemsColorBottom[0].b, 1);
    Call("RefillPopup");
    EXPECT_EQ(*list->items, (std::vector<std::string>{"x", "y"}));
    EXPECT_FLOAT_EQ(list->mChild->transform()->localPosition().y, 10);
    list->onItemSelect(*list, 0, {});
    EXPECT_EQ(std::any_cast<int>(Call("PopupChosen")), 100);
    Call("RehandlePopup");
    list->onItemSelect(*list, 2, {});
    EXPECT_EQ(std::any_cast<int>(Call("PopupChosen")), 202);
    {
        engine::LogCapture log;
        preload->allAtlas.clear();
        EXPECT_EQ(Text("OpenPopup"), "none") << "without the atlas nothing is made";
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no preloaded atlas Popup_Atlas"));
    }
    engine::DestroyImmediate(parent);
    engine::DestroyImmediate(holder);
}

// The chapter tip, which only its template or a script opens: the script's call reaches the tips
// layer, which takes the joystick away and shows itself; without a layer it is a logged warning.
TEST_F(ScriptDoors, AScriptOpensTheChapterTip) {
    tipstest::TipsLayerDouble layer;
    layer.Make();
    auto chapter = engine::GameObject::Create("ToolOpenChapter", layer.root->transform());
    chapter->SetActive(false);
    layer.tips->ToolTipOpenChapter = chapter->AddComponent<ToolOpenChapter>();
    std::vector<bool> joystick;
    const auto saved = PadHost::ShowJoyStick;
    PadHost::ShowJoyStick = [&](bool on) { joystick.push_back(on); };
    Call("OpenChapter", {5});
    EXPECT_EQ(joystick, std::vector<bool>{false});
    EXPECT_TRUE(layer.tips->gameObject()->activeSelf());
    layer.Remove();
    {
        engine::LogCapture log;
        Call("OpenChapter", {5});
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "no tip manager for ShowOpenChapter"));
        EXPECT_EQ(joystick.size(), 1u);
    }
    PadHost::ShowJoyStick = saved;
}

// The guild-answer rank's red packets, handed over by the script: the packets of that rank are
// marked; a rank past the third marks none.
TEST_F(ScriptDoors, AScriptHandsTheAnswerRanksRedPacketsOver) {
    Pad_RedPacketData* data = Pad_RedPacketData::Get();
    ASSERT_NE(data, nullptr);
    const auto savedRows = data->_clanRedPacket;
    const auto savedMarks = data->clanRedPacketData;
    data->_clanRedPacket.clear();
    data->clanRedPacketData.clear();
    for (auto [id, receive] : {std::pair{21, 2}, {22, 3}}) {
        T_base_redpacket_info row;
        row.PACKET_ID = id;
        row.PACKET_TYPE = Pad_RedPacketData::kClanAnswerRank;
        row.RECEIVE = receive;
        data->_clanRedPacket.push_back(row);
    }
    Call("AnswerRankPackets", {2});
    EXPECT_EQ(data->clanRedPacketData, (std::map<int32_t, int32_t>{{21, 2}}));
    Call("AnswerRankPackets", {4});
    EXPECT_EQ(data->clanRedPacketData, (std::map<int32_t, int32_t>{{21, 2}}));
    data->_clanRedPacket = savedRows;
    data->clanRedPacketData = savedMarks;
}

// The operator-card operations left to the hot-fix layer run on the game data's card data: the end
// time a script writes reads back, as do the recharge sum and the first-charge flag; a negative
// award type is refused; without card data each call is a logged error.
TEST_F(ScriptDoors, AScriptReachesTheCardDataItsOperationsAreLeftTo) {
    CardData cards;
    cards._tcyb = 3000;
    cards._isFirChargeGetFlag = true;
    const auto savedCurrent = CardData::Current;
    CardData::Current = [&cards] { return &cards; };
    EXPECT_EQ(Text("CardReadings", {86400}), "86400/3000/True");
    EXPECT_EQ(cards._endtm, 86400);

    std::vector<const msg_cards*> awards;
    auto& hooks = LGUINewKfActivityDataHooks::hooks();
    const auto savedHook = hooks.OnGetAwardRes;
    hooks.OnGetAwardRes = [&](const msg_cards* tier) { awards.push_back(tier); };
    {
        engine::LogCapture log;
        Call("CardAwardOfType", {-1});
        EXPECT_TRUE(awards.empty());
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "CardData door: onGetAwardRes got no type: -1"));
    }
    // No tab chosen: the award answer names no tier.
    Call("CardAwardOfType", {5});
    EXPECT_EQ(awards, std::vector<const msg_cards*>{nullptr});

    CardData::Current = nullptr;
    {
        engine::LogCapture log;
        EXPECT_EQ(Text("CardReadings", {5}), "0/0/False");
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "CardData door: no card data for set_endtm"));
    }
    hooks.OnGetAwardRes = savedHook;
    CardData::Current = savedCurrent;
}

// The card data's award mail, tier and group readings as a script makes and reads them: every
// award it hands over is queued once by type, and only one inside its window whose tier's code
// was not taken can be mailed; a value that is no award is refused; the groups carry the card
// data's own lists; a tier comes back rated against the since-opening total; levels come back sorted.
TEST_F(ScriptDoors, AScriptMailsAwardsAndReadsTheCardGroups) {
    CardData cards;
    const auto savedCurrent = CardData::Current;
    CardData::Current = [&cards] { return &cards; };
    const CardMailLinks savedLinks = CardMailLinks::links();
    CardMail::InstallCardMailLinks();
    const int64_t savedServerMs = TimerManager::Main().ServerMilliseconds;
    TimerManager::Main().SetServerTime(1767225600000LL);
    const int now = TimerManager::Main().GetServerSeconds();
    ASSERT_GT(now, 1000);
    auto fetched = std::make_shared<msg_fetched_cards>();
    fetched->tp = 10;
    fetched->tm = 5;
    cards._card.fetched_cards.emplace({fetched});
    struct Case {
        int tp, acttm, fintm;
        const char* mailable;
    } cases[] = {
        {7, 0, 0, "True"},
        {8, now + 3600, 0, "False"},  // not begun
        {9, 0, now - 10, "False"},    // over
        {10, 0, 0, "False"},          // its code was taken
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(Text("MailAward", {c.tp, c.acttm, c.fintm, std::string("补偿")}), c.mailable) << c.tp;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.tp;
    }
    EXPECT_EQ(Text("MailAward", {7, 0, 0, std::string("again")}), "True");
    ASSERT_TRUE(cards._compensateCards);
    ASSERT_EQ(cards._compensateCards->size(), 4u);
    const msg_tpawds& first = *cards._compensateCards->at(7);
    EXPECT_EQ(first.name, "补偿") << "a type already queued keeps its award";
    ASSERT_EQ(first.itm.size(), 1u);
    EXPECT_EQ(first.itm[0].id, 1001u);
    EXPECT_EQ(first.itm[0].cnt, 2u);
    {
        engine::LogCapture log;
        EXPECT_EQ(Text("MailNoAward"), "False");
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "CardData door: canMail got no award record"));
    }

    msg_cards paid;
    paid.tp = 12;
    paid.funcpar = 400;
    paid.cards = {"A1"};
    cards.SetPaycardData(std::vector<msg_cards>{paid});
    EXPECT_EQ(Text("PayTier", {12}), "400/A1");
    EXPECT_EQ(Text("PayTier", {13}), "null");

    cards._tcyb_kf = 500;
    cards._tcyb_xf2 = 70;
    cards._tcyb_day_xf = 90;
    msg_cards high = paid;
    high.tp = 13;
    high.funcpar = 800;
    cards._kfmsg_cards = {high, paid};
    cards.refreshCardsConf(cards._kfmsg_cards, cards._kfcards_conf_sort, CardData::TYPE_KF_CUMULATE);
    cards._day_consumemsg_cards = {paid};
    cards._init_flag_FirstCharge = cards._init_flag_DayCumulateCharge = cards._init_flag_KfCumulateCharge = true;
    cards._init_flag_ConsumeCharge = cards._init_flag_TimeConsumeCharge = true;
    cards.fun_cards_confs();
    EXPECT_EQ(Text("CardGroups"), "500/2/12:400|70|90/1");

    // Tier 12 has a code listed: reached it is claimable; a threshold above the total is not reached.
    cards.updateCard(paid);
    EXPECT_EQ(Text("KfTierState", {12, 400}), "1/0") << "the rated copy comes back; the script's own is unchanged";
    EXPECT_EQ(Text("KfTierState", {12, 600}), "0/0");
    EXPECT_EQ(Text("KfTierState", {14, 100}), "-1/0") << "reached without a code";
    EXPECT_EQ(Text("SortLevels", {30, 10, 20}), "10:100,20:200,30:300");

    CardMailLinks::links() = savedLinks;
    CardData::Current = savedCurrent;
    TimerManager::Main().SetServerTime(savedServerMs);
}

// The lucky treasury's draw screen is a script's: it reads the show rows of a type, the fill
// against the capacity, the storage slots and both logs as the replies left them; a type with no
// show list reads null, and without the data each read is a logged error.
TEST_F(ScriptDoors, AScriptDrawScreenReadsTheLuckyTreasury) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_lucky_treasury_show>(
        "LuckyTreasuryShowContainer", "LUCKY_TREASURY_ID,TYPE,ITEM_INFO,POSITION\n1,1,\"1001,1\",1\n2,2,\"1002,1\",1\n"
                                      "3,1,\"1003,5\",2\n");
    const auto saved = GameDataManager::lotteryData;
    GameDataManager::lotteryData = std::make_shared<LotteryData>();
    Com::Message::S_GET_TREASURY_STORAGE_DATA store;
    for (auto [storage, item, num] : {std::tuple{11, 1001, 2}, {12, 1003, 5}}) {
        auto* slot = store.add_storagemsg();
        slot->set_storageid(storage);
        slot->set_itemid(item);
        slot->set_num(num);
    }
    GameDataManager::lotteryData->StorageDataResult(store);
    Com::Message::S_GET_LUCKY_TREASURY_LOG logs;
    auto* all = logs.add_logmsg1();
    all->set_playername("英雄");
    all->set_itemid(1002);
    auto* own = logs.add_logmsg2();
    own->set_playername("商人");
    own->set_itemid(1001);
    GameDataManager::lotteryData->StorageLogResult(logs);
    Com::Message::S_LUCKY_TREASURY_LOTTERY draw;
    auto* drawn = draw.add_logmsg();
    drawn->set_playername("商人");
    drawn->set_itemid(1003);
    GameDataManager::lotteryData->LotteryResult(draw);

    {
        engine::LogCapture log;
        EXPECT_EQ(Text("LuckyShow", {1}), "1:1001,1;3:1003,5");
        EXPECT_EQ(Text("LuckyShow", {2}), "2:1002,1");
        EXPECT_EQ(Text("LuckyShow", {3}), "null");
        EXPECT_EQ(Text("LuckyStorage"), "2/240|11:1001x2;12:1003x5|英雄:1002|商人:1001;商人:1003");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
    GameDataManager::lotteryData.reset();
    {
        engine::LogCapture log;
        EXPECT_EQ(Text("LuckyStorage"), "0/240|||");
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "LotteryData door: no lottery data for get_StorageCount"));
    }
    GameDataManager::lotteryData = saved;
    LoadConfigManager::ResetTables();
}

// An emoticon atlas loaded for the sprite a script names: the item takes the atlas's name in lower
// case; an object without a sprite is a logged error.
TEST_F(ScriptDoors, AScriptLoadsAnEmoticonAtlasForASprite) {
    auto itemObj = engine::GameObject::Create("EmoticonForScript");
    auto item = itemObj->AddComponent<EmoticonItem>();
    auto spriteObj = engine::GameObject::Create("EmoticonSpriteForScript");
    spriteObj->AddComponent<UISprite>();
    Call("EmoticonAtlas", {std::string("EmoticonForScript"), std::string("EmoticonSpriteForScript"), std::string("Biaoqing_01")});
    EXPECT_EQ(item->currentAtlasName, "biaoqing_01");
    {
        engine::LogCapture log;
        Call("EmoticonAtlas", {std::string("EmoticonForScript"), std::string("EmoticonForScript"), std::string("Other")});
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "GetEmoticonItemAtlas needs an object with a sprite"));
        EXPECT_EQ(item->currentAtlasName, "biaoqing_01");
    }
    engine::DestroyImmediate(spriteObj);
    engine::DestroyImmediate(itemObj);
}

// The boss picture tip, which only a script shows: shown with the sprite it names, then hidden.
TEST_F(ScriptDoors, AScriptShowsAndHidesTheBossPictureTip) {
    auto tipObj = engine::GameObject::Create("BossPictureForScript");
    auto tip = tipObj->AddComponent<UIToolTextBossInfo>();
    auto picture = engine::GameObject::Create("showinfo");
    picture->transform()->SetParent(tipObj->transform(), false);
    tip->showinfo = picture->AddComponent<UISprite>();
    Call("BossPictureTip", {std::string("BossPictureForScript"), std::string("boss_relive"), true});
    EXPECT_TRUE(tipObj->activeSelf());
    EXPECT_EQ(tip->showinfo->spriteName(), "boss_relive");
    Call("BossPictureTip", {std::string("BossPictureForScript"), std::string("other"), false});
    EXPECT_FALSE(tipObj->activeSelf());
    EXPECT_EQ(tip->showinfo->spriteName(), "boss_relive") << "a hide keeps the sprite";
    engine::DestroyImmediate(tipObj);
}

// The pet data's operations kept for the scripts: the chosen-pet set holds each id once and loses
// a removed one; a pet's base id comes from its order row, 0 without one.
// The older welfare panel is the scripts' to fill: a script hands its sign list to the panel that
// exists; with none, the call is a logged error.
TEST_F(ScriptDoors, AScriptHandsTheOlderWelfarePanelItsSignList) {
    {
        engine::LogCapture log;
        Call("OldWelfareSigns");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "no panel yet";
    }
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Pad_WelFare");
    go->SetActive(false);
    engine::Ref<Pad_WelFare> pad = go->AddComponent<Pad_WelFare>();
    Call("OldWelfareSigns");
    EXPECT_EQ(pad->signinfolist, (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(pad->TotalSignDays, 2);
    engine::DestroyImmediate(go);
}

// The multi-player wait is a script's to start and end.
TEST_F(ScriptDoors, AScriptStartsAndEndsTheMultiplayerWait) {
    PvpData& pvp = PvpData::Instance();
    Call("MultiplayerWait", {26});
    EXPECT_TRUE(pvp.StartWait());
    EXPECT_EQ(pvp.StartType(), 26);
    Call("MultiplayerWaitEnd", {27});
    EXPECT_FALSE(pvp.StartWait());
    EXPECT_EQ(pvp.StartType(), 27);
}

TEST_F(ScriptDoors, AScriptKeepsTheChosenPetSetAndReadsAPetsBaseId) {
    PetData* pets = PetData::Get();
    ASSERT_NE(pets, nullptr);
    pets->ChosePetCache = {99};
    Call("ChosePets", {501, 502});
    EXPECT_EQ(pets->ChosePetCache, std::vector<int32_t>{501});
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_pet_order>("PetOrderContainer", "PET_ID,PET_BASE_ID\n501,50\n");
    EXPECT_EQ(std::any_cast<int>(Call("PetBaseId", {501})), 50);
    EXPECT_EQ(std::any_cast<int>(Call("PetBaseId", {777})), 0);
    LoadConfigManager::ResetTables();
    pets->ChosePetCache.clear();
}

// The shenji boss page's operations the hot-fix layer reaches: with no entry chosen, the first of
// the grid is chosen; a boss without a monster row is not attended; the refresh text is the page's.
TEST_F(ScriptDoors, AScriptChoosesTheShenjiEntryAndReadsItsState) {
    auto pageObj = engine::GameObject::Create("ShenJiPageForScript");
    auto page = pageObj->AddComponent<ShenJiBossPanel>();
    auto grid = engine::GameObject::Create("BossGrid");
    grid->transform()->SetParent(pageObj->transform(), false);
    page->BossGrid = grid->AddComponent<UIGrid>();
    std::vector<engine::Ref<BossIns>> entries;
    for (const char* name : {"boss0", "boss1"}) {
        auto e = engine::GameObject::Create(name);
        e->transform()->SetParent(grid->transform(), false);
        entries.push_back(e->AddComponent<BossIns>());
    }
    const std::string got = Text("ShenJiSelect", {std::string("ShenJiPageForScript"), 0, 7200});
    EXPECT_EQ(page->_curBossIns, entries[0]);
    EXPECT_EQ(got, "False|" + ShenJiBossPanel::ShenJiBossRefreshTime(7200));
    EXPECT_EQ(got.rfind("False|死亡", 0), 0u) << got;
    engine::DestroyImmediate(pageObj);
}

// The login's daily record, handed over by the script: a guild member's salary flag follows it;
// a role outside a guild keeps its flag.
TEST_F(ScriptDoors, AScriptHandsTheGuildDailyRecordOverAndReadsTheSalaryFlag) {
    const auto savedClan = GameDataManager::clanData;
    GameDataManager::clanData = std::make_shared<ClanData>();
    RoleInfo role;
    role.clanid = 9;
    RoleInfo* const savedRole = PlayerManager::characterInfo;
    PlayerManager::characterInfo = &role;
    const auto record = [](int flag) {
        Com::Message::PlayerDailyDataMsg m;
        m.set_flag(flag);
        const std::string b = m.SerializeAsString();
        return std::any(Bytes(b.begin(), b.end()));
    };
    EXPECT_TRUE(std::any_cast<bool>(Call("GuildDailyRecord", {record(1)})));
    EXPECT_EQ(role.clanawd, 1u);
    EXPECT_FALSE(std::any_cast<bool>(Call("GuildDailyRecord", {record(0)})));
    role.clanid = 0;
    role.clanawd = 1;
    EXPECT_TRUE(std::any_cast<bool>(Call("GuildDailyRecord", {record(0)}))) << "no guild: the flag stays";
    {
        engine::LogCapture log;
        Call("GuildDailyRecord", {std::any(Bytes{0xFF, 0xFF, 0xFF})});
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "ClanData door: InitGuildDailyData got bytes that are no"));
    }
    PlayerManager::characterInfo = savedRole;
    GameDataManager::clanData = savedClan;
}

// A script makes components of its own and works a scene manager's list with them: the list
// wraps and awakens an added one, refuses a second of the same name (which stays the script's
// with its name), finds and walks them beside a compiled one, notifies them each frame, and
// removing one destroys it.
TEST_F(ScriptDoors, AScriptAddsItsOwnComponentsToASceneManager) {
    // The script's components are wrapped by the adaptors the hot-fix start-up registers.
    ILH::GetScriptBackend()->InitializeRegistrations();
    auto go = engine::GameObject::Create("WatchedManager");
    auto mgr = go->AddComponent<ILH::GeneralControllerManager>();
    auto compiled = std::make_shared<ILH::GeneralControllerManagerComponentBase>(mgr.get(), 0, "Compiled");
    ASSERT_EQ(mgr->CompMgr().AddComp(compiled), compiled.get());

    EXPECT_EQ(Text("AddWatches", {std::string("WatchedManager")}),
              "True/1,True/Watch/0,True/True/null,compiled+Watch+MainComponent");
    std::vector<std::string> names;
    for (const auto& c : mgr->CompMgr().Comps()) names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Compiled", "Watch", "MainComponent"}));
    auto* watch = dynamic_cast<ILH::GeneralControllerManagerComponentBase*>(mgr->CompMgr().GetComp("Watch"));
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->Manager(), mgr.get()) << "the manager the script gave is the component's owner";
    EXPECT_EQ(watch->eventFlags, 10u);

    rt.Frames(2, 0.02f);
    EXPECT_EQ(std::any_cast<int>(Call("WatchCalls", {std::string("Watch.OnUpdate")})), 2);
    EXPECT_EQ(std::any_cast<int>(Call("WatchCalls", {std::string("MainComponent.OnUpdate")})), 0)
        << "the main watch asked for no updates";
    {
        engine::LogCapture log;
        EXPECT_EQ(Text("RemoveWatch", {std::string("WatchedManager"), std::string("Watch")}), "1/null");
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Info, "RemoveComp 'Watch' succ"));
    }
    EXPECT_EQ(mgr->CompMgr().Comps().size(), 2u);
    engine::DestroyImmediate(go);
}

// The callbacks only a script sets: the combo display hands it each count, the head display
// itself after each hp update; and the plot buffs it takes off and puts back on the player.
TEST_F(ScriptDoors, AScriptSetsTheDisplaysCallbacksAndShowsThePlotBuffsAgain) {
    auto go = engine::GameObject::Create("Combo");
    auto combo = go->AddComponent<ComboHudText>();
    combo->comboWordSpriteObj = engine::GameObject::Create("word", go->transform());
    Call("WatchCombos", {std::string("Combo")});
    ASSERT_TRUE(combo->triggerAction);
    rt.Frames(1, 0.02f);
    for (int i = 0; i < 3; ++i) {
        combo->ShowAttackCombo(1);
        rt.Frames(25, 0.02f);
    }
    EXPECT_EQ(Text("CombosSeen"), "1,2,3");

    auto headGo = engine::GameObject::Create("Head");
    auto head = headGo->AddComponent<HeadTextDisplay>();
    head->SetInfo(eObjectType::MajorCharacter, eMonsterType::Normal);
    Call("WatchHp", {std::string("Head")});
    head->UpdateHp(50, 100, 0, 0, 0);
    head->UpdateHp(0, 100, 0, 0, 0);
    EXPECT_EQ(Text("HpSeen"), "2/False") << "called after each update, with the display as it then is";

    std::vector<int> buffs;  // added ids, removed ones negative
    WorldObjectHooks::AddSkillBuff = [&](BaseController&, int id) { buffs.push_back(id); };
    WorldObjectHooks::RemoveSkillBuff = [&](BaseController&, int id) { buffs.push_back(-id); };
    auto body = engine::GameObject::Create("Player");
    auto* pc = body->AddComponent<PlayController>().get();
    pc->AddSavePlotBuff(5, 3);
    pc->AddSavePlotBuff(6, 0);
    Call("PlotBuffs", {std::string("Player"), false});
    Call("PlotBuffs", {std::string("Player"), true});
    EXPECT_EQ(buffs, (std::vector<int>{-5, -6, 5, 6}));
    EXPECT_EQ(pc->plotBuffList.size(), 2u);
    {
        engine::LogCapture log;
        Call("PlotBuffs", {std::string("Combo"), true});
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "PlayController door: the object given has no such component"));
        EXPECT_EQ(buffs.size(), 4u);
    }
    WorldObjectHooks::AddSkillBuff = nullptr;
    WorldObjectHooks::RemoveSkillBuff = nullptr;
    for (auto& g : {go, headGo, body}) engine::DestroyImmediate(g);
}

// A script finds the monster of a spawn point by its scene monster id; none for a point without
// one, and without a manager the call is a logged error.
TEST_F(ScriptDoors, AScriptFindsTheMonsterOfASpawnPoint) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_scene_monster>("SceneMonsterContainer",
                                                    "SCENE_MONSTER_ID,MONSTER_ID,MONSTER_TYPE\n1,1,1\n5,1,1\n");
    config_tables_test::Store<T_base_monster>("MonsterContainer", "MONSTER_ID,HP\n1,100\n");
    {
        engine::LogCapture log;
        EXPECT_EQ(Text("MonsterOfSpawnPoint", {5}), "none");
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "GetMonsterBySMid without a monster manager"));
    }
    engine::Ref<engine::GameObject> registry = engine::GameObject::Create("PlayerManager");
    if (!PlayerManager::Instance()) registry->AddComponent<PlayerManager>();
    engine::Ref<engine::GameObject> managerObject = engine::GameObject::Create("MonsterManager");
    MonsterManager* monsters = managerObject->AddComponent<MonsterManager>().get();
    for (const auto& [id, point] : {std::pair{"m1", 1}, std::pair{"m5", 5}}) {
        Com::Message::MonsterDataMsg m;
        m.set_fighterid(id);
        m.set_objectid(point);
        m.set_monsterid(1);
        m.set_hp(80);
        monsters->AddMonster(m);
    }
    MonsterController* five = monsters->GetMonsterBySMid(5);
    ASSERT_NE(five, nullptr);
    five->gameObject()->SetName("monster of five");
    EXPECT_EQ(Text("MonsterOfSpawnPoint", {5}), "monster of five");
    EXPECT_EQ(Text("MonsterOfSpawnPoint", {9}), "none");
    engine::DestroyImmediate(managerObject);
    engine::DestroyImmediate(registry);
    LoadConfigManager::ResetTables();
}

// The low-memory map filter is read in when a script asks for it, on a low-memory device only;
// without a manager the call is a logged error.
TEST_F(ScriptDoors, AScriptReadsTheLowMemoryMapFilterIn) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nnoRemoteplayerMapIds,\"3;7\"\n");
    SystemSettingController settings(false);
    SystemSettingController* const savedSettings = GameServices::settingController;
    GameServices::settingController = &settings;
    {
        engine::LogCapture log;
        Call("ReadMapFilter");
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "InitNotSpwanMaps without a remote player manager"));
    }
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    Call("ReadMapFilter");
    EXPECT_FALSE(players.NotSpwanMaps.has_value()) << "a device with memory enough filters no map";
    settings.IsLowMemorySize = true;
    Call("ReadMapFilter");
    ASSERT_TRUE(players.NotSpwanMaps.has_value());
    EXPECT_EQ(*players.NotSpwanMaps, (std::vector<int32_t>{3, 7}));
    RemotePlayerManager::DestroyInstance();
    GameServices::settingController = savedSettings;
    LoadConfigManager::ResetTables();
}

// The guild freight, opened by the script layer: a member's freight asks for that member's tasks,
// the own entry for the own ones; an id no role can have is refused.
class ScriptFreightDoors : public freighttest::FreightFixture {
protected:
    void SetUp() override {
        FreightFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(TestAssemblyCalls::LoadOnce(CORV_DOORS_SCRIPT));
    }
    TestAssemblyCalls script{"DoorsTest.Script"};
};

TEST_F(ScriptFreightDoors, AScriptOpensAMembersFreightAndAsksForTheOwnEntry) {
    script.Call("OpenFreight", {7002});
    EXPECT_EQ(data->NowShowPlayer, 7002u);
    EXPECT_EQ(sent, std::vector<std::string>{"C_GUILD_CARRY_GET_SELECT thePlayerID: 7002"});
    sent.clear();
    script.Call("FreightEntry");
    EXPECT_TRUE(data->isShowLeft);
    EXPECT_EQ(sent, std::vector<std::string>{"C_GUILD_CARRY_GET_SELECT thePlayerID: 5001"});
    sent.clear();
    engine::LogCapture log;
    script.Call("OpenFreight", {-3});
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "Pad_GuildFreightData door: -3 is no role id"));
}
