// The box tab: own and mate's values by record side, time left, claim buttons, the hourly ask,
// the buy dialog and its request, the reward slots and the template paths the page binds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MarryPanelFixture.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_item.h"
#include "features/marry/ToolMarryTip.h"
#include "features/marry/pages/MarryBox.h"
#include "items/BagConst.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/marry.pb.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioLinks.h"
#include "world/effects/audio/AudioManager.h"
#include "engine/object/Objects.h"

namespace {

using marrypaneltest::MarryPanelFixture;

// The click goes straight to the listener's onClick, with no touch or visibility check, so a
// hidden button can be tapped too. A failed ASSERT only leaves Tap, and the calling test runs on.
void Tap(const engine::Ref<engine::GameObject>& g) {
    ASSERT_TRUE(g);
    auto l = UIEventListener::Get(g);
    ASSERT_TRUE(l->onClick);
    l->onClick(g);
}
// Takes a component and taps the object it sits on. For a plain GameObject reference the overload
// above wins, being the non-template match.
template <class W>
void Tap(const engine::Ref<W>& w) {
    ASSERT_TRUE(w);
    Tap(w->gameObject());
}
std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
// Reads the object's own flag only: a button under a hidden parent still counts as active.
template <class W>
bool Active(const engine::Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
}
bool Active(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

// Upper-case byte pairs with single spaces between them: 0xF3 gives 'F' from the high four bits
// and '3' from the low four, and no bytes give "".
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// Runs the box page on a fixed server clock with its own constants, reward row and buy dialog.
// Tests set the marriage data first, then call Show(), then read labels or tap buttons, since the
// page is filled from the data when it is shown or when SetInfo() runs.
class MarryBoxTest : public MarryPanelFixture {
protected:
    // Server time in whole seconds. The clock takes milliseconds, so it is widened to 64 bits
    // before the multiplication, which would overflow an int32_t.
    static constexpr int32_t kNow = 1800000000;

    void SetUp() override {
        MarryPanelFixture::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so without this
        // check the code below would go on to use a panel that may be null.
        if (HasFatalFailure()) return;
        // The formats of the page carry their "%s" so the filled value shows.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string t = std::string(g) + "." + std::string(k);
            if (k == "MyBoxLeftDay" || k == "OtherBoxLeftDay" || k == "BuyForTa2") t += " %s";
            return t;
        });
        // Frames as the game socket would carry them.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // One text per message, its name and then its fields, such as "C_GET_MARRY_BOX Type:
            // 1".
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
            NetSocket::ClientHandler::Bytes frame;
            // The message id is looked up by the message's name, so the id maps must be filled
            // before the first send.
            NetSocket::ClientHandler::BuildFrame(m, NetSocket::ClientHandler::GetMsgId(m.GetDescriptor()->name()),
                                                 frame);
            frames.push_back(Hex(frame));
        };
        TimerManager::Main().SetServerTime(int64_t(kNow) * 1000);
        // Row 1711 is the one the page prints in BndYbLab, hence the "1314" the first test
        // expects.
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer",
                                                          "KEY,VALUE,DESC\n1710,520,\n1711,1314,\n");
        // Entries are split by ';'. Within one, the second number is the item id and the third its
        // count: "1,1001,2" is two of item 1001.
        Reward("1,1001,2;1,1005,1;1,1006,1");
        // The buy button opens this dialog through the tooltip manager, so it has to be registered
        // there before a test taps the button.
        dialogGo_ = engine::GameObject::Create("ToolMarryTip");
        tips->ToolMarryTip = dialogGo_->AddComponent<ToolMarryTip>();
        box = panel->BoxPage.get();
        ASSERT_NE(box, nullptr);
    }

    // Married, with the own box values (end as seconds from now, 0 for none) on the record side
    // the role holds, the mate's box the other side.
    void Boxes(bool recordPlayer, int32_t ownEnd, int32_t ownFlag, int32_t ownCnt, int32_t mateEnd) {
        // Married() puts the role on the player side. The end times are stored as given, so
        // callers pass absolute server seconds such as kNow + 277200.
        Married();
        auto& rec = *Marry().MyMarryInfo;
        // Swapping the two ids moves the role to the mate side, so its own box values must then
        // come from the mate fields.
        if (!recordPlayer) {
            rec.set_playerid(kMate);
            rec.set_mateid(kOwn);
        }
        // Fills one side of the record. It is called once for each side with opposite
        // playerFields, and the mate's flag and count are left at 0.
        auto set = [&](bool playerFields, int32_t end, int32_t flag, int32_t cnt) {
            if (playerFields) {
                rec.set_playermarryboxtime(end);
                rec.set_playermarryboxflag(flag);
                rec.set_playermarrygetcnt(cnt);
            } else {
                rec.set_matemarryboxtime(end);
                rec.set_matemarryboxflag(flag);
                rec.set_matemarrygetcnt(cnt);
            }
        };
        set(recordPlayer, ownEnd, ownFlag, ownCnt);
        set(!recordPlayer, mateEnd, 0, 0);
    }
    static void Reward(const std::string& items) {
        // Stores row 1450. The items stand in quotes because their commas would otherwise split
        // the CSV cell. A test that wants other rewards calls this before Show().
        config_tables_test::Store<T_base_common_reward>(
            "CommonRewardContainer",
            "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD,NOTICE,CONTENT,NOTICE_TYPE,REWARD_COST,VIP_LEVEL,"
            "HONG_LI_VIP,MONTH_CARD\n1450,0,0,,\"" + items + "\",0,box,0,,0,0,0\n");
    }
    void Show() {
        // The lists are cleared after the page opens, so whatever opening sends is not counted
        // among a test's requests.
        box->ShowPage(true);
        sent.clear();
        frames.clear();
    }
    ToolMarryTip& Dialog() { return *dynamic_cast<ToolMarryTip*>(tips->ToolMarryTip.get()); }

    // Borrowed from the panel, which owns the page; valid only while the panel lives.
    MarryBox* box = nullptr;
    // The framed bytes of each message in hex, in step with sent: entry i of both comes from the
    // same send.
    std::vector<std::string> frames;

private:
    engine::Ref<engine::GameObject> dialogGo_;
};

TEST_F(MarryBoxTest, TemplateBindsEveryPathThePageReads) {
    MarryBox& b = *box;
    EXPECT_TRUE(b.Title && b.BuyGetLab && b.DailyGetLab && b.BndYbLab && b.LeftDayTm && b.DescLab && b.RightTitle &&
                b.MateNameLab && b.OtherTimerLeft && b.BuyBoxBtnLab);
    EXPECT_TRUE(b.GetBuyAwdBtnLab && b.GetDailyBtnLab && b.GreyGetBuyAwdBtnLab && b.GreyGetDailyBtnLab);
    EXPECT_TRUE(b.GetBuyAwdBtn && b.GetDailyBtn && b.DescBtn && b.BuyBoxBtn);
    EXPECT_TRUE(b.GreyGetBuyAwdBtn && b.GreyGetDailyBtn && b.Item && b.BagitemGrid && b.Model && b.ShaderSp);
    // Stops the test here if either is unbound, because the next lines dereference both.
    ASSERT_TRUE(b.Item && b.BagitemGrid);
    EXPECT_EQ(b.Item->transform()->parent(), b.BagitemGrid->transform());
    // Checked before the first Show(), when the slot the template ships must still be hidden.
    EXPECT_FALSE(b.Item->activeSelf());
    EXPECT_TRUE(b.Item->GetComponent<GuiBagItem>());
    EXPECT_EQ(b.gameObject()->name(), "BoxPage");
    EXPECT_EQ(b.BuyBoxBtn->gameObject()->name(), "BuyBoxBtn");

    // The first show makes the three slots and sets the texts once.
    Married();
    Show();
    EXPECT_EQ(b._items.size(), 3u);
    EXPECT_EQ(Text(b.Title), "Marry.BoxTitle");
    EXPECT_EQ(Text(b.BuyGetLab), "Marry.BuyGetImmediately");
    EXPECT_EQ(Text(b.DailyGetLab), "Marry.BuyGetDaily");
    for (const auto& lab : {b.GetBuyAwdBtnLab, b.GetDailyBtnLab, b.GreyGetBuyAwdBtnLab, b.GreyGetDailyBtnLab})
        EXPECT_EQ(Text(lab), "Marry.GetAwd");
    EXPECT_EQ(Text(b.DescLab), "Marry.MyBoxTip");
    EXPECT_EQ(Text(b.RightTitle), "Marry.OtherBoxTip");
    EXPECT_EQ(Text(b.BuyBoxBtnLab), "Marry.BuyForTa");
    EXPECT_EQ(Text(b.BndYbLab), "1314");
    // Closing and opening again must reuse the slots: building a new set would take the grid past
    // three children.
    b.ShowPage(false);
    b.ShowPage(true);
    EXPECT_EQ(b.BagitemGrid->transform()->childCount(), 3);
}

TEST_F(MarryBoxTest, RewardFillsTheSlotsAndTheMateIsShown) {
    // Only the quality matters here: 2, 3 and 5 for items 1001, 1005 and 1006, the same order as
    // the reward entries and the qualities array below.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,QUALITY\n1001,1000,2\n1005,6000,3\n1006,1000,5\n");
    Married();
    Show();
    // Reward 1450: three entries, each an item with its count.
    ASSERT_EQ(box->_items.size(), 3u);
    for (const auto& slot : box->_items) {
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->gameObject()->activeSelf());
        ASSERT_TRUE(slot->CountLabel);
    }
    EXPECT_EQ(box->_items[0]->CountLabel->text(), "2");
    EXPECT_EQ(box->_items[1]->CountLabel->text(), "1");
    // Each reward shows its quality frame in the shipped slot.
    const int32_t qualities[] = {2, 3, 5};
    for (size_t i = 0; i < box->_items.size(); ++i) {
        const auto& slot = box->_items[i];
        ASSERT_TRUE(slot->QualSprite) << "the slot template carries a quality frame";
        const std::string frame = BagConst::QualSpriteName(qualities[i]);
        // An empty expected name would let a slot with no sprite name pass the comparison below.
        ASSERT_FALSE(frame.empty());
        EXPECT_TRUE(slot->QualSprite->gameObject()->activeSelf()) << i;
        EXPECT_EQ(slot->QualSprite->spriteName(), frame) << i;
    }
    EXPECT_EQ(Text(box->MateNameLab), "路人甲");
    EXPECT_FLOAT_EQ(box->Model->_showScale, MarryBox::kMateScale);
}

TEST_F(MarryBoxTest, FourRewardEntriesShowInThreeSlots) {
    // The fourth entry has count 4, so the last slot still showing 1 proves it kept the third
    // entry and the extra one was dropped.
    Reward("1,1001,2;1,1005,1;1,1006,1;1,1007,4");
    Married();
    Show();
    ASSERT_EQ(box->_items.size(), 3u);
    for (const auto& slot : box->_items) EXPECT_TRUE(slot->gameObject()->activeSelf());
    EXPECT_EQ(box->_items[2]->CountLabel->text(), "1");
}

TEST_F(MarryBoxTest, NoRewardLeavesTheSlotsHidden) {
    // Drops the constants along with the reward row, so the price label falls back to "0" as well.
    // The three slots are still made, only not shown.
    LoadConfigManager::ResetTables();
    Married();
    Show();
    ASSERT_EQ(box->_items.size(), 3u);
    for (const auto& slot : box->_items) EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_EQ(Text(box->BndYbLab), "0");
}

TEST_F(MarryBoxTest, WithoutTheMateRecordTheNameStaysEmpty) {
    Married();
    // Married() has just filled this record, so it has to be cleared afterwards.
    Marry().MateBasePlayerMsg.reset();
    Show();
    EXPECT_EQ(Text(box->MateNameLab), "");
}

TEST_F(MarryBoxTest, OwnAndMateValuesFollowTheRecordSide) {
    // The own box runs 76 hours, the mate's 12 days; the role on either side of the record.
    for (bool recordPlayer : {true, false}) {
        SCOPED_TRACE(recordPlayer ? "record player" : "record mate");
        // 277200 seconds is exactly 77 hours, and the label is expected to read 76. The count of 2
        // enables the bought award and the flag 0 the daily one, whichever side holds them.
        Boxes(recordPlayer, kNow + 277200, 0, 2, kNow + 12 * 86400);
        Show();
        EXPECT_EQ(Text(box->LeftDayTm), "Marry.MyBoxLeftDay 76guildUI.hour");
        EXPECT_EQ(Text(box->OtherTimerLeft), "[A16868]Marry.OtherBoxLeftDay guildUI.offline12guildUI.day");
        EXPECT_TRUE(Active(box->GetBuyAwdBtn));
        EXPECT_FALSE(Active(box->GreyGetBuyAwdBtn));
        EXPECT_TRUE(Active(box->GetDailyBtn));
        EXPECT_FALSE(Active(box->GreyGetDailyBtn));
    }
}

TEST_F(MarryBoxTest, TimeLeftAndClaimButtons) {
    struct Case {
        const char* name;
        int32_t end, flag, cnt;
        const char* left;
        bool buy, daily;
    };
    // The bought award depends on the count alone: with cnt 1 it can be claimed even after the end
    // has passed. The daily award needs the flag 0 and an end other than 0, so "end past, flag 0"
    // allows it and "end 0" does not.
    const Case cases[] = {
        // Never bought: "0" days and a grey daily button even with the flag 0.
        {"end 0", 0, 0, 0, "0guildUI.day", false, false},
        // Run out: "0" days, yet the unclaimed daily award stays claimable.
        {"end past, flag 0", kNow - 100, 0, 0, "0guildUI.day", false, true},
        {"end past, flag 1", kNow - 100, 1, 1, "0guildUI.day", true, false},
        {"under a minute", kNow + 61, 1, 0, "59guildUI.second", false, false},
        {"minutes", kNow + 3601, 0, 0, "59guildUI.minute", false, true},
        {"twelve days", kNow + 12 * 86400, 0, 3, "guildUI.offline12guildUI.day", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes(true, c.end, c.flag, c.cnt, 0);
        Show();
        EXPECT_EQ(Text(box->LeftDayTm), std::string("Marry.MyBoxLeftDay ") + c.left);
        EXPECT_EQ(Text(box->OtherTimerLeft), "[A16868]Marry.OtherBoxLeftDay 0guildUI.day");
        EXPECT_EQ(Active(box->GetBuyAwdBtn), c.buy);
        // Each button and its grey twin are opposites, so exactly one of the pair shows.
        EXPECT_EQ(Active(box->GreyGetBuyAwdBtn), !c.buy);
        EXPECT_EQ(Active(box->GetDailyBtn), c.daily);
        EXPECT_EQ(Active(box->GreyGetDailyBtn), !c.daily);
    }
}

TEST_F(MarryBoxTest, ClaimsSendTheirType) {
    Boxes(true, kNow + 86400, 0, 1, 0);
    Show();
    Tap(box->GetBuyAwdBtn);
    Tap(box->GetDailyBtn);
    // Type 1 is the bought award, type 2 the daily one.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_MARRY_BOX Type: 1", "C_GET_MARRY_BOX Type: 2"}));
    // A claim reply refreshes the page through the data: the count gone, the button grey.
    Com::Message::S_GET_MARRY_BOX reply;
    reply.set_type(1);
    reply.set_getcnt(0);
    // The reply changes only the marriage data here; the test then calls SetInfo() itself to bring
    // the buttons up to date.
    Marry().MarryBoxGetAwdRes(reply);
    box->SetInfo();
    EXPECT_FALSE(Active(box->GetBuyAwdBtn));
    EXPECT_TRUE(Active(box->GreyGetBuyAwdBtn));
}

// A claim's click sound plays once the claim is sent, not before.
TEST_F(MarryBoxTest, AClaimsClickSoundPlaysAfterItsRequest) {
    InstallAudioLinks();
    auto audioGo = engine::GameObject::Create("GameManager");
    engine::Ref<Audio::AudioManager> audio = audioGo->AddComponent<Audio::AudioManager>();
    ASSERT_EQ(Audio::AudioManager::Instance(), audio.get());
    std::vector<std::string> order;
    // Replaces the fixture's recorder, so sent and frames stay empty in this test.
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        // The sound name is read at the moment of sending: had the click sounded first, the entry
        // would read "C_GET_MARRY_BOX after a sound".
        order.push_back(m.GetDescriptor()->name() + (audio->aManager_Sound->_lastPlaySoundName.empty() ? "" : " after a sound"));
    };
    Boxes(true, kNow + 86400, 0, 1, 0);
    Show();
    // Forgets any sound played while the page opened, which would otherwise mark the claim as
    // late.
    audio->aManager_Sound->_lastPlaySoundName.clear();
    Tap(box->GetDailyBtn);
    EXPECT_EQ(order, std::vector<std::string>{"C_GET_MARRY_BOX"});
    EXPECT_EQ(audio->aManager_Sound->_lastPlaySoundName, "chuangjuebutton");
    // Destroys the audio manager at once, so that it doesn't live on into later tests.
    engine::DestroyImmediate(engine::Ref<engine::Object>(audioGo));
}

TEST_F(MarryBoxTest, NotMarriedEveryButtonTipsAndSendsNothing) {
    // No record with a male role; a record still at step 1 with a female role.
    for (int32_t sex : {1, 0}) {
        SCOPED_TRACE(sex);
        role.sex = sex;
        Marry().MyMarryInfo.reset();
        if (sex == 0) {
            // These values would show time left and open claim buttons for a married pair. Step 1
            // alone must hide them, because only step 2 counts as married.
            Boxes(true, kNow + 86400, 0, 1, kNow + 86400);
            Marry().MyMarryInfo->set_step(1);
        }
        // Comes after Boxes(), whose Married() call sets the mate again.
        Marry().MateBasePlayerMsg.reset();
        Show();
        EXPECT_EQ(Text(box->LeftDayTm), "Marry.MyBoxLeftDay 0guildUI.day");
        EXPECT_EQ(Text(box->OtherTimerLeft), "[A16868]Marry.OtherBoxLeftDay 0guildUI.day");
        EXPECT_TRUE(Active(box->GreyGetBuyAwdBtn));
        EXPECT_TRUE(Active(box->GreyGetDailyBtn));
        EXPECT_EQ(box->ShaderSp->spriteName(), sex != 0 ? "男性剪影" : "女性剪影");
        // The name alone proves little; the sprite must also be found in its atlas.
        EXPECT_TRUE(box->ShaderSp->GetAtlasSprite()) << box->ShaderSp->DumpDetails();
        for (const auto& btn : {box->DescBtn, box->BuyBoxBtn}) {
            // Every button gives the same tip, so one left from the tap before would hide a button
            // that does nothing.
            tips->lastPopTip.clear();
            Tap(btn);
            EXPECT_EQ(Tip(), "Marry.NoMarry");
        }
        // Both claim buttons are hidden behind their grey twins here. Tapping them anyway shows
        // that the click handler checks the marriage itself.
        for (const auto& go : {box->GetBuyAwdBtn->gameObject(), box->GetDailyBtn->gameObject()}) {
            tips->lastPopTip.clear();
            Tap(go);
            EXPECT_EQ(Tip(), "Marry.NoMarry");
        }
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(Dialog().ActionOnSure.empty());
    }
}

TEST_F(MarryBoxTest, AskToBuyOnceAnHour) {
    Boxes(true, 0, 0, 0, 0);
    Show();
    Tap(box->DescBtn);
    EXPECT_EQ(Tip(), "Marry.IsAskToBuy");
    // The leading 6 counts the bytes after it: four for the message id and two for the body, where
    // 08 03 is protobuf field 1 with the value 3.
    EXPECT_EQ(frames, (std::vector<std::string>{"00 00 00 06 00 00 22 F3 08 03"}));
    // Ten minutes after the first ask, still within the hour: the tap gives the waiting tip and
    // the frame count stays at 1.
    TimerManager::Main().SetServerTime(int64_t(kNow + 600) * 1000);
    Tap(box->DescBtn);
    EXPECT_EQ(Tip(), "Marry.CallCd");
    EXPECT_EQ(frames.size(), 1u);
    // Past the hour the ask goes out again.
    TimerManager::Main().SetServerTime(int64_t(kNow + 3601) * 1000);
    Tap(box->DescBtn);
    EXPECT_EQ(Tip(), "Marry.IsAskToBuy");
    EXPECT_EQ(frames.size(), 2u);
}

TEST_F(MarryBoxTest, BuyForTheMateAfterTheDialog) {
    Boxes(true, 0, 0, 0, 0);
    Show();
    ToolMarryTip& dialog = Dialog();
    // Hidden first, so that finding it active later proves the tap opened it.
    dialog.gameObject()->SetActive(false);
    Tap(box->BuyBoxBtn);
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(dialog.gameObject()->activeSelf());
    // The tap only queues one action on the dialog; the request leaves when OnClickSure() runs it.
    ASSERT_EQ(dialog.ActionOnSure.size(), 1u);
    EXPECT_TRUE(dialog.ActionOnCancel.empty());
    dialog.OnClickSure();
    // A request without fields: the length 4 covers just the message id.
    EXPECT_EQ(frames, (std::vector<std::string>{"00 00 00 04 00 00 22 F1"}));

    // The reply names the player as the buyer: the mate's box runs.
    Com::Message::S_BUY_MARRY_BOX reply;
    reply.set_playerid(kOwn);
    // Seven days are 168 hours, and the label is expected to read 167. The role's own box stays at
    // 0 days, since the buyer pays for the other side.
    reply.set_marryboxtime(kNow + 7 * 86400);
    reply.set_getcnt(1);
    Marry().MarryBoxBuyRes(reply);
    box->SetInfo();
    EXPECT_EQ(Text(box->OtherTimerLeft), "[A16868]Marry.OtherBoxLeftDay 167guildUI.hour");
    EXPECT_EQ(Text(box->LeftDayTm), "Marry.MyBoxLeftDay 0guildUI.day");
}

}  // namespace
