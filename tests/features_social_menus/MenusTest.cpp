// The operation menus: which buttons each menu holds and what a press does, the operation pad
// of the main screen's template (heights, looks, backdrop) and the tip manager's check-info tip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIManager.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "features/social/OperatePadCtr.h"
#include "features/social/SocialData.h"
#include "features/social/UIToolCheckInfoTip.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

namespace {

using engine::Ref;
using GO = Ref<engine::GameObject>;
using Labels = std::vector<std::string>;
using OpenSocial = MsgParams<bool, bool, std::function<void()>, PadConst::OpenUiType>;

// Stands in for ShowPopTipMessage while published in its slot. The text goes to the vector behind
// `out`, and the other arguments are dropped. Invoke is const yet can append, because the
// constness covers the pointer and not the vector it points to. `out` is dereferenced without a
// check, so it has to be set before the spy is published.
struct PopSpy final : hotfix::TypedReplacement<void, std::string, PopTipMsgType, TipType, int> {
    std::vector<std::string>* out = nullptr;
    void Invoke(void*, const std::string& m, const PopTipMsgType&, const TipType&, const int&) const override {
        out->push_back(m);
    }
};

// Hears the UI messages the buttons post; keeps the social panel's done action.
struct BusProbe : CorvEventFrame::KrellBase {
    // Message ids in order of arrival, repeats included. Tests compare the whole list, so they
    // clear it between steps.
    std::vector<uint16_t> heard;
    // Set when a message has exactly the argument list of OpenSocial; any other payload is
    // recorded by its id alone and leaves this untouched.
    std::function<void()> opened;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        heard.push_back(msg.msgId);
        if (auto* open = dynamic_cast<OpenSocial*>(&msg)) opened = open->DataThree();
    }
};

// Without the variable the template paths are relative to the working directory, so the tests must
// then run from the source root.
const char* SourceDir() { return std::getenv("CORV_SOURCE_DIR") ? std::getenv("CORV_SOURCE_DIR") : "."; }

// Drives the menu entries directly through DoAction and observes them from outside: requests land
// in `sent`, popup texts in `pops`, UI messages in `probe` and questions in the tip manager's
// dialog. The guild position set on `clan` and the server clock are the inputs that steer the
// menus.
class SocialMenus : public ::testing::Test {
protected:
    // Much of what is installed here is global and points into this fixture: the text source, the
    // request hook, the data lookup, the role and the popup spy. Whatever is added here needs its
    // counterpart in TearDown, or the next test would call into a destroyed object.
    void SetUp() override {
        PadDataManager::DisposAll();
        // Makes the texts predictable and keeps their marks visible. The guild group is tested
        // first, so its "tanhetip" becomes "tanhetip %s %s" and not "tanhetip {0}". Group
        // "guildUI" is not "guild", hence "guildUI.chief".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "guild") return std::string(k) + " %s %s";
            if (k.ends_with("tip")) return std::string(k) + " {0}";
            return std::string(g) + "." + std::string(k);
        });
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Records a request as its message name and its fields, for example "C_DELETE_CONTACT
        // playerID: 88", so one string comparison covers both type and content.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        savedLookup_ = DataRedCheckCommond::GameDataObject;
        // Answers for "clanData" alone, with the fixture's own object; any other name gives null.
        // A test changes the player's guild position by writing to `clan` before it asks for a
        // menu.
        DataRedCheckCommond::GameDataObject = [this](std::string_view f) -> PadData_base* {
            return f == "clanData" ? &clan : nullptr;
        };
        role.level_(40);
        PlayerManager::characterInfo = &role;
        auto t = engine::Template::Load(std::filesystem::path(SourceDir()) / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        rt.Frames(1);
        // The slot is found by its full name string, so a changed signature of the method shows up
        // here as a null slot and ends SetUp.
        popSlot = hotfix::ILHFieldDelegateName::Find(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(popSlot, nullptr);
        auto* spy = new PopSpy;  // a published replacement lives as long as the process
        // Set before Publish, and it points to this fixture's vector. The spy outlives the
        // fixture, so the Clear in TearDown is what keeps later popups from writing to a dead
        // vector.
        spy->out = &pops;
        popSlot->Publish(spy);
        // The probe is registered for these ids alone. An exact list in a test therefore proves
        // nothing about a message with another id; add the id here before expecting it.
        const uint16_t ids[] = {39013, 39080, 39118, 39174, 39309, 39311, 39312, 39313, 40194};
        CorvEventFrame::UIManager::instance().RegistMsg(&probe, ids);
        // The clock is set in milliseconds while the constant is in seconds.
        TimerManager::Main().SetServerTime(kNowSeconds * 1000);
    }
    // Also runs when an ASSERT in SetUp failed, which is why the slot and the tips object are
    // tested for null before they are used.
    void TearDown() override {
        CorvEventFrame::UIManager::instance().UnRegistEverywhere(&probe);
        if (popSlot) popSlot->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        DataRedCheckCommond::GameDataObject = savedLookup_;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        if (tipsGo) engine::DestroyImmediate(Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        PadDataManager::DisposAll();
    }

    static constexpr int64_t kNowSeconds = 1'700'000'000;
    static SocialData& Social() { return *PadDataManager::Get<SocialData>("_socialData"); }
    // Reduces a menu to its captions, so a comparison covers the texts and their order but not the
    // actions.
    static Labels Of(const std::vector<OperateData>& menu) {
        Labels out;
        for (const OperateData& d : menu) out.push_back(d.BtnLab);
        return out;
    }
    // An online level 40 player named "Cy". The name turns up again in the expected dialog texts,
    // so changing it here breaks those.
    static msg_buddy Player(int64_t id, int type = 0) {
        msg_buddy b;
        b.fcid = id;
        b.name = "Cy";
        b.lvl = 40;
        b.type = type;
        b.online = 1;
        return b;
    }
    UIToolDialogTip& Dialog() const { return *tips->ToolDialogTip; }
    // Gives a marker text when the dialog is absent or hidden, so a failed expectation prints
    // something readable and does not dereference null.
    std::string DialogText() const {
        return tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf() && tips->ToolDialogTip->labTitle
                   ? tips->ToolDialogTip->labTitle->text()
                   : "<no dialog>";
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    ClanData clan;
    BusProbe probe;
    std::vector<std::string> sent, pops;
    GO tipsGo;
    Ref<UIToolTipManager> tips;
    hotfix::Slot* popSlot = nullptr;

private:
    std::function<PadData_base*(std::string_view)> savedLookup_;
};

TEST_F(SocialMenus, EachMenuHoldsItsButtonsInOrder) {
    // The flag picks the fifth button: true, for a friend, gives "deletefriend". The pad test
    // below passes false and still gets seven entries, with the flowers last.
    const Labels general = Of(Social().GetOperateData(Player(88), true));
    EXPECT_EQ(general, (Labels{"social.sendmsg", "social.look", "social.inviteteam", "social.askteam",
                               "social.deletefriend", "social.addbad", "giveflowers.MainHead01"}));
    EXPECT_EQ(Of(Social().GetOperateData2(Player(88, 4), false)),
              (Labels{"social.sendmsg", "social.look", "social.inviteteam", "social.askteam", "social.addfriend",
                      "social.addbad", "social.deleteenemy"}));
    EXPECT_EQ(Social().GetOperateData7(Player(88, 8)).BtnLab, "social.deletelist");
    EXPECT_EQ(Social().GetOperateData6(Player(88, 2)).BtnLab, "social.deletebad");

    // The guild member menu by the own position and the member's.
    const Labels head{"social.sendmsg", "social.addfriend", "social.look", "social.inviteteam", "social.addbad",
                      "giveflowers.MainHead01"};
    // `tail` is what follows the six shared captions. Position 2 looking at position 1 gets all
    // three extra buttons, position 4 looking at position 1 only the impeachment, and position 5
    // looking at position 4 none.
    struct Case {
        int own, member;
        Labels tail;
    } cases[] = {
        {1, 4, {"social.changework", "social.firemember"}},
        {2, 1, {"social.changework", "social.firemember", "btn_tanhe %s %s"}},
        {4, 1, {"btn_tanhe %s %s"}},
        {5, 4, {}},
    };
    Com::Message::BasePlayerMsg info;
    info.set_playerid(88);
    for (const Case& c : cases) {
        clan.myGuild.position = c.own;
        msg_buddy member = Player(88);
        member.clanPosition = c.member;
        Labels want = head;
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Of(Social().GetOperateData3(member, info, false)), want) << "own " << c.own;
    }
    ASSERT_TRUE(Social()._playerinfo);
    EXPECT_EQ(Social()._playerinfo->playerid(), 88);

    // The position menu starts at position 1 for the chief only; "return" is the yellow one.
    clan.myGuild.position = 1;
    // Four positions and "return" make five entries. With own position 2 the list begins one
    // position lower, at the deputy chief.
    const std::vector<OperateData> chief = Social().GetOperateData4(Player(88), false);
    ASSERT_EQ(chief.size(), 5u);
    EXPECT_EQ(chief[0].BtnLab, "guildUI.chief");
    EXPECT_EQ(chief[4].BtnLab, "social.return");
    EXPECT_EQ(chief[4].typeIndex, 1u);
    clan.myGuild.position = 2;
    EXPECT_EQ(Of(Social().GetOperateData4(Player(88), false)).front(), "guildUI.deputyChief");

    // Button 10 for an elite refuses.
    clan.myGuild.position = 4;
    Social().GetOperateData10(Player(88)).DoAction();
    EXPECT_EQ(pops, (std::vector<std::string>{"noAuthority %s %s"}));
}

// The limits are 2 × 86,400 = 172,800 s and 5 × 86,400 = 432,000 s, and both must be exceeded: at
// exactly 172,800 s the button is still off, one second later a deputy chief may press it.
TEST_F(SocialMenus, TheImpeachmentButtonFollowsTheChiefsOfflineTime) {
    struct Case {
        int64_t offline;
        int own;
        // `made` is the button's state before CheckButton and `enabled` the state expected after
        // it. Position 4 is tried between the limits with both starting values, off at 172,801 s
        // and on at 432,000 s, which shows that the state is left alone there and not set to a
        // fixed value.
        bool made, enabled;
    } cases[] = {
        {172'800, 2, true, false},   // two days: off for everyone
        {172'801, 2, false, true},   // then on for a deputy chief
        {172'801, 4, false, false},  // an elite keeps the made state
        {432'000, 4, true, true},
        {432'001, 4, false, true},   // past five days on for an officer
        {432'001, 0, false, false},  // no guild position: as made
    };
    for (const Case& c : cases) {
        clan.myGuild.position = c.own;
        msg_buddy chief = Player(7);
        chief.clanPosition = 1;
        // onlineTime is in milliseconds. For an offline time of 172,801 s it is (1,700,000,000 −
        // 172,801) × 1000 = 1,699,827,199,000. The cast comes first so that the subtraction and
        // the product are done in 64 bits.
        chief.onlineTime = (int64_t(TimerManager::Main().GetServerSeconds()) - c.offline) * 1000;
        GO go = engine::GameObject::Create("17");
        Ref<UIButton> btn = go->AddComponent<UIButton>();
        btn->SetIsEnabled(c.made);
        SocialData::CheckButton(*go, chief);
        EXPECT_EQ(btn->isEnabled(), c.enabled) << c.offline << " s, position " << c.own;
        if (c.offline < 172'801) EXPECT_TRUE(ExtensionMethods::isGray(btn));
        engine::DestroyImmediate(Ref<engine::Object>(go));
    }
    clan.myGuild.position = 2;
    msg_buddy chief = Player(7);
    // 100 s offline is far below the two days, so the press answers with a popup.
    chief.onlineTime = (int64_t(TimerManager::Main().GetServerSeconds()) - 100) * 1000;
    Social().GetOperateData17(chief).DoAction();
    EXPECT_EQ(pops, (std::vector<std::string>{"tanhetip %s %s"}));
}

TEST_F(SocialMenus, PressesSendTheirRequestsOrAsk) {
    // A contact goes by its own request; an enemy after the confirm only.
    Social().GetOperateData7(Player(88)).DoAction();
    Social().GetOperateData8(Player(88)).DoAction();
    Social().GetOperateData9(Player(88)).DoAction();
    // Three presses, two requests. The size is asserted before the elements are read, because an
    // index past the end would be undefined behaviour.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "C_DELETE_CONTACT playerID: 88");
    EXPECT_EQ(sent[1], "C_TRADE_REQUEST TargetPlayerID: 88");
    sent.clear();
    // The same button with type 4 takes the other path: it opens the dialog, and the request
    // leaves in OnClickSure, carrying the type along with the id.
    Social().GetOperateData7(Player(88, 4)).DoAction();
    EXPECT_EQ(DialogText(), "deleteenemytip Cy");
    EXPECT_TRUE(Dialog().CancelBtn->activeSelf()) << "a question one may refuse";
    EXPECT_TRUE(sent.empty());
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_RELATION_DELETE type: 4 playerID: 88"}));

    // The guild texts fill their marks in order.
    sent.clear();
    clan.myGuild.position = 1;
    Social().GetOperateData13(Player(88)).DoAction();
    // "changejob %s %s" takes the name first and the position's text second. The request carries
    // the number 2 for that same deputy chief.
    EXPECT_EQ(DialogText(), "changejob Cy guildUI.deputyChief");
    EXPECT_FALSE(Dialog().CancelBtn->activeSelf()) << "the position change asks with its confirm button alone";
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GUILD_CHANGE_POSITION playerID: 88 position: 2"}));
}

TEST_F(SocialMenus, PrivateChatMakesARecentContactOnceThePanelIsOpen) {
    Social().GetOperateData1(Player(2002)).DoAction();
    EXPECT_EQ(probe.heard, (std::vector<uint16_t>{39013, 39118, 39174}));
    // Calling an empty std::function throws, so the test stops here if no message brought the
    // action.
    ASSERT_TRUE(probe.opened);
    probe.heard.clear();
    // The test takes the part of the panel and runs the action by hand. The ids were cleared just
    // before, so the list that follows comes from the action alone.
    probe.opened();
    EXPECT_EQ(probe.heard, (std::vector<uint16_t>{39311, 39312, 39309, 39313}));
    ASSERT_NE(Social().getBuddyList(SocialData::kRecentList), nullptr);
    EXPECT_EQ(Social().getBuddyList(SocialData::kRecentList)->size(), 1u);
}

TEST_F(SocialMenus, FlowersGoToAnOnlineFriendOnly) {
    // A refused row breaks one condition and meets the others, so its popup can have one cause
    // only: not a friend, flag 0, or offline. The offline row uses flag −1, which the last row
    // shows to pass.
    struct Case {
        bool isFriend;
        int flag, online;
        const char* refusal;  // null: the flowers panel opens
    } cases[] = {
        {false, 1, 1, "giveflowers.MainHead02"},
        {true, 0, 1, "giveflowers.flag"},
        {true, -1, 0, "giveflowers.online"},
        {true, -1, 1, nullptr},  // no flag from the server yet passes
    };
    for (const Case& c : cases) {
        pops.clear();
        probe.heard.clear();
        msg_buddy b = Player(2002, 1);
        b.flag = c.flag;
        b.online = c.online;
        Social().GetOperateData18(b, c.isFriend).DoAction();
        if (c.refusal) {
            EXPECT_EQ(pops, (std::vector<std::string>{c.refusal}));
            EXPECT_TRUE(probe.heard.empty());
        } else {
            // The streamed front() is evaluated only when the expectation fails, which is when
            // `pops` has an element.
            EXPECT_TRUE(pops.empty()) << pops.front();
            EXPECT_EQ(probe.heard, (std::vector<uint16_t>{39080, 39174}));
        }
    }
}

TEST_F(SocialMenus, TheOperationPadFromTheMainScreenTemplate) {
    // The main screen's atlases as the package ships them, so the pad's sprites are looked up as they draw.
    struct Restore {
        // Puts the former resolver back through its destructor, because a failed ASSERT returns
        // from the middle of the test.
        engine::AssetResolver saved;
        ~Restore() { engine::SetAssetResolver(saved); }
    } restore{uitest::ResolveShippedAtlases()};
    auto t = engine::Template::Load(std::filesystem::path(SourceDir()) / "src/features/mainui/ui/Pad_MainGUI.json");
    ASSERT_TRUE(t);
    GO gui = t->Instantiate();
    Ref<engine::Transform> node = gui->transform()->Find("OperatePad");
    ASSERT_TRUE(node);
    // From here the pad no longer belongs to `gui`, so the two are destroyed separately at the
    // end.
    node->SetParent({}, false);  // the pad alone, without the main screen's own start
    Ref<OperatePadCtr> pad = node->gameObject()->GetComponent<OperatePadCtr>();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->BgSpr && pad->OpBtn && pad->ParentGrid && pad->Head && pad->Name && pad->Level &&
                pad->Online && pad->Power && pad->Juntuan && pad->Team && pad->Camp && pad->Carr);
    EXPECT_TRUE(pad->OpBtn->transform()->Find("Label"));
    EXPECT_TRUE(node->Find("BlackBg"));

    msg_buddy who = Player(88);
    who.camp = 2;
    who.carr = 3;
    who.Power = 1234;
    who.GuildName = "G";
    const std::vector<OperateData> seven = Social().GetOperateData(who, false);
    // Buttons stand two to a row, and the height is 87 + 60 × rows. Three buttons need two rows,
    // 87 + 120 = 207; seven need four rows, 87 + 240 = 327.
    struct Case {
        size_t count;
        int height;
    } heights[] = {{1, 147}, {2, 147}, {3, 207}, {4, 207}, {7, 327}};
    for (const Case& c : heights) {
        pad->InitOperatePad(std::vector<OperateData>(seven.begin(), seven.begin() + c.count), who);
        EXPECT_EQ(pad->BgSpr->height(), c.height) << c.count;
        // The same pad is filled again and again, so a button left over from the previous round
        // would raise this count.
        EXPECT_EQ(int(pad->ParentGrid->transform()->childCount()), int(c.count));
    }
    EXPECT_TRUE(node->gameObject()->activeSelf());
    EXPECT_EQ(pad->buttons[6]->name(), "6");
    EXPECT_EQ(pad->buttons[6]->transform()->Find("Label")->gameObject()->GetComponent<UILabel>()->text(),
              "giveflowers.MainHead01");
    EXPECT_EQ(pad->buttons[0]->GetComponent<UISprite>()->spriteName(), "大按钮 蓝色");
    EXPECT_FALSE(pad->Camp->gameObject()->activeSelf()) << "no camp icon for camp 2";
    EXPECT_EQ(pad->Carr->spriteName(), "Carr_3");
    // A matching sprite name alone would pass even if the atlas had no such sprite, so the lookup
    // itself is checked for the four values.
    for (int carr = 1; carr <= 4; ++carr) {
        who.carr = carr;
        pad->InitOperatePad(seven, who);
        EXPECT_TRUE(pad->Carr->GetAtlasSprite()) << pad->Carr->DumpDetails();
    }
    EXPECT_EQ(pad->Level->text(), "LV.40");
    EXPECT_EQ(pad->Online->text(), "common.online_1");
    EXPECT_EQ(pad->Power->text(), "common.Power1234");
    EXPECT_EQ(pad->Juntuan->text(), "G");

    // The yellow return button; a greyed impeachment button gets the grey style.
    clan.myGuild.position = 1;
    const std::vector<OperateData> positions = Social().GetOperateData4(who, false);
    pad->InitOperatePad(positions, who);
    EXPECT_EQ(pad->buttons[4]->GetComponent<UISprite>()->spriteName(), "大按钮 黄色");
    auto outline = [](const GO& btn) {
        return btn->transform()->Find("Label")->gameObject()->GetComponent<UILabel>()->effectColor();
    };
    // Builds a throwaway label in the named style and reads its outline colour. The buttons are
    // compared with that, so the test holds no colour numbers of its own.
    auto styled = [](const char* style) {
        GO g = engine::GameObject::Create("styled");
        Ref<UILabel> l = g->AddComponent<UILabel>();
        UIUtility::ChangeFontStyle(*l, style);
        const engine::Color c = l->effectColor();
        engine::DestroyImmediate(Ref<engine::Object>(g));
        return c;
    };
    EXPECT_TRUE(outline(pad->buttons[0]) == styled("bluebtn"));
    EXPECT_TRUE(outline(pad->buttons[4]) == styled("yellowbtn"));
    msg_buddy chief = who;
    chief.clanPosition = 1;
    chief.onlineTime = int64_t(TimerManager::Main().GetServerSeconds()) * 1000;  // online just now
    clan.myGuild.position = 4;
    // Offline for 0 s is under the two-day limit, so the pad must show the entry disabled even
    // though an officer looks at it.
    pad->InitOperatePad({Social().GetOperateData17(chief)}, chief);
    EXPECT_FALSE(pad->buttons[0]->GetComponent<UIButton>()->isEnabled());
    EXPECT_TRUE(outline(pad->buttons[0]) == styled("grey")) << "a greyed button";
    // Guards the check above: were both outlines equal, it could not tell a grey button from a
    // blue one.
    EXPECT_FALSE(styled("grey") == styled("bluebtn"));

    // An action runs after the pad hid, so one that opens a menu again shows it.
    std::vector<OperateData> reopen(1);
    reopen[0].BtnLab = "again";
    Ref<OperatePadCtr> self = pad;
    // The action refills the pad while a press on one of its buttons is still being handled. If
    // the pad hid after the action instead of before it, the reopened menu would vanish at once.
    // The five buttons counted below are those of `positions`.
    reopen[0].DoAction = [self, positions, who] { self->InitOperatePad(positions, who); };
    pad->InitOperatePad(reopen, who);
    EventDelegate::Execute(pad->buttons[0]->GetComponent<UIButton>()->onClick);
    EXPECT_TRUE(node->gameObject()->activeSelf());
    EXPECT_EQ(pad->buttons.size(), 5u);

    // A press on the backdrop hides it; so does an empty list.
    Ref<UIEventListener> black = UIEventListener::Get(node->Find("BlackBg")->gameObject());
    ASSERT_TRUE(black->onPress);
    // The handler gets false for a release and true for a press; only the press may hide the pad.
    black->onPress(black->gameObject(), false);
    EXPECT_TRUE(node->gameObject()->activeSelf());
    black->onPress(black->gameObject(), true);
    EXPECT_FALSE(node->gameObject()->activeSelf());
    // Shown again first, since otherwise the pad would already be hidden and the empty list would
    // prove nothing.
    pad->InitOperatePad(positions, who);
    pad->InitOperatePad({}, who);
    EXPECT_FALSE(node->gameObject()->activeSelf());
    engine::DestroyImmediate(Ref<engine::Object>(node->gameObject()));
    engine::DestroyImmediate(Ref<engine::Object>(gui));
}

TEST_F(SocialMenus, TheCheckInfoTipFromTheTipManagerTemplate) {
    auto* tip = dynamic_cast<UIToolCheckInfoTip*>(tips->ToolCheckInfoTip.get());
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->Name && tip->List && tip->ListGrid && tip->Btn && tip->bg);
    EXPECT_TRUE(tip->Btn->transform()->Find("Label"));
    using E = UIToolTipManager::TipsEnum;
    auto captions = [tip] {
        Labels out;
        for (auto& b : tip->BtnList) out.push_back(b->transform()->Find("Label")->gameObject()->GetComponent<UILabel>()->text());
        return out;
    };
    // Two buttons to a row, at least one row, and a height of 78 + 58 × rows. No entries still
    // give 78 + 58 = 136; five entries take three rows, 78 + 174 = 252.
    struct Case {
        std::vector<int> entries;
        int height;
    } cases[] = {{{}, 136}, {{0, 1}, 136}, {{0, 1, 5}, 194}, {{0, 1, 5, 4}, 194}, {{7, 8, 9, 10, 6}, 252}};
    for (const Case& c : cases) {
        tips->ShowCheckTip(&c.entries, "Cy", 88, true, {}, 0, 0, 0);
        EXPECT_EQ(tip->bg->height(), c.height);
        EXPECT_EQ(tip->BtnList.size(), c.entries.size()) << "a new show replaces the buttons";
        EXPECT_EQ(int(tip->List->childCount()), int(c.entries.size()));
    }
    // These belong to the last row of the table, 7, 8, 9, 10, 6: the captions follow the order of
    // the list passed in, not that of the numbers.
    EXPECT_EQ(captions(), (Labels{"同意", "拒绝", "发送消息", "踢出战队", "拉黑"}));
    EXPECT_EQ(tip->Name->text(), "Cy");

    // An unknown entry logs and closes.
    std::vector<int> odd{int(E::lookInfo), 42};
    // Has to exist before the tip is shown, as the line is logged while the buttons are made. The
    // unknown 42 still gets a button, captioned "返回", and that one closes the tip.
    engine::LogCapture cap;
    tips->ShowCheckTip(&odd, "Cy", 88, true, {}, 0, 0, 0);
    EXPECT_EQ(captions(), (Labels{"查看资料", "返回"}));
    bool logged = false;
    for (auto& l : cap.Lines())
        logged |= l.message == "UIToolTipManager.TipsEnum doesn't contain this key !!  this key is 42";
    EXPECT_TRUE(logged);
    EventDelegate::Execute(tip->BtnList[1]->GetComponent<UIButton>()->onClick);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // Closing resets the tip: two entries had made it 136 high, yet it ends at 194 with an empty
    // name.
    EXPECT_EQ(tip->bg->height(), 194);
    EXPECT_EQ(tip->Name->text(), "");

    // A kick waits for the confirm; dismissing it sends nothing.
    std::vector<int> kick{int(E::kickTeam)};
    tips->ShowCheckTip(&kick, "Cy", 88, true, {}, 0, 0, 0);
    EventDelegate::Execute(tip->BtnList[0]->GetComponent<UIButton>()->onClick);
    EXPECT_EQ(DialogText(), "确定将 [ffff00]Cy[-] 踢出队伍");
    EXPECT_TRUE(tip->gameObject()->activeSelf()) << "nothing hides before the answer";
    tips->ToolDialogTip->OnClickCancel();
    EXPECT_TRUE(sent.empty());
    // The same button can be pressed again because the refusal left the tip and its list as they
    // were.
    EventDelegate::Execute(tip->BtnList[0]->GetComponent<UIButton>()->onClick);
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_REMOVE_TEAM_PLAYER targetPlayerID: 88"}));
    EXPECT_FALSE(tip->gameObject()->activeSelf());

    // Without a team, "invite" makes one; the private chat opens the social panel.
    sent.clear();
    std::vector<int> team{int(E::addTeam), int(E::sendmsg)};
    tips->ShowCheckTip(&team, "Cy", 88, true, {}, 0, 0, 0);
    // Taken before the first press, so the second press does not depend on what BtnList holds by
    // then.
    auto second = tip->BtnList[1];
    EventDelegate::Execute(tip->BtnList[0]->GetComponent<UIButton>()->onClick);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_CREATE_TEAM type: 1001"}));
    EventDelegate::Execute(second->GetComponent<UIButton>()->onClick);
    // The list was not cleared in this test, so the exact match also shows that none of the
    // earlier steps posted a registered id.
    EXPECT_EQ(probe.heard, (std::vector<uint16_t>{39013}));
}

}  // namespace
