// The trial pages of the instance guide: the hero floor's time left and waves, whether the floor
// is over, and the BBT floor's end time and escape marks.
#include <gtest/gtest.h>

#include "../ui/RecordPointSpy.h"

#include <memory>
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/instance/LevelData.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/role/RoleInfo.h"
#include "features/trial/views/FlogCard.h"
#include "features/trial/views/GS_BaBie.h"
#include "features/trial/views/GS_BaBieEnd.h"
#include "features/trial/views/GS_Tower.h"
#include "features/trial/views/GS_Tower_End.h"
#include "hotfix/FillSlot.h"
#include "features_trial/TrialFixture.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/hero_trial.pb.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using engine::Ref;

// Server time in milliseconds. Messages carry seconds, so the tests divide by 1000 before the
// cast; 1,700,000,000 fits an int32_t, the undivided value would not.
constexpr int64_t kNowMs = 1'700'000'000'000;

// Builds the pages by hand with just the labels a test reads, instead of loading their templates.
// Top-level objects go into made, and children are destroyed along with their parent.
class GuidePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            const std::string key(k);
            // "killmon" is the one key with placeholders, for the name, the killed and the total,
            // so a kill line shows its arguments in order. Other keys come back as "group.key".
            return key == "killmon" ? std::string("{0} {1}/{2}") : std::string(g) + "." + key;
        });
        TimerManager::Main().SetServerTime(kNowMs);
    }
    // Pages are destroyed before the timers are cleared. The language and the tables are static,
    // so both are reset for the tests that follow.
    void TearDown() override {
        for (auto& go : made) engine::DestroyImmediate(Ref<engine::Object>(go));
        TimerManager::Main().ClearAll();
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
    }
    Ref<UILabel> Label(const char* name) {
        Ref<engine::GameObject> go = engine::GameObject::Create(name);
        made.push_back(go);
        return go->AddComponent<UILabel>();
    }
    // A page with a time label and the given number of text lines. The count matters because the
    // page writes into the lines it has and does not create more.
    Ref<GS_Tower> Tower(size_t lines) {
        Ref<engine::GameObject> go = engine::GameObject::Create("GS_tower");
        made.push_back(go);
        Ref<GS_Tower> page = go->AddComponent<GS_Tower>();
        page->timeLabel = Label("timeLabel");
        for (size_t i = 0; i < lines; ++i) page->MonDetails.push_back(Label("line"));
        return page;
    }
    // An enter message for hero 103 that ends 95 seconds after the fixed server time, which the
    // clock shows as 01:35. Each pair in kills is killed and total. The entries all name scene
    // monster 1, hence the repeated "MonsterName.1" in the texts.
    static Com::Message::S_ENTER_HERO Enter(int32_t seq, int32_t max, std::vector<std::pair<int32_t, int32_t>> kills) {
        Com::Message::S_ENTER_HERO m;
        m.set_herobaseid(103);
        m.set_endtime(int32_t(kNowMs / 1000) + 95);
        m.set_monsseq(seq);
        m.set_maxseq(max);
        for (auto [k, a] : kills) {
            auto* e = m.add_killnummap();
            e->set_scenemonsterid(1);
            e->set_killnum(k);
            e->set_allnum(a);
        }
        return m;
    }
    engine::testing::RuntimeFixture rt;
    std::vector<Ref<engine::GameObject>> made;
};

TEST_F(GuidePagesTest, HeroFloorCountsDownEachRealSecondAndWritesItsWaves) {
    Ref<GS_Tower> page = Tower(4);
    const auto enter = Enter(1, 3, {{0, 5}, {2, 2}});
    page->OnEnterTower(enter.herobaseid(), enter.endtime());
    // The message fills the four lines from the top: the wave out of all waves, one line per kill
    // entry, then the description, whose key ends in the hero's id and the wave, 103 and 1. The
    // colour tag in front of 1/3 is absent at 3/3 further down.
    page->InitMonDetail(enter);
    EXPECT_EQ(page->timeLabel->text(), "01:35");
    EXPECT_EQ(page->MonDetails[0]->text(), "hero.monreq[e74444]1/3");
    EXPECT_EQ(page->MonDetails[2]->text(), "MonsterName.1 2/2");
    EXPECT_EQ(page->MonDetails[3]->text(), "[68ff54]hero.mondesc_103_1");
    rt.Frames(10, 0.02f);  // a fifth of a second
    EXPECT_EQ(page->timeLabel->text(), "01:35");
    // Two frames of 0.6 seconds bring the total to 1.4 seconds with the 0.2 before. One whole
    // second has passed, so the clock drops by one, not by one per frame.
    rt.Frames(2, 0.6f);
    EXPECT_EQ(page->timeLabel->text(), "01:34");

    // A wave of more kinds than lines: the lines there are, the rest logged.
    Ref<GS_Tower> small = Tower(2);
    // Three kinds need five lines with the heading and the description, and there are two. The
    // heading and the first kind are written and the rest is left out, without an index past the
    // end of MonDetails.
    small->InitMonDetail(Enter(3, 3, {{1, 1}, {1, 1}, {1, 1}}));
    EXPECT_EQ(small->MonDetails[0]->text(), "hero.monreq3/3");
    EXPECT_EQ(small->MonDetails[1]->text(), "MonsterName.1 1/1");
}

TEST_F(GuidePagesTest, HeroFloorIsOverOnlyOnTheLastWaveWithAllKilledOrWhenTimeIsUp) {
    struct Case {
        int32_t seq, max;
        std::vector<std::pair<int32_t, int32_t>> kills;
        bool finished;
    };
    // The floor needs both conditions: 2 of 3 waves is not over though all 5 are killed, and the
    // last wave with 4 of 5 is not over either. An empty kill list has nothing left to kill, so on
    // the last wave it counts as done.
    const Case cases[] = {{2, 3, {{5, 5}}, false}, {3, 3, {{4, 5}}, false}, {3, 3, {{5, 5}}, true}, {3, 3, {}, true}};
    for (const Case& c : cases) {
        Ref<GS_Tower> page = Tower(4);
        EXPECT_TRUE(page->IsFinish()) << "no wave yet";
        const auto enter = Enter(c.seq, c.max, c.kills);
        page->OnEnterTower(enter.herobaseid(), enter.endtime());
        page->InitMonDetail(enter);
        EXPECT_EQ(page->IsFinish(), c.finished) << c.seq << "/" << c.max;
        // An older wave is ignored.
        Com::Message::S_SYN_HERO_MONS_SEQ old;
        // One below the current wave, as a message that arrives late would carry. Taking it would
        // set _curReq back and turn a finished floor into an open one.
        old.set_monsseq(c.seq - 1);
        page->OnSynHeroMonsterDetail(old);
        EXPECT_EQ(page->_curReq, c.seq);
    }
    Ref<GS_Tower> late = Tower(4);
    const auto over = Enter(1, 3, {{0, 5}});
    // The end time equals now, so no second is left. That alone ends the floor, even on wave 1 of
    // 3 with 0 of 5 killed.
    late->OnEnterTower(over.herobaseid(), int32_t(kNowMs / 1000));
    late->InitMonDetail(over);
    EXPECT_TRUE(late->IsFinish()) << "the time is up";
}

// The floor's reward cells: one per entry, made once and kept; a later, shorter award hides the
// surplus; an entry naming no item leaves its cell as it was.
TEST_F(GuidePagesTest, HeroFloorRewardCellsAreMadeOnceAndReused) {
    // Three known items. Id 999, used in the last award, is deliberately absent from the table.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,ICON\n501,a,i\n502,b,i\n503,c,i\n");
    auto cellTemplate = engine::Template::Load(tipstest::SourceDir() / "src/items/ui/template_bagitem.json");
    ASSERT_TRUE(cellTemplate);
    Ref<engine::GameObject> toolsGo = engine::GameObject::Create("GameManager");
    made.push_back(toolsGo);
    Ref<GuiBagItemTools> tools = toolsGo->AddComponent<GuiBagItemTools>();
    // Adding the component makes it the static instance through which the cells are made, so it
    // must exist before the first award is shown.
    ASSERT_EQ(GuiBagItemTools::instance(), tools.get());
    tools->guiBagItem = cellTemplate->Instantiate();
    // The prototype is switched off so that it does not count as a cell itself. The cells shown
    // from it are therefore active by the page's doing.
    tools->guiBagItem->SetActive(false);
    made.push_back(tools->guiBagItem);
    Ref<GS_Tower> page = Tower(4);
    Ref<engine::GameObject> gridGo = engine::GameObject::Create("award_items_parent", page->transform());
    page->award_items_parent = gridGo->AddComponent<UIGrid>();

    // Reads the cells in order. A hidden cell still holds its last item, so its state is checked
    // first and 0 stands for hidden.
    const auto ids = [&page] {
        std::vector<int32_t> out;  // 0: hidden
        for (const Ref<GuiBagItem>& c : page->award_items)
            out.push_back(c->gameObject()->activeSelf() ? c->bagItem()->ItemId : 0);
        return out;
    };
    struct Case {
        const char* award;
        std::vector<int32_t> shown;
    };
    // The cases run on one page, and each starts from the cells the one before left. After the
    // second, cell 0 shows 503 and cell 1 is hidden. In the third, 999 is unknown, so cell 0 stays
    // at 503, while 501 goes to cell 1 by its place in the award and makes it visible again.
    const Case cases[] = {
        {"1,501,3;1,502,1", {501, 502}},
        {"1,503,2", {503, 0}},          // the surplus cell is hidden, not dropped
        {"1,999,1;1,501,4", {503, 501}},  // no such item: the cell keeps what it showed
    };
    for (const Case& c : cases) {
        page->ShowAwardItemWindow(c.award);
        EXPECT_EQ(ids(), c.shown) << c.award;
        // Stays at two for all three awards: hidden cells are used again, and none is added or
        // dropped.
        EXPECT_EQ(gridGo->transform()->childCount(), 2) << c.award;
    }
    ASSERT_TRUE(page->award_items[1]->CountLabel);
    // The last field of "1,501,4" is the count, so the reused cell took over the new count along
    // with the new item.
    EXPECT_EQ(page->award_items[1]->CountLabel->text(), "4");
}

TEST_F(GuidePagesTest, BbtFloorEndsAtItsDurationAndMarksItsEscapes) {
    // The duration is the last field of the list and is added to the start: 1000 + 300 = 1300,
    // with or without fields before it. A last field that is not a number gives no end time at all
    // instead of 1000, which would end the floor at its start.
    EXPECT_EQ(GS_BaBie::EndTime(1000, "0,0,300"), 1300);
    EXPECT_EQ(GS_BaBie::EndTime(1000, "300"), 1300);
    EXPECT_EQ(GS_BaBie::EndTime(1000, "0,abc"), std::nullopt);

    Ref<engine::GameObject> go = engine::GameObject::Create("GS_BaBieTa");
    made.push_back(go);
    Ref<GS_BaBie> page = go->AddComponent<GS_BaBie>();
    page->OutNum = Label("OutNum");
    page->SaveNum = Label("SaveNum");
    Ref<engine::GameObject> bar = engine::GameObject::Create("Bar");
    made.push_back(bar);
    page->TaoPaoBarSpr = bar->AddComponent<UISprite>();
    page->TaoPaoNumSpr = engine::GameObject::Create("Marks");
    made.push_back(page->TaoPaoNumSpr);
    for (int i = 0; i < 5; ++i) engine::GameObject::Create("Mark", page->TaoPaoNumSpr->transform());
    // The limit has to be set before UpdateData, which sets the escapes in relation to it. The
    // second argument is the number of escapes: 2 of 5 light the first two marks and set the bar
    // to 200.
    page->_outMaxNum = 5;
    page->UpdateData(3, 2);
    EXPECT_EQ(page->TaoPaoBarSpr->width(), 200);
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) shown.push_back(page->TaoPaoNumSpr->transform()->GetChild(i)->gameObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false}));
    // The test language gives this key no placeholder, so the text is the bare key and the number
    // does not appear in it.
    EXPECT_EQ(page->OutNum->text(), "copyguide.bbttaopao");
    // The page remembers the escapes it last drew, here the 2 just passed in.
    EXPECT_EQ(page->oldOutNum, 2);
}

}  // namespace

namespace {

// A result page that keeps what the card asks of it.
class FakeCardHost : public engine::Behaviour, public FlogCardHostCalls {
public:
    bool CanFlog() override { return canFlog; }
    // Keeps each value in order instead of the last one, so a test can tell one call from several.
    void SetAutoFlog(bool value) override { autoFlogSet.push_back(value); }
    bool canFlog = true;
    std::vector<bool> autoFlogSet;
};

// Sets up one card with a fake host, a role and a tips layer. The card reaches the role and the
// tips through static pointers into this fixture, so they are valid just between SetUp and
// TearDown.
class FlogCardTest : public trialtest::TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        // The player's money. A price of 10 can just be paid and 11 can not, which the tests use
        // as the boundary.
        role.bndyb = 10;
        PlayerManager::characterInfo = &role;
        UIToolTipManager::SetInstance(&tips);
        hostGo = engine::GameObject::Create("GS_CopyEnd_Hero");
        host = hostGo->AddComponent<FakeCardHost>();
        cardGo = engine::GameObject::Create("Card");
        card = cardGo->AddComponent<FlogCard>();
        card->Type = int32_t(FlogCardCalls::CopyType::HeroTest);
        // The card holds its host as a plain Behaviour. FakeCardHost is also a FlogCardHostCalls,
        // which is the part the card's calls arrive at.
        card->parent2 = Ref<engine::Behaviour>(host.get());
        card->positive = engine::GameObject::Create("positive", cardGo->transform());
        card->reverse = engine::GameObject::Create("reverse", cardGo->transform());
        // The position goes out with the flip request. SetPos also makes a flipped card ready
        // again, and since a flipped card ignores SetCost, a test that reuses the card must call
        // SetPos first and SetCost second.
        card->SetPos(2);
    }
    // The static pointers are cleared first, because they point at members of this fixture that
    // are about to end.
    void TearDown() override {
        UIToolTipManager::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        engine::DestroyImmediate(Ref<engine::Object>(cardGo));
        engine::DestroyImmediate(Ref<engine::Object>(hostGo));
        TrialFixture::TearDown();
    }
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    UIToolTipManager tips;
    Ref<engine::GameObject> hostGo, cardGo;
    Ref<FakeCardHost> host;
    Ref<FlogCard> card;
};

TEST_F(FlogCardTest, AFreeFlipAsksForItsPositionAndDisarmsTheAutomaticFlip) {
    card->SetCost(0);
    card->ClickPositive();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_GET_HERO_CARDREWARD");
    // Field 1 as a varint with the value 2, the position given in SetUp.
    EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{0x08, 0x02}));
    EXPECT_EQ(host->autoFlogSet, (std::vector<bool>{true}));
    EXPECT_TRUE(card->HaveClick());
    // The card was flipped at 0, so the new price must not be taken over.
    card->SetCost(10);
    EXPECT_EQ(card->Cost, 0) << "a flipped card keeps its price";
    card->ClickPositive();
    EXPECT_EQ(sent.size(), 1u) << "a flipped card's front only plays the sound";
}

TEST_F(FlogCardTest, ARefusedFlipSendsNothing) {
    struct Case {
        bool canFlog;
        int32_t cost;
        const char* tip;
    };
    // One case per refusal. In the first the host says no although the flip is free; in the second
    // the host agrees, but 11 is more than the 10 the player has. A refused card stays unflipped,
    // so it can still be clicked later.
    for (const Case& c : {Case{false, 0, "copybattle.notimes"}, Case{true, 11, "copybattle.nomoney"}}) {
        card->SetPos(1);
        host->canFlog = c.canFlog;
        card->SetCost(c.cost);
        card->ClickPositive();
        EXPECT_EQ(tips.lastPopTip, c.tip);
        EXPECT_TRUE(sent.empty());
        EXPECT_FALSE(card->HaveClick());
    }
}

// A paid flip with the notice on asks first; its confirm is the flip itself, click sound
// included, and ticking the dialog's toggle stops the question for later flips.
TEST_F(FlogCardTest, APaidFlipAsksFirstAndItsConfirmFlipsWithTheClickSound) {
    // This test needs a dialog that can really be opened and confirmed, so the layer takes the
    // place of the fixture's plain tips object as the static instance. The end of the test puts
    // that object back.
    Ref<engine::GameObject> tipsGo = tipstest::MakeTipsLayer(rt);
    ASSERT_TRUE(tipsGo);
    Ref<UIToolTipManager> layer = tipsGo->GetComponent<UIToolTipManager>();
    ASSERT_TRUE(layer && layer->ToolDialogTip);
    ASSERT_EQ(UIToolTipManager::Instance(), layer.get());
    Ref<engine::GameObject> audioGo = engine::GameObject::Create("GameManager");
    Ref<Audio::AudioManager> audio = audioGo->AddComponent<Audio::AudioManager>();
    ASSERT_EQ(Audio::AudioManager::Instance(), audio.get());
    // Only the card's own sound counts here, not the dialog button's.
    const std::function<void()> savedSound = PadHost::PlayUISound;
    PadHost::PlayUISound = nullptr;
    Pad_CopyBattleData* battle = Pad_CopyBattleData::Get();
    ASSERT_NE(battle, nullptr);
    // With the notice on, a flip that costs something opens the question and waits. Nothing is
    // sent and the card stays unflipped until the confirm.
    battle->FlogCardNotice = true;

    card->SetCost(10);
    card->ClickPositive();
    EXPECT_TRUE(layer->ToolDialogTip->gameObject()->activeSelf());
    ASSERT_TRUE(layer->ToolDialogTip->labTitle);
    EXPECT_EQ(layer->ToolDialogTip->labTitle->text(), "textmsg.text65");
    EXPECT_TRUE(sent.empty()) << "nothing goes out before the confirm";
    EXPECT_FALSE(card->HaveClick());

    rt.Frames(30, 0.1f);  // past the same-sound spacing of the dialog's own click
    // Emptied right before the confirm, so that the name found below can only come from a sound
    // played by the confirm itself and not from the first click.
    audio->aManager_Sound->_lastPlaySoundName.clear();
    layer->ToolDialogTip->OnClickSure();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"C_GET_HERO_CARDREWARD"}));
    EXPECT_TRUE(card->HaveClick());
    EXPECT_EQ(host->autoFlogSet, (std::vector<bool>{true}));
    EXPECT_EQ(audio->aManager_Sound->_lastPlaySoundName, "chuangjuebutton");

    // The toggle ticked: the next paid flip goes out without a question.
    ASSERT_TRUE(layer->ToolDialogTip->DontShowAgain);
    // Stands in for the toggle's own event: current names the toggle being handled while
    // OnClickToggle runs, and goes back to null afterwards so that no later code takes it for a
    // running event.
    UIToggle::current = layer->ToolDialogTip->DontShowAgain.get();
    layer->ToolDialogTip->DontShowAgain->Set(true, false);
    layer->ToolDialogTip->OnClickToggle();
    UIToggle::current = nullptr;
    EXPECT_FALSE(battle->FlogCardNotice);
    // A new position makes the card ready to flip again. The price of 10 is the same as before, so
    // the notice is the one thing that has changed.
    card->SetPos(3);
    card->SetCost(10);
    card->ClickPositive();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"C_GET_HERO_CARDREWARD", "C_GET_HERO_CARDREWARD"}));

    // The sound hook is static, so it gets back the value saved at the start. The tips instance
    // follows after the layer is destroyed, since TearDown and later steps must not find a pointer
    // to a destroyed object.
    PadHost::PlayUISound = savedSound;
    engine::DestroyImmediate(Ref<engine::Object>(audioGo));
    engine::DestroyImmediate(Ref<engine::Object>(tipsGo));
    UIToolTipManager::SetInstance(&tips);
}

// The reward's count is a plain count: one or none is not written.
TEST_F(FlogCardTest, TheRewardWritesOnlyACountAboveOne) {
    Ref<engine::GameObject> rewardGo = engine::GameObject::Create("Reward", cardGo->transform());
    card->Reward = rewardGo->AddComponent<GuiBagItem>();
    card->Reward->CountLabel = engine::GameObject::Create("Count", rewardGo->transform())->AddComponent<UILabel>();
    struct Case {
        int32_t num;
        const char* shown;
    } cases[] = {{1, ""}, {0, ""}, {5, "5"}};
    for (const Case& c : cases) {
        // Emptied before each case, so the text read afterwards is what this call of SetReward
        // left, not that of the case before.
        card->Reward->CountLabel->SetText("");
        card->SetReward(0, c.num);
        EXPECT_EQ(card->Reward->CountLabel->text(), c.shown) << c.num;
    }
}

// The level-14 record point of a finished front turn names the player by the role's id.
TEST_F(FlogCardTest, TheFrontTurnReportsTheLevel14PointWithThePlayerId) {
    testsupport::RecordPointSpy spy;
    ASSERT_TRUE(spy.Ready());
    std::vector<std::string>& reports = spy.reports;
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nOpenInlandPost,True\n");
    // The two ids differ on purpose: the report must start with 4321, and one built from fighterId
    // would start with 9000004321.
    role.playerid = 4321;
    role.fighterId = "9000004321";
    struct Case {
        uint32_t level;
        std::vector<std::string> want;
    };
    // Level 15 is above the point's level and must report nothing, so the point belongs to exactly
    // 14 and not to 14 and up.
    const Case cases[] = {{14, {"4321 Level14 10"}}, {15, {}}};
    for (const Case& c : cases) {
        role.level = c.level;
        reports.clear();
        // The card was flipped in the case before, and SetPos makes it ready again. Then the steps
        // follow the order of play: the click, the reward, the front turn.
        card->SetPos(2);
        card->SetCost(0);
        card->ClickPositive();
        card->SetReward(0, 1);
        card->PlayPositive();
        // One second in ten frames, enough for the turn to finish, which is when the point is
        // reported.
        rt.Frames(10, 0.1f);
        EXPECT_EQ(reports, c.want) << c.level;
    }
}

}  // namespace

namespace {

class EndPagesTest : public trialtest::TrialFixture {
protected:
    engine::testing::RuntimeFixture rt;
};

TEST_F(EndPagesTest, TowerWinCountsFourToZeroThenEntersTheNextFloor) {
    Ref<engine::GameObject> go = engine::GameObject::Create("TowerEndPanel");
    Ref<GS_Tower_End> page = go->AddComponent<GS_Tower_End>();
    Ref<engine::GameObject> timeGo = engine::GameObject::Create("time", go->transform());
    page->time = timeGo->AddComponent<UILabel>();
    Com::Message::S_BATTLE_RESULT win;
    win.mutable_resultmsg()->set_iswin(1);
    // An empty drop list is enough here, as the countdown depends on the win alone.
    page->UpdateResult(win, {});
    std::vector<std::string> seen;
    // At most 6 seconds, so a page that never closes fails the checks below instead of hanging.
    // The loop ends as soon as the page hides itself.
    for (int i = 0; i < 60 && go->activeSelf(); ++i) {
        rt.Frames(1, 0.1f);
        const std::string t = page->time->text();
        // Keeps a text once for the frames it stays on screen. The test for empty comes first
        // because back() on an empty vector is undefined.
        if (seen.empty() || seen.back() != t) seen.push_back(t);
    }
    // 0 is shown for its own second before the page leaves, so the countdown has five texts, not
    // four.
    EXPECT_EQ(seen, (std::vector<std::string>{"[68ff54]4[-]copyend.timegoondes", "[68ff54]3[-]copyend.timegoondes",
                                              "[68ff54]2[-]copyend.timegoondes", "[68ff54]1[-]copyend.timegoondes",
                                              "[68ff54]0[-]copyend.timegoondes"}));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"C_ENTER_NEXT_JCT"}));
    engine::DestroyImmediate(Ref<engine::Object>(go));
}

// Going on to the next floor, by the countdown after a win or by its button, marks it in the
// level data; the other ways out leave the mark alone.
TEST_F(EndPagesTest, TowerNextFloorIsMarkedInTheLevelData) {
    // The level data is a static pointer shared with other tests. A fresh object takes its place
    // here, and the saved one is put back at the end.
    const std::shared_ptr<LevelData> saved = GameDataManager::levelData;
    GameDataManager::levelData = std::make_shared<LevelData>();
    enum class Way { Countdown, Next, Goon, Exit };
    struct Case {
        bool win;
        Way way;
        const char* request;
        bool marked;
    };
    const Case cases[] = {
        {true, Way::Countdown, "C_ENTER_NEXT_JCT", true}, {true, Way::Next, "C_ENTER_NEXT_JCT", true},
        {true, Way::Goon, "C_GOON_CHALLENGE", false},     {false, Way::Countdown, "C_QUIT_MAP", false},
        {false, Way::Exit, "C_QUIT_MAP", false},
    };
    // Each case starts with the mark off, no requests and a page of its own, so that neither a
    // mark nor a countdown from the case before can be mistaken for this one.
    for (const Case& c : cases) {
        GameDataManager::levelData->IsJctNext = false;
        sent.clear();
        Ref<engine::GameObject> go = engine::GameObject::Create("TowerEndPanel");
        Ref<GS_Tower_End> page = go->AddComponent<GS_Tower_End>();
        Com::Message::S_BATTLE_RESULT result;
        result.mutable_resultmsg()->set_iswin(c.win ? 1 : 0);
        page->UpdateResult(result, {});
        switch (c.way) {
            // 6 seconds, longer than the count from 4 to 0. A win then goes on to the next floor,
            // a loss leaves the map.
            case Way::Countdown: rt.Frames(60, 0.1f); break;
            case Way::Next: page->OnClickNext(); break;
            case Way::Goon: page->OnClickGoon(); break;
            case Way::Exit: page->OnClickExit(); break;
        }
        // Another 6 seconds in which a countdown still running would send a second request. The
        // list below must hold exactly one, also when the countdown itself was the way out.
        rt.Frames(60, 0.1f);  // no automatic step follows a button
        EXPECT_EQ(SentNames(), (std::vector<std::string>{c.request})) << int(c.way) << " win " << c.win;
        EXPECT_EQ(GameDataManager::levelData->IsJctNext, c.marked) << int(c.way) << " win " << c.win;
        engine::DestroyImmediate(Ref<engine::Object>(go));
    }
    GameDataManager::levelData = saved;
}

// The drop order is a comparison, negative when the first goes first: higher quality leads, an
// unknown item counts as quality 0; a fix written as such a comparison reorders the drops.
TEST_F(EndPagesTest, TowerDropsCompareByQuality) {
    // Only 500 and 600 have rows. 42 and 43 have none and count as quality 0, so 500 with quality
    // 1 goes before 42, while 42 and 43 tie at 0.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,QUALITY\n500,1000,1\n600,1000,3\n");
    const auto drop = [](int32_t id) {
        Com::Message::DropDetailMsg d;
        d.set_id(id);
        return d;
    };
    struct Case {
        int32_t a, b, order;
    } const cases[] = {{600, 500, -1}, {500, 600, 1}, {500, 500, 0}, {500, 42, -1}, {42, 43, 0}};
    for (const Case& c : cases) EXPECT_EQ(GS_Tower_End::SortItemData(drop(c.a), drop(c.b)), c.order) << c.a << " vs " << c.b;

    const std::string slot = "__GS_Tower_End__SortItemData_DropDetailMsg_DropDetailMsg_Int32__Delegate";
    // The slot's first argument is the object the method was called on. SortItemData is static
    // here, so the replacement ignores it and works on the two drops alone.
    ASSERT_TRUE((hotfix::FillSlot<int32_t(void*, const Com::Message::DropDetailMsg*, const Com::Message::DropDetailMsg*)>(
        slot, [](void*, const Com::Message::DropDetailMsg* a, const Com::Message::DropDetailMsg* b) {
            return a->id() < b->id() ? -1 : a->id() > b->id() ? 1 : 0;
        })));
    // The built-in order gives -1 for this pair, as quality 3 beats 1. The replacement compares
    // ids, and 600 is above 500, so the sign turns.
    EXPECT_EQ(GS_Tower_End::SortItemData(drop(600), drop(500)), 1) << "the fix's order: lower ids first";
    // Without this the replacement would stay in force for later tests that compare drops.
    hotfix::ClearSlot(slot);
}

TEST_F(EndPagesTest, BbtSettlementMergesTheFloorsRewardsByItem) {
    // 700 has the same quality as 500 but type 6000, the equipment. That makes the third case
    // below show that the type is compared before the quality.
    config_tables_test::Store<T_base_item>("ItemContainer",
                                           "ITEM_ID,TYPE,QUALITY\n500,1000,1\n600,1000,3\n700,6000,1\n");
    struct Case {
        const char* joined;
        const char* merged;
    };
    // Entries are kind, id and count, joined by semicolons. The first case adds 10 and 5 for item
    // 500 into 15, and 600 still goes first with quality 3 over 1. In the second the same id comes
    // under kinds 1 and 2: the counts add up to 15 under kind 1, the one met first.
    const Case cases[] = {
        {"1,500,10;1,500,5;1,600,1", "1,600,1;1,500,15"},  // counts add up, quality orders
        {"1,500,10;2,500,5", "1,500,15"},                  // the first kind of an id holds
        {"1,500,1;1,700,1;1,999,4", "1,700,1;1,500,1"},    // equipment first; no item row: left out
        {"1,500,1;;1,500", "1,500,1"},                     // too few fields: skipped
    };
    for (const Case& c : cases) EXPECT_EQ(GS_BaBieEnd::MergeRewards(c.joined), c.merged) << c.joined;
}

}  // namespace
