// The text-link dispatcher on small tables: the link a tap finds, the steps every link takes
// (download key, auto-play stop, 39146), the actions' acts and requests, and the openui gates.
// Requests are caught at the client's send hook, floating messages at the tip manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_menu_authority.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_systemopen.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Routine.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/bag/ItemLinkObj.h"
#include "ui/widgets/RichText.h"
#include "features/campwar/Pad_CampFightData.h"
#include "features/fish/Pad_FishData.h"
#include "ui/PadDataManager.h"
#include "features/team/Pad_TeamData.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "resources/downloads/LoadResPanelState.h"
#include "session/LoginSession.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/links/TextLinks.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/player/AutoGameManager.h"
#include "world/player/PlayController.h"
#include "world/scene/MapManager.h"
#include "world_ai/FakeAIWorld.h"

namespace {

using OT = PadConst::OpenUiType;
using Bytes = std::vector<uint8_t>;
using config_tables_test::Store;

class UiRecorder : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39146, 39115, 39148};
    UiRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        if (msg.msgId == 39146) ++stops;
        if (msg.msgId == 39115)
            npcIcon.push_back(static_cast<MsgParams<bool, std::function<void()>, int32_t>&>(msg).Data());
        if (msg.msgId == 39148) transferBar.push_back(static_cast<MsgParams<std::function<void()>>&>(msg).Data());
    }
    int stops = 0;
    std::vector<bool> npcIcon;  // the shown flag of each transfer-icon message
    std::vector<std::function<void()>> transferBar;  // the action each transfer bar runs at its end
};

class Links : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            const std::string s = m.SerializeAsString();
            sent.push_back({m.GetDescriptor()->name(), Bytes(s.begin(), s.end())});
        };
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k) + " {0}"; });
        common::GameTexts::SetGeneral([this](std::string_view k) -> std::optional<std::string> {
            if (k == "OpenInlandPost") return inlandPost;
            return std::nullopt;
        });
        tipsGo_ = engine::GameObject::Create("ToolTipsManager");
        tips = tipsGo_->AddComponent<UIToolTipManager>();
        UIToolTipManager::SetInstance(tips.get());

        majorGo_ = engine::GameObject::Create("Major");
        major = majorGo_->AddComponent<BaseController>().get();
        major->ObType = eObjectType::MajorCharacter;
        major->MainObject = majorGo_;
        major->CacheTrans = majorGo_->transform();
        major->InitComponents();
        major->components->aiMgr = std::make_unique<AImgr>(major);
        major->IsInitial = true;
        world.major = major;
        AImgr::World = &world;
        role.level = 10;
        role.playerid = 9001;
        PlayerManager::characterInfo = &role;
        InstallTextLinks();
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        common::GameTexts::SetLanguage(nullptr);
        common::GameTexts::SetGeneral(nullptr);
        UIToolTipManager::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        AImgr::World = nullptr;
        PadHost::Linkfun = nullptr;
        PadHost::CheckOpenCondition = nullptr;
        PadBase::HasCallBack = false;
        MissionData::Instance().GameTaskID = 0;
        StoredTables::TearDown();
    }

    // The acts on the main player's stack, the one that runs first last.
    std::vector<const BaseAI*> Acts() const {
        std::vector<const BaseAI*> out;
        AImgr* ai = AImgr::MajorAI();
        if (!ai) return out;
        while (auto a = ai->_pickNextAct()) {
            out.push_back(a.get());
            kept_.push_back(std::move(a));
        }
        return out;
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> out;
        for (const auto& s : sent) out.push_back(s.name);
        return out;
    }
    static void Npcs(const std::string& rows) {
        Store<T_base_npc>("NpcContainer", "NPC_ID,MAP_ID,POS_X,POS_Y\n" + rows);
    }

    struct Sent {
        std::string name;
        Bytes bytes;
    };
    engine::testing::RuntimeFixture rt;
    UiRecorder ui;
    FakeWorld world;
    RoleInfo role;
    BaseController* major = nullptr;
    engine::Ref<UIToolTipManager> tips;
    std::vector<Sent> sent;
    std::string inlandPost = "False";

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
    engine::Ref<engine::GameObject> tipsGo_, majorGo_;
    mutable std::vector<std::unique_ptr<BaseAI>> kept_;
};

// A logged-in role's session: only its role id is read here.
class TestSession : public LoginSession {
public:
    engine::Routine _DoLogin() override { co_return; }
    engine::Routine _SDKDoLogin(std::string) override { co_return; }
    void SDKDoLogin() override {}
    void DoJoinGameEx() override {}
    void DoJoinGame() override {}
    void SendPlayerInfoPoint(int32_t, uint32_t, int32_t, const std::string&, const std::string&) override {}
    void RefreshDailyData(const Com::Message::PlayerDailyDataMsg&, bool) override {}
};

// Stands in for the script layer's panel openers: takes every "openui" link that passes both
// gates and records the pieces the openers would get.
struct OpenerSpy final
    : hotfix::TypedReplacement<bool, std::string, std::function<void()>, PadConst::OpenUiType, std::vector<std::string>> {
    std::vector<std::vector<std::string>>* out = nullptr;
    bool Invoke(void*, const std::string&, const std::function<void()>&, const PadConst::OpenUiType&,
                const std::vector<std::string>& pieces) const override {
        out->push_back(pieces);
        return true;
    }
};

// The item tip as the dispatcher closes it: a close hides it.
class FakeItemTip : public engine::Behaviour, public ItemTipCalls {
public:
    void Show(BagItemPtr, bool isShow, bool) override { gameObject()->SetActive(isShow); }
    void ShowCompareItem(BagItemPtr, BagItemPtr) override {}
};

// The buy-gold tip: which of its doors a caller went through.
class FakeBuyGold : public engine::Behaviour, public BuyGoldCalls {
public:
    void Show(bool isShow) override { calls.push_back(isShow ? "Show(true)" : "Show(false)"); }
    void Open() override { calls.push_back("Open"); }
    std::vector<std::string> calls;
};

const AIActCrossMapMove* Move(const BaseAI* a) { return dynamic_cast<const AIActCrossMapMove*>(a); }

// A label carrying a text-link component, as the label templates of tasks and chat lines do.
constexpr const char* kLinkLabel = R"({"root": {"name": "Task", "components": [], "children": [
  {"name": "Label", "components": [{"type": "UILabel"},
    {"type": "UrlTrigger", "fields": {"IsTriggerOnClickEmpty": false, "TestUrl": "openui_bag_0"}}]}]}})";

// The team rules' own fighter id is the role's, known before the player stands in a map (a
// leader reads as the leader while the map loads).
TEST_F(Links, TheTeamsOwnFighterIdIsTheRolesBeforeThePlayerSpawns) {
    ASSERT_TRUE(Pad_TeamData::OwnFighterId);
    role.fighterId = "f9001";
    EXPECT_EQ(Pad_TeamData::OwnFighterId(), "f9001");
}

TEST_F(Links, TemplateBindsTheComponentsFields) {
    auto t = engine::Template::Parse(kLinkLabel, "ui_links/Task.json");
    ASSERT_TRUE(t);
    auto go = t->Instantiate();
    go->SetActive(true);
    auto trigger = go->GetComponentInChildren<UrlTrigger>(true);
    ASSERT_TRUE(trigger);
    EXPECT_FALSE(trigger->IsTriggerOnClickEmpty);
    EXPECT_EQ(trigger->TestUrl, "openui_bag_0");
    EXPECT_TRUE(trigger->gameObject()->GetComponent<UILabel>());
    // Making a component fills the keywords that keep auto-play.
    EXPECT_EQ(UrlTrigger::DontStopUrl, (std::vector<std::string>{"openui", "UseItem", "ApplyTeam", "OpenBuyGoldTool"}));
    trigger->UrlTest();
    EXPECT_EQ(LoadResPanelState::currentDownLoadKey, "openui_bag_0");
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

TEST_F(Links, ATapRunsTheLinkUnderItOrTheFirstOne) {
    struct Case {
        const char* text;
        const char* ran;  // the download key after the tap; "" when nothing ran
    } cases[] = {
        {"[url=openui_bag_0][/url]", "openui_bag_0"},
        {"plain [url=MoveToPos_1_2_3]a[/url] and [url=openui_pet]b[/url]", "MoveToPos_1_2_3"},
        {"capitals [URL=openui_skill]a[/url]", "openui_skill"},
        {"no link at all", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoadResPanelState::currentDownLoadKey.clear();
        auto go = engine::GameObject::Create("Label");
        auto label = go->AddComponent<UILabel>();
        label->SetText(c.text);
        auto trigger = go->AddComponent<UrlTrigger>();
        UICamera::lastHit.point = engine::Vector3(5000, 5000, 0);  // on the label's plain text, off every link
        bool before = false;
        trigger->ClickOverAc = [&before] { before = true; };
        trigger->OnClick();
        EXPECT_TRUE(before);
        EXPECT_FALSE(trigger->ClickOverAc);
        EXPECT_EQ(LoadResPanelState::currentDownLoadKey, c.ran);
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
}

TEST_F(Links, ATapOnTheSecondLinkRunsThatOne) {
    auto go = engine::GameObject::Create("Label");
    auto label = go->AddComponent<UILabel>();
    label->SetText("plain [url=MoveToPos_1_2_3]a[/url] and [url=openui_pet]b[/url]");
    auto trigger = go->AddComponent<UrlTrigger>();
    // Somewhere along the line the second link's region lies under the point.
    std::optional<engine::Vector3> onSecond;
    for (float x = -400; x <= 400 && !onSecond; x += 1)
        if (label->GetUrlAtPosition(engine::Vector3(x, 0, 0)) == "openui_pet") onSecond = engine::Vector3(x, 0, 0);
    ASSERT_TRUE(onSecond);
    UICamera::lastHit.point = *onSecond;
    trigger->OnClick();
    EXPECT_EQ(LoadResPanelState::currentDownLoadKey, "openui_pet");
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

// A label limited to some link kinds (a line another player typed) runs those and refuses every
// other, whether tapped on, found as the first link, or written in capitals outside a tag.
TEST_F(Links, ALabelLimitedToSomeKindsRunsOnlyThose) {
    struct Case {
        const char* text;
        const char* ran;  // the download key after the tap; "" when nothing ran
    } cases[] = {
        {"[url=MoveToPos_1_2_3]a[/url]", "MoveToPos_1_2_3"},
        {"[url=showitem_9001_7]a[/url]", "showitem_9001_7"},
        {"[url=LeaveCopyMap]x[/url] then [url=MoveToPos_1_2_3]a[/url]", ""},
        {"capitals [URL=JoinClan_7]a[/url]", ""},
        {"[url=MoveToPosX_1_2_3]a[/url]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoadResPanelState::currentDownLoadKey.clear();
        auto go = engine::GameObject::Create("Label");
        go->AddComponent<UILabel>()->SetText(c.text);
        auto trigger = go->AddComponent<UrlTrigger>();
        trigger->AllowedKeywords = {"MoveToPos", "showitem"};
        UICamera::lastHit.point = engine::Vector3(5000, 5000, 0);  // off every link: the first one counts
        trigger->OnClick();
        EXPECT_EQ(LoadResPanelState::currentDownLoadKey, c.ran);
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
}

TEST_F(Links, LinksOfOtherKindsBecomePlainText) {
    const std::vector<std::string> kinds{"MoveToPos", "showitem"};
    struct Case {
        const char* text;
        const char* plain;
    } cases[] = {
        {"[url=LeaveCopyMap]x[/url]", "x"},
        {"go [url=MoveToPos_1_2_3]here[/url]!", "go [url=MoveToPos_1_2_3]here[/url]!"},
        {"[url=openui_bag_0][u][ff0000]bag[-][/u][/url] [url=showitem_1_2]sword[/url]",
         "[u][ff0000]bag[-][/u] [url=showitem_1_2]sword[/url]"},
        // Nested: the inner link of another kind goes, the outer walk link stays whole.
        {"[url=MoveToPos_1_2_3]a[url=JoinClan_7]b[/url]c[/url]", "[url=MoveToPos_1_2_3]abc[/url]"},
        {"[url=LeaveCopyMap no closing bracket", "[url=LeaveCopyMap no closing bracket"},
        {"stray [/url] close", "stray [/url] close"},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlTrigger::PlainLinksExcept(c.text, kinds), c.plain) << c.text;
}

TEST_F(Links, ALabelThatOpensChatRunsNoLink) {
    auto parent = engine::GameObject::Create("Row");
    auto go = engine::GameObject::Create("Label");
    go->transform()->SetParent(parent->transform(), false);
    go->AddComponent<UILabel>()->SetText("[url=MoveToPos_1_2_3]a[/url]");
    auto trigger = go->AddComponent<UrlTrigger>();
    trigger->IsTriggerOnClickEmpty = false;
    trigger->Execute();
    EXPECT_EQ(LoadResPanelState::currentDownLoadKey.rfind("openui_chat_", 0), 0u)
        << LoadResPanelState::currentDownLoadKey;
    EXPECT_TRUE(Acts().empty());
    engine::DestroyImmediate(engine::Ref<engine::Object>(parent));
}

// Every non-null link records the download key, stops auto-play unless its keyword keeps it, and
// closes the item tip, before the keyword is looked up. A link nobody can run (an unknown keyword,
// a keyword in the wrong letter case, label markup handed over whole, an empty string) ends there
// with a logged error and still answers true; only a null link answers false and changes nothing.
TEST_F(Links, KeywordsStopAutoPlayExceptTheFourThatKeepItAndUnknownOnesRunNothing) {
    struct Case {
        const char* url;
        bool known, stops;
    } cases[] = {
        {"openui_bag_0", true, false},  {"UseItem_5", true, false},  {"ApplyTeam_9001", true, false},
        {"OpenBuyGoldTool", true, false}, {"transnpc_3", true, true},
        {"Asksell_1", false, true},     {"unknownword", false, true}, {"", false, true},
        {"[url=openui_bag_0][/url]", false, true},
    };
    auto tipGo = engine::GameObject::Create("ToolTipItem");
    tips->ToolTipItem = tipGo->AddComponent<FakeItemTip>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::LogCapture log;
        ui.stops = 0;
        LoadResPanelState::currentDownLoadKey = "before";
        EXPECT_TRUE(UrlTrigger::Linkfun(std::string(c.url), {}, OT::OPENTYPE_DEFAULT));
        EXPECT_EQ(ui.stops, c.stops ? 1 : 0);
        EXPECT_EQ(LoadResPanelState::currentDownLoadKey, c.url);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.known ? 0u : 1u);
        EXPECT_FALSE(tips->ToolTipItem->gameObject()->activeSelf()) << "every link closes the item tip";
        if (!c.known) EXPECT_TRUE(Acts().empty());
        tipGo->SetActive(true);
    }
    ui.stops = 0;
    LoadResPanelState::currentDownLoadKey = "before";
    EXPECT_FALSE(UrlTrigger::Linkfun(static_cast<const char*>(nullptr), {}, OT::OPENTYPE_DEFAULT));
    EXPECT_EQ(ui.stops, 0);
    EXPECT_EQ(LoadResPanelState::currentDownLoadKey, "before");
    EXPECT_TRUE(tips->ToolTipItem->gameObject()->activeSelf()) << "a null link leaves the item tip open";
    tips->ToolTipItem = engine::Ref<engine::Behaviour>();
    engine::DestroyImmediate(engine::Ref<engine::Object>(tipGo));
}

// A source entry of the item tip whose text carries a text-link component hands that component
// the hide-all-tips action for its next tap; the tap clears it, so every fill sets it again. An
// entry whose text has no such component is filled all the same.
TEST_F(Links, ASourceEntryGivesItsTextLinkTheHideAllTipsActionAtEveryFill) {
    auto tipGo = engine::GameObject::Create("ToolTipItem");
    tips->ToolTipItem = tipGo->AddComponent<FakeItemTip>();
    auto entryGo = engine::GameObject::Create("Link0");
    auto descGo = engine::GameObject::Create("Desc");
    descGo->transform()->SetParent(entryGo->transform(), false);
    auto entry = entryGo->AddComponent<ItemLinkObj>();
    entry->Desc = descGo->AddComponent<RichText>();
    auto trigger = descGo->AddComponent<UrlTrigger>();

    entry->SetLinkInfo("name ", "[url=transnpc_1][/url]");
    EXPECT_EQ(entry->Desc->text(), "name [url=transnpc_1][/url]");
    ASSERT_TRUE(trigger->ClickOverAc);
    trigger->ClickOverAc();
    EXPECT_FALSE(tipGo->activeSelf()) << "the action hides every tip";
    tipGo->SetActive(true);
    trigger->OnClick();
    EXPECT_FALSE(trigger->ClickOverAc) << "a tap uses the action up";
    entry->SetLinkInfo("name ", "[url=transnpc_2][/url]");
    EXPECT_TRUE(trigger->ClickOverAc) << "the next fill sets it again";

    auto plainGo = engine::GameObject::Create("Link1");
    auto plain = plainGo->AddComponent<ItemLinkObj>();
    plain->Desc = plainGo->AddComponent<RichText>();
    plain->SetLinkInfo("a", "b");
    EXPECT_EQ(plain->Desc->text(), "ab");

    tips->ToolTipItem = engine::Ref<engine::Behaviour>();
    for (auto go : {tipGo, entryGo, plainGo}) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    PadHost::SetLinkClickOverAc = nullptr;
}

// The buy-gold link opens the tip through its Open door (which a script may replace), not by
// showing it directly.
TEST_F(Links, TheBuyGoldLinkOpensTheTipThroughItsDoor) {
    auto go = engine::GameObject::Create("ToolBuyGold");
    engine::Ref<FakeBuyGold> gold = go->AddComponent<FakeBuyGold>();
    tips->ToolBuyGold = gold;
    EXPECT_TRUE(UrlTrigger::Linkfun("OpenBuyGoldTool", {}, OT::OPENTYPE_DEFAULT));
    EXPECT_EQ(gold->calls, std::vector<std::string>{"Open"});
    tips->ToolBuyGold = engine::Ref<engine::Behaviour>();
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

// The script layer's extension point may take a keyword the table does not hold; its answer is
// the dispatcher's, after the steps every link takes.
TEST_F(Links, TheScriptLayerTakesUnknownKeywordsThroughItsExtensionPoint) {
    constexpr const char* kExtension =
        "__UrlTrigger__ExtralLinkFunc_String_String_OpenUiType_String_arr__Boolean__Delegate";
    using Shape = bool(void*, std::string, std::string, PadConst::OpenUiType, std::vector<std::string>);
    std::vector<std::string> taken;
    bool answer = true;
    ASSERT_TRUE(hotfix::FillSlot<Shape>(kExtension, [&](void*, std::string key, std::string url, PadConst::OpenUiType,
                                                        std::vector<std::string> pieces) {
        taken.push_back(key + "|" + url + "|" + std::to_string(pieces.size()));
        return answer;
    }));
    engine::LogCapture log;
    EXPECT_TRUE(UrlTrigger::Linkfun("scriptword_1_2", {}, OT::OPENTYPE_DEFAULT));
    EXPECT_EQ(ui.stops, 1);
    EXPECT_EQ(LoadResPanelState::currentDownLoadKey, "scriptword_1_2");
    // Not taken by the script and not in the table: logged, still answered true.
    answer = false;
    EXPECT_TRUE(UrlTrigger::Linkfun("scriptword", {}, OT::OPENTYPE_DEFAULT));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no action for the keyword \"scriptword\""));
    hotfix::ClearSlot(kExtension);
    EXPECT_EQ(taken, (std::vector<std::string>{"scriptword|scriptword_1_2|3", "scriptword|scriptword|1"}));
}

// An abandoned link: the steps before the read stay done, nothing after it runs, the error is
// logged and the caller is not told (the answer stays true).
TEST_F(Links, AStrictPieceMissingAbandonsTheActionAfterTheStop) {
    engine::LogCapture log;
    EXPECT_TRUE(UrlTrigger::Linkfun("MoveToBoss_53003_100", {}, OT::OPENTYPE_DEFAULT));
    EXPECT_EQ(ui.stops, 1);
    EXPECT_TRUE(Acts().empty());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "MoveToBoss"));
    log.Clear();
    EXPECT_TRUE(UrlTrigger::Linkfun("MoveToBoss_53003_x_7", {}, OT::OPENTYPE_DEFAULT));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "not a number"));
    EXPECT_TRUE(Acts().empty());
    EXPECT_TRUE(UrlTrigger::Linkfun("MoveToBoss_53003_100_200", {}, OT::OPENTYPE_DEFAULT));
    EXPECT_FALSE(Acts().empty());
}

TEST_F(Links, OpenTypeAndTheHostHook) {
    PadHost::IsShowApp = false;
    EXPECT_EQ(UrlTrigger::InitOpenType(OT::NODE), OT::NODE);
    EXPECT_EQ(UrlTrigger::InitOpenType(OT::OPENTYPE_HEADMENU_NEEDCALLBACK), OT::OPENTYPE_DEFAULT);
    PadHost::IsShowApp = true;
    EXPECT_EQ(UrlTrigger::InitOpenType(OT::OPENTYPE_HEADMENU_NEEDCALLBACK), OT::OPENTYPE_HEADMENU);
    PadHost::IsShowApp = false;

    // The host hook reaches the dispatcher by text and by link-table row.
    Store<T_base_link>("LinkContainer",
                       "LINL_ID,NAME,LINK,TYPE,DES\n308,a,[url=openui_pet][/url],0,\n310,b,openui_pet,0,\n"
                       "311,c,[url=openui-pet][/url],0,\n");
    ASSERT_TRUE(PadHost::Linkfun);
    EXPECT_TRUE(PadHost::Linkfun("MoveToPos", OT::OPENTYPE_DEFAULT));
    EXPECT_EQ(LoadResPanelState::currentDownLoadKey, "MoveToPos");
    EXPECT_TRUE(PadHost::Linkfun(308, {}, OT::OPENTYPE_DEFAULT));
    EXPECT_EQ(LoadResPanelState::currentDownLoadKey, "openui_pet");
    // No row, a row without "url=": no link string, nothing runs, the row form answers false.
    // A row whose keyword is unknown has a link string: it takes the common steps, logged.
    struct RowCase {
        int id;
        bool found;
        const char* key;
    } rows[] = {{309, false, ""}, {310, false, ""}, {311, true, "openui-pet"}};
    for (const RowCase& r : rows) {
        const int id = r.id;
        engine::LogCapture log;
        LoadResPanelState::currentDownLoadKey.clear();
        EXPECT_EQ(PadHost::Linkfun(id, {}, OT::OPENTYPE_DEFAULT), r.found) << id;
        EXPECT_EQ(LoadResPanelState::currentDownLoadKey, r.key) << id;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << id;
    }
}

TEST_F(Links, MovementLinksPushCrossMapMoves) {
    Npcs("200118,7,1000,2000\n");
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,SCENE_ID,MONSTER_TYPE,POS\n4001,9,11,250;300\n4002,9,0,75\n");
    struct Case {
        const char* url;
        int npc, map;
        float x, y;  // world units of the move (map units / 25)
    } cases[] = {
        {"MoveToPos_53003_5100_4500", 0, 53003, 204, 180},
        {"MoveToPos", 0, 0, 0, 0},
        {"MoveToNpc_200118_7", 200118, 7, 0, 0},
        {"MoveRand_5_100_100_250_250", 0, 5, 4, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        UrlTrigger::Linkfun(std::string(c.url), {}, OT::OPENTYPE_DEFAULT);
        auto acts = Acts();
        ASSERT_EQ(acts.size(), 1u);
        const AIActCrossMapMove* m = Move(acts[0]);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->_npcID, c.npc);
        EXPECT_EQ(m->_mapID, c.map);
        EXPECT_FLOAT_EQ(m->v2.x, c.x);
        EXPECT_FLOAT_EQ(m->v2.y, c.y);
    }
    // Reversed bounds draw inside the box.
    for (int i = 0; i < 20; ++i) {
        UrlTrigger::Linkfun("MoveRand_5_500_250_900_750", {}, OT::OPENTYPE_DEFAULT);
        auto acts = Acts();
        ASSERT_EQ(acts.size(), 1u);
        const float x = Move(acts[0])->v2.x * 25, y = Move(acts[0])->v2.y * 25;
        EXPECT_TRUE(x > 250 && x <= 500) << x;
        EXPECT_TRUE(y > 750 && y <= 900) << y;
    }
    // killmon walks to the NPC when the first piece names one, and kills after the walk.
    UrlTrigger::Linkfun("killmon_200118_4001_3", {}, OT::OPENTYPE_DEFAULT);
    auto acts = Acts();
    ASSERT_EQ(acts.size(), 2u);
    ASSERT_TRUE(Move(acts[0]));
    EXPECT_FLOAT_EQ(Move(acts[0])->v2.x, 40);
    EXPECT_EQ(Move(acts[0])->_mapID, 9);
    const auto* kill = dynamic_cast<const AIActKillMon*>(acts[1]);
    ASSERT_TRUE(kill);
    EXPECT_TRUE(kill->_isclloect);
    // Without such an NPC the walk goes to the spot's own first two numbers; one that is missing
    // reads 0 (logged), and the walk and the kill still go.
    struct Spot {
        const char* url;
        float x, y;
        bool logged;
    } spots[] = {{"killmon_1_4003_2", 4, 12, false}, {"killmon_1_4002_3", 3, 0, true}, {"killmon_1_4004_3", 0, 0, true}};
    Store<T_base_scene_monster>("SceneMonsterContainer", "SCENE_MONSTER_ID,SCENE_ID,MONSTER_TYPE,POS\n"
                                                         "4002,9,0,75\n4003,9,0,\"100,300;125,325\"\n4004,9,0,\n");
    for (const Spot& c : spots) {
        SCOPED_TRACE(c.url);
        engine::LogCapture log;
        UrlTrigger::Linkfun(c.url, {}, OT::OPENTYPE_DEFAULT);
        auto walk = Acts();
        ASSERT_EQ(walk.size(), 2u);
        ASSERT_TRUE(Move(walk[0]));
        EXPECT_EQ(Move(walk[0])->_npcID, 0);
        EXPECT_EQ(Move(walk[0])->_mapID, 9);
        EXPECT_FLOAT_EQ(Move(walk[0])->v2.x, c.x);
        EXPECT_FLOAT_EQ(Move(walk[0])->v2.y, c.y);
        ASSERT_TRUE(dynamic_cast<const AIActKillMon*>(walk[1]));
        EXPECT_EQ(log.ContainsAt(engine::LogLevel::Warning, "killmon"), c.logged);
    }
}

TEST_F(Links, ARefusedTransferWalksToTheNpcTenMillisecondsLater) {
    Npcs("200118,7,1000,2000\n");
    Store<T_base_map>("MapContainer", "MAP_ID,TYPE\n7,2\n8,1\n");
    common::GameTexts::SetTextHint([](std::string_view k) -> std::optional<std::string> {
        return k == "t_cantTrans" ? std::optional<std::string>("cant") : std::nullopt;
    });
    MapManager& maps = MapManager::CreateInstance();
    maps.currentId = 7;
    UrlTrigger::Linkfun("MapTransferNow_7_200118_0", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(tips->lastPopTip, "cant");
    EXPECT_TRUE(Acts().empty());
    rt.clock().AdvanceReal(0.02);
    TimerManager::Main().update();
    auto acts = Acts();
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(Move(acts[0])->_npcID, 200118);
    // From a map that allows transfers the request goes out and no walk follows.
    maps.currentId = 8;
    UrlTrigger::Linkfun("MapTransferNow_7_200118_0", {}, OT::OPENTYPE_DEFAULT);
    rt.clock().AdvanceReal(5);
    TimerManager::Main().update();
    EXPECT_TRUE(Acts().empty());
    common::GameTexts::SetTextHint(nullptr);
    MapManager::DestroyInstance();
}

TEST_F(Links, TheNpcStarterArmsTheTransferIconOnlyWhenFar) {
    // The player stands at the origin of map 7; 90 world units are 2,250 map units.
    Npcs("1,7,1250,0\n2,7,2500,0\n");
    MapManager& maps = MapManager::CreateInstance();
    maps.currentId = 7;
    auto body = engine::GameObject::Create("Player");
    PlayController player;
    player.CacheTrans = body->transform();
    PlayController::SetInstance(&player);

    UrlTrigger::StartMoveToNpcLinkfun("[url=MoveToNpc_1][/url]", 1, [] {});
    EXPECT_EQ(ui.npcIcon, (std::vector<bool>{false}));
    ui.npcIcon.clear();
    UrlTrigger::StartMoveToNpcLinkfun("[url=MoveToNpc_2][/url]", 2, [] {});
    EXPECT_TRUE(ui.npcIcon.empty());
    rt.clock().AdvanceReal(1.1);
    TimerManager::Main().update();
    EXPECT_EQ(ui.npcIcon, (std::vector<bool>{true}));  // the pushed walk keeps auto-play running
    PlayController::SetInstance(nullptr);
    MapManager::DestroyInstance();
}

TEST_F(Links, TheMysteryRealmSendsTheMapOfTheLastLevelMet) {
    Store<T_base_daily_activity>("DailyActivityContainer", "ACTIVITY_ID,LEVEL_MAP\n8,\"1,100;50,200;\"\n");
    // Without the entry-count constant the link does nothing at all.
    UrlTrigger::Linkfun("EnterMiJing", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(tips->lastPopTip.empty());

    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1308,3,\n");
    Pad_HeroTestData* hero = Pad_HeroTestData::Get();
    ASSERT_TRUE(hero);
    hero->EnterCnt = 2;
    UrlTrigger::Linkfun("EnterMiJing", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(tips->lastPopTip, "hero.mysterytip {0}");
    EXPECT_TRUE(sent.empty());

    hero->EnterCnt = 3;
    struct Case {
        uint32_t level;
        Bytes bytes;  // C_ENTER_SLZD
    } cases[] = {
        {60, {0x08, 0xC8, 0x01}},  // map 200
        {50, {0x08, 0xC8, 0x01}},
        {10, {0x08, 0x64}},  // map 100
        {0, {}},             // no entry met: map 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        role.level = c.level;
        sent.clear();
        UrlTrigger::Linkfun("EnterMiJing", {}, OT::OPENTYPE_DEFAULT);
        ASSERT_EQ(SentNames(), (std::vector<std::string>{"C_ENTER_SLZD"}));
        EXPECT_EQ(sent[0].bytes, c.bytes);
    }
    // Without the realm's activity row nothing is sent.
    Store<T_base_daily_activity>("DailyActivityContainer", "ACTIVITY_ID,LEVEL_MAP\n9,\"1,100\"\n");
    sent.clear();
    UrlTrigger::Linkfun("EnterMiJing", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_TRUE(sent.empty());
    hero->EnterCnt = 0;
}

TEST_F(Links, CampWarLinksEnterThroughTheTransferBarOrAskToLeaveTheTeam) {
    Pad_CampFightData* camp = Pad_CampFightData::Get();
    ASSERT_TRUE(camp);
    camp->showTipsOnce = true;  // the first dialog was told not to ask again
    UrlTrigger::Linkfun("CampFight_62", {}, OT::OPENTYPE_DEFAULT);
    ASSERT_EQ(ui.transferBar.size(), 1u);
    EXPECT_EQ(camp->taskID, 62);
    EXPECT_TRUE(sent.empty());  // only when the bar completes
    ui.transferBar[0]();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"C_ENTER_CAMP_WAR"}));

    // In a team the task waits for the leave; no bar runs.
    ui.transferBar.clear();
    Pad_TeamData::Instance()._listTeamMate.resize(1);
    UrlTrigger::Linkfun("CampFight_63", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_TRUE(ui.transferBar.empty());
    EXPECT_EQ(camp->HasTeam, 63);
    Pad_TeamData::Instance()._listTeamMate.clear();

    // No task piece is task 0; a piece that is not a number abandons the link.
    UrlTrigger::Linkfun("CampFight", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(ui.transferBar.size(), 1u);
    EXPECT_EQ(camp->taskID, 0);
    UrlTrigger::Linkfun("CampFight_x", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(ui.transferBar.size(), 1u);
    camp->showTipsOnce = false;
    camp->taskID = camp->HasTeam = 0;
}

TEST_F(Links, FishingEventChoiceGoesOutOnlyWhileAnEventIsCurrent) {
    Pad_FishData* fish = Pad_FishData::Get();
    ASSERT_TRUE(fish);
    UrlTrigger::Linkfun("fishEvents_2", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_TRUE(sent.empty());
    Com::Message::S_FISHING_EVENT announced;
    announced.set_fisheventid(7);  // no row: kept, no dialog
    fish->SetFishEvent(announced);
    struct Case {
        const char* url;
        Bytes bytes;  // C_GET_FISH_EVENT_AWD; empty: nothing sent
    } cases[] = {
        {"fishEvents_2", {0x08, 0x07, 0x10, 0x02}},
        {"fishEvents_x", {0x08, 0x07}},  // lenient: choice 0
        {"fishEvents", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        sent.clear();
        UrlTrigger::Linkfun(std::string(c.url), {}, OT::OPENTYPE_DEFAULT);
        if (c.bytes.empty()) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(SentNames(), (std::vector<std::string>{"C_GET_FISH_EVENT_AWD"}));
        EXPECT_EQ(sent[0].bytes, c.bytes);
    }
    PadDataManager::Dispos();  // the next test starts without an event
}

TEST_F(Links, TaskTeamAndItemLinks) {
    Store<T_base_game_task>("GameTaskContainer", "GAME_TASK_ID,TYPE,FUN_TYPE\n100,1,0\n200,1,0\n");
    role.cur_mission_id = 150;
    UrlTrigger::Linkfun("AutoMis_100", {}, OT::OPENTYPE_DEFAULT);  // older than the current task
    EXPECT_TRUE(Acts().empty());
    UrlTrigger::Linkfun("AutoMis_200", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(Acts().size(), 1u);

    auto sessionGo = engine::GameObject::Create("SystemRoot");
    auto session = sessionGo->AddComponent<TestSession>();
    session->cid = 9001;
    LoginSession* savedSession = LoginSession::instance;
    LoginSession::instance = session.get();
    UrlTrigger::Linkfun("ApplyTeam_9001", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_TRUE(sent.empty());
    UrlTrigger::Linkfun("ApplyTeam_9002", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"C_APPLY_JOIN_TEAM"}));
    LoginSession::instance = savedSession;
    engine::DestroyImmediate(engine::Ref<engine::Object>(sessionGo));
    sent.clear();

    // An item in the bag: count 0 refuses as if it were missing; count 2 sends the bag's use.
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,SUB_TYPE,QUALITY,USE_TYPE\n1001,a,1,1,1,2\n");
    BagPacks& bag = BagPacks::Instance();
    BagItemPtr item = BagItem::Create(BagItemType::Generic, 1001);
    item->ItemId = 1001;
    item->PlayerBackpackID = 301;
    item->Num = 3;
    bag.BagItemPackIndexs.Set(301, item);
    UrlTrigger::Linkfun("UseItem_1001_0", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(tips->lastPopTip, "common.noitem {0}");
    EXPECT_TRUE(sent.empty());
    UrlTrigger::Linkfun("UseItem_1001_2", {}, OT::OPENTYPE_DEFAULT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_USE_BACKPACK_ITEM");
    EXPECT_EQ(sent[0].bytes, (Bytes{0x08, 0xAD, 0x02, 0x10, 0x02, 0x20, 0x01}));
    bag.BagItemPackIndexs.Remove(301);
    tips->lastPopTip.clear();
    UrlTrigger::Linkfun("UseItem_1001_2", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(tips->lastPopTip, "common.noitem {0}");
}

TEST_F(Links, TeamTasksDailyTasksAndMarketOffers) {
    Store<T_base_daily_task>("DailyTaskContainer", "DAILY_TASK_ID,TYPE,FUN_TYPE\n501,10,61\n502,10,0\n");
    // A team task while alone: the message, nothing sent.
    UrlTrigger::Linkfun("acceptmis_501", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(tips->lastPopTip, "teaminfo.needplayertwo {0}");
    EXPECT_TRUE(sent.empty());
    UrlTrigger::Linkfun("acceptmis_502", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"C_ACCEPT_DAILY_TASK"}));
    sent.clear();
    // A daily task runs while record points are off, and reports nothing.
    role.level = 36;
    UrlTrigger::Linkfun("AutoMis_502_1", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(Acts().size(), 1u);
    // An offer link needs all four pieces.
    UrlTrigger::Linkfun("asksell_1_2_3", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_TRUE(sent.empty());
    UrlTrigger::Linkfun("SubmitTask", {}, OT::OPENTYPE_DEFAULT);  // needs its task id
    UrlTrigger::Linkfun("SubmitTask_77", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"C_SUBMIT_TASK"}));
}

// The star-refresh tap of a daily-task label: the task id is the link's piece 1.
TEST_F(Links, TheStarRefreshTapSendsTheLinksTaskId) {
    struct Case {
        const char* text;
        Bytes bytes;  // C_REFRESH_TASK_STAR; empty: nothing sent
    } cases[] = {
        {"[url=DailyTask_502][/url]", {0x08, 0xF6, 0x03}},
        {"[url=DailyTask][/url]", {}},
        {"no link", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sent.clear();
        auto go = engine::GameObject::Create("Label");
        go->AddComponent<UILabel>()->SetText(c.text);
        auto trigger = go->AddComponent<UrlTrigger>();
        UICamera::lastHit.point = engine::Vector3(5000, 5000, 0);  // off every link: the first one counts
        trigger->ExecuteDailyTaskRefreshStar();
        if (c.bytes.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(SentNames(), (std::vector<std::string>{"C_REFRESH_TASK_STAR"}));
            EXPECT_EQ(sent[0].bytes, c.bytes);
        }
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
}

TEST_F(Links, CheckTipAsksForAnotherPlayerOnly) {
    UrlTrigger::Linkfun("openui_checkTip_9002", {}, OT::OPENTYPE_DEFAULT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_SELECT_BASE_PLAYER");
    EXPECT_EQ(sent[0].bytes, (Bytes{0x08, 0xAA, 0x46, 0x10, 0x66}));
    sent.clear();
    UrlTrigger::Linkfun("openui_checkTip_9001", {}, OT::OPENTYPE_DEFAULT);  // the role's own id
    EXPECT_TRUE(sent.empty());
}

constexpr const char* kMenuHeader = "MENU_AUTHORITY_ID,PAD_MENU,IS_APPEAR,SHOW_LEVEL,ZZ_LEVEL,TASK_ID,OPEN_WAY,OPEN_DAY,GUIDE_ID\n";

TEST_F(Links, MenuGateLevelsDaysAndGuides) {
    Store<T_base_menu_authority>("MenuAuthorityContainer", std::string(kMenuHeader) +
                                                               "1,forge,0,20,2,,0,0,\n"
                                                               "2,task,0,0,0,500,0,0,\n"
                                                               "3,daily,0,0,0,,0,3,\n"
                                                               "4,hidden,1,99,0,,0,0,\n"
                                                               "5,guide,0,0,0,,0,0,\"5,1\"\n"
                                                               "6,oneguide,0,0,0,,0,0,5\n");
    role.level = 10, role.ZzLevel = 0;
    const auto forge = UrlTrigger::CheckOpenCondition("forge");
    EXPECT_EQ(forge.level, 20);
    EXPECT_EQ(forge.zzLevel, -1);
    EXPECT_TRUE(UrlTrigger::ShowOpenCondition({}, "forge"));
    EXPECT_EQ(tips->lastPopTip, "textmsg.text37 20");
    // The host hook answers the same record.
    EXPECT_EQ(PadHost::CheckOpenCondition("forge").level, 20);

    // A row blocked only by its task reads 0, 0: the panel opens and the action runs first.
    role.cur_mission_id = 100;
    const auto task = UrlTrigger::CheckOpenCondition("task");
    EXPECT_EQ(task.level, 0);
    EXPECT_EQ(task.zzLevel, 0);
    bool ran = false;
    EXPECT_FALSE(UrlTrigger::ShowOpenCondition([&ran] { ran = true; }, "task"));
    EXPECT_TRUE(ran);
    EXPECT_EQ(UrlTrigger::CheckOpenCondition("hidden").level, -1);
    // A guide id of two pieces blocks until the stored guide reaches its first number; one
    // piece sets no guide condition.
    EXPECT_EQ(UrlTrigger::CheckOpenCondition("guide").level, 0);
    EXPECT_EQ(UrlTrigger::CheckOpenCondition("oneguide").level, -1);

    // OPEN_DAY 3: one second past the second day is day 3; one millisecond past is still 2.
    TimerManager& timers = TimerManager::Main();
    const int64_t savedOpen = timers.ServerOpenTime;
    timers.ServerOpenTime = 1'000'000'000'000;
    const int64_t twoDays = 2LL * 86'400'000;
    timers.SetServerTime(timers.ServerOpenTime + twoDays + 1000);
    EXPECT_EQ(UrlTrigger::CheckOpenCondition("daily").level, -1);
    timers.SetServerTime(timers.ServerOpenTime + twoDays + 1);
    EXPECT_EQ(UrlTrigger::CheckOpenCondition("daily").level, 0);
    EXPECT_EQ(UrlTrigger::CheckOpenCondition("daily").zzLevel, 0);
    timers.ServerOpenTime = savedOpen;
}

// A row the level and transfer level let through but its day (or task) still closes tells its
// own coming text, never the level it already has (without a text of its own, its opening level:
// a refusal always tells); the record itself stays as the table gives it.
TEST_F(Links, MenuGateClosedOnlyByItsDayTellsTheComingText) {
    Store<T_base_menu_authority>("MenuAuthorityContainer",
                                 "MENU_AUTHORITY_ID,PAD_MENU,IS_APPEAR,SHOW_LEVEL,ZZ_LEVEL,TASK_ID,OPEN_WAY,OPEN_DAY,"
                                 "GUIDE_ID,COMING_DES\n"
                                 "104,pvp,0,30,0,,0,3,,开服第3天开启\n"
                                 "105,wing,0,30,2,,0,3,,开服第3天开启\n"
                                 "106,mute,0,30,0,,0,3,,\n");
    TimerManager& timers = TimerManager::Main();
    const int64_t savedOpen = timers.ServerOpenTime;
    timers.ServerOpenTime = 1'000'000'000'000;
    timers.SetServerTime(timers.ServerOpenTime + 86'400'000 + 1000);  // day 2
    struct Case {
        const char* pad;
        int level, zz;
        const char* tip;
    } cases[] = {
        {"pvp", 50, 0, "开服第3天开启"},
        {"pvp", 20, 0, "textmsg.text37 30"},   // the level still blocks
        {"wing", 50, 1, "textmsg.text41 2"},   // the transfer level still blocks
        {"wing", 50, 2, "开服第3天开启"},
        {"mute", 50, 0, "textmsg.text37 30"},  // no text of its own: the opening level tells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pad) + " " + std::to_string(c.level) + "/" + std::to_string(c.zz));
        role.level = c.level, role.ZzLevel = c.zz;
        tips->lastPopTip.clear();
        bool ran = false;
        EXPECT_TRUE(UrlTrigger::ShowOpenCondition([&ran] { ran = true; }, c.pad));
        EXPECT_FALSE(ran);
        EXPECT_EQ(tips->lastPopTip, c.tip);
    }
    role.level = 50, role.ZzLevel = 0;
    const auto pvp = UrlTrigger::CheckOpenCondition("pvp");
    EXPECT_EQ(pvp.level, 30);
    EXPECT_EQ(pvp.zzLevel, 0);
    // From day 3 on it opens.
    timers.SetServerTime(timers.ServerOpenTime + 2 * 86'400'000LL + 1000);
    EXPECT_FALSE(UrlTrigger::ShowOpenCondition({}, "pvp"));
    timers.ServerOpenTime = savedOpen;
}

TEST_F(Links, TheOpenersGetThePiecesPastBothGates) {
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(
        "__UrlTrigger__ExtarlOpenuiFun_String_Action_OpenUiType_String_arr__Boolean__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<std::vector<std::string>> opened;
    auto* spy = new OpenerSpy;
    spy->out = &opened;
    ASSERT_TRUE(slot->Publish(spy));
    Store<T_base_systemopen>("systemOpenContainer", "MENU_ID,OPENVALUE,PANELNAME\n1,\"1,0,0;20,0,0\",Pad_Bag\n");
    role.level = 10;
    struct Case {
        const char* url;
        std::vector<std::string> pieces;  // empty: refused before the openers
        bool needBack;
    } cases[] = {
        {"openui_bag_0", {"openui", "bag", "0"}, false},
        {"openui_bag_0_needback", {"openui", "bag", "0"}, true},
        {"openui_bag_needback", {"openui", "bag"}, true},  // the tab gate reads group 0
        {"openui_bag_1", {}, false},                         // group 1 asks for level 20
        {"openui_bag_1_needback", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        ui.stops = 0;
        PadBase::HasCallBack = false;
        tips->lastPopTip.clear();
        EXPECT_TRUE(UrlTrigger::Linkfun(std::string(c.url), {}, OT::OPENTYPE_DEFAULT));
        EXPECT_EQ(ui.stops, 0);
        if (c.pieces.empty()) {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(tips->lastPopTip, "textmsg.text37 20");
        } else {
            EXPECT_EQ(opened, std::vector<std::vector<std::string>>{c.pieces});
        }
        EXPECT_EQ(PadBase::HasCallBack, c.needBack);
    }
    slot->Clear();
}

TEST_F(Links, BackLinksAndTheSkillFollowUp) {
    EXPECT_EQ(UrlTrigger::GetCallBackLink("openui_bag_0_needback"), "openui_bag_0");
    EXPECT_TRUE(UrlTrigger::IsNeedBack({"openui", "bag", "0", "needback"}));
    EXPECT_FALSE(UrlTrigger::IsNeedBack({"openui", "needback", "0"}));
    UrlTrigger::Linkfun("openui_bag_0_needback", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_TRUE(PadBase::HasCallBack);
    PadBase::HasCallBack = false;

    std::vector<eAutoGameCommandType> pushed;
    GameCallBack<eAutoGameCommandType> listener{[&pushed](eAutoGameCommandType t) { pushed.push_back(t); }};
    GameEvents::AddGameEvent(eGameEventTypes::PushAutoGameCommand, listener);
    const auto oneSecondLater = [this] {
        rt.clock().AdvanceReal(1.1);
        TimerManager::Main().update();
    };
    UrlTrigger::Linkfun("openui_skill", {}, OT::OPENTYPE_DEFAULT);
    EXPECT_TRUE(pushed.empty());
    oneSecondLater();
    EXPECT_EQ(pushed, (std::vector<eAutoGameCommandType>{eAutoGameCommandType::SkillUpgrade}));
    // Under a shown guide the skill panel opens and no upgrade command follows.
    pushed.clear();
    auto guide = engine::GameObject::Create("Pad_Tutorial");
    guide->AddComponent<Pad_Tutorial>();
    UrlTrigger::Linkfun("openui_skill", {}, OT::OPENTYPE_DEFAULT);
    oneSecondLater();
    EXPECT_TRUE(pushed.empty());
    engine::DestroyImmediate(engine::Ref<engine::Object>(guide));
    UrlTrigger::Linkfun("openui_copymap", {}, OT::OPENTYPE_DEFAULT);
    oneSecondLater();
    EXPECT_EQ(pushed, (std::vector<eAutoGameCommandType>{eAutoGameCommandType::CopyMapTalk}));
    GameEvents::RemoveGameEvent(eGameEventTypes::PushAutoGameCommand, listener);
}

}  // namespace
