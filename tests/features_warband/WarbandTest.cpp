// The war band page as its template ships: the name check before a band goes out, the logo, the
// price dialog, the rows' apply state, the member slots by role, the application list and the
// invitation rows' cool-down.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../ui_tips/TipsFixture.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/warband/TeamPlayerInfo.h"
#include "features/warband/WarApplyPanel.h"
#include "features/warband/WarInvitePanel.h"
#include "features/warband/WarbandPanle.h"
#include "features/warband/WarbandTempItem.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/war_band.pb.h"
#include "ui/PadDataManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIButton.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITweener.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

namespace {

namespace M = Com::Message;
using config_tables_test::Store;

// Stands in for a void function behind a hot-fix slot and passes the call's arguments on to a
// std::function. The leading object pointer is dropped, so a test that needs to know which object
// was called can't use it.
template <class... D>
class Spy final : public hotfix::TypedReplacement<void, D...> {
public:
    explicit Spy(std::function<void(const D&...)> f) : f_(std::move(f)) {}
    void Invoke(void*, const D&... a) const override { f_(a...); }

private:
    std::function<void(const D&...)> f_;
};

// Used for both playerid and cid of the role, so a band or member built with this id counts as the
// player's own.
constexpr int32_t kOwnId = 9001;

// Instantiates the page from its template JSON over small tables and records what leaves it:
// requests as text in sent, pop tips in pops. Band state enters through PvpData's reply methods by
// way of OwnBand and AllBands, and the tests then call the page's show or update methods and its
// click handlers directly.
class Warband : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // Tables and pad data are reset here and again in TearDown, so neither carries over from
        // one test to another.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Rows keep their placeholders, so a wrong argument shows.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string row = std::string(g) + "." + std::string(k);
            // With these placeholders a row for band 501 reads
            // PvpWarband.myWarInfo:band501|PvpStage.7|900, which shows each argument and its
            // position.
            if (k == "myWarInfo") row += ":{0}|{1}|{2}";
            if (k == "inviteReptTip") row += ":{0}";
            return row;
        });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // The band's name as text: the debug form escapes what is not ASCII.
            if (const auto* create = dynamic_cast<const M::C_CREATE_WAR_BAND*>(&m))
                sent.push_back("C_CREATE_WAR_BAND " + create->name() + "/" + create->logo());
            else
                sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        // Finds the pop-tip function's slot by name and publishes a spy there, so a tip is
        // recorded by its text while its type, kind and number are ignored. The spy's lambda
        // captures this, which is why TearDown clears the slot.
        pop_ = hotfix::ILHFieldDelegateName::Find(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(pop_, nullptr);
        ASSERT_TRUE(pop_->Publish(new Spy<std::string, PopTipMsgType, TipType, int>(
            [this](const std::string& m, const PopTipMsgType&, const TipType&, const int&) { pops.push_back(m); })));
        role.playerid = kOwnId;
        role.cid = kOwnId;
        // Enough for either price in the table below, 200 or 500; the test of the currency dialog
        // lowers it to 100.
        role.bndyb = 1000;
        PlayerManager::characterInfo = &role;
        // Key 2424 is read as the price of a rename and 2425 as the price of creating a band.
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2424,200,\n2425,500,\n");
        // ticon_a comes first and yields ticon_1, the logo that PickLogo ends up selecting.
        Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\nticon_a,ticon_1,\nother,x,\nticon_b,ticon_2,\n");
        // A single rank row spans 0 to 1000 points. Members built by Band carry 10 points each, so
        // the bands here land in row 7 and show as PvpStage.7.
        Store<T_base_rank_show>("RankShowContainer", "ID,TYPE,STAGE,STAR,MIN_POINT,MAX_POINT\n7,2,1,1,0,1000\n");

        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/warband/ui/WarbandPanle.json");
        ASSERT_TRUE(t);
        pageGo = t->Instantiate();
        pageGo->SetActive(true);
        page = pageGo->GetComponent<WarbandPanle>();
        ASSERT_TRUE(page);
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped at a failed assertion, and then the page may not
        // exist.
        if (pageGo) engine::DestroyImmediate(engine::Ref<engine::Object>(pageGo));
        pop_->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
        TipsFixture::TearDown();
    }
    static PvpData& Pvp() { return PvpData::Instance(); }
    // Builds a band with logo ticon_1, combat 900 and 10 points a member. Members keep the order
    // given, so a test can list the leader last and see whether the page moves the leader to the
    // front.
    static M::WarBandMsg Band(int32_t id, int32_t leader, std::vector<int32_t> members) {
        M::WarBandMsg b;
        b.set_warbandid(id);
        b.set_name("band" + std::to_string(id));
        b.set_logo("ticon_1");
        b.set_combat(900);
        b.set_playerid(leader);
        for (int32_t m : members) {
            M::WarBandPlayerMsg* p = b.add_warbandplayermsg();
            p->set_playerid(m);
            p->set_playername("p" + std::to_string(m));
            p->set_warbandpoints(10);
        }
        return b;
    }
    // Feeds the band in as the reply about the player's own band. With kOwnId as the band's leader
    // the player leads it; with another leader and kOwnId among the members the player is a plain
    // member.
    void OwnBand(const M::WarBandMsg& band) {
        M::S_GET_WAR_BAND own;
        *own.mutable_warbandmsg() = band;
        Pvp().UpdateWarBandList(own);
    }
    // Feeds in the list reply. applied carries the ids of bands the player has already applied to,
    // and a row whose id is in it shows the stamp instead of its apply button.
    void AllBands(std::vector<M::WarBandMsg> bands, std::vector<int32_t> applied = {}) {
        M::S_GET_ALL_WAR_BAND_LIST all;
        for (auto& b : bands) *all.add_warbandlist() = b;
        for (int32_t id : applied) all.add_applywarbandid(id);
        Pvp().UpdateWarBandList(all);
    }
    // Picks the first logo of the picker as a tap on it would.
    void PickLogo() {
        // Opening the picker comes first, because the icon list is read right after it.
        page->OnClickSelectIcon();
        ASSERT_TRUE(page->IconList && !page->IconList->empty());
        engine::Ref<UIButton> btn = (*page->IconList)[0]->gameObject()->GetComponent<UIButton>();
        ASSERT_TRUE(btn);
        // OnClickIconSprite takes no argument, so the tapped button is handed over through the
        // static UIButton::current, set just before the call and cleared again after it.
        UIButton::current = btn.get();
        page->OnClickIconSprite();
        UIButton::current = nullptr;
    }
    // Sets the field's value and presses create. The test of the untouched field calls
    // OnClickCreateWar itself, because setting a value here would defeat it.
    void Confirm(const std::string& name) {
        page->WarNameInput->SetValue(name);
        page->OnClickCreateWar();
    }
    UIToolDialogTip& dialog() { return *tips->ToolDialogTip; }

    RoleInfo role;
    engine::Ref<engine::GameObject> pageGo;
    engine::Ref<WarbandPanle> page;
    std::vector<std::string> sent, pops;

private:
    hotfix::Slot* pop_ = nullptr;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

// Checks the references the page needs from the template, so renaming or moving a node in the JSON
// shows up here and not as a null reference in a later test.
TEST_F(Warband, TheTemplateBindsEveryPathThePageReads) {
    EXPECT_TRUE(page->WarbandList && page->TempItem && page->NoWarbandListObj && page->NoWarbandListLab);
    EXPECT_TRUE(page->MyWarbandInfoObj && page->NoWarbandLab && page->WarIcon && page->WarInfo);
    EXPECT_TRUE(page->QuitWarBtn && page->ApplyWarListBtn && page->ChangeWarNameBtn && page->CreaterWarBtn &&
                page->DeleteWarBtn && page->WarBanRed);
    ASSERT_EQ(page->WarPlayerInfo.size(), 3u);
    for (const auto& s : page->WarPlayerInfo) EXPECT_TRUE(s && s->HeadIcon && s->PlayerName && s->PlayerInviteObj);
    EXPECT_TRUE(page->InviteClass && page->ApplyListClass && page->CreatePanle && page->SelectIconPanle);
    EXPECT_TRUE(page->IconsParent && page->SelectIconSpr && page->WarNameInput && page->CreateTitle &&
                page->CreateNeedNum && page->CreateBtnName);
    EXPECT_EQ(page->TextDes.size(), 2u);
    // The label's key ends in its index, so the second entry shows TextDes_1.
    EXPECT_EQ(page->TextDes[1]->text(), "PvpWarband.TextDes_1");
    EXPECT_EQ(page->WarNameInput->defaultText(), "PvpWarband.enterWarName");
    const WarbandTempItem& row = *page->TempItem;
    EXPECT_TRUE(row.TeamIcon && row.TeamInfo && row.ButtonName && row.ApplyBtn && row.ApplyInTex);
    EXPECT_EQ(row.WarPlayerInfo.size(), 3u);
    const WarApplyPanel& apply = *page->ApplyListClass;
    EXPECT_TRUE(apply.closeBtn && apply.listPos && apply.noLabel && apply.CheckApplyBoxTween && apply.applyitem);
    const WarInvitePanel& invite = *page->InviteClass;
    EXPECT_TRUE(invite.closeBtn && invite.listPos && invite.listItem && invite.nolable);
    ASSERT_TRUE(invite.listItem->GetComponent<warInviteItem>());
    EXPECT_TRUE(invite.listItem->GetComponent<warInviteItem>()->Button);
    // Both prices come from the constants stored in SetUp, 500 from key 2425 and 200 from key
    // 2424.
    EXPECT_EQ(page->_createrWarPrice, 500);
    EXPECT_EQ(page->_changeWarPrice, 200);
}

// The name field as the page lays it out shows its prompt: confirming it untouched is refused as
// no name; typed and emptied again, it is an empty name.
TEST_F(Warband, ConfirmingTheUntouchedNameFieldIsRefusedAsNoName) {
    page->OnClickMainCreatWar();
    // The logo is picked first because without one the page answers nologo and the name refusal
    // wouldn't be seen.
    PickLogo();
    ASSERT_TRUE(page->WarNameInput->untouched());
    page->OnClickCreateWar();
    EXPECT_EQ(pops, (std::vector<std::string>{"PvpWarband.notcreat"}));
    EXPECT_TRUE(sent.empty());
    pops.clear();
    // One letter typed and deleted through the input's own editing leaves the text empty but the
    // field no longer untouched, which is the difference the second refusal depends on.
    page->WarNameInput->Insert("a");
    ASSERT_TRUE(page->WarNameInput->ProcessKey(engine::KeyCode::Backspace));
    EXPECT_EQ(page->WarNameInput->value(), "");
    page->OnClickCreateWar();
    EXPECT_EQ(pops, (std::vector<std::string>{"PvpWarband.notcreat_0"}));
}

TEST_F(Warband, ABandNameGoesOutOnlyAfterTheNameCheck) {
    page->OnClickMainCreatWar();
    EXPECT_EQ(page->CreateNeedNum->text(), "500");
    // The same name is sent in the dialog test once a logo is there, so this refusal comes from
    // the missing logo alone.
    Confirm("战队");
    EXPECT_EQ(pops, (std::vector<std::string>{"PvpWarband.nologo"})) << "no logo picked yet";
    PickLogo();
    EXPECT_EQ(page->SelectIconId, "ticon_1");
    EXPECT_EQ(page->SelectIconSpr->spriteName(), "ticon_1");
    pops.clear();
    const std::string cjk = "战";  // three UTF-8 bytes
    std::string ten, eleven;
    for (int i = 0; i < 10; ++i) ten += cjk;
    eleven = ten + cjk;
    // The length cases fit a limit of 31 UTF-8 bytes, not characters: ten of the three-byte
    // characters make 30 bytes and pass, eleven make 33 and are refused, 31 letters pass and 32
    // don't. The full-width letter and the prompt text are short enough, so each is refused for
    // what it contains and has its own tip.
    struct Case {
        std::string name, pop;  // empty pop: the request goes out
    } cases[] = {
        {ten, ""},
        {eleven, "PvpWarband.notcreat_1"},
        {std::string(31, 'a'), ""},
        {std::string(32, 'a'), "PvpWarband.notcreat_1"},
        {"队Ａ", "PvpWarband.notcreat_2"},  // a full-width letter
        {"PvpWarband.enterWarName", "PvpWarband.notcreat"},
        {"", "PvpWarband.notcreat_0"},
    };
    for (const Case& c : cases) {
        sent.clear();
        pops.clear();
        // A request that goes out closes the create panel, so the panel is opened again for each
        // name.
        page->CreatePanle->SetActive(true);
        Confirm(c.name);
        // A case ends in one of two ways: a single request with no panel left open, or a single
        // tip and nothing sent.
        if (c.pop.empty()) {
            ASSERT_EQ(sent.size(), 1u) << c.name;
            EXPECT_EQ(sent[0], "C_CREATE_WAR_BAND " + c.name + "/ticon_1");
            EXPECT_FALSE(page->CreatePanle->activeSelf());
        } else {
            EXPECT_TRUE(sent.empty()) << c.name;
            EXPECT_EQ(pops, std::vector<std::string>{c.pop}) << c.name;
        }
    }
}

TEST_F(Warband, BelowThePriceTheCurrencyDialogAsksAndItsConfirmStillSends) {
    // 100 is below the price of 500, so the confirm opens the dialog and the request is held back
    // until OnClickSure. The balance is still 100 when it goes out.
    role.bndyb = 100;
    // Here the logo is chosen before the create panel opens, and the request below still carries
    // ticon_1, so opening the panel keeps the choice.
    PickLogo();
    page->OnClickMainCreatWar();
    Confirm("战队");
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(dialog().gameObject()->activeSelf());
    EXPECT_EQ(dialog().labTitle->text(), "NormalTip.OutOfCion");
    dialog().OnClickSure();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_CREATE_WAR_BAND 战队/ticon_1"}));
}

TEST_F(Warband, RowsGreyAFullBandShowTheStampAndListTheLeaderFirst) {
    // Band 501 has a free place and names its leader, 12, second; band 503 has three members and
    // is full. Only 501 is listed as applied to, so the two rows must differ in stamp, button and
    // click.
    AllBands({Band(501, 12, {11, 12}), Band(503, 30, {30, 31, 32})}, {501});
    page->ShowPage(true);
    // The entry ends in a space because the recorder adds one after the message name and this
    // request has no fields to print.
    EXPECT_EQ(sent.back(), "C_GET_ALL_WAR_BAND_LIST ");
    ASSERT_EQ(page->WarbandDatas.size(), 2u);
    // Sorted fewer members first: 501 then 503.
    WarbandTempItem& open = *page->WarbandDatas[0];
    WarbandTempItem& full = *page->WarbandDatas[1];
    EXPECT_EQ(open.Data().warbandid(), 501);
    EXPECT_EQ(open.WarPlayerInfo[0]->Cid(), 12) << "the leader first";
    EXPECT_EQ(open.WarPlayerInfo[1]->Cid(), 11);
    // Band 501 has two members for three places, so the last place shows the text for no player in
    // its colour tag.
    EXPECT_EQ(open.WarPlayerInfo[2]->PlayerName->text(), "[198F4E]PvpWarband.noPlayer");
    EXPECT_EQ(open.TeamInfo->text(), "PvpWarband.myWarInfo:band501|PvpStage.7|900");
    EXPECT_TRUE(open.ApplyInTex->gameObject()->activeSelf()) << "applied: the stamp";
    EXPECT_FALSE(open.ApplyBtn->activeSelf());
    EXPECT_FALSE(full.ApplyInTex->gameObject()->activeSelf());
    EXPECT_TRUE(full.ApplyBtn->activeSelf());
    // Drops the list request made by ShowPage, so an empty sent after the click speaks for the
    // click alone.
    sent.clear();
    full.OnClickJoinApply();
    EXPECT_TRUE(sent.empty()) << "a full band ignores the click";
    // The list shrinks from two bands to one. The row objects are kept, so the size stays 2; after
    // the update the first row stands for band 502 and the second is hidden.
    AllBands({Band(502, 20, {20})});
    EXPECT_EQ(page->WarbandDatas.size(), 2u);
    page->UpdateWarBandList();
    EXPECT_FALSE(page->WarbandDatas[1]->gameObject()->activeSelf()) << "the spare row hides";
    // The reused row has to send the id of the band it shows now, 502, and not the 501 it was
    // filled with first.
    page->WarbandDatas[0]->OnClickJoinApply();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_WAR_BAND_JOIN WarBandID: 502"}));
}

// Runs the same band id through both roles, first with the player as leader and then as member,
// and compares the buttons, the slots' click actions and the tip's entries.
TEST_F(Warband, SlotsByRoleTheLeadersEmptySlotInvitesAMembersDoesNothing) {
    // The player leads: own slot does nothing, another member's opens the tip, an empty slot the invitations.
    OwnBand(Band(600, kOwnId, {77, kOwnId}));
    page->ShowPage(true);
    // The band was built with 77 listed first, so finding the player in slot 0 shows the leader
    // being moved to the front. Slot 1 then holds 77 and slot 2 is empty.
    EXPECT_EQ(page->WarPlayerInfo[0]->Cid(), kOwnId);
    EXPECT_TRUE(page->ApplyWarListBtn->activeSelf());
    EXPECT_TRUE(page->DeleteWarBtn->activeSelf());
    EXPECT_FALSE(page->QuitWarBtn->activeSelf());
    EXPECT_FALSE(page->CreaterWarBtn->activeSelf());
    // The leader's empty slot carries an action; the same slot is checked to have none once the
    // player is a member.
    ASSERT_TRUE(page->WarPlayerInfo[2]->OnClick);
    page->WarPlayerInfo[2]->OnClickIcon({});
    EXPECT_TRUE(page->InviteClass->IsShow());
    // Closes the invitations again, so the clicks on slots 0 and 1 start from the plain page.
    page->InviteClass->Show(false);
    page->WarPlayerInfo[0]->OnClickIcon({});
    // BtnNames is filled when the tip opens, so an empty list shows that no tip came up.
    EXPECT_TRUE(page->BtnNames.empty()) << "one's own slot does nothing";
    page->WarPlayerInfo[1]->OnClickIcon({});
    // Entry 10 is the kick, which only the leader gets.
    EXPECT_EQ(page->BtnNames, (std::vector<int>{0, 1, 10}));

    // A member: the leave button, and empty slots without an action.
    OwnBand(Band(600, 77, {77, kOwnId}));
    // The page is already showing, so the change of role is taken over by this update rather than
    // by a new ShowPage.
    page->UpdateMyWarBand();
    EXPECT_TRUE(page->QuitWarBtn->activeSelf());
    EXPECT_FALSE(page->ApplyWarListBtn->activeSelf());
    EXPECT_FALSE(page->WarPlayerInfo[2]->OnClick);
    page->WarPlayerInfo[0]->OnClickIcon({});
    // The click replaces the leader's entries {0, 1, 10}, so the 10 must not be left over from
    // before.
    EXPECT_EQ(page->BtnNames, (std::vector<int>{0, 1})) << "no kick for a member";
}

// Covers two lists of people: the applicants, whose accept button sends a request, and the players
// to invite, where a second invitation within the cool-down is refused with a tip.
TEST_F(Warband, TheApplicationListAndTheInviteCoolDown) {
    OwnBand(Band(600, kOwnId, {kOwnId}));
    // Opening the list asks the server for it, and until a reply is applied the panel shows its
    // empty label.
    page->OnClickOpenApplyList();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_WAR_BAND_APP_LIST "}));
    WarApplyPanel& apply = *page->ApplyListClass;
    EXPECT_TRUE(apply.noLabel->activeSelf()) << "an empty list";
    M::S_GET_WAR_BAND_APP_LIST list;
    list.add_appinvmsglist()->set_playerid(3001);
    Pvp().UpdateGetWarBandAppList(list);
    // The reply alone went into PvpData; this call makes the open panel read it.
    page->UpdateApplyListData();
    ASSERT_EQ(apply.Rows().size(), 1u);
    EXPECT_FALSE(apply.noLabel->activeSelf());
    sent.clear();
    apply.Rows()[0]->OnClickYeBtn();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_WAR_BAND_DEAL_APP PlayerID: 3001 Flag: 1"}));

    // Invite-all twice on three rows: three invitations, then three refusals with the seconds left.
    WarInvitePanel& invite = *page->InviteClass;
    invite.gameObject()->SetActive(true);
    std::vector<team_join_reqs> rows(3);
    // Gives the rows the players 4000, 4001 and 4002, the ids expected in the three requests.
    for (uint32_t i = 0; i < 3; ++i) rows[i].cid = 4000 + i;
    invite.RefreshNearbyPlayerData(&rows);
    sent.clear();
    pops.clear();
    // No frame runs between the two calls, so the second pass meets the full cool-down: the first
    // sends three requests, the second sends none and leaves three tips.
    invite.InviteJoinTeam();
    invite.InviteJoinTeam();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_INVITE_JOIN_WAR_BAND InviteePlayerID: 4000",
                                              "C_INVITE_JOIN_WAR_BAND InviteePlayerID: 4001",
                                              "C_INVITE_JOIN_WAR_BAND InviteePlayerID: 4002"}));
    EXPECT_EQ(pops.size(), 3u);
    EXPECT_EQ(pops[0], "PvpWarband.inviteReptTip:5") << "the whole seconds left";
    EXPECT_FALSE(invite.nolable->activeSelf());

    // The list refills with other players on the rows: the cool-down goes with the player, not
    // the row. A new player on a row just used is invited; an invited player on another row is
    // refused, as is the new row of a player moved down.
    std::vector<team_join_reqs> refill(3);
    // Row 0 gets 4100, who was not invited before. Rows 1 and 2 get 4000 and 4001, each one row
    // further down than before, so a cool-down tied to the row would refuse 4100 as well.
    refill[0].cid = 4100;
    refill[1].cid = 4000;
    refill[2].cid = 4001;
    invite.RefreshNearbyPlayerData(&refill);
    ASSERT_EQ(invite.Rows().size(), 3u);
    sent.clear();
    pops.clear();
    // Gives one request, for 4100, and two tips, for 4000 and 4001. Player 4002 is still cooling
    // down but no longer in the list, so nothing is said about that one.
    for (const auto& row : invite.Rows()) row->InviteJoinTeam();  // each row's own button
    EXPECT_EQ(sent, (std::vector<std::string>{"C_INVITE_JOIN_WAR_BAND InviteePlayerID: 4100"}));
    EXPECT_EQ(pops, (std::vector<std::string>{"PvpWarband.inviteReptTip:5", "PvpWarband.inviteReptTip:5"}));
    // A null list counts as an empty one and brings the label back.
    invite.RefreshNearbyPlayerData(nullptr);
    EXPECT_TRUE(invite.nolable->activeSelf());
}

// The check marks show what they mark once their fades end: the application list's box is
// ticked while applicants are taken in by themselves, an invitation row's box while it is checked.
TEST_F(Warband, CheckMarksShowTickedOnlyWhileTheyHold) {
    WarApplyPanel& apply = *page->ApplyListClass;
    ASSERT_TRUE(apply.CheckApplyBoxTween);
    engine::Ref<UISprite> applyMark = apply.CheckApplyBoxTween->gameObject()->GetComponent<UISprite>();
    ASSERT_TRUE(applyMark);
    // Ticked, unticked and ticked again, so the fade is seen in both directions and not just from
    // the template's starting state.
    const struct {
        bool autoAgree;
        float alpha;
    } applyCases[] = {{true, 1.0f}, {false, 0.0f}, {true, 1.0f}};
    for (const auto& c : applyCases) {
        // The flag is set before Show, which has to bring the mark in line with it.
        Pvp()._checkBoxInvStatus = c.autoAgree;
        apply.Show(true);
        // Twenty frames of 0.02 s make 0.4 s, enough for the fade to end; compared earlier, alpha
        // could still lie between 0 and 1.
        rt.Frames(20, 0.02f);
        EXPECT_FLOAT_EQ(applyMark->alpha(), c.alpha) << "agreeing by itself: " << c.autoAgree;
    }
    Pvp()._checkBoxInvStatus = true;

    WarInvitePanel& invite = *page->InviteClass;
    invite.gameObject()->SetActive(true);
    rt.Frames(1);  // the list's tabs start and fill it (no friends yet)
    std::vector<team_join_reqs> rows(1);
    rows[0].cid = 4000;
    // Filled in after the frame above, since the tabs' own first fill would otherwise replace this
    // row.
    invite.RefreshNearbyPlayerData(&rows);
    ASSERT_EQ(invite.Rows().size(), 1u);
    warInviteItem& row = *invite.Rows()[0];
    ASSERT_TRUE(row.CheckBoxTween);
    engine::Ref<UISprite> rowMark = row.CheckBoxTween->gameObject()->GetComponent<UISprite>();
    ASSERT_TRUE(rowMark);
    rt.Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(rowMark->alpha(), 0.0f) << "a new row is not checked";
    // Each call flips the box, and a new row starts unchecked, so three calls give checked,
    // unchecked, checked.
    for (const float alpha : {1.0f, 0.0f, 1.0f}) {
        row.CheckInviteJoinTeam();
        rt.Frames(20, 0.02f);
        EXPECT_FLOAT_EQ(rowMark->alpha(), alpha) << "checked: " << row.isCheck;
        // The flag that marks the row as chosen and the mark the player sees must agree after each
        // flip.
        EXPECT_EQ(row.isCheck, alpha == 1.0f);
    }
}

TEST_F(Warband, TheApplicationPanelReadsTheListThroughTheDatasNamedProperty) {
    // Names the slot of the list's getter; a function put there answers in place of the stored
    // list.
    constexpr const char* kList = "__PvpData__get_ApplyWarBandList_List__Delegate";
    using List = std::vector<M::WarBandPlayerAppInvMsg>;
    // Empties the slot when the test ends, also when an assertion returns early. The function put
    // there captures locals by reference and must not be called after they are gone.
    struct Clear {
        ~Clear() { hotfix::FillSlot(kList, std::function<const List&(void*)>()); }
    } clear;
    OwnBand(Band(600, kOwnId, {kOwnId}));
    page->OnClickOpenApplyList();
    WarApplyPanel& apply = *page->ApplyListClass;
    M::S_GET_WAR_BAND_APP_LIST list;
    list.add_appinvmsglist()->set_playerid(3001);
    Pvp().UpdateGetWarBandAppList(list);
    EXPECT_EQ(Pvp().ApplyWarBandList().size(), 1u) << "the property gives the stored reply";

    List fixed(2);
    fixed[0].set_playerid(5001);
    fixed[1].set_playerid(5002);
    // Stays null if the page reads the stored list past the getter, and receives the getter's
    // object otherwise.
    void* on = nullptr;
    ASSERT_TRUE((hotfix::FillSlot<const List&(void*)>(kList, [&](void* self) -> const List& {
        on = self;
        return fixed;
    })));
    // No new reply has come in, so a change in the rows can only come from the function in the
    // slot.
    page->UpdateApplyListData();
    EXPECT_EQ(on, static_cast<void*>(&Pvp()));
    std::vector<int32_t> cids;
    // Rows() may still contain hidden rows, so only active ones count. That matters at the end,
    // when the list goes from two applicants back to one.
    for (const auto& row : apply.Rows())
        if (row->gameObject()->activeSelf()) cids.push_back(row->Cid());
    EXPECT_EQ(cids, (std::vector<int32_t>{5001, 5002})) << "a fix of the property changes the rows";

    // An empty function takes the replacement out, and the next update shows applicant 3001 from
    // the stored reply again.
    hotfix::FillSlot(kList, std::function<const List&(void*)>());
    page->UpdateApplyListData();
    cids.clear();
    for (const auto& row : apply.Rows())
        if (row->gameObject()->activeSelf()) cids.push_back(row->Cid());
    EXPECT_EQ(cids, (std::vector<int32_t>{3001}));
}

}  // namespace
