// The ranking panel opened from its packaged template: the template binds every field the panel,
// its rows and cards read; the starting tab asks for the first kind; a list fills its rows and
// the own rank; ShowRankType opens a group at a kind ten frames later.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "config/tables/T_base_marry_up.h"
#include "config/tables/T_base_realm.h"
#include "config/tables/T_base_title.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/FillSlot.h"
#include "hotfix/Slot.h"
#include "config/tables/T_base_title_requirement.h"
#include "features/login/HeadControl.h"
#include "features/rank/PadRankEvents.h"
#include "features/rank/RankData.h"
#include "features/rank/panel/RankChildCtr.h"
#include "features/rank/panel/pad_rank.h"
#include "features/rank/panel/rank_card.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/rank.pb.h"
#include "ui/PadDataManager.h"
#include "common/ItemServices.h"
#include "common/TimerManager.h"
#include "uikit/TweenScale.h"
#include "engine/io/Device.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UIRoot.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITextLayout.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

using engine::Ref;

// Every test drives the real panel through `Open()`, feeds it through `RankData`, `PostUi` events
// or its own methods, and judges it by the widgets it filled and by the requests collected in
// `sent`. Nothing here needs a server: a reply is a message built in the test and passed straight
// to the data class.
class RankPanelTest : public uitest::UiFixture {
protected:
    // The base fixture comes first because everything below relies on its setup. Cached data
    // managers are dropped next, so a `RankData` filled by an earlier test cannot leak its pages
    // or ranks into this one.
    void SetUp() override {
        UiFixture::SetUp();
        PadDataManager::DisposAll();
        // Text lookup is replaced by one that answers "group.key". An expected text such as
        // "padrank.noUpPageTip" therefore checks which key the panel asked for, not the wording of
        // a translation.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The previous send callback is kept because the client handle is shared and outlives this
        // fixture object. `TearDown` puts it back.
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // The message is recorded by name and by its serialised bytes while the callback runs,
            // so the record does not depend on the message object staying alive afterwards.
            sent.push_back({m.GetDescriptor()->name(), m.SerializeAsString()});
        };
    }
    // The send callback is restored first because the recording lambda captures `this`; left in
    // place, a later send would write into a destroyed fixture.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PadDataManager::DisposAll();
        // The selected group is static, so it survives the panel. One test sets it to 1 and
        // `ShowRankType` moves it too; without this reset the next panel would start from the
        // guild group.
        pad_rank::NowSelectToggleIndex = 0;
        UiFixture::TearDown();
    }
    // Copies the built template into the fixture's package directory, opens the panel through the
    // registered opener and returns its component. On failure it records a test failure and
    // returns null, so each caller follows it with `ASSERT_TRUE(pad)` before touching the panel.
    // The requests the panel sends while opening stay in `sent`; a test that counts later requests
    // has to clear them first.
    pad_rank* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // Without an error code argument `copy_file` throws when the template is missing, which
        // ends the test here. Overwriting is allowed so that a copy left in the directory is no
        // obstacle.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Rank.json",
                                   packageDir() / "UIPrefabs" / "Pad_Rank.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The capture has to exist before the opener runs. Any line at Error level or above logged
        // during the opening and the three frames after it becomes a test failure, even when the
        // panel itself looks right.
        engine::LogCapture cap;
        ui->RunOpener("ShowPad_Rank", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(3);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Rank");
        auto* pad = node ? node->gameObject()->GetComponent<pad_rank>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Reaches the data manager under the key "_rankData", the instance whose results the open
    // panel displays. The reference is only good until `DisposAll` runs.
    RankData& Data() { return *PadDataManager::Get<RankData>("_rankData"); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& s : sent) out.push_back(s.name);
        return out;
    }

    struct Sent {
        std::string name, bytes;
    };
    // Requests in the order they were sent, oldest first. Tests clear it just before the action
    // they measure, so a size check counts that action alone.
    std::vector<Sent> sent;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST_F(RankPanelTest, TemplateBindsWhatThePanelItsRowsAndCardsRead) {
    pad_rank* pad = Open();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->template_rank_tile && pad->ListParent && pad->ContentScroll && pad->ContentScrollTrs);
    EXPECT_TRUE(pad->NoRank && pad->NoRankLab && pad->MyRank && pad->my_point);
    // These counts pin the template's arrays to the sizes the panel works with: four column
    // titles, five career options each with its label, three podium cards and two group tabs.
    EXPECT_EQ(pad->rankTitles.size(), 4u);
    EXPECT_TRUE(pad->TempLeftToggle && pad->Table && pad->LeftOptionScroll);
    EXPECT_EQ(pad->TopTitleToggles.size(), 5u);
    EXPECT_EQ(pad->TopToggleLab.size(), 5u);
    EXPECT_TRUE(pad->SelectCareerBtn && pad->SelectCareerBtnLabel && pad->SelectCareerPanel);
    EXPECT_TRUE(pad->PageUpLabel && pad->PageDownLabel);
    ASSERT_EQ(pad->rankcards.size(), 3u);
    for (const auto& card : pad->rankcards) {
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->flag && card->nameLab && card->rank && card->head && card->headicon_par);
    }
    ASSERT_EQ(pad->Toggles.size(), 2u);
    // Both tabs must share one toggle group, because the group is what makes choosing one tab
    // release the other.
    for (const auto& t : pad->Toggles) EXPECT_EQ(t->group, pad_rank::kGroupTabs);
    const RankChildCtr& row = *pad->template_rank_tile;
    EXPECT_TRUE(row.PersonalInfo && row.GuildInfo && row.ClanIcon && row.clanname && row.GuildPersonNum &&
                row.GuildOtherInfo && row.nameLab && row.camp && row.job && row.jobSprite && row.other &&
                row.TitleIcon && row.TitleLabel && row.level && row.PlayerIconObj && row.VipObj && row.backBg &&
                row.medal && row.rankTextObj && row.rank_text && row.border);
    EXPECT_EQ(row.VipSprite.size(), 3u);
    // Group 0 lists the personal kinds, group 1 the two guild kinds.
    ASSERT_EQ(pad->LeftRankData.count(0), 1u);
    ASSERT_EQ(pad->LeftRankData.count(1), 1u);
    EXPECT_EQ(pad->LeftRankData[0].size(), 13u);
    EXPECT_EQ(pad->LeftRankData[1].size(), 2u);
    // The guild level kind sits at index 1 of group 1. The `ShowRankType` test depends on this
    // position when it expects `CurrentRankIndex` to be 1.
    EXPECT_EQ(pad->LeftRankData[1][1].rankType, RankType::JUNTUANDENGJI);
}

// The career options rest outlined in blue and turn plain white while hovered; opening the
// option panel restores them and runs its scale tween. A podium button bounces on its press, and
// a card that holds a partner asks for the partner.
TEST_F(RankPanelTest, CareerOptionsHoverAndAPartnerCardAsksForItsPartner) {
    pad_rank* pad = Open();
    ASSERT_TRUE(pad);
    ASSERT_FALSE(pad->TopTitleToggles.empty());
    const Ref<engine::GameObject> option = pad->TopTitleToggles[0];
    const Ref<UILabel> label = option->GetComponentInChildren<UILabel>(true);
    ASSERT_TRUE(label);
    ASSERT_TRUE(UIEventListener::Get(option)->onHover) << "the hover callback is set when the panel is set up";
    // The hover callback is called directly, so no camera or pointer is needed. The three checks
    // cover the hovered look: no outline effect, white text and an effect distance of 2 by 2.
    UIEventListener::Get(option)->onHover(option, true);
    EXPECT_EQ(label->effectStyle(), UILabel::Effect::None);
    EXPECT_EQ(label->color(), engine::Color::white());
    EXPECT_EQ(label->effectDistance(), engine::Vector2(2, 2));
    UIEventListener::Get(option)->onHover(option, false);
    EXPECT_EQ(label->effectStyle(), UILabel::Effect::Outline8);
    // "3a679c" parses to red 0x3a = 58, green 0x67 = 103 and blue 0x9c = 156, the resting blue.
    EXPECT_EQ(label->color(), UITextLayout::ParseColor24("3a679c"));
    // The option is hovered again on purpose. Had it been left at rest, the outline check after
    // the opening would pass even if opening the panel restored nothing.
    UIEventListener::Get(option)->onHover(option, true);
    pad->isShowPanel = true;
    pad->OnClickShowSelectCareer();
    EXPECT_TRUE(pad->SelectCareerPanel->activeSelf());
    EXPECT_EQ(label->effectStyle(), UILabel::Effect::Outline8) << "opening the options restores their look";
    const Ref<TweenScale> opening = pad->SelectCareerPanel->GetComponent<TweenScale>();
    ASSERT_TRUE(opening);
    EXPECT_TRUE(opening->enabled());

    ASSERT_EQ(pad->btnranks.size(), 3u);
    EXPECT_TRUE(pad->op && !pad->op->activeSelf());
    pad->ShowOpPanel();
    EXPECT_TRUE(pad->op->activeSelf());
    std::vector<std::vector<int32_t>> partners;
    // Only the second callback, the partner request, is recorded; the first is left null. The
    // three arguments are stored in call order so that a swapped pair would show.
    common::ItemServices::SetBagRequests(nullptr, [&partners](int32_t player, int32_t bag, int32_t fight) {
        partners.push_back({player, bag, fight});
    });
    // Card 1 belongs to the button at index 1, the one named "btn_second". The values 77, 5, 12
    // and 3400 all differ, so the expected {77, 12, 3400} proves which fields travel: player,
    // backpack id and fight value. `PartnerID` is not among them.
    rank_card& card = *pad->rankcards[1];
    card.playerid = 77;
    card.PartnerID = 5;
    card.bagpackid = 12;
    card.fightvalue = 3400;
    const Ref<engine::GameObject> second = pad->btnranks[1]->gameObject();
    ASSERT_EQ(second->name(), "btn_second");
    // The press goes through the `UIButton` rather than the card's own method, so the wiring from
    // button to card is tested as well.
    second->GetComponent<UIButton>()->OnClick();
    EXPECT_TRUE(pad->btnranks[1]->enabled()) << "the pressed button bounces";
    // The neighbouring button must stay disabled, which shows that the bounce starts for the
    // pressed button only.
    EXPECT_FALSE(pad->btnranks[0]->enabled());
    EXPECT_EQ(partners, (std::vector<std::vector<int32_t>>{{77, 12, 3400}}));
    // The callback holds a reference to the local `partners`, so it has to be unregistered before
    // that vector goes out of scope.
    common::ItemServices::SetBagRequests(nullptr, nullptr);
}

TEST_F(RankPanelTest, TheStartingTabAsksForTheFirstKindAndAListFillsItsRows) {
    pad_rank* pad = Open();
    ASSERT_TRUE(pad);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "C_GET_BATTLE_VALUE_RANK");
    // In the wire format 0x08 is the tag of field 1 as a varint (1 << 3 | 0) and 0x01 is its
    // value. A field at its default of zero is not written, so the whole request is two bytes. The
    // explicit length keeps the comparison to exactly those bytes.
    EXPECT_EQ(sent.back().bytes, std::string("\x08\x01", 2));  // page 1, career 0 off the wire

    Com::Message::S_GET_BATTLE_VALUE_RANK reply;
    reply.set_ranknum(3);
    reply.set_playerrank(2);
    reply.set_rankvalue(12345);
    for (int i = 1; i <= 3; ++i) {
        auto* r = reply.add_ranklist();
        r->mutable_basemsg()->set_playerid(100 + i);
        r->mutable_basemsg()->set_rankall(i);
        r->set_battlevalue(1000 * i);
    }
    // Handing the reply to the data class stands for its arrival. The rows are checked right
    // afterwards with no frame in between, so the path from `RankData` to the panel's list must
    // run synchronously.
    Data().BattleRankResult(reply);
    ASSERT_EQ(pad->rank_list.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(pad->rank_list[i]->gameObject()->activeSelf());
        // The row at index 0 is named "001" and the one at index 2 "003": the name comes from the
        // place, which starts at 1, not from the list index.
        EXPECT_EQ(pad->rank_list[i]->gameObject()->name(), "00" + std::to_string(i + 1));
        EXPECT_EQ(pad->rank_list[i]->other->text(), std::to_string(1000 * (i + 1)));
    }
    EXPECT_EQ(pad->MyRank->text(), "padrank.myrank :   2");
    EXPECT_EQ(pad->my_point->text(), "padrank.myRankValue12345");
    EXPECT_FALSE(pad->NoRank->activeSelf());

    // Pressing another player's row asks for that player and moves the one selection frame onto it.
    RankChildCtr& second = *pad->rank_list[1];
    ASSERT_TRUE(second.SelectObj) << "the template places the selection frame";
    EXPECT_FALSE(second.SelectObj->gameObject()->activeSelf());
    // The requests from opening the panel are dropped, so the count of one below belongs to this
    // press alone.
    sent.clear();
    second.OperateFunction();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_SELECT_BASE_PLAYER");
    EXPECT_EQ(second.SelectObj->parent().get(), second.transform().get());
    EXPECT_TRUE(second.SelectObj->gameObject()->activeSelf());
    pad->rank_list[2]->OperateFunction();
    // Comparing the pointers shows that both rows hold the same frame object. Pressing the third
    // row therefore takes the frame away from the second instead of showing another one.
    EXPECT_EQ(second.SelectObj.get(), pad->rank_list[2]->SelectObj.get()) << "one frame for all rows";
    EXPECT_EQ(second.SelectObj->parent().get(), pad->rank_list[2]->transform().get());

    // A row is named by its place in at least three digits, a place below 0 too.
    for (const auto& [place, name] : std::vector<std::pair<int32_t, std::string>>{{7, "007"}, {1000, "1000"}, {-1, "-001"}}) {
        // With at least three digits 7 gives "007", 1000 keeps its four digits, and -1 gives
        // "-001" because the sign is not counted as a digit.
        pad->rank_list[0]->InitChildMessage(101, place, "name", 1, 1, "1000", "", "");
        EXPECT_EQ(pad->rank_list[0]->gameObject()->name(), name) << place;
    }
}

TEST_F(RankPanelTest, ShowRankTypeOpensTheGuildLevelKindTenFramesLater) {
    pad_rank* pad = Open();
    ASSERT_TRUE(pad);
    sent.clear();
    // The template arguments are spelled out because both sides of an event must agree on the
    // payload types: here the group as `int32_t` and then the kind as `RankType`.
    PostUi<int32_t, RankType>(uint16_t(PadRankEvents::ShowRankType), 1, RankType::JUNTUANDENGJI);
    // Nine frames must pass in silence and two more must bring the request, so the ten-frame delay
    // is bracketed from both sides. A request sent at once would fail the empty check.
    rt.Frames(9);
    EXPECT_TRUE(sent.empty());
    rt.Frames(2);
    // The toggle's own change and the selection both query, as the game does.
    ASSERT_FALSE(sent.empty());
    // The number of requests is left open, but each must be for the guild level kind. A request
    // for the first kind of the group, sent while the tab changes, would fail here.
    for (const std::string& name : Names()) EXPECT_EQ(name, "C_GET_GUILDLEVEL_RANK");
    EXPECT_EQ(pad_rank::SelectToogleIndex(), 1);
    EXPECT_EQ(pad->currentRankType, RankType::JUNTUANDENGJI);
    EXPECT_EQ(pad->CurrentRankIndex, 1);
}

TEST_F(RankPanelTest, PlacesEarnTheirTitleAsAnIconOrANameAndEveryRowItsHead) {
    // The tables are cleared before the test's own rows go in, so the titles found below can only
    // come from these two stores.
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_title>("TitleContainer",
                                            "TITLE_ID,CATEGORY,NAME,ICON\n403,2,title_zongshi,icon_zongshi\n"
                                            "402,1,title_wushuang,icon_wushuang\n");
    // The second numbers of the `NEED_PAR` pairs line up with the places expected below: 1 and 1
    // for title 403, 2 and 3 for title 402. Place 4 matches neither. The titles also differ in
    // `CATEGORY`: 403, with 2, is expected as an icon and 402, with 1, as a name label.
    config_tables_test::Store<T_base_title_requirement>(
        "MarryRequirementContainer",
        "REQUIREMENT_ID,TITLE_ID,TYPE,NEED_PAR,RANK_TYPE\n9201,403,4,\"1,1;1,1\",1\n9203,402,4,\"1,2;1,3\",1\n");
    pad_rank* pad = Open();
    ASSERT_TRUE(pad);
    Com::Message::S_GET_BATTLE_VALUE_RANK reply;
    reply.set_ranknum(4);
    for (int i = 1; i <= 4; ++i) {
        auto* r = reply.add_ranklist();
        r->mutable_basemsg()->set_playerid(100 + i);
        r->mutable_basemsg()->set_rankall(i);
        // The career picks the job picture, so careers 1 and 3 must come out as "Carr_1" and
        // "Carr_3" in the rows at index 0 and 2.
        r->mutable_basemsg()->set_career(i);
        r->set_battlevalue(1000 * i);
    }
    Data().BattleRankResult(reply);
    ASSERT_EQ(pad->rank_list.size(), 4u);
    const RankChildCtr& first = *pad->rank_list[0];
    EXPECT_TRUE(first.TitleIcon->gameObject()->activeSelf());
    EXPECT_EQ(first.TitleIcon->spriteName(), "icon_zongshi");
    EXPECT_FALSE(first.TitleLabel->gameObject()->activeSelf());
    // Places 2 and 3 share a name title; place 4 earns none.
    for (size_t i : {1u, 2u}) {
        // Icon and label exclude each other, so both are checked on each row; a row showing the
        // two at once would fail.
        EXPECT_FALSE(pad->rank_list[i]->TitleIcon->gameObject()->activeSelf()) << i;
        EXPECT_TRUE(pad->rank_list[i]->TitleLabel->gameObject()->activeSelf()) << i;
    }
    EXPECT_FALSE(pad->rank_list[3]->TitleIcon->gameObject()->activeSelf());
    EXPECT_FALSE(pad->rank_list[3]->TitleLabel->gameObject()->activeSelf());
    for (const auto& row : pad->rank_list) EXPECT_TRUE(row->icon) << row->gameObject()->name();
    EXPECT_EQ(pad->rank_list[0]->jobSprite->spriteName(), "Carr_1");
    EXPECT_EQ(pad->rank_list[2]->jobSprite->spriteName(), "Carr_3");
    // The tables are shared between tests, so the rows stored here are removed again at the end.
    LoadConfigManager::ResetTables();
}

// A ranked player's VIP badge shows the level's digits, each a picture its atlas holds, and hides
// the slots beyond them; the last entry of key 1 counts, and a level below 1 shows no badge.
TEST_F(RankPanelTest, TheVipBadgeDrawsOneDigitPictureADigit) {
    pad_rank* pad = Open();
    ASSERT_TRUE(pad);
    struct Case {
        std::vector<int32_t> values;  // the entries of key 1, in order
        std::vector<std::string> digits;
    };
    // {3, 7} holds key 1 twice and must show 7, the later entry. 109 fills all three slots and has
    // a zero in the middle, which must be drawn rather than skipped. {0} and the empty list both
    // leave the badge hidden.
    const std::vector<Case> cases = {{{12}, {"1", "2"}}, {{3, 7}, {"7"}}, {{109}, {"1", "0", "9"}}, {{0}, {}}, {{}, {}}};
    Com::Message::S_GET_BATTLE_VALUE_RANK reply;
    reply.set_ranknum(int32_t(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        auto* r = reply.add_ranklist();
        r->mutable_basemsg()->set_playerid(int32_t(100 + i));
        r->mutable_basemsg()->set_rankall(int32_t(i + 1));
        for (const int32_t v : cases[i].values) {
            // The entries are a repeated message rather than a protobuf map, which is why the same
            // key can be added twice.
            auto* e = r->mutable_basemsg()->add_extraldatamap();
            e->set_key(1);
            e->set_value(v);
        }
    }
    Data().BattleRankResult(reply);
    ASSERT_EQ(pad->rank_list.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const RankChildCtr& row = *pad->rank_list[i];
        const std::vector<std::string>& digits = cases[i].digits;
        EXPECT_EQ(row.VipObj->activeSelf(), !digits.empty()) << i;
        ASSERT_EQ(row.VipSprite.size(), 3u);
        for (size_t j = 0; j < row.VipSprite.size(); ++j) {
            const Ref<UISprite>& sp = row.VipSprite[j];
            ASSERT_TRUE(sp);
            if (j >= digits.size()) {
                // Spare slots are checked only when the badge is visible. With no digits the whole
                // badge is inactive, and the state of the slots inside it makes no difference.
                if (!digits.empty()) EXPECT_FALSE(sp->gameObject()->activeSelf()) << i << " slot " << j;
                continue;
            }
            EXPECT_TRUE(sp->gameObject()->activeSelf()) << i << " slot " << j;
            EXPECT_EQ(sp->spriteName(), digits[j]) << i << " slot " << j;
            ASSERT_TRUE(sp->atlas()) << "the digit slot has no atlas to draw from";
            // A sprite name alone proves little, since a name the atlas lacks would draw nothing.
            // The atlas is therefore asked for each digit picture too.
            EXPECT_TRUE(sp->atlas()->GetSprite(digits[j])) << sp->atlas()->name() << " lacks " << digits[j];
        }
    }
}

// Opening reports the operator's event point; the lists no reply brings fill the rows when the
// scripts hand them over, and a partner row's press asks for that partner.
TEST_F(RankPanelTest, EnablingReportsTheEventPointAndTheScriptListsFillTheirRows) {
    // Stands in for the event point function and writes its three arguments as one line. `Invoke`
    // is const, so the result goes out through a pointer to the test's own vector.
    struct Spy final : hotfix::TypedReplacement<void, std::string, std::string, std::string> {
        std::vector<std::string>* out = nullptr;
        void Invoke(void*, const std::string& a, const std::string& b, const std::string& c) const override {
            out->push_back(a + " " + b + " " + c);
        }
    };
    hotfix::Slot* slot =
        hotfix::ILHFieldDelegateName::Find("__PlatformSdkManager__SDKEventPoint_String_String_String_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<std::string> points;
    auto* spy = new Spy;
    spy->out = &points;
    // The spy must be in its slot before `Open()`, because the event point is reported while the
    // panel is being opened.
    ASSERT_TRUE(slot->Publish(spy));
    // Clears the slot on every way out of the test, including an early return from a failed
    // assertion. It is declared after `points`, so it is destroyed first and the spy is out of
    // reach before the vector it writes to is gone.
    struct Unpublish {
        hotfix::Slot* slot;
        ~Unpublish() { slot->Clear(); }
    } unpublish{slot};
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_realm>("RealmContainer", "REALM_ID,LEVEL,NAME\n7,1,武尊\n");
    // Id 12 maps to stage 2 and level 5, from which the marriage row below builds "2阶5级".
    config_tables_test::Store<T_base_marry_up>("MarryUpContainer", "ID,TYPE,STAGE,LEVEL\n12,1,2,5\n");
    pad_rank* pad = Open();
    ASSERT_TRUE(pad);
    EXPECT_EQ(points, (std::vector<std::string>{"custom_active check_rank 1"}));

    RankData::RankMap<Com::Message::PartnerRankMsg> partners;
    auto& p = partners[0].emplace_back();
    p.mutable_basemsg()->set_playerid(301);
    p.mutable_basemsg()->set_rank(4);
    p.mutable_basemsg()->set_playername("伙伴主人");
    p.set_level(33);
    p.set_battlevalue(8800);
    p.set_partnerbackpackid(17);
    // The filler is called directly with an own rank and value of 0, since no reply message
    // carries this list.
    pad->RefreshHuoBanRankData(0, 0, partners);
    ASSERT_GE(pad->rank_list.size(), 1u);
    RankChildCtr& row = *pad->rank_list[0];
    EXPECT_EQ(row.nameLab->text(), "伙伴主人");
    // In a partner row the job label carries the level, 33, in place of a career.
    EXPECT_EQ(row.job->text(), "33");
    EXPECT_EQ(row.other->text(), "8800");
    EXPECT_EQ(row.rank_text->text(), "4");
    std::vector<std::vector<int32_t>> asked;
    common::ItemServices::SetBagRequests(nullptr, [&asked](int32_t player, int32_t bag, int32_t fight) {
        asked.push_back({player, bag, fight});
    });
    sent.clear();
    row.OperateFunction();
    common::ItemServices::SetBagRequests(nullptr, nullptr);
    // All three numbers come from the partner message: owner 301, backpack id 17 and battle value
    // 8800. The empty `sent` below shows that the ordinary player request is not sent as well.
    EXPECT_EQ(asked, (std::vector<std::vector<int32_t>>{{301, 17, 8800}})) << "the partner, not the player";
    EXPECT_TRUE(sent.empty());

    RankData::RankList<Com::Message::RealmRankMsg> realms(1);
    realms[0].mutable_basemsg()->set_rank(1);
    realms[0].set_realmid(7);
    // The second marriage is left blank on purpose: an entry without an id found in the table
    // still has to take a row.
    RankData::RankList<Com::Message::MarryRankMsg> marriages(2);
    marriages[0].mutable_basemsg()->set_rank(5);
    marriages[0].set_upid(12);
    const struct {
        std::function<void()> fill;
        size_t rows;
        std::string value;
    } cases[] = {
        {[&] { pad->RefreshWuXunRankData(0, 0, realms); }, 1, "武尊"},
        {[&] { pad->RefreshMarryRankData(0, 0, marriages); }, 2, "2阶5级"},
    };
    for (const auto& c : cases) {
        c.fill();
        // `rank_list` may hold more rows than the current list needs, so the active ones are
        // counted instead of taking its size.
        size_t shown = 0;
        for (const auto& r : pad->rank_list) shown += r->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.rows) << c.value;
        EXPECT_EQ(pad->rank_list[0]->other->text(), c.value);
        // Index 0 showed a partner a moment ago. The mark has to be gone after another kind is
        // filled in, or a press would still ask for a partner.
        EXPECT_FALSE(pad->rank_list[0]->isHuoBan);
    }

    // The guild vitality list: guild layout, vitality and level as its two texts.
    pad_rank::NowSelectToggleIndex = 1;
    RankData::RankMap<Com::Message::GuildVitalityRankMsg> guilds;
    auto& g = guilds[0].emplace_back();
    g.set_guildname("青龙会");
    g.set_rank(2);
    g.set_guildlevel(6);
    g.set_vitality(950);
    pad->RefreshGuidActivityRankData(0, 0, guilds);
    EXPECT_EQ(pad->rank_list[0]->clanname->text(), "青龙会");
    EXPECT_EQ(pad->rank_list[0]->GuildPersonNum->text(), "950");
    EXPECT_EQ(pad->rank_list[0]->GuildOtherInfo->text(), "6");
    // A guild entry has no single player behind it, so the row's player id is -1, and the press
    // below sends exactly that one request.
    EXPECT_EQ(pad->rank_list[0]->thisCid, -1);
    sent.clear();
    pad->rank_list[0]->OperateFunction();
    EXPECT_EQ(Names(), std::vector<std::string>{"C_SELECT_BASE_PLAYER"}) << "a guild row asks for player -1";

    // The fishing record: its own field names, the career icon from Carrer.
    pad_rank::NowSelectToggleIndex = 0;
    Com::Message::FishingRankMsg fish;
    fish.set_playerid(405);
    fish.set_playername("渔夫");
    fish.set_rank(9);
    fish.set_fishingnum(31);
    fish.set_carrer(3);
    fish.set_level(40);
    // Row 1 exists because the marriage list filled two rows earlier. The record is put straight
    // into the row, without going through a list filler.
    pad->rank_list[1]->InitChildMessage(fish);
    EXPECT_EQ(pad->rank_list[1]->other->text(), "31");
    EXPECT_EQ(pad->rank_list[1]->jobSprite->spriteName(), "Carr_3");
    EXPECT_EQ(pad->rank_list[1]->level->text(), "40");
    EXPECT_EQ(pad->rank_list[1]->thisCid, 405);
    LoadConfigManager::ResetTables();
}


// A fix filled into one list filler's slot receives that filler's event in place of its body, with
// the own rank, the own value and the event's own rows; the other kinds' events do not reach it.
// A fix of OnBeforeProcessEvent answering false drops every event before the fillers.
template <class Container>
void ExpectTheFixGetsItsEvent(pad_rank* pad, const char* slot, PadRankEvents event) {
    // The helper runs for several slots, so the trace adds the slot's name to any failure inside
    // it.
    SCOPED_TRACE(slot);
    using Battle = RankData::RankMap<Com::Message::BattleValueRankMsg>;
    // Only the address of the rows is kept. Comparing it with `&rows` later proves that the
    // event's own container was passed through, not a copy.
    std::vector<std::tuple<void*, int, int, const Container*>> got;
    // The extra parentheses keep the commas inside the template arguments from being read by the
    // preprocessor as separate macro arguments.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, int, int, const Container*)>(
        slot,
        [&](void* self, int rank, int value, const Container* rows) { got.emplace_back(self, rank, value, rows); })));
    Container rows;
    // The two container shapes need different code to hold one entry. In a `RankMap` `rows[0]` is
    // a list that can take an entry, while in a `RankList` it would be a message, so the entry is
    // appended to the container itself. The `requires` test picks the branch at compile time.
    if constexpr (requires { rows[0].emplace_back(); })
        rows[0].emplace_back();
    else
        rows.emplace_back();
    Battle other;
    other[0].emplace_back();
    // The second event must be of another kind than the tested one, or it would reach the same
    // slot. Battle and battle speed both carry the `Battle` rows, so either can serve with the
    // same payload type.
    const PadRankEvents otherEvent = event == PadRankEvents::RefreshBattleRankData
                                         ? PadRankEvents::RefreshBattleSpeedRankData
                                         : PadRankEvents::RefreshBattleRankData;
    PostUi<int32_t, int32_t, const Container*>(uint16_t(event), 4, 321, &rows);
    PostUi<int32_t, int32_t, const Battle*>(uint16_t(otherEvent), 5, 654, &other);
    // The slot is emptied before the first assertion, because a failed one returns at once and the
    // lambda refers to the local `got`.
    hotfix::ClearSlot(slot);
    // Two events were posted and one was received, so the event of the other kind did not reach
    // this slot.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::get<0>(got[0]), static_cast<void*>(pad));
    EXPECT_EQ(std::get<1>(got[0]), 4);
    EXPECT_EQ(std::get<2>(got[0]), 321);
    EXPECT_EQ(std::get<3>(got[0]), &rows);
    EXPECT_EQ(pad->MyRank->text(), "padrank.myrank :   5") << "the other kind's own filler ran";
}

TEST_F(RankPanelTest, AFixInAListFillersSlotReceivesItsEventAndOnBeforeProcessEventCanDropThem) {
    pad_rank* pad = Open();
    ASSERT_TRUE(pad);
    using namespace Com::Message;
    using Ev = PadRankEvents;
    ExpectTheFixGetsItsEvent<RankData::RankMap<BattleValueRankMsg>>(
        pad, "__pad_rank__RefreshBattleRankData_Int32_Int32_Dictionary_Void__Delegate", Ev::RefreshBattleRankData);
    ExpectTheFixGetsItsEvent<RankData::RankList<JctRankMsg>>(
        pad, "__pad_rank__RefreshJctRankData_Int32_Int32_List_Void__Delegate", Ev::RefreshJctRankData);
    // The event and slot names differ for this kind: `RefreshJinJieRankData` is handled by the
    // filler whose slot says `RefreshUpgradeRankData`.
    ExpectTheFixGetsItsEvent<RankData::RankMap<JinjieRankMsg>>(
        pad, "__pad_rank__RefreshUpgradeRankData_Int32_Int32_Dictionary_Void__Delegate", Ev::RefreshJinJieRankData);
    ExpectTheFixGetsItsEvent<RankData::RankMap<CharmRankMsg>>(
        pad, "__pad_rank__RefreshCharmRankData_Int32_Int32_Dictionary_Void__Delegate", Ev::RefreshCharmData);
    ExpectTheFixGetsItsEvent<RankData::RankList<TailValueRankMsg>>(
        pad, "__pad_rank__RefreshTailRankData_Int32_Int32_List_Void__Delegate", Ev::RefreshTailRankData);

    constexpr const char* kBefore = "__pad_rank__OnBeforeProcessEvent_MsgBase_Boolean__Delegate";
    std::vector<uint16_t> asked;
    // The comma expression first records the message id and then answers false, the answer that
    // makes the panel drop the event.
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, CorvEventFrame::MsgBase*)>(
        kBefore, [&](void*, CorvEventFrame::MsgBase* msg) { return asked.push_back(msg->msgId), false; })));
    RankData::RankMap<BattleValueRankMsg> rows;
    rows[0].resize(3);
    PostUi<int32_t, int32_t, const decltype(rows)*>(uint16_t(Ev::RefreshBattleRankData), 9, 99, &rows);
    sent.clear();
    PostUi<int32_t, RankType>(uint16_t(Ev::ShowRankType), 1, RankType::JUNTUANDENGJI);
    // Twelve frames are more than the ten a `ShowRankType` waits, so the empty `sent` means the
    // selection was dropped and not merely still pending.
    rt.Frames(12);
    hotfix::ClearSlot(kBefore);
    // Each event asks exactly once and in the order posted. The delayed selection does not ask a
    // second time.
    EXPECT_EQ(asked, (std::vector<uint16_t>{uint16_t(Ev::RefreshBattleRankData), uint16_t(Ev::ShowRankType)}));
    // The 5 was left by the last helper call above. Had the dropped list been processed, the label
    // would show its 9.
    EXPECT_EQ(pad->MyRank->text(), "padrank.myrank :   5") << "a dropped list fills nothing";
    EXPECT_TRUE(sent.empty()) << "a dropped ShowRankType selects no kind";
    // Answered true again, the same list fills its rows.
    PostUi<int32_t, int32_t, const decltype(rows)*>(uint16_t(Ev::RefreshBattleRankData), 9, 99, &rows);
    EXPECT_EQ(pad->MyRank->text(), "padrank.myrank :   9");
}

// A finger turns the list's pages: dragging a row past the list's top or bottom shows the page
// tip while the finger is down and asks for the neighbouring page when it lifts, on the rows as
// the template ships them under a touch screen.
TEST_F(RankPanelTest, AFingerDraggingTheRowsPastTheListsEndsTurnsThePage) {
    // Device and pointer state are shared, so both are reset before the camera is added. The guard
    // below resets the pointer state again however the test ends, so that no finger stays down for
    // a later test.
    engine::Device::Reset();
    UICamera::ResetInputState();
    uiRoot->AddComponent<UIRoot>();
    ui->UIParent->gameObject()->AddComponent<UICamera>();
    struct Untouch {
        ~Untouch() { UICamera::ResetInputState(); }
    } untouch;
    pad_rank* pad = Open();
    ASSERT_TRUE(pad);
    // A full page of twenty of 45 places: three pages.
    auto deliver = [&](int page) {
        Com::Message::S_GET_BATTLE_VALUE_RANK reply;
        // 45 places at 20 a page need three pages: two full ones and a last one with five.
        reply.set_ranknum(45);
        for (int i = 1; i <= 20; ++i) {
            auto* r = reply.add_ranklist();
            r->mutable_basemsg()->set_playerid(100 + i);
            // Places continue across pages: the first row of page 2 is (2 - 1) * 20 + 1 = 21.
            r->mutable_basemsg()->set_rankall((page - 1) * 20 + i);
            r->set_battlevalue(1000 * i);
        }
        Data().BattleRankResult(reply);
        // The list goes back to its top a tenth of a second later (the client's timers run once
        // a frame from the application object, which this fixture has not).
        rt.Frames(10, 0.05f);
        // The frames above advance time by 10 * 0.05 = 0.5 seconds, past the tenth of a second the
        // timer waits. The manual update then fires it; without it the list would not return to
        // its top and the next stroke would start from an old position.
        TimerManager::Main().update();
        sent.clear();
    };
    auto pullY = [&] { return pad->ContentScrollTrs->localPosition().y; };
    deliver(1);
    ASSERT_EQ(pad->rank_list.size(), 20u);
    ASSERT_EQ(Data().allPage, 3);
    // One stroke of a finger from the middle of a row in view; the page tips are read just before
    // the finger lifts.
    std::string upTip, downTip;
    // Finds a row that a finger can really hit, drags it by `dy` in steps and lifts. It fills
    // `upTip` and `downTip`; if no row can be hit it records a failure and leaves both as they
    // were.
    auto stroke = [&](float dy) {
        engine::Ref<engine::GameObject> row;
        engine::Vector2 at;
        for (const auto& r : pad->rank_list) {
            if (!r->gameObject()->activeInHierarchy()) continue;
            at = UICamera::AimPointOf(r->gameObject());
            // An active row may be scrolled out of view or covered by something else. Only a row
            // that the camera's own hit test returns at its aim point is taken.
            if (UICamera::ObjectAt(at) == r->gameObject()) {
                row = r->gameObject();
                break;
            }
        }
        if (!row) {
            ADD_FAILURE() << "no row lies under a finger";
            return;
        }
        UICamera::TouchDown(at);
        // The way is split into six moves, 50 units each for a stroke of 300, so the list follows
        // a drag in progress instead of a single jump.
        for (int i = 1; i <= 6; ++i) UICamera::TouchMove(at + engine::Vector2(0, dy * float(i) / 6));
        upTip = pad->PageUpLabel->text();
        downTip = pad->PageDownLabel->text();
        UICamera::TouchUp(at + engine::Vector2(0, dy));
    };

    // Page 1 pulled down past its top: nothing above it.
    const float start = pullY();
    stroke(-300);
    EXPECT_LT(pullY(), start) << "the drag moved the list";
    EXPECT_EQ(upTip, "padrank.noUpPageTip");
    EXPECT_TRUE(sent.empty()) << sent.size();
    // One second of frames passes, 20 * 0.05, so the list can settle before the next finger goes
    // down.
    rt.Frames(20, 0.05f);

    // Pushed up stroke by stroke: no page is asked until the list passes its bottom mark.
    for (int i = 0; i < 8 && sent.empty(); ++i) {
        // The position is read before the stroke as well as after it, because the list may have
        // moved again by the time the finger is up. A request is accepted if either reading lies
        // beyond the bottom mark.
        const bool past = pullY() > pad_rank::kDownPull;
        stroke(300);
        if (!sent.empty()) {
            EXPECT_EQ(downTip, "padrank.DownPageTip");
            EXPECT_TRUE(past || pullY() > pad_rank::kDownPull);
        } else {
            // A stroke that asked for no page must not have shown the tip either, so tip and
            // request have to change over at the same mark.
            EXPECT_EQ(downTip, "") << "a tip before the bottom mark, at " << pullY();
        }
        // Each stroke gets the same second to settle, and the loop stops after eight strokes even
        // if no page is ever asked for.
        rt.Frames(20, 0.05f);
    }
    ASSERT_EQ(sent.size(), 1u) << "the release past the bottom asks once, and a drag taps no row";
    EXPECT_EQ(sent[0].name, "C_GET_BATTLE_VALUE_RANK");
    EXPECT_EQ(sent[0].bytes, std::string("\x08\x02", 2));  // page 2
    EXPECT_EQ(pad->PageDownLabel->text(), "") << "the tip goes with the finger";

    // Page 2 pulled down past its top asks for page 1 again.
    deliver(2);
    stroke(-300);
    EXPECT_EQ(upTip, "padrank.upPageTip");
    // `deliver(2)` emptied `sent`, so this single request comes from the stroke alone, and its
    // value byte 0x01 names page 1.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, std::string("\x08\x01", 2));
}

}  // namespace
