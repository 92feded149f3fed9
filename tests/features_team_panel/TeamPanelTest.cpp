// The team panel opened from its packaged template over four targets (two of one group), robots
// of one instance and a small team: every bound path, the slots and their locks and couple marks,
// the role buttons by target, the team list, auto team, the recruit post and its cooldown, the
// target message, the chooser's level wheels and the hire window's ticks and checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/SingleMsg.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_team_aim.h"
#include "config/tables/T_base_team_employee.h"
#include "config/tables/T_base_team_src.h"
#include "engine/Log.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/role/RoleInfo.h"
#include "features/team/PadTeamEvents.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/BuyPlayer.h"
#include "features/team/views/Pad_Team.h"
#include "features/team/views/SelectFb.h"
#include "features/team/views/ToggleContainer.h"
#include "features/team/views/ToggleContainerItem.h"
#include "features/team/views/buyPlayerItem.h"
#include "features/team/views/nearteamprefab.h"
#include "features/team/views/teamItem.h"
#include "features/team/views/teamTeamItem.h"
#include "features/team/views/teamprefab.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UICenterOnChild.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// 1001 no target; group 2 holds 1032 and 1033; group 1 the field target 1040; 1081 an arena.
constexpr const char* kSrc =
    "SRC_ID,TYPE,LEVEL_AREA,LEVEL,SRC_NAME,TYPE_NAME\n"
    "1001,0,\"1,1,100,100\",-1,none,none\n"
    "1032,2,\"30,40,80,100\",-1,a,g\n"
    "1033,2,\"30,40,85,100\",45,b,g\n"
    "1040,1,\"10,20,60,70\",-1,c,f\n"
    "1081,3,\"30,40,80,100\",-1,d,h\n";
// The one row ties instance 5001 to target 1032, and the robots below carry the same instance.
// That makes 1032 the target with an instance to enter and mates to hire, while 1081 and the field
// target 1040 have no row here.
constexpr const char* kAim = "INSTANCE,SRC_ID\n5001,1032\n";
// The prices rise 100, 200, 300, 400 in row order, so the sum of the ticked robots tells which
// ones were ticked: the first two make 300, the total the hire test checks gold against.
constexpr const char* kRobots =
    "ID,NAME,LEVEL,CAREER,SEX,SCENE_MONSTER_ID,STYLE,INSTANCE_ID,MONEY,MARK\n"
    "1,r1,30,1,1,0,0,5001,100,1000\n2,r2,30,2,1,0,0,5001,200,2000\n"
    "3,r3,30,3,1,0,0,5001,300,3000\n4,r4,30,4,1,0,0,5001,400,4000\n";

// Builds one online mate whose shown texts follow from the arguments: cid 1002 reads as "m1002",
// level 40 as "LV.40" and career 2 as the sprite "Carr_2". Two mates given the same nonzero marry
// value stand for a couple; the default 0 is unmarried.
team_teammate Mate(uint32_t cid, const std::string& fighter, int32_t marry = 0) {
    team_teammate m;
    m.cid = cid;
    m.FighterId = fighter;
    m.name = "m" + std::to_string(cid);
    m.level = 40;
    m.carr = 2;
    m.online = 1;
    m.combat = 777;
    m.marryId = marry;
    return m;
}

// Replaces the tip manager's pop-up method through its hotfix slot and records the message text
// instead; type, position and number are dropped. The vector belongs to the fixture, so the
// replacement has to leave the slot before the fixture goes.
struct PopSpy final : hotfix::TypedReplacement<void, std::string, PopTipMsgType, TipType, int> {
    std::vector<std::string>* out = nullptr;
    void Invoke(void*, const std::string& m, const PopTipMsgType&, const TipType&, const int&) const override {
        out->push_back(m);
    }
};

// Holds what the panel tests share: small config tables, a player, a live tip manager, and two
// recorders, one for sent messages and one for pop-up texts. A test usually writes the team data,
// opens the panel, posts an event or calls a handler, then reads the widgets and recorders.
// Tables, pad data and hooks are static, so they are set up before each test and undone after it.
class TeamPanelTest : public uitest::UiFixture {
protected:
    // A failed ASSERT in here skips the test body, but gtest still runs TearDown, which is why
    // TearDown checks popSlot and tipsGo before it uses them.
    void SetUp() override {
        UiFixture::SetUp();
        // Tables and pad data outlive a test within the process, so both are emptied before the
        // Store calls below fill in this test's rows.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Texts come back as "group.key", so an expectation names the language entry the panel
        // looked up and not its translation. Three keys return a pattern with placeholders
        // instead, so the numbers put into them can be checked, as in "buyplayerbtnbuydes 3" or
        // "tips 3 300".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (k == "callmsg" || k == "buyplayerbtnbuydes") return std::string(k) + " {0}";
            if (k == "buyplayertips") return std::string("tips {0} {1}");
            return std::string(g) + "." + std::string(k);
        });
        role.level_(30);
        role.gold = 1000;
        // The global points at the fixture's own member, so a test can change level, gold or hire
        // count on role and the panel sees it. TearDown has to null the pointer before the member
        // dies.
        PlayerManager::characterInfo = &role;
        // These two hooks decide who the player is. Mate(1001, "f1") is therefore the player's own
        // entry, and a team whose leader id is "f1" is one the player leads.
        Pad_TeamData::OwnFighterId = [] { return std::string("f1"); };
        Pad_TeamData::OwnPlayerId = [] { return 1001; };
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Each outgoing message is kept as its type name, one space, then its fields in protobuf's
        // short text form. Sent() splits on that space, so the two must keep the same layout. The
        // lambda captures this and is removed in TearDown.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        Store<T_base_team_src>("TeamSrcContainer", kSrc);
        Store<T_base_team_aim>("teamAimContainer", kAim);
        Store<T_base_team_employee>("TeamEmployeeContainer", kRobots);
        // Team sizes by target: 1040 holds 3, which locks two of the five slots and gives counts
        // such as 2/3, and 1033 reads 0 for the empty-bar case. Target 1032 is left out, and the
        // slot test expects no locks for it.
        Store<T_base_general>("generalContainer", "KEY,VALUE\npvp_team_num,\"1040,3;1033,0\"\n");
        // The tip manager's template is read from the source tree, while the panel's own template
        // in Open comes from the build's package. Without CORV_SOURCE_DIR the path is taken from
        // the working directory.
        auto t = engine::Template::Load(std::filesystem::path(std::getenv("CORV_SOURCE_DIR") ? std::getenv("CORV_SOURCE_DIR") : ".") /
                                        "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        rt.Frames(1);
        // The slot is looked up by a string spelling out class, method and parameter types. A
        // change to that method's signature has to be followed here, or the lookup gives null and
        // the assertion below stops the test.
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(slot, nullptr);
        auto* spy = new PopSpy;
        // Set before Publish, because Invoke writes through the pointer without a check.
        spy->out = &pops;
        slot->Publish(spy);
        popSlot = slot;
        // The selected target is static and would otherwise carry over from the previous test;
        // 1001 is the row without a target. A test that needs another start value sets it before
        // Open.
        Pad_Team::_CurrentSelectSrcId = 1001;
    }
    // The hooks go first, since they capture the fixture or point into it, and the engine objects
    // go while the base fixture is still up. UiFixture::TearDown therefore comes last.
    void TearDown() override {
        if (popSlot) popSlot->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        Pad_TeamData::OwnFighterId = nullptr;
        Pad_TeamData::OwnPlayerId = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        // tipsGo is null when the template failed to load. The static instance is cleared right
        // after the object is destroyed, so that it does not keep naming a dead manager.
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    static Pad_TeamData& Data() { return Pad_TeamData::Instance(); }
    // A team of the given mates, the first leading, with a target and level range.
    static void Team(std::vector<team_teammate> mates, int32_t target, const std::string& leader = "f1") {
        // Writes straight into the pad data and posts nothing. A panel that is already open is
        // redrawn by a later Post or by a handler the test calls. The 30 to 60 set here is the
        // range that shows as "30-60" in the labels and in the recruit text.
        Pad_TeamData& d = Data();
        d._listTeamMate = std::move(mates);
        d._leaderFighterId = leader;
        d.TeamId = 7;
        d.TeamMuBiaoId = target;
        d.TeamMuBiaoMinLv = 30;
        d.TeamMuBiaoMaxLv = 60;
    }
    // Opens the real packaged panel: copies its template into the test's package folder, shows it
    // through the UI, runs two frames and returns the component found under the UI parent. The
    // result is null when a step fails, so callers assert on it before use. Team data has to be
    // written before this call if the first drawing should show it.
    Pad_Team* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        // EXPECT with an explicit return is used because gtest's ASSERT macros need a function
        // returning void.
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Team.json",
                                   packageDir() / "UIPrefabs" / "Pad_Team.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // A warning or error logged while showing the panel or in the two frames after it fails
        // the test with its own text, so an opening that merely looks right is not enough.
        engine::LogCapture cap;
        ui->ShowPad_Team(true);
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Warning) ADD_FAILURE() << l.message;
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Team");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Team>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // The message comes from a pool and is released as soon as SendMsg returns, and most callers
    // read the widgets in the next statement. Handling is thus expected inside the call; a handler
    // that put the redraw off would need frames run before the checks.
    static void Post(PadTeamEvents id) {
        SingleMsg* m = SingleMsg::Allocate(uint16_t(id));
        CorvEventFrame::UIBase::SendMsg(*m);
        SingleMsg::Release(m);
    }
    // Same round for events that carry a number, such as the target id of SetCurtSrcIdToggle. An
    // event with a bool allocates its message by hand in the test, because the parameter type is
    // part of the message type.
    static void Post(PadTeamEvents id, int32_t v) {
        auto* m = MsgOneParam<int32_t>::Allocate(uint16_t(id), v);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int32_t>::Release(m);
    }
    // Calls the handler bound to the object directly, with no finger, collider or enabled state
    // involved. A button without a handler fails here. The ASSERTs end just this helper, so the
    // test goes on after a failed click.
    static void Click(const Ref<engine::GameObject>& go) {
        ASSERT_TRUE(go);
        Ref<UIEventListener> l = UIEventListener::Get(go);
        ASSERT_TRUE(l && l->onClick);
        l->onClick(go);
    }
    // Reads the object's own active flag and not its parents', so a widget under a hidden panel
    // half can still count as on. A null reference reads as off.
    static bool On(const Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class W>
    static bool On(const Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
    // An unbound label gives a marker text, so a wrong binding shows up as a failed comparison
    // instead of a null access.
    static std::string Lab(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    // Takes the button's first child as its caption, so the templates have to keep the label at
    // child 0.
    static std::string Caption(const Ref<engine::GameObject>& btn) {
        return btn ? Lab(btn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>()) : "<none>";
    }
    // Climbs from the component to the root and puts each name in front, leaving the root out:
    // MuBiaoBtn gives "MuBiao/MuBiaoBtn" after two steps and "TeamPanle/MuBiao/MuBiaoBtn" after
    // three. A component outside the root climbs to the top of its own tree and so yields a path
    // that does not match.
    template <class C>
    static std::string PathOf(const Ref<C>& c, const Ref<engine::GameObject>& root) {
        if (!c) return "<unset>";
        std::string path;
        for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // Returns the fields of the recorded messages of one type, in sending order. The space after
    // the name is part of the prefix, so a name that merely begins another one does not match it.
    // A message without set fields gives an empty string but still counts.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& s : sent)
            if (s.rfind(name + " ", 0) == 0) out.push_back(s.substr(name.size() + 1));
        return out;
    }
    // The marker covers a missing dialog, a hidden one and one without a title label alike, so an
    // expected text also proves that the dialog is showing.
    std::string DialogText() const {
        return tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf() && tips->ToolDialogTip->labTitle
                   ? tips->ToolDialogTip->labTitle->text()
                   : "<no dialog>";
    }

    RoleInfo role;
    // Both lists keep growing through a test. A step that counts messages or compares all pop-ups
    // clears its list first, otherwise those from opening the panel or from earlier steps are
    // counted too.
    std::vector<std::string> sent, pops;
    Ref<engine::GameObject> tipsGo;
    Ref<UIToolTipManager> tips;
    hotfix::Slot* popSlot = nullptr;
};

// Checks the template's bindings by comparing paths for the panel's own fields, and by testing
// that references are set for the slots, group templates, team row, chooser and hire window. It
// opens without a team, so the end can also check the no-team view.
TEST_F(TeamPanelTest, TemplateBindsEveryPathOfThePanelItsSlotsChooserAndHireWindow) {
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    EXPECT_EQ(pad->needCallBackUrl, "openui_padteam");
    const struct {
        const char* field;
        std::string got, want;
    } paths[] = {
        {"LeftToggleFather", PathOf(pad->LeftToggleFather, root), "NoTeamPanle/Left/LeftToggleFather"},
        {"Container", PathOf(pad->Container, root), "Templates/Container"},
        {"ContainerItem", PathOf(pad->ContainerItem, root), "Templates/Container/ItemTemplate"},
        {"TeamTeamList", PathOf(pad->TeamTeamList, root), "NoTeamPanle/TeamList/TeamTeamList"},
        {"TeamTeamItem", PathOf(pad->TeamTeamItem, root), "Templates/TeamTeamItem"},
        {"NoTeamList", PathOf(pad->NoTeamList, root), "NoTeamPanle/NoTeamList"},
        {"AutoTeamBtn", PathOf(pad->AutoTeamBtn, root), "NoTeamPanle/AutoTeamBtn"},
        {"CreatTeamBtn", PathOf(pad->CreatTeamBtn, root), "NoTeamPanle/CreatTeamBtn"},
        {"RefurbishBtn", PathOf(pad->RefurbishBtn, root), "NoTeamPanle/RefurbishBtn"},
        {"CloseBtn", PathOf(pad->CloseBtn, root), "CloseBtn"},
        {"MuBiaoBtn", PathOf(pad->MuBiaoBtn, root), "TeamPanle/MuBiao/MuBiaoBtn"},
        {"MuBiaoLab", PathOf(pad->MuBiaoLab, root), "TeamPanle/MuBiao/MuBiaoLab"},
        {"MuBiaoLvLab", PathOf(pad->MuBiaoLvLab, root), "TeamPanle/MuBiao/MuBiaoLvLab"},
        {"RecruitBtn", PathOf(pad->RecruitBtn, root), "TeamPanle/Buttons/RecruitBtn"},
        {"callBg", PathOf(pad->callBg, root), "TeamPanle/callBg"},
        {"SelectInputFather", PathOf(pad->SelectInputFather, root), "TeamPanle/SelectInput"},
        {"SelectInputTeamBtn", PathOf(pad->SelectInputTeamBtn, root), "TeamPanle/SelectInput/SelectInputTeamBtn"},
        {"SelectInputClanBtn", PathOf(pad->SelectInputClanBtn, root), "TeamPanle/SelectInput/SelectInputClanBtn"},
        {"MatchingLabDes", PathOf(pad->MatchingLabDes, root), "TeamPanle/MatchingLabDes"},
        {"SelectFbPanle", PathOf(pad->SelectFbPanle, root), "TeamPanle/SelectFbPanle"},
        {"OutTeamBtn", PathOf(pad->OutTeamBtn, root), "TeamPanle/Buttons/OutTeamBtn"},
        {"CallFollowBtn", PathOf(pad->CallFollowBtn, root), "TeamPanle/Buttons/CallFollowBtn"},
        {"FollowBtn", PathOf(pad->FollowBtn, root), "TeamPanle/Buttons/FollowBtn"},
        {"MatchingBtn", PathOf(pad->MatchingBtn, root), "TeamPanle/Buttons/MatchingBtn"},
        {"AskStarBtn", PathOf(pad->AskStarBtn, root), "TeamPanle/Buttons/AskStarBtn"},
        {"EnterMapBtn", PathOf(pad->EnterMapBtn, root), "TeamPanle/Buttons/EnterMapBtn"},
        {"EnterMapBtnLab", PathOf(pad->EnterMapBtnLab, root), "TeamPanle/Buttons/EnterMapBtn/Label"},
        {"EnterLinkBtn", PathOf(pad->EnterLinkBtn, root), "TeamPanle/Buttons/EnterLinkBtn"},
        {"EnterLinkLable", PathOf(pad->EnterLinkLable, root), "TeamPanle/EnterLinkLable"},
        {"ApplyListBtn", PathOf(pad->ApplyListBtn, root), "TeamPanle/Buttons/ApplyListBtn"},
        {"ApplyRedPoit", PathOf(pad->ApplyRedPoit, root), "TeamPanle/Buttons/ApplyListBtn/RedPoint"},
        {"BuyPlayerBtn", PathOf(pad->BuyPlayerBtn, root), "TeamPanle/Buttons/BuyPlayerBtn"},
        {"MyTeamPlayer", PathOf(pad->MyTeamPlayer, root), "TeamPanle/MyTeamPlayer"},
        {"BuyPlayerObj", PathOf(pad->BuyPlayerObj, root), "TeamPanle/BuyPlayer"},
        {"NoTeamPanle", PathOf(pad->NoTeamPanle, root), "NoTeamPanle"},
        {"TeamPanle", PathOf(pad->TeamPanle, root), "TeamPanle"},
    };
    // EXPECT keeps the loop going, so one run lists all the fields bound to a wrong path, each by
    // name.
    for (const auto& p : paths) EXPECT_EQ(p.got, p.want) << p.field;
    // The size is asserted because indexes 0 and 15 are read right after it.
    ASSERT_EQ(pad->lables.size(), size_t(Pad_Team::kLableCount));
    EXPECT_EQ(Lab(pad->lables[0]), "teaminfo.teamtxt27");
    EXPECT_EQ(Lab(pad->lables[15]), "teaminfo.teamtxt49");
    // Five slots, each with every widget a mate needs.
    ASSERT_EQ(pad->SlotCount(), 5);
    for (int i = 0; i < 5; ++i) {
        Ref<teamprefab> s = pad->Slot(i);
        ASSERT_TRUE(s) << i;
        EXPECT_TRUE(s->ClearBtnName && s->namelab && s->lvl && s->carr && s->CpSprite && s->captain && s->modelbag &&
                    s->powerValue && s->ClearRobot && s->ClearBg && s->LockObj && s->addBtnGo && s->msgGo && s->state)
            << i;
    }
    // The group templates of both lists and the team row.
    for (Ref<ToggleContainer> g : {pad->Container,
                                   pad->SelectFbPanle->GetComponent<SelectFb>()->Container}) {
        ASSERT_TRUE(g);
        EXPECT_TRUE(g->NameLab && g->LineParent && g->ContainerItem && g->Arrow && g->NowSlect && g->NowSlectLab && g->Tween);
        EXPECT_TRUE(g->ContainerItem->NameLab);
    }
    Ref<teamTeamItem> row = pad->TeamTeamItem->GetComponent<teamTeamItem>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->headIcon && row->bg && row->teamName && row->teamNum && row->teamMuBiao && row->lableLevel &&
                row->addBtn && row->slider && row->srcLevelLab && row->buttonName);
    Ref<SelectFb> fb = pad->SelectFbPanle->GetComponent<SelectFb>();
    ASSERT_TRUE(fb);
    EXPECT_TRUE(fb->tfListFather && fb->tfCenterLeft && fb->tfCenterRight && fb->ContainerItem && fb->CloseBtn &&
                fb->EnterBtn && fb->TempItem && fb->svCenterLeft && fb->svCenterRight && fb->ButtonName);
    BuyPlayer& bp = *pad->BuyPlayerObj;
    EXPECT_TRUE(bp.BuyItem && bp.ItemParent && bp.BuyButton && bp.CloseButton && bp.BuyDes && bp.Title && bp.MsgTitle &&
                bp.BtnName);
    Ref<buyPlayerItem> br = bp.BuyItem->GetComponent<buyPlayerItem>();
    ASSERT_TRUE(br);
    EXPECT_TRUE(br->plName && br->plLevel && br->plCarr && br->plComt && br->plNeedGold && br->CheckSelect);
    // Without a team: the no-team view with one group per type, in first-appearance order.
    EXPECT_TRUE(On(pad->NoTeamPanle));
    EXPECT_FALSE(On(pad->TeamPanle));
    // Four types in the table give four groups, ordered as their first rows come: 0, 2, 1, 3. A
    // group with a single target is named by that target, "1001" or "1040", while the pair 1032
    // and 1033 shares one named by its type, "2". The other tests index this list on that order.
    ASSERT_EQ(pad->_ContainerToggles.size(), 4u);
    EXPECT_EQ(pad->_ContainerToggles[0]->gameObject()->name(), "1001");
    EXPECT_EQ(pad->_ContainerToggles[1]->gameObject()->name(), "2");
    EXPECT_EQ(pad->_ContainerToggles[1]->ItemToggles().size(), 2u);
    EXPECT_EQ(pad->_ContainerToggles[2]->gameObject()->name(), "1040");
    EXPECT_FALSE(Sent("C_GET_ALL_TEAM").empty());
}

// Draws the five slots from the team data and changes that data under the open panel. Each change
// is followed by a RefreshSelfTeamMates post, which makes the slots read it again.
TEST_F(TeamPanelTest, SlotsShowTheMatesTheEmptySlotsAndTheLocksBeyondTheTargetSize) {
    Team({Mate(1001, "f1", 9), Mate(1002, "f2", 9)}, 1032);
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    const struct {
        int32_t target;
        std::vector<bool> locks;
    } cases[] = {{1032, {false, false, false, false, false}}, {1040, {false, false, false, true, true}}};
    for (const auto& c : cases) {
        Data().TeamMuBiaoId = c.target;
        Post(PadTeamEvents::RefreshSelfTeamMates);
        EXPECT_TRUE(On(pad->TeamPanle));
        for (int i = 0; i < 5; ++i) {
            Ref<teamprefab> s = pad->Slot(i);
            // Two mates fill slots 0 and 1, and the rest show the add button. For target 1040
            // slots 3 and 4 carry the lock as well, so lock and add button are separate flags and
            // not alternatives.
            EXPECT_EQ(On(s->msgGo), i < 2) << i;
            EXPECT_EQ(On(s->addBtnGo), i >= 2) << i;
            EXPECT_EQ(On(s->LockObj), c.locks[i]) << c.target << " slot " << i;
            EXPECT_EQ(Lab(s->ClearBtnName), "teaminfo.buyplayerclearbtnname");
        }
    }
    // The own slot in green with the own power; both spouses carry the couple mark.
    role.combpt = 4321;
    Post(PadTeamEvents::RefreshSelfTeamMates);
    EXPECT_EQ(Lab(pad->Slot(0)->namelab), "[00ff00]m1001[-]");
    EXPECT_EQ(Lab(pad->Slot(0)->lvl), "[00ff00]LV.40[-]");
    EXPECT_EQ(Lab(pad->Slot(1)->namelab), "m1002");
    EXPECT_EQ(Lab(pad->Slot(1)->lvl), "LV.40");
    EXPECT_EQ(Lab(pad->Slot(1)->state), "在线");
    EXPECT_EQ(pad->Slot(1)->carr->spriteName(), "Carr_2");
    // The name alone could be set without a picture behind it, so the sprite also has to be found
    // in its atlas.
    EXPECT_TRUE(pad->Slot(1)->carr->GetAtlasSprite()) << pad->Slot(1)->carr->DumpDetails();
    EXPECT_TRUE(On(pad->Slot(0)->captain));
    EXPECT_FALSE(On(pad->Slot(1)->captain));
    // Both mates were built with marry value 9, which is what pairs them. Further down mate 1001
    // is set to 0, and mate 1002, still holding 9, then has no partner in the team.
    EXPECT_TRUE(On(pad->Slot(0)->CpSprite) && On(pad->Slot(1)->CpSprite));
    // A single married mate has no couple mark.
    Data()._listTeamMate[0].marryId = 0;
    Post(PadTeamEvents::RefreshSelfTeamMates);
    EXPECT_FALSE(On(pad->Slot(1)->CpSprite));
    // Tapping the own slot does nothing; a robot slot opens the removal only for the leader.
    team_teammate robot = Mate(50003, "");
    // The robot is the third entry in the list and so lands in slot 2, the one tapped below.
    robot.isRobot = true;
    Data()._listTeamMate.push_back(robot);
    Post(PadTeamEvents::RefreshSelfTeamMates);
    pad->Slot(0)->OnClick();
    EXPECT_FALSE(On(pad->Slot(0)->ClearRobot));
    pad->Slot(2)->OnClick();
    // Asserted because the removal is called next, and it belongs to a tap that opened the button.
    ASSERT_TRUE(On(pad->Slot(2)->ClearRobot));
    sent.clear();
    pad->Slot(2)->OnClickRemoveRobot();
    ASSERT_EQ(Sent("C_EMPLOY_REMOVE").size(), 1u);
    EXPECT_NE(Sent("C_EMPLOY_REMOVE")[0].find("3"), std::string::npos);
    // No refresh is posted after the leader changes, so the tap itself has to go by the current
    // leader.
    Data()._leaderFighterId = "f2";
    pad->Slot(2)->OnClick();
    EXPECT_FALSE(On(pad->Slot(2)->ClearRobot));
}

// Runs one open panel through pairs of target and leader and reads which buttons show. Each case
// sets both values and posts RefreshMuBiaoData once, so buttons left from the case before have to
// be switched off as well as on.
TEST_F(TeamPanelTest, RoleButtonsFollowTheRoleAndTheTargetsType) {
    Team({Mate(1001, "f1"), Mate(1002, "f2")}, 1001);
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    struct Case {
        const char* name;
        int32_t target;
        std::string leader;
        bool recruit, matching, enter, buy, follow, ask, callFollow;
    };
    // The rows differ in one thing at a time. 1032 and 1081 both let the leader enter, but only
    // 1032 leads to an instance with robots, so only it shows the hire button. A member gets the
    // follow button with either target, and the ask button for 1032 but not for the field target
    // 1040.
    const Case cases[] = {
        {"leader, no target", 1001, "f1", false, false, false, false, false, false, true},
        {"leader, field target", 1040, "f1", true, true, false, false, false, false, true},
        {"leader, instance with robots", 1032, "f1", true, true, true, true, false, false, true},
        {"leader, arena", 1081, "f1", true, true, true, false, false, false, true},
        {"member, field target", 1040, "f2", false, false, false, false, true, false, false},
        {"member, instance", 1032, "f2", false, false, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        Data().TeamMuBiaoId = c.target;
        Data()._leaderFighterId = c.leader;
        Post(PadTeamEvents::RefreshMuBiaoData);
        EXPECT_EQ(On(pad->RecruitBtn), c.recruit) << c.name;
        EXPECT_EQ(On(pad->MatchingBtn), c.matching) << c.name;
        EXPECT_EQ(On(pad->EnterMapBtn), c.enter) << c.name;
        EXPECT_EQ(On(pad->BuyPlayerBtn), c.buy) << c.name;
        EXPECT_EQ(On(pad->FollowBtn), c.follow) << c.name;
        EXPECT_EQ(On(pad->AskStarBtn), c.ask) << c.name;
        EXPECT_EQ(On(pad->CallFollowBtn), c.callFollow) << c.name;
        EXPECT_EQ(On(pad->ApplyListBtn), c.callFollow) << c.name;
        // The callFollow column doubles as the leader flag here and for the apply list. The target
        // button stays in place for a member and is disabled, so its enabled state is read instead
        // of its active flag.
        EXPECT_EQ(pad->MuBiaoBtn->GetComponent<UIButton>()->isEnabled(), c.callFollow) << c.name;
    }
    Data().TeamMuBiaoId = 1081;
    Data()._leaderFighterId = "f1";
    Post(PadTeamEvents::RefreshMuBiaoData);
    // The label's key ends in the target's id, so a target with such a label needs a language
    // entry of its own.
    EXPECT_EQ(Lab(pad->EnterMapBtnLab), "teaminfo.teamopenui_srcid_1081");
    EXPECT_EQ(Lab(pad->MuBiaoLab), "teaminfo.team_srcid_1081");
    EXPECT_EQ(Lab(pad->MuBiaoLvLab), "30-60teaminfo.teamtxt7");
    Data().TeamMuBiaoId = 1001;
    Post(PadTeamEvents::RefreshMuBiaoData);
    // Target 1001 uses a general text instead of one keyed by its id.
    EXPECT_EQ(Lab(pad->MuBiaoLab), "teaminfo.teamtxt10");
    // Toggle captions and the matching note.
    auto* m = MsgOneParam<bool>::Allocate(uint16_t(PadTeamEvents::SetToPlayerState), true);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<bool>::Release(m);
    EXPECT_EQ(Caption(pad->MatchingBtn), "teaminfo.teamtxt11");
    EXPECT_TRUE(On(pad->MatchingLabDes));
}

// Feeds the list raw teams, including ones it has to leave out, then follows one row through its
// count, its bar, the join cooldown and a size of zero.
TEST_F(TeamPanelTest, TeamListDropsRepeatsTheOwnTeamAndTeamZeroAndRowsShowSizeAndFill) {
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The first group (1001) is on; select the field target through its group.
    pad->_ContainerToggles[2]->Toggle()->Set(true);
    // The group holds a single target, so switching the group on selects 1040 without a second
    // tap.
    EXPECT_EQ(Pad_Team::_CurrentSelectSrcId, 1040);
    EXPECT_TRUE(On(pad->AutoTeamBtn));
    auto team = [](uint32_t tid, uint32_t count, uint32_t target) {
        team_info t;
        t.tid = tid;
        t.curcnt = count;
        t.ltpid = target;
        t.llevel = 11;
        t.lname = "L" + std::to_string(tid);
        t.PlayerId = int32_t(2000 + tid);
        t.lSrcMinlevel = 30;
        t.lSrcMaxlevel = 60;
        return t;
    };
    Data().TeamId = 7;
    // Of the six entries two remain. Team 5 comes twice and is kept once, 7 is the own team, 0 is
    // no team, and 8 is for target 1032 while 1040 is selected. That leaves 5 with two members and
    // 6 with three.
    Data()._listMapAllTeamData = {team(5, 2, 1040), team(5, 2, 1040), team(7, 1, 1040), team(0, 1, 1040),
                                  team(6, 3, 1040), team(8, 1, 1032)};
    Post(PadTeamEvents::RefreshTeamList);
    ASSERT_EQ(pad->teaminfoArr.size(), 2u);
    EXPECT_FALSE(On(pad->NoTeamList));
    Ref<teamTeamItem> r0 = pad->TeamTeamList->GetChild(0)->gameObject()->GetComponent<teamTeamItem>();
    Ref<teamTeamItem> r1 = pad->TeamTeamList->GetChild(1)->gameObject()->GetComponent<teamTeamItem>();
    EXPECT_EQ(Lab(r0->teamName), "Lv.11 L5");
    // The size 3 comes from pvp_team_num for 1040, so team 5 reads 2/3 and fills two thirds of the
    // bar. Team 6 is full at 3/3: its count turns red and its join button is disabled.
    EXPECT_EQ(Lab(r0->teamNum), "2/3");
    EXPECT_NEAR(r0->slider->value(), 2.0f / 3.0f, 1e-4);
    EXPECT_TRUE(r0->addBtn->GetComponent<UIButton>()->isEnabled());
    EXPECT_EQ(Lab(r1->teamNum), "[ff0000]3/3[-]");
    EXPECT_FALSE(r1->addBtn->GetComponent<UIButton>()->isEnabled());
    EXPECT_EQ(r0->bg->spriteName(), "底条浅（宽）");
    EXPECT_EQ(r1->bg->spriteName(), "底条深（宽）");
    for (const auto& row : {r0, r1}) EXPECT_TRUE(row->bg->GetAtlasSprite()) << row->bg->DumpDetails();
    EXPECT_EQ(Lab(r0->srcLevelLab), "30teaminfo.teamtxt7-60teaminfo.teamtxt7");
    // Join: one request, then the cooldown refuses for 10 s.
    sent.clear();
    r0->joinTeam({});
    r0->joinTeam({});
    EXPECT_EQ(Sent("C_APPLY_JOIN_TEAM").size(), 1u);
    EXPECT_EQ(pops.back(), "common.clickdes");
    // 110 frames of 0.1 s make 11 s, past the 10 s in which a second join is refused. The next
    // join goes out, which brings the count to two.
    rt.Frames(110, 0.1f);
    r0->joinTeam({});
    EXPECT_EQ(Sent("C_APPLY_JOIN_TEAM").size(), 2u);
    // A target whose size reads 0: an empty bar, no division.
    team_info zero = team(9, 2, 1033);
    {
        engine::LogCapture cap;
        // The size is passed in as 0, so filling the bar would divide 2 by 0. The row leaves the
        // bar at 0 and logs one error, which the capture around it expects.
        r0->SetData(&zero, 0);
        EXPECT_EQ(r0->slider->value(), 0.0f);
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);
    }
    // Only the own team left: the notice.
    Data()._listMapAllTeamData = {team(7, 1, 1040)};
    // Dropping the own team leaves an empty list. The old row is hidden and not destroyed, which
    // is why r0 can still be asked for its state.
    Post(PadTeamEvents::RefreshTeamList);
    EXPECT_TRUE(On(pad->NoTeamList));
    EXPECT_FALSE(On(r0->gameObject()));
}

TEST_F(TeamPanelTest, AutoTeamStartsMatchingOnlyAboveTheTargetsLowestLevel) {
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Group 2 holds two targets: without matching its first entry is selected.
    pad->_ContainerToggles[1]->Toggle()->Set(true);
    EXPECT_EQ(Pad_Team::_CurrentSelectSrcId, 1032);
    // The lowest level of 1032 is 30, the first number of its LEVEL_AREA. A player of exactly 30
    // sends nothing and one of 31 sends a single request, so the comparison is strict. Neither
    // case shows a notice.
    for (const auto& [level, sends] : {std::pair{30u, 0u}, std::pair{31u, 1u}}) {
        sent.clear();
        pops.clear();
        role.level_(level);
        Click(pad->AutoTeamBtn);
        EXPECT_EQ(Sent("C_MATE_TO_TEAM").size(), sends) << level;
        EXPECT_TRUE(pops.empty()) << level;
    }
    // A lowest level that is not a number reads 0, as the tables read numbers: matching starts.
    const T_base_team_src* first = LoadConfigManager::TeamSrcContainer->dict.Get(1032);
    ASSERT_NE(first, nullptr);
    const std::string saved = first->LEVEL_AREA;
    // The loaded row is changed in place so the panel reads the bad text from the same table. The
    // role is still at 31 from the loop above, and 31 is above 0. The old text is put back
    // afterwards for the steps that follow.
    const_cast<T_base_team_src*>(first)->LEVEL_AREA = "low,40,80,100";
    sent.clear();
    Click(pad->AutoTeamBtn);
    EXPECT_EQ(Sent("C_MATE_TO_TEAM").size(), 1u);
    const_cast<T_base_team_src*>(first)->LEVEL_AREA = saved;
    // Matching on: the button stops it.
    sent.clear();
    // Starting and stopping use the same message type, so one message is expected here too.
    Data()._MateState = 1;
    Click(pad->AutoTeamBtn);
    ASSERT_EQ(Sent("C_MATE_TO_TEAM").size(), 1u);
}

// Walks a recruit post from the button through the channel choice to the chat message, then lets
// the cooldown run out. The server time is set to a known value first, before the post that starts
// the cooldown.
TEST_F(TeamPanelTest, RecruitPostCarriesTheApplyLinkAndCoolsDownTenServerSeconds) {
    TimerManager::Main().SetServerTime(1000000);
    Team({Mate(1001, "f1"), Mate(1002, "f2")}, 1032);
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    Click(pad->RecruitBtn);
    EXPECT_TRUE(On(pad->callBg));
    rt.Frames(20, 0.05f);
    Click(pad->SelectInputTeamBtn);
    const std::vector<std::string> chats = Sent("C_SEND_CHAT");
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_NE(chats[0].find("chatType: 10"), std::string::npos) << chats[0];
    EXPECT_NE(chats[0].find("[407fdc]teaminfo.team_srcid_1032[-]  [E74444]30-60teaminfo.teamtxt7[-]teaminfo.teamtxt44"
                            "[url=ApplyTeam_1001]teaminfo.teamtxt22[/url]"),
              std::string::npos)
        << chats[0];
    EXPECT_FALSE(On(pad->callBg));
    EXPECT_TRUE(pad->isRecruit);
    EXPECT_FALSE(pad->RecruitBtn->GetComponent<UIButton>()->isEnabled());
    // After 1.2 s the button shows the countdown text. Just the "callmsg " prefix is compared, so
    // the test does not depend on which second is showing.
    rt.Frames(12, 0.1f);
    EXPECT_EQ(Caption(pad->RecruitBtn).rfind("callmsg ", 0), 0u) << Caption(pad->RecruitBtn);
    // Ten more seconds bring the total to 11.2, past the cooldown, and the caption and the
    // button's enabled state have to return together.
    rt.Frames(100, 0.1f);
    EXPECT_FALSE(pad->isRecruit);
    EXPECT_EQ(Caption(pad->RecruitBtn), "teaminfo.callmsg1");
    EXPECT_TRUE(pad->RecruitBtn->GetComponent<UIButton>()->isEnabled());
    // A guild post without a guild: the notice and no cooldown.
    sent.clear();
    // The guild handler is called directly. The test's role has no guild, so the post ends in a
    // notice, and isRecruit staying false shows that the cooldown starts with a post actually
    // made.
    pad->OnClickSelectInputClanBtn({});
    EXPECT_TRUE(Sent("C_SEND_CHAT").empty());
    EXPECT_EQ(pops.back(), "textmsg.text27");
    EXPECT_FALSE(pad->isRecruit);
}

// The same message takes two ways. Without a team it switches the list after a delay, and for a
// leader it asks the server at once to change the team's target.
TEST_F(TeamPanelTest, TargetMessageChangesALeadersTargetOrSwitchesTheListAfter300ms) {
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    sent.clear();
    Post(PadTeamEvents::SetCurtSrcIdToggle, 1033);
    // The opening's own requests were cleared above, so an empty list means the switch has not
    // happened yet.
    EXPECT_TRUE(Sent("C_GET_ALL_TEAM").empty());
    // Twenty frames of 0.02 s make 0.4 s, past the 300 ms delay. The timer manager is then updated
    // by hand, so the waiting callback runs before the checks.
    rt.Frames(20, 0.02f);
    TimerManager::Main().update();
    EXPECT_TRUE(pad->_ContainerToggles[1]->ItemToggles()[1]->value());
    EXPECT_FALSE(pad->_ContainerToggles[0]->Toggle()->value());
    EXPECT_FALSE(Sent("C_GET_ALL_TEAM").empty());
    // A leader: the team's target changes to the widest range.
    Team({Mate(1001, "f1")}, 1040);
    sent.clear();
    Post(PadTeamEvents::SetCurtSrcIdToggle, 1032);
    const auto change = Sent("C_CHANGE_TEAM_INFO");
    // No frames are run before this check, so the leader's request has to leave inside the post.
    ASSERT_EQ(change.size(), 1u);
    EXPECT_NE(change[0].find("1032"), std::string::npos);
}

// Drives the chooser through its own methods: the wheels for two targets, a range too long for
// them, closing by button, and confirming with and without a change.
TEST_F(TeamPanelTest, ChooserWheelsOfferTheRangeInStepsOfTenAndConfirmStopsMatchingFirst) {
    role.level_(50);
    Team({Mate(1001, "f1")}, 1040);
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    pad->OnClickMuBiaoBtn({});
    Ref<SelectFb> fb = pad->SelectFbPanle->GetComponent<SelectFb>();
    ASSERT_TRUE(fb && fb->gameObject()->activeSelf());
    // A wheel keeps its entries and hides those it does not use, so the active children are the
    // offer. Each child is named by its level, which std::stoi reads; a name that is not a number
    // would throw.
    auto shown = [](const Ref<UICenterOnChild>& wheel) {
        std::vector<int> out;
        for (int i = 0; i < wheel->transform()->childCount(); ++i) {
            auto go = wheel->transform()->GetChild(i)->gameObject();
            if (go->activeSelf()) out.push_back(std::stoi(go->name()));
        }
        return out;
    };
    const struct {
        // The target's four numbers give the ends of both wheels. For 1032, "30,40,80,100", the
        // low wheel runs 30 to 80 and the high one 40 to 100. For 1033 the low end is 85, and
        // since the step from 80 leads to 90, past the end, the wheel stops at 80 too.
        int32_t target;
        std::vector<int> low, high;
    } cases[] = {{1032, {30, 40, 50, 60, 70, 80}, {40, 50, 60, 70, 80, 90, 100}},
                 {1033, {30, 40, 50, 60, 70, 80}, {40, 50, 60, 70, 80, 90, 100}}};
    for (const auto& c : cases) {
        fb->SelectNowFbTeamList(c.target);
        EXPECT_EQ(shown(fb->tfCenterLeft), c.low) << c.target;
        EXPECT_EQ(shown(fb->tfCenterRight), c.high) << c.target;
        EXPECT_EQ(fb->TempNowSelectLvMin, 30);
        EXPECT_EQ(fb->TempNowSelectLvMax, 40);
    }
    // A range longer than a wheel shows every entry it has and no more (logged).
    {
        engine::LogCapture cap;
        // From 10 to 300 in steps of ten would take 30 entries on each wheel. Each shows what it
        // has and logs one error, hence two.
        fb->SetSrcLevel(10, 10, 300, 300);
        EXPECT_EQ(shown(fb->tfCenterLeft).size(), size_t(fb->tfCenterLeft->transform()->childCount()));
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2u);
    }
    // The close button of the template hides the chooser through the panel.
    fb->CloseBtn->GetComponent<UIButton>()->OnClick();
    EXPECT_FALSE(fb->gameObject()->activeSelf());
    pad->OnClickMuBiaoBtn({});
    // A team of one confirms at once: stop matching, then the new target.
    fb->TempNowSelectFbID = 1032;
    sent.clear();
    fb->OnClickEnterBtn({});
    // The order matters as well as the count: matching for the old target is stopped before the
    // new target is sent.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].rfind("C_MATE_MEMBER", 0), 0u) << sent[0];
    EXPECT_EQ(sent[1].rfind("C_CHANGE_TEAM_INFO", 0), 0u) << sent[1];
    EXPECT_FALSE(fb->gameObject()->activeSelf());
    // A team of three with the same target sends nothing.
    Team({Mate(1001, "f1"), Mate(1002, "f2"), Mate(1003, "f3")}, 1032);
    // The chosen target is still 1032 from the step before, which is now the team's own target, so
    // confirming has nothing to change.
    sent.clear();
    fb->OnClickEnterBtn({});
    EXPECT_TRUE(sent.empty());
    // A group opening at level 45 is locked for a player of 44.
    role.level_(44);
    // The cards are rebuilt after the level change, since the lock text depends on the player's
    // level. Child 1 is the group of type 2 and its second line is 1033, whose LEVEL is 45, so a
    // player of 44 sees the text that it opens at 45.
    fb->UpdataCardData();
    Ref<engine::Transform> group = fb->tfListFather->GetChild(1);
    Ref<ToggleContainer> g = group->gameObject()->GetComponent<ToggleContainer>();
    EXPECT_EQ(Lab(g->ContainerItem ? group->Find("Lines")->GetChild(1)->gameObject()->GetComponent<ToggleContainerItem>()->NameLab
                                   : Ref<UILabel>()),
              "45级开启");
}

// Opens the hire window again for each state of team, gold and hire count, because opening it is
// what sets the ticks anew.
TEST_F(TeamPanelTest, HireWindowTicksTheFreePlacesAndChecksGoldAndTheHireLimit) {
    Team({Mate(1001, "f1"), Mate(1002, "f2"), Mate(1003, "f3")}, 1032);
    role.employCount = 7;
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(On(pad->BuyPlayerBtn));
    pad->OnClickOpenBuyPlayer({});
    BuyPlayer& bp = *pad->BuyPlayerObj;
    ASSERT_TRUE(bp.gameObject()->activeSelf());
    // Seven hires used and three left fit a limit of ten, the count at which the last step below
    // is refused.
    EXPECT_EQ(Lab(bp.BuyDes), "buyplayerbtnbuydes 3");
    ASSERT_EQ(bp.ItemParent->childCount(), 4);
    std::vector<bool> ticks;
    for (int i = 0; i < 4; ++i) ticks.push_back(bp.ItemParent->GetChild(i)->gameObject()->GetComponent<buyPlayerItem>()->IsCheck());
    // Five slots less three mates leave two places, so the first two of the four robots are
    // ticked.
    EXPECT_EQ(ticks, (std::vector<bool>{true, true, false, false}));
    // Ticked robots 1 and 2 cost 300; gold equal to the total passes.
    role.gold = 300;
    sent.clear();
    bp.OnBuyPlayer({});
    EXPECT_EQ(DialogText(), "tips 3 300");
    EXPECT_FALSE(bp.gameObject()->activeSelf());
    // Buying first closes the window and asks in a dialog. One hire request is expected over both
    // steps together, so the confirmation must not send a second.
    tips->ToolDialogTip->OnClickSure();
    const auto hire = Sent("C_EMPLOY_ROBOT");
    ASSERT_EQ(hire.size(), 1u);
    EXPECT_NE(hire[0].find("1"), std::string::npos);
    // One gold short: the notice and nothing sent.
    role.gold = 299;
    pad->OnClickOpenBuyPlayer({});
    pops.clear();
    bp.OnBuyPlayer({});
    EXPECT_EQ(pops, (std::vector<std::string>{"teaminfo.buyplayernogold"}));
    // A full team gets no ticks.
    Team({Mate(1001, "f1"), Mate(1002, "f2"), Mate(1003, "f3"), Mate(1004, "f4"), Mate(1005, "f5")}, 1032);
    // With five mates there are no free places, and the ticks from the opening before must be
    // gone.
    pad->OnClickOpenBuyPlayer({});
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(bp.ItemParent->GetChild(i)->gameObject()->GetComponent<buyPlayerItem>()->IsCheck()) << i;
    // The hire limit reached.
    role.employCount = 10;
    pops.clear();
    // Nothing is ticked by now, yet the notice is the one about the hire count, and it is the only
    // one shown.
    bp.OnBuyPlayer({});
    EXPECT_EQ(pops, (std::vector<std::string>{"teaminfo.buyplayernocount"}));
}

// Builds the two small row types by hand, each label on an object of its own, because here only
// the texts written by SetData matter and not a template.
TEST_F(TeamPanelTest, NearbyRowsDrawLeaderCountCareerAndHead) {
    auto labelOn = [](Ref<engine::GameObject> parent, const char* name) {
        Ref<engine::GameObject> go = engine::GameObject::Create(name, parent->transform());
        return go->AddComponent<UILabel>();
    };
    Ref<engine::GameObject> go = engine::GameObject::Create("teamItem");
    Ref<teamItem> item = go->AddComponent<teamItem>();
    item->lableCarr = labelOn(go, "carr");
    item->teamName = labelOn(go, "name");
    item->teamNum = labelOn(go, "num");
    item->teamMuBiao = labelOn(go, "target");
    item->lableLevel = labelOn(go, "level");
    item->headIcon = engine::GameObject::Create("head", go->transform())->AddComponent<UISprite>();
    team_info t;
    t.lname = "L";
    t.curcnt = 3;
    t.lcarr = 3;
    t.lsex = 2;
    t.llevel = 33;
    t.PlayerId = 2002;
    // Three members of five leave room, so the count is red. The head sprite's name is made of
    // career 3 and sex 2, giving "head_3_2_c", and career 3 reads as "qiang".
    item->SetData(&t);
    EXPECT_EQ(Lab(item->teamName), "L [5bff2f]的队伍[-]");
    EXPECT_EQ(Lab(item->teamNum), "队伍人数：[f90808]3[-]/5");
    EXPECT_EQ(Lab(item->teamMuBiao), "目标：[e9c793]无[-]");
    EXPECT_EQ(Lab(item->lableCarr), "qiang");
    EXPECT_EQ(Lab(item->lableLevel), "33");
    EXPECT_EQ(item->headIcon->spriteName(), "head_3_2_c");
    // Five members fill the team, and the colour tag in front of the number goes while the closing
    // one stays in the text. Career 7 has no name, so its label is empty and does not keep "qiang"
    // from the call before.
    t.curcnt = 5;
    t.lcarr = 7;
    item->SetData(&t);
    EXPECT_EQ(Lab(item->teamNum), "队伍人数：5[-]/5");
    EXPECT_EQ(Lab(item->lableCarr), "");
    sent.clear();
    item->joinTeam({});
    ASSERT_EQ(Sent("C_APPLY_JOIN_TEAM").size(), 1u);

    // The second row type sits on the same object and takes the same record, so name and level
    // carry over from above and just the count and team id are new.
    Ref<nearteamprefab> near = go->AddComponent<nearteamprefab>();
    near->teamName = labelOn(go, "nname");
    near->teamCaplevel = labelOn(go, "nlevel");
    near->teamNumber = labelOn(go, "ncount");
    t.curcnt = 4;
    t.tid = 12;
    near->SetData(&t);
    EXPECT_EQ(Lab(near->teamName), "L");
    EXPECT_EQ(Lab(near->teamCaplevel), "33");
    EXPECT_EQ(Lab(near->teamNumber), "[f90808]4[-]/5");
    EXPECT_EQ(near->Tid, 12u);
}

TEST_F(TeamPanelTest, EnterStopsMatchingAndOpensTheInstanceOnlyWhileItsActivityRuns) {
    // This table is stored by the test itself, before the panel opens. Its row links instance
    // 5001, the one behind target 1032, to the type for which the handler asks about activity 33.
    Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,TYPE\n5001,305\n");
    Team({Mate(1001, "f1"), Mate(1002, "f2")}, 1032);
    // Sets the team as matching, which is why entering has to send a stop before it opens the
    // instance.
    Data()._TeamMateState = 1;
    bool open = false;
    // The lambda reads the local flag by reference, so the test can open the activity between two
    // clicks.
    Pad_TeamData::ActiveIsOpen = [&open](int32_t activity) { return activity == 33 && open; };
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    sent.clear();
    pad->OnClickEnterMap({});
    // While the activity is closed nothing is sent at all, not even the stop, so a refused entry
    // leaves the matching running.
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(pops.back(), "teaminfo.activeNoOpen");
    open = true;
    pad->OnClickEnterMap({});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].rfind("C_MATE_MEMBER", 0), 0u) << sent[0];
    EXPECT_EQ(sent[1].rfind("C_OPEN_INSTANCE", 0), 0u) << sent[1];
    EXPECT_NE(sent[1].find("5001"), std::string::npos) << sent[1];
    // The lambda refers to a local of this test, and the fixture's TearDown does not touch this
    // hook, so it is cleared here.
    Pad_TeamData::ActiveIsOpen = nullptr;
}

TEST_F(TeamPanelTest, OpeningWhileMatchingSelectsTheMatchedTargetsGroupElseTheFirst) {
    // Set before Open, because the panel picks its group while it is being shown. 1033 is the
    // second entry of the second group, so falling back to a first group or first entry would be
    // noticed.
    Data()._MateState = 1;
    Pad_Team::_CurrentSelectSrcId = 1033;
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->_ContainerToggles[1]->Toggle()->value());
    EXPECT_TRUE(pad->_ContainerToggles[1]->ItemToggles()[1]->value());
    EXPECT_FALSE(pad->_ContainerToggles[0]->Toggle()->value());
    EXPECT_EQ(Pad_Team::_CurrentSelectSrcId, 1033);
    EXPECT_TRUE(On(pad->AutoTeamBtn));
    EXPECT_TRUE(On(pad->_ContainerToggles[1]->NowSlect));
    // Reopened without matching: the first group, whose only target is no target.
    pad->ShowPad(false);
    // Changed while the panel is hidden, so the second showing has to choose from the current
    // state and drop the kept 1033.
    Data()._MateState = 0;
    pad->ShowPad(true);
    EXPECT_TRUE(pad->_ContainerToggles[0]->Toggle()->value());
    EXPECT_EQ(Pad_Team::_CurrentSelectSrcId, 1001);
    EXPECT_FALSE(On(pad->AutoTeamBtn));
}

// A group's targets lie one under another once it unfolds, each entry's collider clear of the
// next one's, so a finger on either takes that one.
TEST_F(TeamPanelTest, AGroupsTargetsLieOneUnderAnother) {
    Pad_Team* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_GE(pad->_ContainerToggles.size(), 2u);
    pad->_ContainerToggles[1]->Toggle()->Set(true);
    // Thirty frames of 0.02 s give the unfolding 0.6 s before positions are read.
    rt.Frames(30, 0.02f);
    const auto& entries = pad->_ContainerToggles[1]->ItemToggles();
    ASSERT_EQ(entries.size(), 2u);
    // In the list's own space: the list opens by a scale tween.
    const float gap = entries[0]->transform()->localPosition().y - entries[1]->transform()->localPosition().y;
    const auto box = entries[0]->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    // Heights grow upward, so first minus second is positive when the first entry lies above. The
    // distance between the two has to be at least one collider's height, and the first entry's box
    // serves as the measure for both.
    EXPECT_GE(gap, box->size.y)
        << entries[0]->gameObject()->name() << " and " << entries[1]->gameObject()->name() << " overlap";
}

// Every material under the slot, of skinned meshes, meshes and particles alike, goes onto the
// one queue given; nothing outside the slot moves.
TEST_F(TeamPanelTest, FinalQueueReachesEveryRendererUnderTheSlot) {
    // Makes a new material per call, so each renderer below starts on a queue of its own and a
    // changed value can be traced to the call that set it.
    const auto mat = [](int queue) {
        auto m = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("Plain"));
        m->SetRenderQueue(queue);
        return m;
    };
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("slot");
    // The tree is slot, then body, then fx, with a renderer of a different kind on each level, so
    // the setting has to go down more than one level. The object named other has no parent and
    // serves as the control.
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("body", root->transform());
    engine::Ref<engine::GameObject> fx = engine::GameObject::Create("fx", body->transform());
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("other");
    auto skinned = body->AddComponent<engine::SkinnedMeshRenderer>();
    // Two materials on one renderer, so that setting just the first would be caught.
    skinned->SetMaterials({mat(2000), mat(2001)});
    auto mesh = root->AddComponent<engine::MeshRenderer>();
    mesh->SetMaterials({mat(2450)});
    fx->AddComponent<engine::ParticleSystem>();
    auto particles = fx->AddComponent<engine::ParticleSystemRenderer>();
    particles->SetMaterials({mat(3000)});
    fx->SetActive(false);  // inactive parts are set too
    auto outside = other->AddComponent<engine::MeshRenderer>();
    outside->SetMaterials({mat(2100)});

    teamprefab::setFinalQueu(root->transform(), 3100);
    for (const auto& m : skinned->materials()) EXPECT_EQ(m->renderQueue(), 3100);
    EXPECT_EQ(mesh->materials()[0]->renderQueue(), 3100);
    EXPECT_EQ(particles->materials()[0]->renderQueue(), 3100);
    EXPECT_EQ(outside->materials()[0]->renderQueue(), 2100);
    teamprefab::setFinalQueu(nullptr, 1);  // no slot: nothing to do
    // Destroying the slot takes body and fx with it as its children; the control object stands
    // apart and needs its own call.
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    engine::DestroyImmediate(engine::Ref<engine::Object>(other));
}

}  // namespace
