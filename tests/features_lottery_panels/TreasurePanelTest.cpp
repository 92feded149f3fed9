// The secret treasure panel from its packaged template, through its opener: the running act's
// seven rows (a treasure beyond the seven map places skipped and logged), the revealed pieces,
// a finished treasure's claim, the whole award refused before the seventh claim and sent after
// it with the whole picture fading in, and the condition texts of the table's types.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_realm.h"
#include "config/tables/T_base_secret_treasure.h"
#include "features/activity/LuckyTreasuryHandlers.h"
#include "features/lottery/Pad_TreasureData.h"
#include "features/lottery/panels/Pad_Treasure.h"
#include "features/lottery/panels/TreasureMapItem.h"
#include "protocol/proto/lucky_treasury.pb.h"
#include "ui/GuiModelBag.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenScale.h"
#include "world/effects/headwords/WordAppearEffect.h"
#include "uikit/UIWidget.h"

namespace {

namespace M = Com::Message;
using engine::Ref;

// Milliseconds, the unit SetServerTime takes below. The act's start and end are in seconds, so
// kNow divides by 1000: 1767614400, which still fits an int32_t.
constexpr int64_t kNowMs = 1767614400000LL;
constexpr int32_t kNow = int32_t(kNowMs / 1000);

// SetUp lays the ground in a fixed order: language, server clock, table rows, then the server's
// report. The panel itself is opened by the tests that need it, so its first fill already finds
// the act and its treasures.
class TreasurePanel : public lotterypanel::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Texts come back as "group.key", so an assertion shows which key was asked for. The
        // condition keys also get a " %s", which leaves a place for the argument: ConditonType1
        // with "[198F4E]9/5" becomes "PadTreasure.ConditonType1 [198F4E]9/5".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k.starts_with("ConditonType")) text += " %s";
            return text;
        });
        // The act below starts 100 seconds before this moment and ends 3725 seconds after it, so
        // it counts as running whenever a test opens the panel.
        TimerManager::Main().SetServerTime(kNowMs);
        // Eight treasures of act type 1: map places 1-8 (the eighth has no place on the map).
        std::string rows = "ID,TYPE,IDX,PAR_TYPE,NEED_PAR,NEED_PAR_S,TIME,MAP_IDX,REWARD_INFO,COUNT_TYPE,PARAM\n";
        // Every row needs a progress of 5 (NEED_PAR) and rewards item 1000 + id, so the seventh
        // row's cell must show item 1007. The reward is quoted because it holds commas of its own.
        for (int id = 1; id <= 8; ++id)
            rows += std::to_string(id) + ",1,1,1,5,,0," + std::to_string(id) + ",\"1,100" + std::to_string(id) + ",1\",0,go" +
                    std::to_string(id) + "\n";
        lotterytest::Store<T_base_secret_treasure>("TreasureContainer", rows);
        M::S_GET_PLAYER_SECRET_TREASURE report;
        M::PlayerSecretTreasureMsg* act = report.add_playersecrettreasure();
        act->set_id(101), act->set_secrettreasuretype(1), act->set_secrettreasureidx(1);
        act->set_starttime(kNow - 100), act->set_endtime(kNow + 3725);
        // Treasures 1 to 6 are claimed (flag 1). The seventh has progress 9 of 5 but flag 0, which
        // makes it the one claimable row. The eighth stands at 2 of 5.
        for (int32_t id = 1; id <= 8; ++id) {
            M::PlayerSecretTreasureInfoMsg* i = report.add_playersecrettreasureinfo();
            i->set_secrettreasureid(id);
            i->set_secrettreasurepar(id == 8 ? 2 : 9);
            i->set_secrettreasureflag(id <= 6 ? 1 : 0);
        }
        lotterytest::Deliver<NetSocket::Handler::SGetPlayerSerectTreasureHandler>(report, 11495);
        // The tests count frames from zero and read sent[0], so whatever went out during the
        // set-up is dropped here.
        tables.sent.clear();
    }
};

TEST_F(TreasurePanel, TheSeventhClaimRevealsTheWholePictureAndOpensTheWholeAward) {
    // The capture has to exist before the panel opens, because the line about the skipped treasure
    // is logged while the rows are filled.
    engine::LogCapture cap;
    Pad_Treasure* pad = OpenPanel<Pad_Treasure>("Pad_Treasure", "ShowPad_Treasure");
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    // Eight treasures were reported but the map has seven places. The exact count also guards the
    // index 6 used on these lists further down.
    ASSERT_EQ(pad->MapItems.size(), 7u);
    ASSERT_EQ(pad->MapWidgets.size(), 7u);
    EXPECT_EQ(pad->MapTweens.size(), 7u);
    // The paths tie each bound member to its node in the template, so a member bound to a wrong
    // node of the same kind fails here. Places count from zero, hence MapItemParent/6 for the
    // seventh row.
    const std::pair<std::string, std::string> bound[] = {
            {PathOf(pad->MapItems[6], root), "MapItemParent/6"},
            {PathOf(pad->MapItems[6]->GetBtn, root), "MapItemParent/6/GetBtn"},
            {PathOf(pad->FullTextureScale, root), "FullTexture"},
            {PathOf(pad->ActLeftTime, root), "ActLeftTime"},
            {PathOf(pad->AwdGrid, root), "AwdPanel/AwdGrid"},
            {PathOf(pad->TotalRed, root), "GetAllTreasureBtn/Red"},
    };
    for (const auto& [got, want] : bound) EXPECT_EQ(got, want);
    EXPECT_EQ(pad->needCallBackUrl, "openui_treasure");
    EXPECT_EQ(pad->ActLeftTimeLab->text(), "PadTreasure.LeftTime");
    // The log counts places from zero as well: MAP_IDX 8 is reported as map place 7, one past the
    // last row, 6.
    bool skipped = false;
    for (const auto& l : cap.Lines()) skipped |= l.message.find("treasure 8 at map place 7") != std::string::npos;
    EXPECT_TRUE(skipped) << "the treasure beyond the map rows is skipped with a log line";

    // Six claimed pieces shown, the seventh hidden; its row is claimable.
    EXPECT_EQ(pad->_getList, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    // Alpha is what reveals a piece: the sixth, claimed, stands at 1 and the seventh, still open,
    // at 0. The whole picture stays at 0 until the list of claimed places is full.
    EXPECT_EQ(pad->MapWidgets[5]->alpha(), 1.0f);
    EXPECT_EQ(pad->MapWidgets[6]->alpha(), 0.0f);
    EXPECT_EQ(pad->FullTexture->alpha(), 0.0f);
    EXPECT_EQ(pad->MapItems[0]->GetAwdCondition->text(), "PadTreasure.IsGetAwd");
    // Progress over need, 9/5, in the colour that marks a met condition. A claimed row drops the
    // numbers and shows the claimed text instead, as row 0 does above.
    EXPECT_EQ(pad->MapItems[6]->GetAwdCondition->text(), "PadTreasure.ConditonType1 [198F4E]9/5");
    EXPECT_TRUE(Active(pad->MapItems[6]->Red));
    EXPECT_EQ(pad->MapItems[6]->Item->bagItem()->ItemId, 1007);

    // The whole award before the seventh claim: refused, nothing sent.
    Tap(pad->GetAllTreasureBtn);
    EXPECT_TRUE(tables.sent.empty());
    Tap(pad->MapItems[6]->GetBtn);
    M::C_GET_PLAYER_SECRET_TREASURE_AWD claim;
    // A single claim carries tp 1 and the treasure's table id, 7, not its place in the list, 6.
    // The whole award further down goes out with tp 2 and id 0.
    claim.set_tp(1), claim.set_id(7), claim.set_type(0);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(claim));
    // Tapping a claimed row sends nothing; filling rows again keeps one click action.
    Tap(pad->MapItems[0]->GetBtn);
    // The count is still the one from the claim above, since sent was not cleared in between.
    EXPECT_EQ(tables.sent.size(), 1u);

    // The server's answer is what marks the piece as claimed. The tap alone only sent the request,
    // so the list grows to seven entries after this delivery.
    M::S_GET_PLAYER_SECRET_TREASURE_AWD got;
    got.set_tp(1), got.set_id(7), got.set_flag(1);
    lotterytest::Deliver<NetSocket::Handler::SGetPlayerTreasureAwdHandler>(got, 11497);
    rt.Frames(2);
    EXPECT_EQ(pad->_getList.size(), 7u);
    EXPECT_TRUE(pad->FullTextureScale->enabled()) << "the whole picture fades in";
    EXPECT_EQ(pad->MapItems[6]->GetAwdCondition->text(), "PadTreasure.IsGetAwd");
    // Emptied so that the whole award's frame is sent[0] below.
    tables.sent.clear();
    Tap(pad->GetAllTreasureBtn);
    M::C_GET_PLAYER_SECRET_TREASURE_AWD whole;
    whole.set_tp(2), whole.set_id(0), whole.set_type(1);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(whole));
    // The frame byte by byte: length 8 (four bytes of id and four of payload), id 0x2CE8 = 11496,
    // then field 1 = 2 and field 3 = 1. The id of 0 is a default value and takes no bytes.
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x2C, 0xE8, 0x08, 0x02, 0x18, 0x01}));
}

// The title's words drop in on the first show after the treasure data was made, and stand at
// rest on every later show.
TEST_F(TreasurePanel, TheTitleWordsDropInOnlyOnTheFirstShow) {
    Pad_Treasure* pad = OpenPanel<Pad_Treasure>("Pad_Treasure", "ShowPad_Treasure");
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->WordEffect);
    const Ref<engine::Transform> title = pad->WordEffect->gameObject()->transform();
    ASSERT_EQ(title->childCount(), 2);
    // Child 1 is the second word. Its enabled TweenScale is the sign that the drop is under way.
    Ref<TweenScale> drop = title->GetChild(1)->gameObject()->GetComponent<TweenScale>();
    ASSERT_TRUE(drop);
    EXPECT_TRUE(drop->enabled()) << "the second word drops in on the first show";
    pad->ShowPad(false);
    rt.Frames(2);
    // The panel and its title are looked up again after the second opening, so nothing here relies
    // on objects kept from the first show.
    pad = OpenPanel<Pad_Treasure>("Pad_Treasure", "ShowPad_Treasure");
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->WordEffect);
    const Ref<engine::Transform> again = pad->WordEffect->gameObject()->transform();
    ASSERT_EQ(again->childCount(), 2);
    drop = again->GetChild(1)->gameObject()->GetComponent<TweenScale>();
    ASSERT_TRUE(drop);
    EXPECT_FALSE(drop->enabled()) << "a later show puts the words at rest";
    // A disabled tween alone could leave a word stopped at some other size, so the scale at rest
    // is checked too.
    EXPECT_FLOAT_EQ(again->GetChild(1)->localScale().x, 1.0f);
}

// Getlanbase is called on bare TreasureItem values, so no panel is opened. Besides the language
// stub it needs the realm row with id 2.
TEST_F(TreasurePanel, ConditionTextsFollowTheirTypes) {
    struct Case {
        int32_t type, par, need;
        std::string special, want;
    };
    // The realm condition names the realm through the language table, not by its row's key.
    lotterytest::Store<T_base_realm>("RealmContainer",
                                     "REALM_ID,LEVEL,NAME,NEED_LEVEL,NEED_EXP,EXP_ADD,NEED_GOLD,NEED_WUXUN,PRO,TYPE,"
                                     "SUB_TYPE,ACHIEVEMENT_ID,PRIVILEGE_ID,DAILY_REWARD_ID,LINK\n"
                                     "2,2,realm_2,40,5000,20,5000,0,\"1,1000\",1,1,0,0,0,608\n");
    // Type 3 compares realms and names the needed one: 1 against 2 is red, 2 against 2 green, and
    // need 9 has no row, so the name is empty between the colour tags. Type 7 prints just the
    // need. Type 11 takes its text from SpecialParm, where "x" yields nothing. Type 29 gives an
    // empty text.
    const Case cases[] = {
            {3, 1, 2, "", "PadTreasure.ConditonType3 [E74444]RealmName.realm_2[-]"},
            {3, 2, 2, "", "PadTreasure.ConditonType3 [198F4E]RealmName.realm_2[-]"},
            {3, 2, 9, "", "PadTreasure.ConditonType3 [E74444][-]"},
            {7, 0, 3, "", "PadTreasure.ConditonType7 [E74444]3"},
            {7, 2, 3, "", "PadTreasure.ConditonType7 [198F4E]3"},
            {11, 1, 2, "110", "PadTreasure.ConditonType11 common.FightPet"},
            {11, 1, 2, "x", ""},
            {15, 5, 5, "", "PadTreasure.ConditonType15 [198F4E]"},
            {29, 1, 1, "", ""},
    };
    for (const Case& c : cases) {
        TreasureItem t;
        t.NeedContidionType = c.type, t.Par = c.par, t.NeedValue = c.need, t.SpecialParm = c.special;
        EXPECT_EQ(t.Getlanbase(), c.want) << c.type << " " << c.special;
    }
    // GetPosStr supplies the name used by the type 11 case above: 110 gives a text, while 8 gives
    // an empty string.
    EXPECT_EQ(TreasureItem::GetPosStr(8), "");
    EXPECT_EQ(TreasureItem::GetPosStr(110), "common.FightPet");
}

}  // namespace

namespace {

// The model place of the shipped template shows the treasure map's model-show row at the row's
// own scale.
TEST_F(TreasurePanel, TheModelPlaceShowsTheTreasureMapsModelRow) {
    // The row's id has to equal Pad_Treasure::kTreasureModel, which the panel asks for. Its
    // UISCALE of 120 is the scale expected at the end.
    lotterytest::Store<T_base_modelshow>("ModelShowContainer", "ID,RESNAME,UISCALE\n190007,resname_1,120\n");
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    // The model's bundle and its animator's, from the package the build made.
    for (const char* bundle : {"character/resname_1.prefab.corvpak", "character/demo_character.controller.corvpak"}) {
        // The files must lie in the bundle folder before the panel opens. The parent folder is
        // made first because copy_file does not create it, and overwriting is allowed because
        // copy_file otherwise fails on a file left there earlier.
        const std::filesystem::path to = bundleDir() / bundle;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "assetbundles_android" / bundle, to,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    Pad_Treasure* pad = OpenPanel<Pad_Treasure>("Pad_Treasure", "ShowPad_Treasure");
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->Model) << "the template binds its model view";
    EXPECT_EQ(pad->Model->gameObject()->name(), "Model");
    // The model view gets ten frames to bring the model up before its state is read.
    rt.Frames(10);
    EXPECT_EQ(pad->Model->_showbaseModelID, Pad_Treasure::kTreasureModel);
    EXPECT_FLOAT_EQ(pad->Model->_showScale, 120.0f) << "scale 0 takes the row's own";
    EXPECT_TRUE(pad->Model->BaseModel) << "the model is shown";
}

}  // namespace
