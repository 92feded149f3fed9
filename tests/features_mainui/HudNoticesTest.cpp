// The HUD's smaller roads: the mini map's path line, the money bars following the role's
// currency changes, and the team invitation (dropped in arena battles, accepted on its own or
// shown in the main screen's team tip).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "features/guild/ClanData.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/TipsIconType.h"
#include "features/mainui/TitleShow.h"
#include "features/role/RoleInfo.h"
#include "features/social/OperatePadCtr.h"
#include "features/social/SocialData.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/UIToolTeamTip.h"
#include "uikit/UIToggle.h"
#include "uikit/UILabel.h"
#include "net/NetworkManager.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/world_boss.pb.h"
#include "protocol/proto/team.pb.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/effects/headwords/MiniMap.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/MapGrid.h"

namespace {

using GO = engine::Ref<engine::GameObject>;

// Fixture for tests that need no real screen. Texts come from a stub, outgoing messages are
// recorded by type name, and the statics a test points at its own locals are put back afterwards.
// Tests build just the objects and labels they look at.
class HudNotices : public ::testing::Test {
protected:
    // The language stub answers with the group and key joined by a dot, so an expected label such
    // as "social.look" proves which text was looked up, not how it is worded.
    void SetUp() override {
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // The one text with placeholders: an echoed key would have no {0} to fill, so the
            // substitution of name, source and relation could not be seen.
            if (g == "teaminfo" && k == "invitetip1") return std::string("{0} asks ({1}, {2})");
            return std::string(g) + "." + std::string(k);
        });
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Keeps only the type name of a message, in sending order. Tests can compare kind, count
        // and order, but a wrong field value inside a message would not show up here.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
    }
    // By now the test body's locals are gone, while PlayerManager::characterInfo and
    // PlayerBattleType may still refer to them, so both are replaced here before another test can
    // read them. A test that sets a further static has to restore it itself or add it here.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        common::GameTexts::SetLanguage(nullptr);
        TitleShow::Amounts = nullptr;
        Pad_TeamData::PlayerBattleType = nullptr;
        Pad_TeamData::Instance().ResInviteJoin.reset();
        Pad_SystemSetData::Instance().AutoTeamAsk = false;
        PlayerManager::characterInfo = savedRole_;
        engine::Runtime::Reset(false);
    }
    std::vector<std::string> sent;
    // Initialised when the fixture object is constructed, which is before the test body runs, so
    // it holds the pointer from before a test installs its own role.
    RoleInfo* savedRole_ = PlayerManager::characterInfo;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

MapGrid Cell(int x, int y) {
    MapGrid g;
    g.X = x, g.Y = y;
    return g;
}

// The index names the first cell still ahead. Points are laid out from the path's end back to that
// cell, and the player's own position closes the line.
TEST_F(HudNotices, ThePathLineRunsFromTheLastCellDownToTheCurrentOneThenToThePlayer) {
    GO go = engine::GameObject::Create("MiniMap");
    MiniMap* mm = go->AddComponent<MiniMap>().get();
    // Different factors for the two axes, so a mix-up of x and y scaling would change the expected
    // points.
    mm->Scale = 2, mm->_scaleY = 4;
    GO lineGo = engine::GameObject::Create("Path");
    mm->Line = lineGo->AddComponent<engine::LineRenderer>();
    const std::vector<MapGrid> path{Cell(50, 25), Cell(100, 50), Cell(150, 75)};

    // Index 1 leaves out cell 0. Cell (150, 75) gives 150 / 25 * 2 = 12 and 75 / 25 * 4 = 12; cell
    // (100, 50) gives 8 and 8; the player at the origin comes last.
    mm->ShowLine(path, 1);
    // Cells in grid units (25 a world unit), the player (none here) at the map's origin.
    EXPECT_EQ(mm->Line->positions, (std::vector<engine::Vector3>{{12, 12, 0}, {8, 8, 0}, {0, 0, 0}}));
    // An index equal to the path's size is still valid: no cell is left, so the line shrinks to
    // the player's point.
    mm->ShowLine(path, 3);
    EXPECT_EQ(mm->Line->positions, (std::vector<engine::Vector3>{{0, 0, 0}})) << "only the player is left";
    {
        engine::LogCapture log;
        // One past the size is out of range. The call logs the index and returns with the line
        // untouched, so the single point from the call before is still there.
        mm->ShowLine(path, 4);
        EXPECT_TRUE(log.Contains("path index 4"));
        EXPECT_EQ(mm->Line->positionCount(), 1) << "the line drawn before stays";
    }
}

TEST_F(HudNotices, EveryCurrencyChangeRewritesTheShownMoneyBar) {
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    // Reads the role at each call instead of keeping amounts, so the bar shows whatever the role
    // holds at the moment it is rewritten.
    TitleShow::Amounts = [] {
        const RoleInfo* r = PlayerManager::characterInfo;
        return TitleShow::Money{r->yb, r->bndyb, r->redyb, r->gold};
    };
    GO root = engine::GameObject::Create("UI Root");
    auto gui = root->AddComponent<GUIManager>();
    ASSERT_EQ(GUIManager::Instance(), gui.get());
    GO bar = engine::GameObject::Create("TitleShow", root->transform());
    auto title = bar->AddComponent<TitleShow>();
    GO gold = engine::GameObject::Create("GoldLabel", bar->transform());
    title->GoldLabel = gold->AddComponent<UILabel>();
    GO yb = engine::GameObject::Create("YbLabel", bar->transform());
    title->YbLabel = yb->AddComponent<UILabel>();
    gui->titleShow = bar;

    // 123456 is above ten thousand, so it is shown in units of 10000 with one decimal: 12.3,
    // followed by the stub's answer for the unit's text. The 42 below stays a plain number.
    role.OnMoneyChange(MoneyType::gold, 123456);
    EXPECT_EQ(title->GoldLabel->text(), "12.3common.wan");
    role.OnMoneyChange(MoneyType::yb, 42);
    EXPECT_EQ(title->YbLabel->text(), "42");
    bar->SetActive(false);
    // The role takes the new amount although the bar is hidden. Activating the bar then rewrites
    // the label without another currency change, which is why it reads 7 at once.
    role.OnMoneyChange(MoneyType::yb, 7);
    EXPECT_EQ(title->YbLabel->text(), "42") << "a hidden bar keeps its labels";
    bar->SetActive(true);
    EXPECT_EQ(title->YbLabel->text(), "7") << "and catches up when shown";
}

// A tip layer with just the team tip and the three parts these tests read. While it lives it
// stands in as the UIToolTipManager instance, so code that asks for the instance reaches this tip.
struct TeamTipLayer {
    GO layer = engine::GameObject::Create("UIToolTipManager");
    engine::Ref<UIToolTipManager> tips = layer->AddComponent<UIToolTipManager>();
    GO go = engine::GameObject::Create("ToolTeamTip");
    engine::Ref<UIToolTeamTip> tip = go->AddComponent<UIToolTeamTip>();
    UIToolTipManager* saved = UIToolTipManager::Instance();
    TeamTipLayer() {
        tip->inviteLabel = engine::GameObject::Create("inviteLabel", go->transform())->AddComponent<UILabel>();
        tip->titleLab = engine::GameObject::Create("titleLab", go->transform())->AddComponent<UILabel>();
        tip->Switch = engine::GameObject::Create("switch", go->transform())->AddComponent<UIToggle>();
        tips->ToolTeamTip = tip;
        // Starts hidden, so an active tip later on can only come from the code under test.
        go->SetActive(false);
        UIToolTipManager::SetInstance(tips.get());
    }
    // Runs at the end of the test body, before the fixture's TearDown, so the instance is put back
    // before the runtime is reset.
    ~TeamTipLayer() { UIToolTipManager::SetInstance(saved); }
};

// The source and relation numbers end up in text keys: 3 becomes team_srcid_3 and 1 becomes
// relation1, which the stub then echoes into the invitation line.
Com::Message::S_SOME_BODY_INVITE_JOIN Invite(int32_t from) {
    Com::Message::S_SOME_BODY_INVITE_JOIN m;
    m.set_inviteplayerid(from);
    m.set_playername("Ann");
    m.set_srcid(3);
    m.set_relation(1);
    return m;
}

TEST_F(HudNotices, ATeamInvitationIsDroppedInArenaBattlesElseShownForFifteenSeconds) {
    TeamTipLayer layer;
    Pad_TeamData& team = Pad_TeamData::Instance();
    int battle = 21;
    // Captures the variable by reference, so assigning battle is enough to move the player into
    // another kind of battle.
    Pad_TeamData::PlayerBattleType = [&] { return battle; };
    for (int arena : {21, 22, 23}) {
        battle = arena;
        team.UpdateResInviteJoin(Invite(7));
        // In battle types 21 to 23 the invitation is not even stored, so there is nothing to show
        // once the battle is over.
        EXPECT_FALSE(team.ResInviteJoin) << arena;
    }
    EXPECT_FALSE(layer.go->activeSelf());

    battle = 1;
    team.UpdateResInviteJoin(Invite(7));
    ASSERT_TRUE(team.ResInviteJoin);
    // The template "{0} asks ({1}, {2})" filled in order with the player's name, the source text
    // and the relation text.
    EXPECT_EQ(layer.tip->inviteLabel->text(), "Ann asks (teaminfo.team_srcid_3, teaminfo.relation1)");
    EXPECT_EQ(layer.tip->time, 15);
    EXPECT_EQ(layer.tip->titleLab->text(), "teaminfo.titlelab1");
    EXPECT_TRUE(layer.tip->Switch->gameObject()->activeSelf());
    layer.tip->OnClickRefuse();
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_REFUSE_INVITE_TEAM"}));

    // The tip icon shows the kept invitation again; with automatic acceptance it is accepted.
    sent.clear();
    // With automatic acceptance the same call answers at once with the agreement and leaves the
    // tip closed.
    Pad_SystemSetData::Instance().AutoTeamAsk = true;
    team.ShowInviteTip();
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_AGREE_INVITE_TEAM"}));
    EXPECT_FALSE(layer.go->activeSelf());

    // The player switched such tips off: nothing is shown, nothing answered.
    sent.clear();
    Pad_SystemSetData::Instance().AutoTeamAsk = false;
    layer.tip->ShowTips_ = false;
    team.ShowInviteTip();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(layer.go->activeSelf());
}

// Listens for tip icon events. The cast picks out messages that carry an icon type and a number; a
// message of another shape is ignored rather than recorded.
struct IconBus : CorvEventFrame::KrellBase {
    void ProcessEvent(CorvEventFrame::MsgBase& m) override {
        if (auto* t = dynamic_cast<MsgTwoParam<TipsIconType, int32_t>*>(&m)) shown.emplace_back(int(t->Data()), t->DataTwo());
    }
    std::vector<std::pair<int, int>> shown;
};

TEST_F(HudNotices, AGuildInvitationShowsItsIconAndItsDialogJoinsOnlyAPlayerWithoutAGuild) {
    IconBus bus;
    static constexpr uint16_t kIds[] = {39139};
    CorvEventFrame::UIBase::RegistSelf(&bus, kIds);
    ClanData clan;
    Com::Message::S_INVITE_TO_GUILD msg;
    msg.set_playername("Bo");
    msg.set_guildname("Oak");
    msg.set_guildid(55);
    clan.SetInviteToGuild(msg);
    EXPECT_EQ(bus.shown, (std::vector<std::pair<int, int>>{{int(TipsIconType::Bang1), 0}}));
    // The bus is a local registered by address, so it has to be taken off before the test ends.
    CorvEventFrame::UIBase::UnRegistSelf(&bus, kIds);

    GO layer = engine::GameObject::Create("UIToolTipManager");
    auto tips = layer->AddComponent<UIToolTipManager>();
    GO dialogGo = engine::GameObject::Create("ToolDialogTip");
    auto dialog = dialogGo->AddComponent<UIToolDialogTip>();
    GO title = engine::GameObject::Create("title", dialogGo->transform());
    dialog->labTitle = title->AddComponent<UILabel>();
    tips->ToolDialogTip = dialog;
    UIToolTipManager* saved = UIToolTipManager::Instance();
    UIToolTipManager::SetInstance(tips.get());

    RoleInfo role;
    PlayerManager::characterInfo = &role;
    clan.ShowInviteToGuidTip();
    // The stub would have returned a key, so this sentence is put together in code from the
    // player's and the guild's names and does not come from the text table.
    EXPECT_EQ(dialog->labTitle->text(), "Bo邀请你加入Oak帮会点击确认");
    // Called directly instead of through the dialog's button. The fresh role has no guild yet, so
    // the join request goes out; with clanid 9 below the same call sends nothing.
    clan.JoinGuild(55);
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_GUILD_JOIN"}));
    sent.clear();
    role.clanid = 9;
    clan.JoinGuild(55);
    EXPECT_TRUE(sent.empty()) << "a player in a guild is told so and sends nothing";
    UIToolTipManager::SetInstance(saved);
}

TEST_F(HudNotices, TheOperateMenuOfAnotherPlayerHasItsSevenButtonsAndAPressRunsOneAfterClosing) {
    SocialData social("", "");
    msg_buddy who;
    who.fcid = 88;
    who.name = "Cy";
    who.lvl = 30;
    std::vector<std::string> labels;
    // The second argument says whether the player is already a friend. It decides the fifth
    // button: deletefriend here, addfriend when the pad is filled with false further down.
    for (const OperateData& d : social.GetOperateData(who, true)) labels.push_back(d.BtnLab);
    EXPECT_EQ(labels, (std::vector<std::string>{"social.sendmsg", "social.look", "social.inviteteam", "social.askteam",
                                                "social.deletefriend", "social.addbad", "giveflowers.MainHead01"}));
    // Type 2 marks a blacklisted player and turns the addbad button into deletebad. It is set back
    // to 0 before the pad is filled.
    who.type = 2;
    EXPECT_EQ(social.GetOperateData6(who).BtnLab, "social.deletebad") << "a blacklisted player";

    GO padGo = engine::GameObject::Create("OperatePad");
    auto pad = padGo->AddComponent<OperatePadCtr>();
    GO grid = engine::GameObject::Create("ParentGrid", padGo->transform());
    pad->ParentGrid = grid->AddComponent<UIGrid>();
    GO tpl = engine::GameObject::Create("OpBtn", padGo->transform());
    tpl->AddComponent<UIButton>();
    engine::GameObject::Create("Label", tpl->transform())->AddComponent<UILabel>();
    // The button serves as a template and stays hidden, so only the pad's own seven buttons count
    // as its menu.
    tpl->SetActive(false);
    pad->OpBtn = tpl;
    GO name = engine::GameObject::Create("Name", padGo->transform());
    pad->Name = name->AddComponent<UILabel>();

    who.type = 0;
    pad->InitOperatePad(social.GetOperateData(who, false), who);
    ASSERT_EQ(pad->buttons.size(), 7u);
    EXPECT_TRUE(padGo->activeSelf());
    EXPECT_EQ(pad->Name->text(), "Cy");
    EXPECT_EQ(pad->buttons[4]->GetComponentInChildren<UILabel>(true)->text(), "social.addfriend");
    sent.clear();
    // Index 2 is the inviteteam entry, so its click must send the team invitation and no other
    // message.
    EventDelegate::Execute(pad->buttons[2]->GetComponent<UIButton>()->onClick);
    EXPECT_FALSE(padGo->activeSelf()) << "the panel hides before the action";
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_INVITE_JOIN_TEAM"}));

    // While the add-friend lock holds, a second friend request is refused; other kinds go.
    sent.clear();
    social._addFriendLock = true;
    // Kind 1 is the friend request and is held back by the lock. Kind 2 passes, which accounts for
    // the single message, and it leaves the lock set.
    social.add_buddy(88, 1);
    social.add_buddy(88, 2);
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_RELATION_ADD"}));
    EXPECT_TRUE(social._addFriendLock);

    padGo->SetActive(true);
    // An empty list also clears the seven buttons of the menu before, so no old action can be
    // pressed when the pad is opened again.
    pad->InitOperatePad({}, who);
    EXPECT_FALSE(padGo->activeSelf()) << "an empty menu closes the panel";
    EXPECT_TRUE(pad->buttons.empty());
}

TEST_F(HudNotices, TheGuildDataFindsAMemberOfTheLastMemberPage) {
    ClanData clan;
    Com::Message::S_GUILD_GET_MEMEBER_LIST page;
    auto* m = page.add_guildplayerlist();
    m->set_playerid(41);
    m->set_position(2);
    // Far beyond the 32-bit range, and the trailing 123 would be lost if the time were cut to
    // whole seconds.
    m->set_onlinetime(1767225600123LL);
    clan.WhenGetGuildMember(page);
    const Com::Message::GuildPlayerMsg* found = clan.getClanMemberById(41);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->position(), 2);
    EXPECT_EQ(found->onlinetime(), 1767225600123LL) << "milliseconds kept whole";
    EXPECT_EQ(clan.getClanMemberById(42), nullptr);
    // An empty page is the sharpest check: merging it into the old members would still find player
    // 41.
    clan.WhenGetGuildMember(Com::Message::S_GUILD_GET_MEMEBER_LIST());
    EXPECT_EQ(clan.getClanMemberById(41), nullptr) << "a new page replaces the members";
}

}  // namespace

namespace {
// One row of the guild menu table. In the rows below, position 1 is the chief, 2 a deputy chief
// and 4 an elite.
struct GuildMenuCase {
    int32_t own;        // the player's own guild position (0: no guild information)
    int32_t tapped;     // the tapped member's position
    size_t memberMenu;  // buttons of the member menu
    // Text key of the first entry in the change-position menu; only a chief is offered the chief's
    // position.
    std::string positionFirst;
};
}  // namespace

TEST_F(HudNotices, TheGuildMenusFollowTheOwnAndTheTappedMembersPositions) {
    ClanData clan;
    auto savedLookup = DataRedCheckCommond::GameDataObject;
    // The menus look up the guild data by name. This hands them the test's own clan, so writing
    // myGuild.position is enough to change the player's rank between rows.
    DataRedCheckCommond::GameDataObject = [&clan](std::string_view f) -> PadData_base* {
        return f == "clanData" ? &clan : nullptr;
    };
    SocialData social("", "");
    Com::Message::BasePlayerMsg info;
    info.set_playerid(88);
    // The counts add up from six shared buttons: 10 and 11 come with an own position of 1 or 2,
    // and 17 appears when these non-chiefs tap the chief. So 6 + 2 = 8, 6 + 2 + 1 = 9, 6 + 1 = 7,
    // and a plain 6 without guild information.
    const GuildMenuCase cases[] = {
        {1, 4, 8, "guildUI.chief"},        // a chief: 1 5 2 3 6 18 10 11
        {2, 1, 9, "guildUI.deputyChief"},  // a deputy chief tapping the chief: ... 10 11 17
        {4, 1, 7, "guildUI.deputyChief"},  // an elite tapping the chief: ... 17
        {0, 4, 6, "guildUI.deputyChief"},  // no guild information: a member's view
    };
    for (const GuildMenuCase& c : cases) {
        clan.myGuild.position = c.own;
        msg_buddy who;
        who.fcid = 88;
        who.clanPosition = c.tapped;
        EXPECT_EQ(social.GetOperateData3(who, info, false).size(), c.memberMenu) << c.own;
        const std::vector<OperateData> positions = social.GetOperateData4(who, false);
        ASSERT_FALSE(positions.empty());
        EXPECT_EQ(positions.front().BtnLab, c.positionFirst) << c.own;
        EXPECT_EQ(positions.back().typeIndex, 1u) << "the yellow return button";
    }
    // An elite's change-position button only tells it has no authority.
    clan.myGuild.position = 4;
    msg_buddy who;
    who.fcid = 88;
    sent.clear();
    // Runs the button's action without a pad. The button exists for an elite too, and the refusal
    // happens inside the action, before any message is sent.
    social.GetOperateData10(who).DoAction();
    EXPECT_TRUE(sent.empty());
    // The hook refers to the local clan and the fixture's TearDown does not reset it, so the test
    // puts the old one back.
    DataRedCheckCommond::GameDataObject = savedLookup;
}

#include "features/mainui/screen/MainScreenHealthDisplays.h"
#include "world/entity/controller/Health.h"

namespace {

// Records events that carry two plain numbers, in the order they were posted: first the current
// hp, then the maximum.
struct CartBus : CorvEventFrame::KrellBase {
    void ProcessEvent(CorvEventFrame::MsgBase& m) override {
        if (auto* t = dynamic_cast<MsgTwoParam<int32_t, int32_t>*>(&m)) seen.emplace_back(t->Data(), t->DataTwo());
    }
    std::vector<std::pair<int, int>> seen;
};

// The own escorted cart's hp goes out as the main screen's cart event, so any panel that listens
// (the main screen's own table or a script's panel) hears it with both values.
TEST(CartHpEvent, TheOwnCartsHpIsPostedWithItsMaximum) {
    CartBus bus;
    static constexpr uint16_t kIds[] = {39218};
    // Registration is by event id, so the pair arrives only if the hp is posted under this one.
    // The test runs without the fixture, so it also has to unregister the bus itself.
    CorvEventFrame::UIBase::RegistSelf(&bus, kIds);
    MainScreenHealthDisplays displays;
    displays.UpdateBiaoCheHp(120, 500);
    CorvEventFrame::UIBase::UnRegistSelf(&bus, kIds);
    EXPECT_EQ(bus.seen, (std::vector<std::pair<int, int>>{{120, 500}}));
}

}  // namespace
