/*
 * Drives the team prompts, the invite, applicant and nearby-team lists and the bandit tip through
 * the tips layer's own nodes, then checks labels, sprites, visible rows and callbacks. Input goes
 * in through state the panels read: the players in view, the team data, the friend list and the
 * guild data. Output comes back as widget state or as messages caught by the fixture's send hook.
 * Tests step frames by hand to move countdowns and cooldowns. Much of the state outlives a test,
 * so the fixture or the test itself must put it back, or the next test starts from leftovers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "features/guild/ClanData.h"
#include "features/social/SocialData.h"
#include "protocol/proto/guild.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadDataManager.h"
#include "features/role/RoleInfo.h"
#include "features/login/HeadControl.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/UIToolJiaoFeiTip.h"
#include "features/team/UIToolTeamTip.h"
#include "features/team/views/UIToolApplyPanel.h"
#include "features/team/views/UIToolInvitePanel.h"
#include "features/team/views/UIToolTeamPanel.h"
#include "features/team/views/applyItem.h"
#include "features/team/views/inviteItem.h"
#include "features/team/views/teamItem.h"
#include "net/NetworkManager.h"
#include "protocol/proto/team.pb.h"
#include "protocol/proto/team_records.pb.h"
#include "ui/UiTestFixture.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/EventDelegate.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/RemotePlayerManager.h"

namespace {

using GO = engine::Ref<engine::GameObject>;

// Swaps four globals for the length of a test: the text lookup, the atlas resolver, the send hook
// and the own player's role. Three are kept in saved members and put back; the text lookup is
// reset to null instead.
class TeamTips : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        // Texts come back as their own keys, so "teaminfo" and "titlelab1" give
        // "teaminfo.titlelab1" and the checks don't depend on shipped wording. The cooldown text
        // is the exception: it needs a {0} slot for the seconds to show up in the result.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (k == "invitetip9") return std::string("wait {0}");
            return std::string(g) + "." + std::string(k);
        });
        // The tips' atlases as the package ships them, so a row's sprite is looked up as it draws.
        savedResolver_ = uitest::ResolveShippedAtlases();
        TipsFixture::SetUp();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // The hook records and does not pass the message on to the saved handler. The type name of
        // each message goes to sent, in order; three message types also leave their fields in
        // lists of their own.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetTypeName());
            if (auto* inv = dynamic_cast<const Com::Message::C_INVITE_JOIN_TEAM*>(&m)) invited.push_back(inv->inviteeplayerid());
            if (auto* aa = dynamic_cast<const Com::Message::C_AUTO_AGREE_JOIN_TEAM*>(&m)) autoAgree.push_back(aa->type());
            if (auto* c = dynamic_cast<const Com::Message::C_CREATE_TEAM*>(&m)) created.emplace_back(c->type(), c->systemtype());
        };
        // The own player is fighter "me" with cid 1. Tests use these same ids to check that the
        // player is left out of lists or counted as a team member.
        role.fighterId = "me";
        role.cid = 1;
        PlayerManager::characterInfo = &role;
    }
    void TearDown() override {
        // The hook captures this fixture and characterInfo points at its role member, so both must
        // be put back before the fixture is destroyed.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = savedRole_;
        RemotePlayerManager::DestroyInstance();
        // The team data is a singleton, so the level range, the auto-agree box and the applicants
        // are reset here. The team id and the team itself are not: a test that sets them clears
        // them at its own end.
        Pad_TeamData& team = Pad_TeamData::Instance();
        team.TeamMuBiaoMinLv = team.TeamMuBiaoMaxLv = 0;
        team.SetCheckBoxInvStatus(true);
        team.ResApplyTeamData(Com::Message::S_GET_APPLY_LIST());
        TipsFixture::TearDown();
        // The resolver is put back after the base teardown, the reverse of the order in SetUp.
        engine::SetAssetResolver(savedResolver_);
        common::GameTexts::SetLanguage(nullptr);
    }

    // Returns the prompt component on the node at this path. The main prompt and the repeat slots
    // carry the same component, so one helper serves both.
    UIToolTeamTip& Prompt(const char* path) {
        auto tip = Node(path)->GetComponent<UIToolTeamTip>();
        EXPECT_TRUE(tip) << path;
        return *tip;
    }
    // Puts a player into the view list the panels read. The looks are fixed (career 2, sex 1, camp
    // 1), which is why tests expect "head_2_1_c" for such a player. A fighterId already in the
    // list keeps its old entry, because emplace does not overwrite.
    void AddInView(const std::string& fighterId, uint32_t cid, uint32_t level, uint32_t teamid) {
        RemotePlayerInfo p;
        // The derived struct has a fighterId of its own that hides the base one, so both are
        // filled.
        p.fighterId = fighterId;
        p.BaseAttrInfo::fighterId = fighterId;
        p.cid = cid;
        p.level = level;
        p.teamid = teamid;
        p.name = "p" + std::to_string(cid);
        p.CAREER = 2;
        p.sex = 1;
        p.camp = 1;
        RemotePlayerManager::CreateInstance().DicViewInfo.emplace(fighterId, p);
    }
    // Rows are reused between refreshes, so items may hold more rows than the list shows. The
    // visible ones are picked by their own active flag, in item order.
    static std::vector<engine::Ref<inviteItem>> Shown(const UIToolInvitePanel& panel) {
        std::vector<engine::Ref<inviteItem>> out;
        for (const auto& row : panel.items)
            if (row && row->gameObject()->activeSelf()) out.push_back(row);
        return out;
    }

    std::vector<std::string> sent;
    std::vector<int32_t> invited, autoAgree;
    std::vector<std::pair<int32_t, int32_t>> created;
    RoleInfo role;
    // Read while the fixture is constructed, before SetUp points characterInfo at role, so it
    // holds the earlier pointer.
    RoleInfo* savedRole_ = PlayerManager::characterInfo;
    decltype(NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData) savedSend_;
    // Holds what ResolveShippedAtlases returned in SetUp, and is handed back to SetAssetResolver
    // at teardown.
    engine::AssetResolver savedResolver_;
};

// Every widget the four tips and their row templates drive is bound in the tips layer's template.
TEST_F(TeamTips, TipNodesBindEveryWidgetTheyDrive) {
    for (const char* path : {"ToolTeamTip", "RepeatDialogs/Slot1", "RepeatDialogs/Slot2", "RepeatDialogs/Slot3"}) {
        UIToolTeamTip& tip = Prompt(path);
        EXPECT_TRUE(tip.InvitePage && tip.inviteLabel && tip.agreeLab && tip.refuseLab && tip.timeLab && tip.titleLab &&
                    tip.switchLab && tip.Switch)
            << path;
        // The checks above are not fatal, so this one stops the test before the switch is
        // dereferenced.
        ASSERT_TRUE(tip.Switch) << path;
        EXPECT_EQ(tip.Switch->gameObject()->name(), "switch") << path;
        // A time of -1 marks an idle prompt; the countdown test expects the same value once a
        // prompt has closed.
        EXPECT_EQ(tip.time, -1) << path;
        for (const char* button : {"/InvitePage/Agree", "/InvitePage/Refuse", "/InvitePage/Close"})
            EXPECT_TRUE(Node(std::string(path) + button)) << path << button;
    }
    ASSERT_EQ(tips->ToolRepeatDialogTips.size(), 3u);
    // Slots are numbered from 1 in node names but stored from 0: index 1 must be the very
    // component on "RepeatDialogs/Slot2".
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(tips->ToolRepeatDialogTips[i].get(), &Prompt(("RepeatDialogs/Slot" + std::to_string(i + 1)).c_str()));

    auto invite = tips->ToolInvitePanelTip.as<UIToolInvitePanel>();
    ASSERT_TRUE(invite);
    EXPECT_TRUE(invite->closeBtn && invite->listPos && invite->listItem && invite->btnLab && invite->TitleName &&
                invite->nolable);
    const std::pair<engine::Ref<UIToggle>, const char*> tabs[] = {
        {invite->togFriend, "toggleA"}, {invite->togFather, "toggleB"}, {invite->togCamp, "toggleC"}, {invite->togNearby, "toggleD"}};
    for (const auto& [tab, name] : tabs) {
        ASSERT_TRUE(tab) << name;
        EXPECT_EQ(tab->gameObject()->name(), name);
        EXPECT_EQ(tab->group, UIToolInvitePanel::kTabGroup) << name;
        EXPECT_GE(tab->transform()->childCount(), 2) << name << ": its label is on the second child";
    }
    auto row = invite->listItem->GetComponent<inviteItem>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->itembg && row->lableCarr && row->headIcon && row->campIcon && row->teamName && row->lableLevel &&
                row->CheckBoxTween && row->needLevel && row->CheckBoxGo && row->Button && row->ButtonLab);

    auto apply = tips->ToolApplyPanelTip.as<UIToolApplyPanel>();
    ASSERT_TRUE(apply);
    EXPECT_TRUE(apply->closeBtn && apply->listPos && apply->noLabel && apply->CheckApplyBoxTween &&
                apply->CheckVibrateBoxTween && apply->applyitem);
    // The size is fatal because the applicant test reads lables[0] directly and the loop below
    // would pass on an empty list.
    ASSERT_EQ(apply->lables.size(), 5u);
    for (const auto& lab : apply->lables) EXPECT_TRUE(lab);
    auto arow = apply->applyitem->GetComponent<applyItem>();
    ASSERT_TRUE(arow);
    EXPECT_TRUE(arow->headIcon && arow->carrSpr && arow->playerName && arow->lableLevel);

    auto near = tips->ToolTeamPanelTip.as<UIToolTeamPanel>();
    ASSERT_TRUE(near);
    EXPECT_TRUE(near->listPos && near->listItem && near->noLabel);
    auto trow = near->listItem->GetComponent<teamItem>();
    ASSERT_TRUE(trow);
    EXPECT_TRUE(trow->lableCarr && trow->headIcon && trow->teamName && trow->teamNum && trow->teamMuBiao &&
                trow->lableLevel && trow->addBtn);
}

// The tips' buttons and backgrounds draw pictures their atlases hold: the invite-all and
// clear-list buttons show a face besides their labels, the panels and prompts a background.
TEST_F(TeamTips, TheTipsButtonsAndBackgroundsDrawFromTheirAtlases) {
    for (const char* path :
         {"ToolInvitePanelTip/InviteAll", "ToolApplyPanelTip/ClearBtn", "ToolInvitePanelTip/Bg", "ToolApplyPanelTip/Bg",
          "ToolTeamPanelTip/Bg", "ToolApplyPanelTip/Scroll/listPos/applyitem/Bg",
          "ToolTeamPanelTip/Scroll/listPos/listItem/Bg", "ToolTeamTip/InvitePage/Bg", "RepeatDialogs/Slot1/InvitePage/Bg",
          "RepeatDialogs/Slot2/InvitePage/Bg", "RepeatDialogs/Slot3/InvitePage/Bg"}) {
        GO node = Node(path);
        ASSERT_TRUE(node) << path;
        auto sprite = node->GetComponent<UISprite>();
        ASSERT_TRUE(sprite) << path;
        // Having a sprite component is not enough: the name must also resolve in the atlas, which
        // works through the resolver installed in SetUp.
        EXPECT_TRUE(sprite->GetAtlasSprite()) << path << ": " << sprite->DumpDetails();
    }
}

// A 15 s prompt counts down on game time, refuses by itself at 0 and closes; 0 s refuses next frame.
TEST_F(TeamTips, PromptCountsDownAndRefusesByItselfWhenTimeRunsOut) {
    UIToolTeamTip& tip = Prompt("ToolTeamTip");
    int sure = 0, cancel = 0;
    tips->ShowMainGuiTeamTip("join?", [&] { ++sure; }, [&] { ++cancel; }, 15, true, 1);
    ASSERT_TRUE(tip.gameObject()->activeSelf());
    EXPECT_EQ(tip.inviteLabel->text(), "join?");
    EXPECT_EQ(tip.titleLab->text(), "teaminfo.titlelab1");
    EXPECT_EQ(tip.agreeLab->text(), "teaminfo.teamtxt36");
    EXPECT_TRUE(tip.Switch->gameObject()->activeSelf());
    // Four frames of 0.25 s make 1 s, so 15 has become 14. A step of 0.25 is exact in binary, so
    // the sums below land on 14.75 and 15 with no rounding drift.
    rt.Frames(4, 0.25f);
    EXPECT_EQ(tip.timeLab->text(), "14");
    rt.Frames(55, 0.25f);  // 14.75 s
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(tip.gameObject()->activeSelf());
    // The 60th frame reaches exactly 15 s. The prompt must run the refuse callback once, leave the
    // agree callback alone and go back to its idle state.
    rt.Frames(1, 0.25f);  // 15 s
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(sure, 0);
    EXPECT_FALSE(tip.gameObject()->activeSelf());
    EXPECT_EQ(tip.time, -1);
    EXPECT_EQ(tip.timeLab->text(), "");
    rt.Frames(10, 0.25f);
    EXPECT_EQ(cancel, 1) << "an idle prompt runs nothing";

    // The same prompt is reused with no switch and 0 s. It stays up until a frame runs, so the
    // refusal comes from the frame update and not from inside the show call.
    tips->ShowMainGuiTeamTip("now", [&] { ++sure; }, [&] { ++cancel; }, 0, false, 3);
    EXPECT_FALSE(tip.Switch->gameObject()->activeSelf());
    rt.Frames(1, 0.02f);
    EXPECT_EQ(cancel, 2);
    EXPECT_FALSE(tip.gameObject()->activeSelf());
}

// Agree runs only the sure callback; a new show replaces the callbacks without running the old
// ones; a prompt without a refuse callback closes quietly; the switch silences its instance.
TEST_F(TeamTips, PromptButtonsCallbacksAndSwitch) {
    UIToolTeamTip& tip = Prompt("RepeatDialogs/Slot2");
    std::vector<std::string> calls;
    tips->ShowRepeatDialogTip(2, "a", [&] { calls.push_back("sure a"); }, [&] { calls.push_back("cancel a"); }, 15, true, 5);
    // The second show lands on an open prompt. Neither of a's callbacks may run, neither now nor
    // on the refuse click below, where b's null callback means the prompt just closes.
    tips->ShowRepeatDialogTip(2, "b", [&] { calls.push_back("sure b"); }, nullptr, 15, true, 5);
    EXPECT_TRUE(calls.empty());
    tip.OnClickRefuse();
    EXPECT_TRUE(calls.empty()) << "the replaced refuse callback is gone";
    EXPECT_FALSE(tip.gameObject()->activeSelf());
    tips->ShowRepeatDialogTip(2, "c", [&] { calls.push_back("sure c"); }, [&] { calls.push_back("cancel c"); }, 15, true, 5);
    tip.OnClickAgree();
    // The whole list is compared, so this also proves that "cancel c" did not run when the prompt
    // was agreed to.
    EXPECT_EQ(calls, (std::vector<std::string>{"sure c"}));

    // Ticked while a prompt is up: no more prompts of this slot until unticked.
    tips->ShowRepeatDialogTip(2, "d", nullptr, nullptr, 15, true, 5);
    rt.Frames(1);  // the switch starts
    EXPECT_TRUE(tips->isRepeatDialogShowTips(2));
    tip.Switch->Set(true);
    EXPECT_FALSE(tips->isRepeatDialogShowTips(2));
    // The choice belongs to one slot: silencing slot 2 leaves slot 1 free to show.
    EXPECT_TRUE(tips->isRepeatDialogShowTips(1));
    tips->ClearRepeatDialogShowTips(2);
    EXPECT_FALSE(tip.Switch->gameObject()->activeSelf());
    EXPECT_FALSE(tips->isRepeatDialogShowTips(2)) << "hiding the switch keeps its choice";
    // The switch was hidden just above, so it is shown again before it is unticked. Unticking
    // lifts the block.
    tip.Switch->gameObject()->SetActive(true);
    tip.Switch->Set(false);
    EXPECT_TRUE(tips->isRepeatDialogShowTips(2));
    // Slots run from 1 to 3, so a number outside that range answers false.
    EXPECT_FALSE(tips->isRepeatDialogShowTips(4));
}

// Players in view without a team are listed, the own player never; rows outside the target's
// levels show the level mark instead of the invite button.
TEST_F(TeamTips, InvitePanelListsFreePlayersInViewWithTheTargetsLevelMarks) {
    Pad_TeamData& team = Pad_TeamData::Instance();
    // Both ends of the range count as inside. With 30 to 60, levels 29 and 61 get the level mark,
    // while 30 and 60 get the invite button.
    team.TeamMuBiaoMinLv = 30;
    team.TeamMuBiaoMaxLv = 60;
    AddInView("a", 11, 29, 0);
    AddInView("b", 12, 30, 0);
    AddInView("c", 13, 60, 0);
    AddInView("d", 14, 61, 0);
    AddInView("e", 15, 40, 7);  // in a team
    // Level 40 and no team would qualify, so this entry is left out because it is the own player.
    AddInView("me", 1, 40, 0);
    tips->ShowInvitePanelTip();
    auto invite = tips->ToolInvitePanelTip.as<UIToolInvitePanel>();
    ASSERT_TRUE(invite->IsShow());
    rt.Frames(1);  // the tabs start on the nearby tab
    EXPECT_EQ(invite->ToggleIndex, 3);
    const auto rows = Shown(*invite);
    // Fatal, because the checks below index rows 0 to 3.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(invite->nolable->activeSelf());
    const std::pair<uint32_t, bool> expected[] = {{11, false}, {12, true}, {13, true}, {14, false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i]->cid, expected[i].first);
        EXPECT_EQ(rows[i]->Button->activeSelf(), expected[i].second) << rows[i]->cid;
        EXPECT_EQ(rows[i]->needLevel->activeSelf(), !expected[i].second) << rows[i]->cid;
    }
    EXPECT_EQ(rows[1]->teamName->text(), "Lv.30 p12");
    EXPECT_EQ(rows[1]->lableLevel->text(), "LV.30");
    // Backgrounds alternate by row: the first is the light bar and the second the dark one.
    EXPECT_EQ(rows[0]->itembg->spriteName(), "底条浅（宽）");
    EXPECT_EQ(rows[1]->itembg->spriteName(), "底条深（宽）");
    // The name is built from career and sex: 2 and 1 give "head_2_1_c".
    EXPECT_EQ(rows[1]->headIcon->spriteName(), "head_2_1_c");
    EXPECT_EQ(rows[1]->campIcon->spriteName(), "华盟 小");
    for (const auto& s : {rows[0]->itembg, rows[1]->itembg, rows[1]->headIcon, rows[1]->campIcon, rows[1]->lableCarr})
        EXPECT_TRUE(s->GetAtlasSprite()) << s->DumpDetails();

    // Fewer players later: the extra rows are hidden, not destroyed; none shows the empty mark.
    RemotePlayerManager::Instance()->DicViewInfo.clear();
    tips->ShowInvitePanelTip();
    EXPECT_TRUE(Shown(*invite).empty());
    EXPECT_EQ(invite->items.size(), 4u);
    EXPECT_TRUE(invite->nolable->activeSelf());

    // The second tab keeps the list; a toggle outside group 23 changes nothing.
    AddInView("b", 12, 30, 0);
    invite->togFather->Set(true);
    EXPECT_EQ(invite->ToggleIndex, 1);
    EXPECT_TRUE(Shown(*invite).empty());
    invite->togNearby->Set(true);
    EXPECT_EQ(invite->ToggleIndex, 3);
    EXPECT_EQ(Shown(*invite).size(), 1u);
}

// The friends tab lists online friends in no team; the guild tab lists online members other than
// the player, in a team or not; showing lists the players in view whatever the tab.
TEST_F(TeamTips, InvitePanelFriendAndGuildTabsListWhoMayJoin) {
    SocialData* social = PadDataManager::Get<SocialData>("_socialData");
    ASSERT_NE(social, nullptr);
    const auto buddy = [](uint32_t id, int online, int teamNum) {
        auto b = std::make_shared<msg_buddy>();
        b->fcid = id;
        b->online = online;
        b->TeamNum = teamNum;
        b->name = "f" + std::to_string(id);
        b->lvl = 40;
        return b;
    };
    // Only 31 and 34 pass: 32 is online but in a team, and 33 is in no team but offline.
    social->buddy_friend_list = {buddy(31, 1, 0), buddy(32, 1, 1), buddy(33, 0, 0), buddy(34, 1, 0)};
    ClanData clan;
    const auto member = [](int32_t id, int64_t onlineTime) {
        auto m = std::make_shared<Com::Message::GuildPlayerMsg>();
        m->set_playerid(id);
        m->set_onlinetime(onlineTime);
        m->set_playername("g" + std::to_string(id));
        return m;
    };
    // An online time of 0 means online now, so 42 with 3600 drops out. Member 1 is the own
    // player's cid and drops out too, leaving 41 and 43.
    clan.myGuildPlayers = {member(41, 0), member(1, 0), member(42, 3600), member(43, 0)};
    const auto savedLookup = DataRedCheckCommond::GameDataObject;
    // The guild data is found by name through this lookup. The lambda holds clan by reference, so
    // the old lookup must be back before clan goes out of scope.
    DataRedCheckCommond::GameDataObject = [&](std::string_view f) -> PadData_base* { return f == "clanData" ? &clan : nullptr; };
    const auto cids = [](const std::vector<engine::Ref<inviteItem>>& rows) {
        std::vector<uint32_t> out;
        for (const auto& r : rows) out.push_back(r->cid);
        return out;
    };

    AddInView("a", 11, 40, 0);
    tips->ShowInvitePanelTip();
    auto invite = tips->ToolInvitePanelTip.as<UIToolInvitePanel>();
    // The tab is set by index and refreshed by hand, without going through the toggles.
    invite->ToggleIndex = 0;
    invite->UpdateData();
    EXPECT_EQ(cids(Shown(*invite)), (std::vector<uint32_t>{31, 34}));
    // Refreshing the friends tab also asks the server for the relation list, while the rows above
    // come from the friends already held.
    EXPECT_EQ(sent.back(), "Com.Message.C_RELATION_GET_LIST");
    invite->ToggleIndex = 2;
    invite->UpdateData();
    EXPECT_EQ(cids(Shown(*invite)), (std::vector<uint32_t>{41, 43}));
    // The guild tab was the last one chosen, yet showing the panel again lists player 11 from the
    // view.
    tips->ShowInvitePanelTip();
    EXPECT_EQ(cids(Shown(*invite)), (std::vector<uint32_t>{11}));

    DataRedCheckCommond::GameDataObject = savedLookup;
    social->buddy_friend_list.clear();
}

// A row invites once, then answers with the seconds left for 4.9 s of real time; invite-all
// invites each shown row whose cooldown is over, checked or not.
TEST_F(TeamTips, InviteCooldownAndInviteAll) {
    AddInView("a", 11, 30, 0);
    AddInView("b", 12, 30, 0);
    // The lower bound is still 0 here, so level 30 fits the range.
    Pad_TeamData::Instance().TeamMuBiaoMaxLv = 100;
    tips->ShowInvitePanelTip();
    auto invite = tips->ToolInvitePanelTip.as<UIToolInvitePanel>();
    auto rows = Shown(*invite);
    ASSERT_EQ(rows.size(), 2u);

    rows[0]->InviteJoinTeam();
    EXPECT_EQ(invited, (std::vector<int32_t>{11}));
    rows[0]->InviteJoinTeam();
    EXPECT_EQ(invited.size(), 1u);
    // The seconds are cut, not rounded: 4.9 left reads as 4, and after 1 s the 3.9 left reads as
    // 3.
    EXPECT_EQ(tips->lastPopTip, "wait 4");
    rt.Frames(4, 0.25f);
    rows[0]->InviteJoinTeam();
    EXPECT_EQ(tips->lastPopTip, "wait 3");

    rows[1]->CheckInviteJoinTeam();
    EXPECT_TRUE(rows[1]->isCheck);
    // Row 0 has 3.9 s left and is skipped; row 1 has not invited yet, so 12 is added.
    invite->InviteJoinTeam();
    EXPECT_EQ(invited, (std::vector<int32_t>{11, 12})) << "only the row out of cooldown";
    rt.Frames(16, 0.25f);  // 5 s
    // Row 0 invited 5 s ago and is past its 4.9 s. Row 1 invited 4 s ago with 0.9 s to go, so its
    // tick does not help, and 11 is added although this test never ticked row 0.
    invite->InviteJoinTeam();
    EXPECT_EQ(invited, (std::vector<int32_t>{11, 12, 11}));
    // Invite-all starts the row's cooldown again, just as a single invite does.
    EXPECT_GT(rows[0]->_cd, 0.f);
}

// One row per other team in view, from the first member seen carrying its leader record; the own
// team, players without a team and players without the record are not listed.
TEST_F(TeamTips, NearbyTeamsPanelGivesOneRowPerOtherTeam) {
    Pad_TeamData::Instance().TeamId = 9;
    const auto withLeader = [&](const std::string& id, uint32_t cid, uint32_t teamid, int32_t leaderId) {
        AddInView(id, cid, 40, teamid);
        auto leader = std::make_shared<Com::Message::TeamLeaderMsg>();
        leader->set_playerid(leaderId);
        leader->set_playername("lead" + std::to_string(leaderId));
        leader->set_teamnum(3);
        leader->set_level(44);
        // The entry must exist first, since at() throws on an unknown id.
        RemotePlayerManager::Instance()->DicViewInfo.at(id).TeamLeaderMsg = leader;
    };
    withLeader("a", 21, 5, 21);
    withLeader("b", 22, 5, 21);  // the same team
    withLeader("c", 23, 9, 23);  // the own team
    // The leader, 30, is not in view. The team is still listed, through member 24 who carries the
    // record.
    withLeader("d", 24, 6, 30);
    AddInView("e", 25, 40, 8);  // no leader record
    AddInView("f", 26, 40, 0);
    auto near = tips->ToolTeamPanelTip.as<UIToolTeamPanel>();
    near->Show(true);
    ASSERT_EQ(near->teaminfoArr.size(), 2u);
    EXPECT_EQ(near->teaminfoArr[0].tid, 5u);
    EXPECT_EQ(near->teaminfoArr[0].PlayerId, 21);
    EXPECT_EQ(near->teaminfoArr[0].curcnt, 3u);
    // The leader's level is 44 while the members in view are 40, so this value must come from the
    // leader record.
    EXPECT_EQ(near->teaminfoArr[0].llevel, 44u);
    EXPECT_EQ(near->teaminfoArr[0].lname, "lead21");
    EXPECT_EQ(near->teaminfoArr[1].tid, 6u);
    ASSERT_FALSE(near->items.empty());
    const auto& head = near->items[0]->headIcon;
    // The record sets no career or sex here; the head matches the 2 and 1 that AddInView gave the
    // member.
    EXPECT_EQ(head->spriteName(), "head_2_1_c");
    EXPECT_TRUE(head->GetAtlasSprite()) << "the leader's head draws: " << head->DumpDetails();
    size_t shown = 0;
    for (const auto& row : near->items) shown += row && row->gameObject()->activeSelf();
    EXPECT_EQ(shown, 2u);

    RemotePlayerManager::Instance()->DicViewInfo.clear();
    near->Show(true);
    shown = 0;
    for (const auto& row : near->items) shown += row && row->gameObject()->activeSelf();
    EXPECT_EQ(shown, 0u);
    // The fixture's teardown leaves the team id alone, so it is cleared here.
    Pad_TeamData::Instance().TeamId = 0;
}

// The applicant list: rows from the team data, extra rows hidden, the empty mark, auto-agree.
TEST_F(TeamTips, ApplicantListRowsAndAutoAgreeBox) {
    auto apply = tips->ToolApplyPanelTip.as<UIToolApplyPanel>();
    Pad_TeamData& team = Pad_TeamData::Instance();
    // Hands the team data a fresh list of n applicants that replaces the one before. Applicant i
    // has id 100 + i, name "a" plus i and level 20 + i, so index 2 reads "Lv.22 a2".
    const auto applicants = [&](int n) {
        Com::Message::S_GET_APPLY_LIST msg;
        for (int i = 0; i < n; ++i) {
            auto* p = msg.add_playermsg();
            p->set_playerid(100 + i);
            p->set_playername("a" + std::to_string(i));
            p->set_level(20 + i);
            p->set_career(3);
            p->set_sex(1);
        }
        team.ResApplyTeamData(msg);
    };
    const auto shown = [&] {
        size_t n = 0;
        for (const auto& row : apply->items) n += row && row->gameObject()->activeSelf();
        return n;
    };
    apply->Show(true);
    EXPECT_EQ(shown(), 0u);
    EXPECT_TRUE(apply->noLabel->activeSelf());
    EXPECT_EQ(apply->lables[0]->text(), "teaminfo.teamtxt38");

    applicants(5);
    // The team panel tells the list by name when the applicants arrive.
    EventDelegate(tips->ToolApplyPanelTip, "SetApplyData").Execute();
    EXPECT_EQ(shown(), 5u);
    EXPECT_FALSE(apply->noLabel->activeSelf());
    applicants(3);
    apply->SetApplyData();
    EXPECT_EQ(shown(), 3u);
    // Going from 5 applicants to 3 hides two rows and keeps all five for reuse.
    EXPECT_EQ(apply->items.size(), 5u);
    EXPECT_EQ(apply->items[2]->playerName->text(), "Lv.22 a2");
    EXPECT_EQ(apply->items[2]->carrSpr->spriteName(), "Carr_3");
    EXPECT_TRUE(apply->items[2]->carrSpr->GetAtlasSprite()) << apply->items[2]->carrSpr->DumpDetails();
    ASSERT_TRUE(apply->items[2]->headIcon->Icon) << "the row's portrait draws into no picture";
    EXPECT_EQ(apply->items[2]->headIcon->Icon->spriteName(), "head_3_1_c");
    apply->items[2]->OnClickYeBtn();
    apply->items[1]->OnClickNoBtn();
    // The full list is compared, so showing and refreshing the panel must not have sent a message.
    // This has to stand before the checkbox clicks, which send more.
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_AGREE_APPLY_TEAM", "Com.Message.C_REFUSE_APPLY_TEAM"}));

    ASSERT_TRUE(team.CheckBoxInvStatus());
    apply->OnClickApplyCheckBox();
    apply->OnClickApplyCheckBox();
    // The box starts ticked. The first click unticks it and sends 2; the second ticks it again and
    // sends 1.
    EXPECT_EQ(autoAgree, (std::vector<int32_t>{2, 1}));
    EXPECT_TRUE(team.CheckBoxInvStatus());

    apply->Show(false);
    applicants(1);
    apply->SetApplyData();
    // The team data now holds one applicant, but the closed panel keeps the three from its last
    // refresh.
    EXPECT_EQ(apply->data.size(), 3u) << "a hidden list is not redrawn";
}

// The bandit tip's create button: without a team it asks for the activity's team and shows the
// dialog; in a team it only closes.
TEST_F(TeamTips, JiaoFeiTipCreatesTheActivitysTeamOnlyWithoutATeam) {
    auto* tip = dynamic_cast<UIToolJiaoFeiTip*>(tips->ToolJiaoFeiTip.get());
    ASSERT_NE(tip, nullptr);
    tip->Show(true);
    ASSERT_TRUE(tip->isShow());
    tip->OnClickCreatTeam();
    EXPECT_EQ(created, (std::vector<std::pair<int32_t, int32_t>>{{1032, 0}}));
    EXPECT_FALSE(tip->isShow());
    EXPECT_TRUE(Node("ToolDialogTip")->activeSelf());

    // A team whose member has both ids of the fixture's role, so the own player counts as being in
    // it.
    Com::Message::S_REQ_TEAM_DATA team;
    team.set_teamid(3);
    auto* m = team.add_playermsg();
    m->mutable_baseplayermsg()->set_playerid(1);
    m->set_fighterid("me");
    Pad_TeamData::Instance().ResTeamData(team);
    ASSERT_TRUE(Pad_TeamData::Instance().SelfHasTeam());
    tip->Show(true);
    tip->OnClickCreatTeam();
    // The count is still 1 from the first click, so this click sent no create request.
    EXPECT_EQ(created.size(), 1u);
    EXPECT_FALSE(tip->isShow());
    // An empty reply clears the team; the fixture's teardown does not do it.
    Pad_TeamData::Instance().ResTeamData(Com::Message::S_REQ_TEAM_DATA());
}

}  // namespace
