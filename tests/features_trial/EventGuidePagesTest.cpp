// The team, goddess and guild feast pages of the instance guide's template and the goddess result
// page of the end panel's, as they ship: their bound paths, the team table (the last wave
// uncoloured, experience kept over a 0, rows beyond the labels), its bonus tips and bars, the
// goddess's tenth-lost notice, wave notice window and ranking colours, the result page's reward
// row by level band and rank and its single quit, and the feast's bonus steps, numbers and rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/TimerManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_guild_shouwei_pay.h"
#include "config/tables/T_base_guild_shouwei_reward.h"
#include "config/tables/T_base_instance.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ItemGoddessBuff.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/instance/guide/CopyEndPanel.h"
#include "features/instance/guide/Pad_CopyGuide.h"
#include "features/role/RoleInfo.h"
#include "features/trial/views/GS_Goddess.h"
#include "features/trial/views/GS_GoddessEnd.h"
#include "features/trial/views/GS_GuildFeast.h"
#include "features/trial/views/Team_Battle.h"
#include "hotfix/FillSlot.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/rank_records.pb.h"
#include "TrialFixture.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/UIToolPopTip.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "../features_pvp_panel/HostedPage.h"

namespace eventguide_test {

using config_tables_test::Store;
using engine::Ref;
namespace M = Com::Message;

// Server time in seconds. SetServerTime takes milliseconds, so callers multiply by 1000, and
// message and page fields take it narrowed to int32_t, which still holds this value.
constexpr int64_t kNowS = 1767225600;
// Key of the hotfix slot that CatchTips fills. ShowMoneySig must match the slot's signature; its
// leading void* is the object the call is made on.
constexpr const char* kShowMoney = "__UIToolPopTip__ShowMoney_String_TipType_String_Void__Delegate";
using ShowMoneySig = void(void*, const std::string&, const TipType&, const std::string&);

// Returns a marker for an unbound label, so a missing binding fails as a readable text mismatch
// and does not dereference null.
std::string Text(const Ref<UILabel>& l) { return l ? l->text() : std::string("<no label>"); }

// One monster kind of a wave: id, killed so far and total, the three values behind a table row
// such as "MonsterName.1101 0/5".
M::MonsterMsg EvMonster(int32_t id, int32_t killed, int32_t total) {
    M::MonsterMsg m;
    m.set_scenemonsid(id);
    m.set_killnum(killed);
    m.set_totalnum(total);
    return m;
}

// Shared ground for the page tests: a fixed clock, a predictable language table and a player that
// the pages read through PlayerManager. Pages come from the shipped templates through Take, and
// what is made is noted in made, so that TearDown can undo it along with the global state the
// tests touch.
class EventGuidePages : public trialtest::TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        // The clock is set before a page is taken, so start and end times given as offsets from
        // kNowS give exact countdowns.
        TimerManager::Main().SetServerTime(kNowS * 1000);
        // Rows that format carry their placeholders, as the language table's do.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // A text is its group and key joined by a dot, so expected strings show which entry
            // was asked for. With the placeholders added below, copymap.killmons becomes
            // "copymap.killmons {0} {1}/{2}" and reads "copymap.killmons MonsterName.1101 0/5"
            // once formatted.
            std::string text = std::string(g) + "." + std::string(k);
            // Keys that take one argument. A key missing from these lists gets no placeholder, so
            // its argument would not appear in the label and the text comparison would fail.
            for (std::string_view one : {"killmonsNum", "goddesshptips", "goddesshz", "goddessallhz", "goddesskillnum", "goddessexp",
                                         "goddessstep", "goddessRewardStep", "sign", "expplus", "getexp", "getcont", "insbuff_0"})
                if (k == one) text += " {0}";
            if (k == "killmons" || k == "killboss") text += " {0} {1}/{2}";
            if (k == "goddessbar" || k == "goddessstarttips") text += " {0} {1}";
            return text;
        });
        // Id 7 is looked up in the feast's sign-in list, and level 60 selects the 51-100 band in
        // the goddess result test.
        role.playerid = 7;
        role.level = 60;
        // The global points into this fixture, so it has to be cleared in TearDown before the
        // fixture goes away.
        PlayerManager::characterInfo = &role;
    }
    // Undoes the global state in the reverse spirit of SetUp: page objects go first, while the
    // player and the managers they may read are still there, and the base fixture is torn down
    // last.
    void TearDown() override {
        // DestroyImmediate removes the objects now and not at a later frame, so no page outlives
        // the test that made it.
        for (Ref<engine::GameObject>& go : made)
            if (go) engine::DestroyImmediate(Ref<engine::Object>(go));
        // An empty function clears the slot. The one CatchTips puts there captures this fixture,
        // so leaving it would let a later pop tip call into a dead object.
        hotfix::FillSlot(kShowMoney, std::function<ShowMoneySig>());
        UIToolTipManager::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        GameDataManager::clanData.reset();
        // The battle data is a single shared instance; an empty list keeps one test's damage
        // ranking out of the next.
        Pad_CopyBattleData::Instance().GoddessDmgRank({});
        TrialFixture::TearDown();
    }
    // Takes one named node out of a shipped template, activates it and returns its component. The
    // raw pointer stays usable because made holds the game object until TearDown. It is null when
    // the node or the component is missing, so callers check it with ASSERT_NE before use.
    template <class T>
    T* Take(std::string_view host, const char* node) {
        Ref<engine::GameObject> go = hostedpage::Take(host, node);
        EXPECT_TRUE(go) << node;
        if (!go) return nullptr;
        made.push_back(go);
        go->SetActive(true);
        return go->GetComponent<T>().get();
    }
    // The pop tips the bonus changes show, each as its text and kind.
    std::vector<std::pair<std::string, TipType>>& CatchTips() {
        // Builds a minimal tooltip manager with a pop tip, so that pages find an instance to call,
        // then fills the show slot with a recorder in place of the real display. The returned
        // reference is the live popped list: clearing it starts a new recording.
        Ref<engine::GameObject> go = engine::GameObject::Create("ToolTipsManager");
        made.push_back(go);
        UIToolTipManager* tips = go->AddComponent<UIToolTipManager>().get();
        tips->ToolPopTip = engine::GameObject::Create("PopTip")->AddComponent<UIToolPopTip>();
        made.push_back(tips->ToolPopTip->gameObject());
        // The manager belongs to a game object in made, so TearDown resets this instance pointer
        // after destroying the object.
        UIToolTipManager::SetInstance(tips);
        EXPECT_TRUE((hotfix::FillSlot<ShowMoneySig>(kShowMoney, [this](void*, const std::string& m, const TipType& t, const std::string&) {
            popped.emplace_back(m, t);
        })));
        return popped;
    }
    // The team table as the player sees it: texts of the active labels in label order. Hidden
    // labels are left out, so the number of entries is the number of rows shown.
    static std::vector<std::string> Rows(const Team_Battle& p) {
        std::vector<std::string> out;
        for (const Ref<UILabel>& l : p.newTabelAttr)
            if (l && l->gameObject()->activeSelf()) out.push_back(l->text());
        return out;
    }

    // Members are destroyed in reverse order of declaration, so the runtime declared first
    // outlives the object references in made.
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    std::vector<Ref<engine::GameObject>> made;
    // Filled by the recorder from CatchTips, in the order the tips were shown.
    std::vector<std::pair<std::string, TipType>> popped;
};

TEST_F(EventGuidePages, TheSlotsAreThePagesWithEveryPathBound) {
    // ASSERT_NE follows because the checks below dereference the page; a null would end the whole
    // test program and not just this test.
    auto* team = Take<Team_Battle>(hostedpage::kGuide, "team_Battle");
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->LeftTogWgt && team->LeaveBtnName && team->LeaveBtn && team->open_time && team->InfobgObj && team->buffInfo &&
                team->buffInfoArr && team->buffInfoTween && team->buffInfoTitle && team->InstanceTypeName && team->newLeftInfoTween &&
                team->NewTable);
    // The counts are checked apart from the entries: a short list would otherwise pass a loop over
    // its own elements.
    EXPECT_EQ(team->buffLable.size(), 5u);
    EXPECT_EQ(team->buffScroll.size(), 5u);
    // Indexing is bounded by the expected five and not by the list size, so both lists are read
    // side by side; i in the message names the broken pair.
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(team->buffLable[i] && team->buffScroll[i]) << i;
    EXPECT_GE(team->newTabelAttr.size(), 8u);
    for (const auto& l : team->newTabelAttr) EXPECT_TRUE(l);

    auto* god = Take<GS_Goddess>(hostedpage::kGuide, "Gs_Goddess");
    ASSERT_NE(god, nullptr);
    EXPECT_TRUE(god->InfobgObj && god->OverTime && god->IconArrow && god->IconsTween && god->GodObj && god->RankObj &&
                god->BuyBuffObj && god->StartTipObj && god->StartTipLab && god->HpTipObj && god->HpTipLable && god->BuyBuffTipObj &&
                god->BuyBuffTipLab && god->HpLable && god->HpBar && god->LeftIconObj && god->RightIconObj && god->SwLIconObj &&
                god->SwRIconObj && god->LeftHpBar && god->RightHpBar && god->LeftStoneObj && god->RightStoneObj &&
                god->LeftStoneIconObj && god->RightStoneIconObj && god->BoNum && god->KillNum && god->ExpNum && god->StepLab &&
                god->StepRewardNum && god->PropNum && god->AllPropNum && god->QuitBtnName && god->ItemParent && god->BuffItem &&
                god->TPosReward && god->TScaReward && god->TAlpReward && god->RewardTipStep && god->RewardTipBagItem &&
                god->RewardTipNum && god->HelpBtn && god->LeftTogWgt);
    EXPECT_EQ(god->Toggles.size(), 2u);
    // ASSERT here, as for RewardItems below, because the ranking test indexes this list directly.
    ASSERT_EQ(god->RankMsg.size(), 3u);
    for (const auto& l : god->RankMsg) EXPECT_TRUE(l);
    ASSERT_FALSE(god->DesText.empty());
    EXPECT_TRUE(god->BuffItem && god->BuffItem->GetComponent<ItemGoddessBuff>()) << "the shop row is an ItemGoddessBuff";

    auto* feast = Take<GS_GuildFeast>(hostedpage::kGuide, "GS_GuildFeast");
    ASSERT_NE(feast, nullptr);
    EXPECT_TRUE(feast->LeftTogWgt && feast->Info && feast->TimeLab && feast->Horn && feast->HornCont && feast->SignLab &&
                feast->ExpPlusLab && feast->GetExpLab && feast->GetContLab && feast->RankObj && feast->RankBtn && feast->QuestionBtn &&
                feast->SignBtn && feast->RankMask && feast->SignProLab && feast->RankGrid && feast->tempRank && feast->Title &&
                feast->QustionBtnLab && feast->RankBtnLab && feast->SignBtnLab && feast->RankTitle && feast->RankTitle2 &&
                feast->RankTip && feast->ExitBtnLab && feast->TitleTip);
    // Wraps the template row itself, which resolves its children by name. A renamed child in the
    // template shows up here as a null member.
    GS_GuildFeast::TempRank row(feast->tempRank, &feast->_tempList);
    EXPECT_TRUE(row.Rank && row.Clan && row.Point && row.Rewards[0] && row.Rewards[1] && row.Bg) << "the row's children by name";

    auto* end = Take<GS_GoddessEnd>(hostedpage::kEnd, "GoddessEnd");
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->Bg && end->WinBg && end->WinTitle && end->TweenPos && end->time && end->RewardLab && end->FirstLab &&
                end->KillNumLab && end->RankLab && end->StepLab && end->ButtonLab);
    ASSERT_EQ(end->RewardItems.size(), 3u);
    for (const auto& c : end->RewardItems) EXPECT_TRUE(c);

    // The panels hold them in their slots, with the calls the panels make.
    auto guideT = engine::Template::Load(hostedpage::SourceDir() / hostedpage::kGuide);
    ASSERT_TRUE(guideT);
    // From here on the panels are instantiated whole, unlike the single nodes above, since it is
    // their slot fields that are under test.
    made.push_back(guideT->Instantiate());
    Ref<Pad_CopyGuide> guide = made.back()->GetComponent<Pad_CopyGuide>();
    ASSERT_TRUE(guide);
    // The slot holds a general type, so the cast proves two things at once: the slot is bound, and
    // the component in it implements the calls the panel makes. A null from either cause fails the
    // check.
    EXPECT_NE(dynamic_cast<Team_BattleCalls*>(guide->team_Battle.get()), nullptr);
    EXPECT_NE(dynamic_cast<GS_GoddessCalls*>(guide->Gs_Goddess.get()), nullptr);
    EXPECT_NE(dynamic_cast<GS_GuildFeastCalls*>(guide->GS_GuildFeast.get()), nullptr);
    auto endT = engine::Template::Load(hostedpage::SourceDir() / hostedpage::kEnd);
    ASSERT_TRUE(endT);
    made.push_back(endT->Instantiate());
    Ref<CopyEndPanel> endPanel = made.back()->GetComponent<CopyEndPanel>();
    ASSERT_TRUE(endPanel);
    EXPECT_NE(dynamic_cast<CopyEndResultPageCalls*>(endPanel->GoddessEnd.get()), nullptr);
}

TEST_F(EventGuidePages, TheTeamTableColoursAllButTheLastWaveAndKeepsExperienceOverAZero) {
    // Table text with a header line of column names. The quotes keep "0,600" together as one
    // VAL_DATA value in spite of its comma.
    Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,NAME,TYPE,VAL_DATA\n30101,组队副本,301,\"0,600\"\n22001,冒险岛,302,\"0,600\"\n");
    auto* team = Take<Team_Battle>(hostedpage::kGuide, "team_Battle");
    ASSERT_NE(team, nullptr);
    // The opening keeps only a pointer to this list, so the list must be a named local that
    // outlives the call.
    const std::vector<M::MonsterMsg> wave{EvMonster(1101, 0, 5)};
    InstancePageOpening o;
    o.instanceinfo = LoadConfigManager::InstanceContainer->dict.Get(std::string("30101"));
    o.maxSeq = 5;
    // Wave 2 of 5 is not the last, so the first row carries the colour tag and the instance does
    // not count as over.
    o.monSeq = 2;
    o.startTime = int32_t(kNowS);
    o.monsters = &wave;
    team->OpenSingelPanel(o);
    EXPECT_EQ(Text(team->InstanceTypeName), "组队副本");
    // Four rows: wave, monster kind, kill count and description. There is no experience row yet,
    // because no experience has been received.
    EXPECT_EQ(Rows(*team), (std::vector<std::string>{"copymap.mapstate[e74444]2/5", "copymap.killmons MonsterName.1101 0/5", "copymap.killmonsNum 0",
                                                     "[68ff54]copymap.killmonsdes301_2"}));
    EXPECT_FALSE(team->isCopyOver());

    // The first message brings 15000 experience and 3 kills; the second, sent straight after, has
    // 0 for both. The table must still show the first pair.
    M::S_SYN_INS_MONS_KILL_NUM kills;
    *kills.add_monstermsg() = EvMonster(1101, 3, 5);
    kills.set_expnum(15000);
    kills.set_killmonstotalnum(3);
    team->OnSynInsMonsKillNum(kills, false);
    kills.set_expnum(0);
    kills.set_killmonstotalnum(0);
    team->OnSynInsMonsKillNum(kills, false);
    const std::vector<std::string> rows = Rows(*team);
    // ASSERT, because the next lines index rows. The fifth row is the experience row, which slots
    // in third, ahead of the kill count.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2], "copymap.receiveExp[68ff54]" + UIUtility::FormatNum(int32_t(15000), 2) + "[-]") << "a 0 keeps the gain";
    EXPECT_EQ(rows[3], "copymap.killmonsNum 3");

    M::S_SYN_INS_MONS_SEQ last;
    // Sequence 5 equals maxSeq, which makes this the last wave: the colour tag goes and isCopyOver
    // turns true although time is left.
    last.set_monsseq(5);
    // With a boss set, the second row names the boss, 1199, with 0 of 1 killed, and not the
    // ordinary monster 1102.
    last.set_bossid(1199);
    last.set_bossnum(1);
    *last.add_monstermsg() = EvMonster(1102, 0, 2);
    team->OnSynInsMonsReq(last);
    EXPECT_EQ(Rows(*team)[0], "copymap.mapstate5/5") << "the last wave has no colour";
    EXPECT_EQ(Rows(*team)[1], "copymap.killboss MonsterName.1199 0/1");
    EXPECT_TRUE(team->isCopyOver());

    // An adventure-island instance never shows the experience row; kinds beyond the labels are dropped, logged.
    o.instanceinfo = LoadConfigManager::InstanceContainer->dict.Get(std::string("22001"));
    std::vector<M::MonsterMsg> many;
    // Two kinds more than there are labels, so the table overflows whatever number of labels the
    // template ships with.
    for (int32_t i = 0; i < int32_t(team->newTabelAttr.size()) + 2; ++i) many.push_back(EvMonster(2000 + i, 0, 1));
    o.monsters = &many;
    // The capture has to exist before the page opens, since the dropped rows are reported during
    // that call.
    engine::LogCapture cap;
    team->OpenSingelPanel(o);
    // Every label is in use and none is written past the end of the list.
    EXPECT_EQ(Rows(*team).size(), team->newTabelAttr.size());
    bool logged = false;
    for (auto& l : cap.Lines()) logged |= l.message.find("not shown") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(team->buffInfo->activeSelf());
    // 900 would add a receiveExp row in the team instance above; for this instance the gain is
    // ignored.
    kills.set_expnum(900);
    team->OnSynInsMonsKillNum(kills, false);
    for (const std::string& r : Rows(*team)) EXPECT_EQ(r.find("receiveExp"), std::string::npos) << r;
}

// The bonus panel of an adventure-island instance stays in place when it is first shown; the
// arrow's first tap slides it out and the second brings it back.
TEST_F(EventGuidePages, TheBonusPanelStaysUntilItsArrowSlidesItOutAndBack) {
    Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,NAME,TYPE,VAL_DATA\n22001,冒险岛,302,\"0,600\"\n");
    auto* team = Take<Team_Battle>(hostedpage::kGuide, "team_Battle");
    ASSERT_NE(team, nullptr);
    const std::vector<M::MonsterMsg> wave{EvMonster(1101, 0, 5)};
    InstancePageOpening o;
    o.instanceinfo = LoadConfigManager::InstanceContainer->dict.Get(std::string("22001"));
    o.maxSeq = 5;
    o.monSeq = 1;
    o.startTime = int32_t(kNowS);
    o.monsters = &wave;
    team->OpenSingelPanel(o);
    ASSERT_TRUE(team->buffInfo->activeInHierarchy());
    // The position is read from the object that carries the tween, which is the one that moves;
    // the arrow and the panel's contents are other nodes.
    const Ref<engine::Transform> panel = team->buffInfoTween->transform();
    // Ten frames of 0.1 s give one second, long enough for a slide to finish, so an unwanted slide
    // on opening would show as a changed x.
    rt.Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 0.0f) << "nothing slides before a tap";
    Ref<UIButton> arrow = team->buffInfoArr->gameObject()->GetComponent<UIButton>();
    ASSERT_TRUE(arrow);
    // The tap goes through the arrow's own button, so the wiring from button to page is tested
    // along with the slide.
    arrow->OnClick();
    rt.Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(panel->localPosition().x, -320.0f) << "the first tap slides it out";
    arrow->OnClick();
    rt.Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 0.0f) << "the second brings it back";
}

TEST_F(EventGuidePages, InAMultiPlayerInstanceTheGuideAsksTheTeamPageWhetherItIsOver) {
    Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,NAME,TYPE,VAL_DATA\n30101,组队副本,301,\"0,600\"\n");
    auto guideT = engine::Template::Load(hostedpage::SourceDir() / hostedpage::kGuide);
    ASSERT_TRUE(guideT);
    made.push_back(guideT->Instantiate());
    Ref<Pad_CopyGuide> guide = made.back()->GetComponent<Pad_CopyGuide>();
    ASSERT_TRUE(guide);
    // The page is reached through the guide's slot and not taken on its own, because CopyMapOver
    // asks the very object held there.
    auto* team = dynamic_cast<Team_Battle*>(guide->team_Battle.get());
    ASSERT_NE(team, nullptr);
    // characterInfo points at this role, so setting the member is enough for the guide to see the
    // battle type.
    role.PlayerBattleType = 14;
    const std::vector<M::MonsterMsg> wave{EvMonster(1101, 0, 5)};
    InstancePageOpening o;
    o.instanceinfo = LoadConfigManager::InstanceContainer->dict.Get(std::string("30101"));
    o.maxSeq = 3;
    o.monSeq = 2;
    o.startTime = int32_t(kNowS);
    o.monsters = &wave;
    team->OpenSingelPanel(o);
    EXPECT_FALSE(guide->CopyMapOver()) << "wave 2 of 3 with time left";
    // The clock runs out before the last wave: over all the same.
    TimerManager::Main().SetServerTime((kNowS + 601) * 1000);
    // Pushing cacheTime back makes Update see its refresh interval as passed; without it the call
    // could return before the clock text is renewed.
    team->cacheTime = -10;
    team->Update();
    // The time is 601 s after the start, one past the 600 of VAL_DATA, and the text stops at zero
    // and does not go negative. The wave is still 2 of 3, so only the clock can make the answer
    // below true.
    EXPECT_EQ(Text(team->open_time), "00:00");
    EXPECT_TRUE(guide->CopyMapOver());
}

TEST_F(EventGuidePages, TheTeamBonusesPopTheirChangeAndFillTheBarAt200Percent) {
    // Done before the first push, so that the first change is already recorded.
    auto& tips = CatchTips();
    auto* team = Take<Team_Battle>(hostedpage::kGuide, "team_Battle");
    ASSERT_NE(team, nullptr);
    // Sends one bonus update. Both values go out in each message, so a tip for only one of them
    // proves that the other was compared and found unchanged.
    auto push = [&](int32_t dmg, int32_t exp) {
        M::S_SYN_INSTANCE_EFFECT e;
        e.set_dmgadd(dmg);
        e.set_expadd(exp);
        team->OnSynInsBuffInfo(e);
    };
    push(200, 2000);  // tenths: 20 % damage, 200 % experience
    ASSERT_EQ(tips.size(), 2u);
    // The change is counted from nothing: 200 tenths is 20 percent, so the first tip is the full
    // bonus.
    EXPECT_EQ(tips[0], std::make_pair(std::string("+20%"), TipType::TYPE_ATKBUFF));
    EXPECT_EQ(tips[1], std::make_pair(std::string("+200%"), TipType::TYPE_EXPBUFF));
    EXPECT_FLOAT_EQ(team->buffScroll[2]->value(), 1.0f) << "2000 tenths fill the bar";
    // Index 0 is damage and index 2 experience, on a scale where 2000 tenths is full: 200 / 2000 =
    // 0.1.
    EXPECT_FLOAT_EQ(team->buffScroll[0]->value(), 0.1f);
    EXPECT_EQ(Text(team->buffLable[0]), "copybattle.insbuff_0 20");
    tips.clear();
    // From 20 to 15 percent. The expected tip for a fall is "-5" without a percent sign, while a
    // rise has one, as in "+5%".
    push(150, 2000);
    // Whole percents are compared, so 150 and 159 both count as 15, and the step to 200 then gives
    // +5 and not +4.
    push(159, 2000);  // 15.9 truncates to 15: no change
    push(200, 2000);
    EXPECT_EQ(tips, (std::vector<std::pair<std::string, TipType>>{{"-5", TipType::TYPE_ATKBUFF}, {"+5%", TipType::TYPE_ATKBUFF}}));
    // One past the last of the five bonuses and one before the first: an index out of range gives
    // TYPE_NONE.
    EXPECT_EQ(Team_Battle::GetBuffType(5), TipType::TYPE_NONE);
    EXPECT_EQ(Team_Battle::GetBuffType(-1), TipType::TYPE_NONE);
}

// Adds a goddess page already shown, for a fight of 1800 s with 500 of 500 hit points. The helpers
// drive it as the server and the clock would. Tests that need a table at the first Show have to
// use EventGuidePages and set the page up themselves.
class GoddessPage : public EventGuidePages {
protected:
    void SetUp() override {
        EventGuidePages::SetUp();
        // Value 9001 is the object id that Hp sends, which is how the page knows whose hit points
        // are meant.
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n2380,5\n2381,60\n2388,9001\n2389,9002\n2390,9003\n2391,9004\n2392,9005\n");
        // The second reward row is there to catch a mix-up: it has another type and requirement,
        // and its 99 must never appear where wave 3's 20 is expected.
        Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID,REWARD_TYPE,REQUIREMENT,REWARD\n1,622,3,\"0,22,20\"\n2,621,2,\"0,22,99\"\n");
        god = Take<GS_Goddess>(hostedpage::kGuide, "Gs_Goddess");
        // A fatal failure in SetUp makes the test framework skip the test body, so tests may use
        // god without checking it again.
        ASSERT_NE(god, nullptr);
        BattleData d;
        d.starTime = int32_t(kNowS);
        d.endTime = int32_t(kNowS) + 1800;
        d.hp = 500;
        d.maxHp = 500;
        god->Show(d);
    }
    // Moves the server clock to a given second and runs one refresh of the page.
    void Tick(int64_t at) {
        TimerManager::Main().SetServerTime(at * 1000);
        god->cacheTime = -10;  // a real second has passed
        god->Update();
    }
    // Reports hit points as the server does. Losses add up from call to call on the page, so the
    // order of calls in a test matters.
    void Hp(int32_t hp, int32_t max) {
        M::S_SYN_PROTECT_GODDESS_HP m;
        m.set_objectid(9001);
        m.set_hp(hp);
        m.set_maxhp(max);
        god->UpdataHp(m);
    }
    GS_Goddess* god = nullptr;
};

TEST_F(GoddessPage, TheLossNoticeShowsAtTheFirstUpdateAfterATenthIsGathered) {
    EXPECT_FALSE(god->HpTipObj->activeSelf());
    // Losses of 40 and then 10 make 50, exactly a tenth of 500; even that update shows nothing
    // yet, and the next one opens the notice.
    for (int32_t hp : {460, 450}) {
        Hp(hp, 500);
        EXPECT_FALSE(god->HpTipObj->activeSelf()) << hp;
    }
    Hp(440, 500);
    EXPECT_TRUE(god->HpTipObj->activeSelf());
    // The figure is the whole loss against the maximum, (500 - 440) / 500 = 12 percent, and not
    // the loss gathered since the last notice.
    EXPECT_EQ(Text(god->HpTipLable), "copyguide.goddesshptips 12");
    EXPECT_EQ(god->allHp, 0) << "the gathered loss restarts";
    // What is left: 440 / 500 = 0.88.
    EXPECT_FLOAT_EQ(god->HpBar->value(), 0.88f);
    // No maximum: no notice, the bar kept.
    god->HpTipObj->SetActive(false);
    // Fills the gathered loss far beyond a tenth, so that only the zero maximum can hold the
    // notice back. That case must also leave the bar alone, since a share of 0 cannot be computed.
    god->allHp = 1000;
    Hp(0, 0);
    EXPECT_FALSE(god->HpTipObj->activeSelf());
    EXPECT_FLOAT_EQ(god->HpBar->value(), 0.88f);
    // An exact share reads whole: 58 of 100 lost is 58, not one less.
    god->allHp = 1000;
    // In binary floating point 0.58 * 100 comes out just under 58, and cutting it to a whole
    // number would show 57. The share has to be worked out in a way that avoids this.
    Hp(42, 100);
    EXPECT_EQ(Text(god->HpTipLable), "copyguide.goddesshptips 58");
}

TEST_F(GoddessPage, TheWaveNoticeRunsFromStartPlus124AndAnnouncesTheNextWave) {
    M::S_SYN_REFRESH_MONS_SEQ refresh;
    // Wave 2 has been refreshed, so the notice speaks of wave 3.
    refresh.set_refreshseq(2);
    god->UpdataRefurbishSeq(refresh);
    Tick(kNowS + 123);
    EXPECT_FALSE(god->StartTipObj->activeSelf());
    Tick(kNowS + 124);
    EXPECT_TRUE(god->StartTipObj->activeSelf());
    // Seconds left until the window closes, then the wave: 130 - 124 = 6.
    EXPECT_EQ(Text(god->StartTipLab), "copyguide.goddessstarttips 6 3");
    Tick(kNowS + 129);
    EXPECT_EQ(Text(god->StartTipLab), "copyguide.goddessstarttips 1 3");
    // The window includes its start second, 124, but not its end second, 130.
    Tick(kNowS + 130);
    EXPECT_FALSE(god->StartTipObj->activeSelf());
    // A wave at the last one or beyond only changes the number announced.
    refresh.set_refreshseq(5);
    god->UpdataRefurbishSeq(refresh);
    // The announced number still moves on to 5 + 1, while the window below keeps the times set by
    // wave 2.
    EXPECT_EQ(god->RefurbishNextStep, 6);
    EXPECT_EQ(god->_tipStarTime, kNowS + 124);
    EXPECT_EQ(god->_tipEndTime, kNowS + 130);
}

TEST_F(GoddessPage, WaveRewardsTheRankingColoursAndTheSubmitWithoutPoints) {
    M::S_SYN_PROTECT_GODDESS_KILL_MONS_NUM k;
    // Two labels read the reward table for different waves: StepRewardNum looks at the coming
    // wave, counter plus one, and RewardTipNum at the wave just ended.
    k.set_monsseq(2);
    god->UpdataKillNum(k);
    EXPECT_EQ(Text(god->StepRewardNum), "20") << "wave 3's reward while the counter is 2";
    // No reward row of the matching type has requirement 2, so the pop-up shows 0 and not the 99
    // of the other type.
    EXPECT_EQ(Text(god->RewardTipNum), "0");
    k.set_monsseq(3);
    god->UpdataKillNum(k);
    EXPECT_EQ(Text(god->RewardTipNum), "20");
    EXPECT_EQ(Text(god->RewardTipStep), "copyguide.goddessRewardStep 3");

    std::vector<M::ProtectGoddessDmgRankMsg> rank(5);
    // Ranks 1 to 5 with damage falling from 500 to 100. Five entries are needed to see that ranks
    // 4 and 5 share the colour that follows the three special ones.
    for (int32_t i = 0; i < 5; ++i) {
        rank[size_t(i)].set_rank(i + 1);
        rank[size_t(i)].set_playername("p" + std::to_string(i + 1));
        rank[size_t(i)].set_dmg(100 * (5 - i));
    }
    // The message takes two steps: the shared battle data stores the list, and UpdataRankMsg then
    // reads it from there. Calling only the second would show the old ranking.
    Pad_CopyBattleData::Instance().GoddessDmgRank(rank);
    god->UpdataRankMsg();
    // A label holds a whole column, one line per player, so the colour tag is repeated at the
    // start of each line.
    EXPECT_EQ(Text(god->RankMsg[0]), "[ffcc26]1\n[85fff2]2\n[fffcaf]3\n[e0efff]4\n[e0efff]5\n");
    EXPECT_EQ(Text(god->RankMsg[1]), "[ffcc26]p1\n[85fff2]p2\n[fffcaf]p3\n[e0efff]p4\n[e0efff]p5\n");

    // Drops requests recorded earlier, so the checks below see only what the submit calls send.
    sent.clear();
    god->OnClickSubmitProtectGoddessPoint();
    EXPECT_TRUE(sent.empty()) << "no guard points: nothing is sent";
    god->UpdataGoddessPoint(3);
    EXPECT_EQ(Text(god->PropNum), "copyguide.goddesshz 3");
    god->OnClickSubmitProtectGoddessPoint();
    EXPECT_EQ(SentNames(), std::vector<std::string>{"C_SUBMIT_PROTECT_GODDESS_POINT"});
}

// The buff shop of the guide as it ships: one row per pay row, cloned from the shipped row
// template with its own children bound, the entry's purchase times and a later purchase (through
// the battle data's update to the guide) reaching the row of that buff only, built once.
TEST_F(EventGuidePages, TheGoddessBuffShopBuildsFromTheShippedRowAndPurchasesReachIt) {
    Store<T_base_guild_shouwei_pay>("GuildShowWeiPayContainer", "ID,BUFF_ID,TYPE,PAY_CD,PAY_TYPE,PAY__NUM,ICON\n"
                                                                "4,ba,1,90,1,20,ia\n5,bb,1,120,2,30,ib\n6,bc,1,60,4,40,ic\n");
    auto t = engine::Template::Load(hostedpage::SourceDir() / hostedpage::kGuide);
    ASSERT_TRUE(t);
    made.push_back(t->Instantiate());
    made.back()->SetActive(true);
    Ref<Pad_CopyGuide> guide = made.back()->GetComponent<Pad_CopyGuide>();
    ASSERT_TRUE(guide);
    // Two casts: first to the interface the guide calls, then to the concrete page, so the test
    // can read the page's fields.
    auto* god = dynamic_cast<GS_Goddess*>(dynamic_cast<GS_GoddessCalls*>(guide->Gs_Goddess.get()));
    ASSERT_NE(god, nullptr);
    god->gameObject()->SetActive(true);
    // Lists the shop rows the player would see: children of the grid that are active and carry an
    // ItemGoddessBuff.
    const auto rows = [god] {
        std::vector<Ref<ItemGoddessBuff>> out;
        for (int i = 0; i < god->ItemParent->childCount(); ++i) {
            Ref<engine::GameObject> go = god->ItemParent->GetChild(i)->gameObject();
            if (Ref<ItemGoddessBuff> row = go->GetComponent<ItemGoddessBuff>(); row && go->activeSelf()) out.push_back(row);
        }
        return out;
    };
    BattleData d;
    d.starTime = int32_t(kNowS);
    d.endTime = int32_t(kNowS) + 1800;
    M::IntIntMapMsg bought;
    // Buff 5 was bought ten seconds before now and has a PAY_CD of 120, so 110 seconds of its
    // cooldown are left on entry.
    bought.set_key(5);
    bought.set_value(int32_t(kNowS) - 10);
    d.BuffTime = {bought};
    god->Show(d);

    const std::vector<Ref<ItemGoddessBuff>> shop = rows();
    ASSERT_EQ(shop.size(), 3u) << "one shown row per pay row";
    // Counts inactive children too, which rows() skips, so a hidden template left in the grid
    // would be noticed here.
    EXPECT_EQ(god->ItemParent->childCount(), 3) << "the row template is not one of the grid's rows";
    const int32_t ids[] = {4, 5, 6};
    const char* prices[] = {"20", "30", "40"};
    for (size_t i = 0; i < 3; ++i) {
        const ItemGoddessBuff& row = *shop[i];
        EXPECT_EQ(row.Id(), ids[i]) << i;
        ASSERT_TRUE(row.BuffName && row.BuyButton && row.BuyButtonLab) << i;
        // A clone must refer to its own name label. If it still pointed at the template's, all
        // rows would write to one hidden label.
        EXPECT_EQ(row.BuffName->transform()->parent(), row.transform()) << i << ": bound to its own children";
        // Built from BUFF_ID: ba, bb and bc for i = 0, 1 and 2.
        EXPECT_EQ(Text(row.BuffName), std::string("skillbuffname.b") + char('a' + i)) << i;
        EXPECT_EQ(Text(row.BuyButtonLab), prices[i]) << i;
        EXPECT_EQ(row.isCounting, ids[i] == 5) << i << ": only the buff bought before entry counts down";
    }
    // The cooldown runs from the purchase time and not from the moment of entry.
    EXPECT_EQ(shop[1]->_endTime, int32_t(kNowS) - 10 + 120);
    EXPECT_FALSE(shop[1]->BuyButton->isEnabled());
    EXPECT_FALSE(god->BuffItem->activeSelf()) << "the template itself stays hidden";

    // A purchase the server reports reaches the guide and the row of that buff.
    M::S_BUY_PROTECT_GODDESS_POINT buy;
    buy.set_buyid(6);
    buy.set_buytime(int32_t(kNowS));
    buy.set_buyplayername("甲");
    // The purchase is handed to the battle data and not to the page, so the whole way through the
    // guide to the row is covered.
    Pad_CopyBattleData::Instance().UpdataBuyProtectGoddessPoint(buy);
    EXPECT_TRUE(shop[2]->isCounting);
    // Buff 6 has a PAY_CD of 60, counted from the reported purchase time.
    EXPECT_EQ(shop[2]->_endTime, int32_t(kNowS) + 60);
    EXPECT_FALSE(shop[2]->BuyButton->isEnabled());
    EXPECT_FALSE(shop[0]->isCounting) << "other rows untouched";

    // Entering again keeps the rows already built.
    god->Show(BattleData{});
    // Compares references, not contents: the same row objects in the same order, so nothing was
    // built a second time.
    EXPECT_EQ(rows(), shop);
}

TEST_F(GoddessPage, TheEntrysBuffShopStepIsOneAFixCanReplace) {
    constexpr const char* kInitBuffShop = "__GS_Goddess__InitBuffShop_List_Void__Delegate";
    using InitSig = void(void*, const std::vector<M::IntIntMapMsg>*);
    // Clears the slot when the test ends, also when an ASSERT leaves it early. The function put
    // there captures local variables by reference and must not be called after they are gone.
    struct Clear {
        ~Clear() { hotfix::FillSlot(kInitBuffShop, std::function<InitSig>()); }
    } clear;
    // Stored after the fixture has already shown the page once, so the rows counted below come
    // from the Show calls in this test.
    Store<T_base_guild_shouwei_pay>("GuildShowWeiPayContainer", "ID,BUFF_ID,TYPE,PAY_CD,PAY_TYPE,PAY__NUM,ICON\n"
                                                                "4,ba,1,90,1,20,ia\n5,bb,1,120,2,30,ib\n");
    const auto shown = [this] {
        int n = 0;
        for (int i = 0; i < god->ItemParent->childCount(); ++i)
            if (god->ItemParent->GetChild(i)->gameObject()->activeSelf()) ++n;
        return n;
    };
    BattleData d;
    d.starTime = int32_t(kNowS);
    d.endTime = int32_t(kNowS) + 1800;
    // Keys 5 and 4 run against the order of the pay rows, so the check on the given times would
    // notice a sorted list. The key is also subtracted from the time to make the two values
    // differ.
    for (int32_t key : {5, 4}) {
        M::IntIntMapMsg bought;
        bought.set_key(key);
        bought.set_value(int32_t(kNowS) - key);
        d.BuffTime.push_back(bought);
    }
    void* on = nullptr;
    std::vector<std::pair<int32_t, int32_t>> given;
    // Copies the entries out during the call, since the list is passed by pointer and belongs to
    // the caller.
    ASSERT_TRUE((hotfix::FillSlot<InitSig>(kInitBuffShop, [&](void* self, const std::vector<M::IntIntMapMsg>* times) {
        on = self;
        for (const M::IntIntMapMsg& t : *times) given.emplace_back(t.key(), t.value());
    })));
    god->Show(d);
    EXPECT_EQ(on, static_cast<void*>(god));
    EXPECT_EQ(given, (std::vector<std::pair<int32_t, int32_t>>{{5, int32_t(kNowS) - 5}, {4, int32_t(kNowS) - 4}}))
        << "the fix gets the entry's purchase times in order";
    // A filled slot runs instead of the page's own step, not in addition to it.
    EXPECT_EQ(shown(), 0) << "the replaced step built no rows";

    // An empty function takes the replacement out, and the next Show runs the page's own step
    // again.
    hotfix::FillSlot(kInitBuffShop, std::function<InitSig>());
    god->Show(d);
    EXPECT_EQ(shown(), 2) << "the page's own step builds one row per pay row";
}

TEST_F(EventGuidePages, TheGoddessResultTakesTheRowOfTheLevelBandAndRankAndQuitsOnce) {
    // Two level bands with three rank bands in each. The rewards all differ, so no two rows could
    // be mistaken for one another.
    Store<T_base_guild_shouwei_reward>("GuildShowWeiPayRewardContainer",
                                       "ID,MIN_LEVEL,MAX_LEVEL,RANK_MIN,RANK_MAX,REWARD_INFO\n"
                                       "1,1,50,1,1,\"0,3,100\"\n2,1,50,2,10,\"0,3,50\"\n3,1,50,11,999,\"0,3,10\"\n"
                                       "4,51,100,1,1,\"0,3,200\"\n5,51,100,2,10,\"0,3,150\"\n6,51,100,11,999,\"0,3,120\"\n");
    auto* end = Take<GS_GoddessEnd>(hostedpage::kEnd, "GoddessEnd");
    ASSERT_NE(end, nullptr);
    M::BattleResultMsg r;
    r.set_dmgrank(5);
    r.set_killmonsseq(4);
    r.set_killnum(30);
    r.add_insdroplist()->set_num(2);
    end->Show(r, {});
    ASSERT_NE(end->RankRow(5), nullptr);
    EXPECT_EQ(end->RankRow(5)->ID, 5) << "level 60, rank 5: the 51-100, 2-10 row";
    // Rank 0 lies below RANK_MIN of every row, so the result falls back to the last row of the
    // level 51-100 band, ID 6, and not to the last row of some other band.
    EXPECT_EQ(end->RankRow(0)->ID, 6) << "a rank outside every band: the band's last row";
    EXPECT_EQ(Text(end->KillNumLab), "copyend.goddesskillnum 30");
    EXPECT_EQ(end->WinBg->spriteName(), "胜利底");
    role.level = 200;
    end->Show(r, {});
    // The fallback works only within a matching level band; callers have to be ready for null when
    // there is none, as with level 200 here.
    EXPECT_EQ(end->RankRow(5), nullptr) << "a level outside every row has no row";

    sent.clear();
    end->OnClickExit();
    // Lets the next Update count a second as passed. If the click had left the countdown running,
    // this is where it could act, and the list below must still hold just one request.
    end->cacheTime = -10;
    end->Update();
    EXPECT_EQ(SentNames(), std::vector<std::string>{"C_QUIT_MAP"}) << "the button ends the countdown";
}

TEST_F(EventGuidePages, TheFeastStepsNumbersAndRankRows) {
    // Has to be stored before the page is taken, because the step list is already filled when Take
    // returns. Key 28 holds pairs of sign-ins and bonus in tenths of a percent: "5,50" means 5
    // percent from 5 sign-ins on.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n28,\"5,50;10,100;bad;20,200\"\n26,\"1,2\"\n");
    auto* feast = Take<GS_GuildFeast>(hostedpage::kGuide, "GS_GuildFeast");
    ASSERT_NE(feast, nullptr);
    ASSERT_EQ(feast->_expPlusList.size(), 3u) << "the entry that is no pair is skipped";
    // Below the first step the current bonus is 0 and the text points to the first step.
    EXPECT_EQ(feast->GetExpPlus(0), "0%[68ff54]->5%");
    // A step counts once its number is reached: 10 sign-ins already give 10 percent, and the next
    // step is 20.
    EXPECT_EQ(feast->GetExpPlus(10), "10%[68ff54]->20%");
    // Past the last step there is nothing to point to, so the arrow part is left out.
    EXPECT_EQ(feast->GetExpPlus(25), "20%");
    EXPECT_EQ(GS_GuildFeast::GetNextSignLevel(0), 5);
    EXPECT_EQ(GS_GuildFeast::GetNextSignLevel(10), 20);
    // Beyond the top step the top itself is returned, so the progress text keeps a sensible second
    // number.
    EXPECT_EQ(GS_GuildFeast::GetNextSignLevel(25), 20);

    auto clan = std::make_shared<ClanData>();
    GameDataManager::clanData = clan;
    // Ten ids, among them the player's 7: the count drives the progress and bonus texts, the
    // membership hides the sign button.
    clan->FeastSignList = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    clan->FeastExp = 123456;
    clan->FeastCont = 9999;
    feast->UpdateData();
    EXPECT_EQ(Text(feast->SignProLab), "(10/20)");
    EXPECT_EQ(Text(feast->ExpPlusLab), "guildfeast.expplus 10%[68ff54]->20%");
    // 123456 is shown in units of ten thousand with the rest cut off, giving 12; 9999 in the next
    // check is below one unit and stays as it is.
    EXPECT_EQ(Text(feast->GetExpLab), "guildfeast.getexp 12common.wan");
    EXPECT_EQ(Text(feast->GetContLab), "guildfeast.getcont 9999");
    EXPECT_FALSE(feast->SignBtn->activeSelf()) << "the player's id 7 is signed in";
    EXPECT_TRUE(feast->RankBtn->activeSelf() && feast->QuestionBtn->activeSelf());
    EXPECT_EQ(Text(feast->TitleTip), "guildfeast.TitleTip");

    auto entry = [](const char* guild, int32_t v) {
        auto m = std::make_shared<M::RankMsg>();
        m->mutable_basemsg()->set_guildname(guild);
        m->set_value(v);
        return m;
    };
    // The rank comes from the position in this list, so the entries are given in falling order of
    // points.
    clan->_feastRankList = {entry("甲", 300), entry("乙", 200)};
    feast->OpenRankPanel();
    EXPECT_TRUE(feast->RankObj->activeSelf());
    // ASSERT, because the rows are indexed below.
    ASSERT_EQ(feast->_rankList.size(), 2u);
    EXPECT_EQ(Text(feast->_rankList[0].Clan), "甲");
    EXPECT_EQ(Text(feast->_rankList[1].Point), "200");
    EXPECT_TRUE(feast->_rankList[0].Bg->enabled()) << "rank 1 has the background";
    EXPECT_FALSE(feast->_rankList[1].Bg->enabled());
}

TEST_F(EventGuidePages, TheFeastWithoutItsExtendedConstantsHasNoStepsAndNoRankRewards) {
    // Created before Take, because reading the constants on page set-up may already log.
    engine::LogCapture cap;
    auto* feast = Take<GS_GuildFeast>(hostedpage::kGuide, "GS_GuildFeast");
    ASSERT_NE(feast, nullptr);
    EXPECT_EQ(feast->GetExpPlus(12), "0%");
    // With no steps there is no top step to fall back on, so the result is 0, unlike the 20 of the
    // test above.
    EXPECT_EQ(GS_GuildFeast::GetNextSignLevel(12), 0);
    feast->OpenRankPanel();
    // The list object itself must exist even without data, since the rank rows receive a pointer
    // to it.
    ASSERT_TRUE(feast->_tempList);
    EXPECT_TRUE(feast->_tempList->empty());
    int errors = 0;
    // Counts lines of level Error or above that name the page, so messages from other code in the
    // same run do not matter.
    for (auto& l : cap.Lines()) errors += l.level >= engine::LogLevel::Error && l.message.find("GS_GuildFeast") != std::string::npos;
    EXPECT_GE(errors, 2) << "both missing constants are logged";
}

// The wave-reward pop-up of the goddess page stays shut while the page shows, and at wave 0;
// the end of a later wave opens it and it shuts three seconds on. The icon bar stays out until
// its arrow folds it, and a second tap brings it back.
TEST_F(GoddessPage, TheWaveRewardStaysShutUntilAWaveEndsAndTheIconBarFoldsOnlyByItsArrow) {
    ASSERT_TRUE(god->TScaReward && god->IconsTween);
    const Ref<engine::Transform> reward = god->TScaReward->transform(), bar = god->IconsTween->transform();
    // The resting position is read from the template and not written as a number, so a changed
    // layout does not break the test.
    const float out = bar->localPosition().y;
    // Twenty frames of 0.05 s make one second, enough for an opening tween to finish if one had
    // wrongly started.
    rt.Frames(20, 0.05f);
    EXPECT_FLOAT_EQ(reward->localScale().x, 0.0f) << "shut on show";
    EXPECT_FLOAT_EQ(bar->localPosition().y, out) << "the bar stays out on show";
    M::S_SYN_PROTECT_GODDESS_KILL_MONS_NUM k;
    k.set_monsseq(0);
    god->UpdataKillNum(k);
    rt.Frames(20, 0.05f);
    EXPECT_FLOAT_EQ(reward->localScale().x, 0.0f) << "no pop-up for wave 0";
    k.set_monsseq(2);
    god->UpdataKillNum(k);
    rt.Frames(20, 0.05f);
    EXPECT_FLOAT_EQ(reward->localScale().x, 1.0f) << "a wave's end opens it";
    // Another three seconds on top of the one already run, which covers both the wait and the
    // closing tween.
    rt.Frames(60, 0.05f);
    EXPECT_FLOAT_EQ(reward->localScale().x, 0.0f) << "shut three seconds on";
    god->OnClickArrow();
    rt.Frames(20, 0.05f);
    // Only a difference is asked for here; the exact position matters after the second tap, which
    // must return the bar to where it began.
    EXPECT_NE(bar->localPosition().y, out) << "the first tap folds the bar";
    god->OnClickArrow();
    rt.Frames(20, 0.05f);
    EXPECT_FLOAT_EQ(bar->localPosition().y, out) << "the second brings it back";
}

}  // namespace eventguide_test
