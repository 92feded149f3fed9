// The fishing panel's rules (strike zone, reel zones, rewards merged with their double, the
// count-down text) and the fishing and quiz panels from their packaged templates: bound paths,
// the quiz's first tap fixing the answer that goes out when its window closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_tiku.h"
#include "config/tables/T_base_answer_pt.h"
#include "features/minigame/panels/Pad_Question.h"
#include "ui/tips/UIToolTipPopMsg.h"
#include "ui/widgets/ChangeValue.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "config/tables/T_base_compose.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "hotfix/FillSlot.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "ui/UIToolTipManager.h"
#include "protocol/proto/equip_strengthen.pb.h"
#include "features/guild/ClanData.h"
#include "features/minigame/QuestionData.h"
#include "features/minigame/panels/Pad_Fish.h"
#include "../ui/ShippedDialogTip.h"
#include "ui/tips/UIToolDialogTip.h"
#include "features/minigame/panels/Pad_FishActivity.h"
#include "features/minigame/panels/template_fish_card.h"
#include "config/tables/T_base_fish_activity.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "features/fish/Pad_FishData.h"
#include "features/minigame/panels/Pad_Question.h"
#include "ui/tips/UIToolTipPopMsg.h"
#include "ui/widgets/ChangeValue.h"
#include "features/role/RoleInfo.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "../ui/UiTestFixture.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIAtlas.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "engine/object/Objects.h"
#include "world/player/FreeLookCam.h"

namespace {

using config_tables_test::Store;
using Bytes = std::vector<uint8_t>;

// Pins the boundary values of three pure helpers, so a changed comparison (< against <=) or a
// changed rounding shows up here without a panel being opened.
TEST(FishRules, StrikeAndReelZones) {
    // The short wait of 2 needs a marker strictly between 180 and 280: both ends still give 5,
    // while 181 and 279 give 2.
    for (const auto& [x, wait] : {std::pair{180.0f, 5.0f}, {181.0f, 2.0f}, {279.0f, 2.0f}, {280.0f, 5.0f}})
        EXPECT_EQ(Pad_Fish::StrikeWait(x), wait) << x;
    // Each row gives the marker's x, the speed from the step before and the expected speed. At 0,
    // -3 and 260 the expected speed equals the last one, so these places keep what was there: 260
    // gives 1 after 1 but 0.7 after 0.7. Elsewhere the last speed differs from the result on
    // purpose, which proves that the position alone decided it: 370 after 0.7 drops to 0.2.
    const struct {
        float x, last, speed;
    } zones[] = {{0, 0.2f, 0.2f},   {-3, 0.7f, 0.7f}, {50, 1, 0.2f},  {93.5f, 0, 0.7f}, {200, 0, 1},
                 {260, 1, 1},       {260, 0.7f, 0.7f}, {300, 0, 0.7f}, {369.5f, 0, 0.7f}, {370, 0.7f, 0.2f}, {480, 0, 0.2f}};
    for (const auto& z : zones) EXPECT_FLOAT_EQ(Pad_Fish::ZoneSpeed(z.x, z.last), z.speed) << z.x << " after " << z.last;
    // The text cuts fractions off instead of rounding (29.99 reads 29), and a single digit gets no
    // leading zero, so 4.5 reads "00:4".
    EXPECT_EQ(Pad_Fish::SecondsText(4.5f), "00:4");
    EXPECT_EQ(Pad_Fish::SecondsText(29.99f), "00:29");
}

TEST(FishActivityRules, LevelRangesAndTheLinkDrawLeavingOutTheLast) {
    // Both ends of a range count as inside, as 30..30 and 30..40 fit level 30. A minimum of -1
    // passes as a plain low number, but a maximum of -1 does not mean "no upper limit": 10..-1
    // fits nothing at level 30.
    const struct {
        int32_t min, max;
        bool fits;
    } rows[] = {{1, 29, false}, {30, 40, true}, {-1, 99, true}, {10, -1, false}, {30, 30, true}, {31, 99, false}};
    for (const auto& r : rows) EXPECT_EQ(Pad_FishActivity::Fits(30, r.min, r.max), r.fits) << r.min << ".." << r.max;
    // A single link is the exception to leaving out the last entry; without it there would be
    // nothing to draw.
    EXPECT_EQ(Pad_FishActivity::PickLink(1), 0);
    // With n entries the draw may return 0 to n-2, so 2 entries give 0 every time and 5 entries
    // give 0 to 3. Three hundred draws make it practically impossible for a fair draw to miss one
    // of at most four candidates, so the test does not depend on luck.
    for (const int n : {2, 3, 5}) {
        std::vector<bool> seen(static_cast<size_t>(n), false);
        for (int i = 0; i < 300; ++i) {
            const int k = Pad_FishActivity::PickLink(n);
            // This must stop the test rather than just report, because k indexes the vector on the
            // next line.
            ASSERT_TRUE(k >= 0 && k < n) << k << " of " << n;
            seen[size_t(k)] = true;
        }
        std::vector<bool> expected(static_cast<size_t>(n), true);
        expected.back() = false;
        EXPECT_EQ(seen, expected) << "every entry but the last is drawn, of " << n;
    }
}

// Fixture for reward rules that need config tables but no panel. It plugs the bag item factory
// into UIUtilityHost, since the reward code builds its results as bag items.
class FishRewards : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
        // Two reward rows that share item 1001: row 1801 holds 1001 x2 and 1003 x1, row 1802 holds
        // 1001 x1 and 1005 x4. The lists are quoted because their commas would otherwise split the
        // CSV column.
        Store<T_base_common_reward>("CommonRewardContainer",
                                    "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD\n"
                                    "1801,0,0,,\"1,1001,2;1,1003,1\"\n1802,0,0,,\"1,1001,1;1,1005,4\"\n");
    }
    void TearDown() override {
        // The hook is static and outlives the test object, so it is emptied here before the base
        // fixture is taken down.
        UIUtilityHost::GetBagItem = nullptr;
        StoredTables::TearDown();
    }
};

// Row 1801 alone gives two items. Merged with 1802, item 1001 becomes 2 + 1 = 3 in its old place,
// 1003 stays where it was and 1005 x4 is appended, which makes three items and puts 1005 at index
// 2.
TEST_F(FishRewards, DoubleRewardsRaiseSharedItemsAndAppendOthers) {
    // A second id of 0 stands for "no double": the base row comes back unchanged.
    const auto base = Pad_Fish::GetFinallReward(1801, 0);
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[0]->Num, 2);
    const auto doubled = Pad_Fish::GetFinallReward(1801, 1802);
    ASSERT_EQ(doubled.size(), 3u);
    EXPECT_EQ(doubled[0]->ItemId, 1001);
    EXPECT_EQ(doubled[0]->Num, 3);
    EXPECT_EQ(doubled[2]->ItemId, 1005);
    EXPECT_EQ(doubled[2]->Num, 4);
    EXPECT_TRUE(Pad_Fish::GetFinallReward(9999, 1802).size() == 2u) << "a missing base row: the double alone";
}

// Fixture for panels opened from their packaged templates. It supplies a player, replaces
// translated texts with their keys and records outgoing messages instead of sending them, so a
// test can drive a panel and then read its labels and the sent list.
class MiniGamePanels : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Tables and panel data are global, so they are cleared before as well as after each test;
        // rows or counters left by an earlier test would otherwise change what a panel shows.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Each text comes back as "group.key", for example "fish.TipsHelpPrepare". Expected labels
        // therefore do not depend on a language file, and a number glued to a text stays readable,
        // as in "0fish.TipsDepth".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        role.fighterId = "f_7";
        role.level = 12;
        // The global points at a member of this fixture, so TearDown has to null it before the
        // fixture is destroyed. Tests change role.level directly and the panels see the new value.
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // The handler captures this fixture and appends to sent. It is removed first in TearDown,
        // so closing panels cannot write into a fixture that is going away.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            const std::string s = m.SerializeAsString();
            sent.push_back({m.GetDescriptor()->name(), Bytes(s.begin(), s.end())});
        };
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // Copies the named template into the fixture's package folder, runs the opener and returns the
    // panel component found under the UI root. The result is a raw pointer owned by the UI, so it
    // must not be used once the panel may have been destroyed. Null means that a check has already
    // failed, and callers assert on it.
    template <class P>
    P* Open(const std::string& opener, const std::string& name) {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        // ASSERT_ macros return without a value and do not compile in a function that returns a
        // pointer, hence EXPECT plus an explicit return of null.
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // Overwriting is needed because a test may open the same panel many times, and the second
        // copy would otherwise throw on the existing file.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / (name + ".json"),
                                   packageDir() / "UIPrefabs" / (name + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
        ui->RunOpener(opener, true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        // The panel is looked up after these frames, not straight after the opener, so that
        // opening has had time to finish.
        rt.Frames(2);
        engine::Ref<engine::Transform> node = ui->UIParent->Find(name);
        P* pad = node ? node->gameObject()->GetComponent<P>().get() : nullptr;
        EXPECT_NE(pad, nullptr) << name;
        return pad;
    }
    // One recorded message: the short name of its protobuf type and its serialized bytes, so that
    // tests can compare the payload exactly or parse it back.
    struct Sent {
        std::string name;
        Bytes bytes;
    };
    RoleInfo role;
    std::vector<Sent> sent;
};

// A quiz place gets the reward of the first keyed row whose range holds it: a repeated ID's
// later row replaces the earlier one (keeping its place), so the earlier range gives nothing.
TEST_F(FishRewards, QuizRewardsFollowTheKeyedRows) {
    Store<T_base_answer_pt>("QuestionAwdContainer", "ID,TYPE,NEED_IDX_MIN,NEED_IDX_MAX,REWARD_INFO\n"
                                                     "1,1,1,3,\"1,1001,2\"\n"
                                                     "2,1,4,9,\"1,1003,1\"\n"
                                                     "1,1,10,20,\"1,1005,4\"\n");
    // Place 2 lies in 1..3, but the third row reuses ID 1 and its range 10..20 has replaced that
    // one, so nothing is given. Place 5 lies in 4..9, 15 in the replacing row, and 30 is beyond
    // every range.
    struct Case {
        int32_t place;
        int32_t item;  // 0: no reward
    } cases[] = {{2, 0}, {5, 1003}, {15, 1005}, {30, 0}};
    for (const Case& c : cases) {
        const auto items = Pad_Question::GetAnswerAwd(c.place);
        if (c.item == 0) {
            EXPECT_TRUE(items.empty()) << c.place;
        } else {
            ASSERT_EQ(items.size(), 1u) << c.place;
            EXPECT_EQ(items[0]->ItemId, c.item) << c.place;
        }
    }
}

TEST_F(MiniGamePanels, FishingTemplateBindsEveryWidget) {
    Pad_Fish* pad = Open<Pad_Fish>("ShowPad_Fish", "Panel_Fish");
    ASSERT_NE(pad, nullptr);
    // The widgets are bound by path in the template, so a renamed or moved node shows up as an
    // empty reference here instead of a crash later in play.
    EXPECT_TRUE(pad->bagitem && pad->time && pad->depth && pad->notice && pad->autofish && pad->autofishMask &&
                pad->autofish_toggle && pad->areaContainer && pad->areaGreen && pad->areaYellow && pad->btn_hit &&
                pad->btn_bait && pad->hook && pad->bagPanel && pad->tips && pad->btn_close && pad->btn_all &&
                pad->btn_1 && pad->btn_2 && pad->btn_3 && pad->btn_ok && pad->btn_cancal && pad->check_auto &&
                pad->check_auto_text && pad->bagParent && pad->progressbar);
    ASSERT_EQ(pad->bagitems.size(), 4u);
    for (const auto& cell : pad->bagitems) EXPECT_TRUE(cell);
    EXPECT_EQ(pad->step, 0);
    EXPECT_EQ(pad->notice->text(), "fish.TipsHelpPrepare");
    EXPECT_EQ(pad->hook->spriteName(), "鱼钩");
    EXPECT_FALSE(pad->btn_1->gameObject()->activeSelf()) << "only the all tab is offered";
    // No bait chosen: the cast sends nothing.
    sent.clear();
    pad->Hit();
    // Failing once per recorded message puts the name of the unexpected message in the test
    // output, which a bare emptiness check would not do.
    for (const Sent& s : sent) ADD_FAILURE() << s.name;
}

// A marker held in the speed-1 zone takes the depth to exactly 0 in 800 steps; the step after
// marks the count-down spent and the one after that decides the reel.
TEST_F(MiniGamePanels, FishingReelAtFullSpeedEndsByDepthOnTheFollowingSteps) {
    Pad_Fish* pad = Open<Pad_Fish>("ShowPad_Fish", "Panel_Fish");
    ASSERT_NE(pad, nullptr);
    pad->step = 2;  // as the strike leaves it
    pad->DoMoveHook();
    ASSERT_TRUE(pad->reeling);
    // An x of 200 lies in the zone where ZoneSpeed gives 1 whatever the last speed was. No frames
    // run in this test, so the marker is not moved by the panel's regular updates between the
    // steps.
    pad->hook->transform()->SetLocalPosition({200, 0, 0});
    // One fixed step as this test plays it: time first, then depth, and the depth only if the time
    // step did not end the reel. The two later steps below rely on this order.
    auto fixedStep = [pad] {
        pad->UpdateTime(0.02f);
        if (pad->reeling) pad->UpdateDepth();
    };
    // 800 steps of 0.02 s are 16 s of reeling. The loop is counted instead of running until the
    // depth is 0, so a change of speed or starting depth fails the test.
    for (int i = 0; i < 800; ++i) fixedStep();
    EXPECT_FLOAT_EQ(pad->hookDis, 0);
    EXPECT_EQ(pad->depth->text(), "0fish.TipsDepth");
    fixedStep();
    EXPECT_TRUE(pad->reeling) << "depth 0 is not yet a decided reel";
    // In the 801st step the count-down becomes -1 but reeling stays true; the 802nd step is the
    // one that clears it and sets the clock to "00:00".
    EXPECT_FLOAT_EQ(pad->countDown, -1);
    fixedStep();
    EXPECT_FALSE(pad->reeling);
    EXPECT_EQ(pad->time->text(), "00:00");
}

// The bite wait ends when it reaches 0 exactly, not only below it: the reel starts.
TEST_F(MiniGamePanels, ABiteWaitThatLandsOnZeroStartsTheReel) {
    Pad_Fish* pad = Open<Pad_Fish>("ShowPad_Fish", "Panel_Fish");
    ASSERT_NE(pad, nullptr);
    pad->step = 2;
    // 0.5 and 0.25 are exact in binary floating point, so two steps land on 0 precisely. Steps
    // such as 0.1 could miss it by a rounding error and would not test the boundary.
    pad->stepOneTime = 0.5f;
    pad->UpdateStepOneTime(0.25f);
    EXPECT_FALSE(pad->reeling);
    pad->UpdateStepOneTime(0.25f);
    EXPECT_TRUE(pad->reeling);
    EXPECT_EQ(pad->time->text(), "00:00");
}

TEST_F(MiniGamePanels, FishingTurnsTheCameraOntoTheWaterAndBackToItsDefault) {
    // The rig has to exist before the panel opens, because it is the opening itself that turns the
    // camera and fills _normalView.
    auto rigGo = engine::GameObject::Create("FreeLookCameraRig");
    FreeLookCam* rig = rigGo->AddComponent<FreeLookCam>().get();
    Pad_Fish* pad = Open<Pad_Fish>("ShowPad_Fish", "Panel_Fish");
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->_normalView);
    EXPECT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERACHANGEVIEW);
    EXPECT_FLOAT_EQ(pad->_normalView->TargetXAngle, 33);
    EXPECT_FLOAT_EQ(pad->_normalView->TargetDis, 10);
    EXPECT_FLOAT_EQ(pad->_normalView->TotalTime, 1);
    // Closing smooths back to the default view (a state change of its own).
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERANOTFOLLOW, std::make_shared<CamNotFollowStateParam>());
    // Deactivating the panel's object is enough to trigger the return of the camera; the close
    // button is not involved.
    pad->gameObject()->SetActive(false);
    EXPECT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERACHANGEVIEW);
    engine::DestroyImmediate(engine::Ref<engine::Object>(rigGo));
}

// A cast outside the fishing time asks first, with a confirm and a cancel: the cancel closes
// the question and casts nothing.
TEST_F(MiniGamePanels, ACastOutsideTheFishingTimeAsksWithConfirmAndCancel) {
    Pad_Fish* pad = Open<Pad_Fish>("ShowPad_Fish", "Panel_Fish");
    ASSERT_NE(pad, nullptr);
    engine::Ref<engine::GameObject> tipsGo = engine::GameObject::Create("Tips");
    UIToolTipManager* tips = tipsGo->AddComponent<UIToolTipManager>().get();
    UIToolTipManager::SetInstance(tips);
    engine::Ref<engine::GameObject> tipsCopy;
    // The dialog is taken from the shipped template, so its real buttons are tested. The object
    // behind it is handed back through tipsCopy, which this test destroys at the end.
    tips->ToolDialogTip = uitest::ShippedDialogTip(tipsCopy);
    ASSERT_TRUE(tips->ToolDialogTip && tips->ToolDialogTip->CancelBtn && tips->ToolDialogTip->SureBtn);
    // A negative finishTime puts the cast outside the fishing time. OnClickHit is the path that
    // asks; the other tests call Hit directly and so skip the question.
    pad->finishTime = -10.f;
    pad->OnClickHit();
    EXPECT_TRUE(tips->ToolDialogTip->gameObject()->activeSelf()) << "outside the fishing time the cast asks";
    EXPECT_TRUE(tips->ToolDialogTip->SureBtn->activeSelf());
    EXPECT_TRUE(tips->ToolDialogTip->CancelBtn->activeSelf()) << "the question has a cancel";
    sent.clear();
    tips->ToolDialogTip->OnClickCancel();
    EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeSelf());
    EXPECT_TRUE(sent.empty()) << "a cancelled cast sends nothing";
    EXPECT_EQ(pad->step, 0);
    // The manager is reached through a global instance, so that is emptied before the objects
    // behind it are destroyed.
    UIToolTipManager::SetInstance(nullptr);
    engine::DestroyImmediate(engine::Ref<engine::Object>(tipsCopy));
    engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
}

TEST_F(MiniGamePanels, FishingLimitAndAutomaticDelaysGuardTheCast) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,SUB_TYPE,EFFECT_VALUE\n2001,16003,1\n");
    Pad_Fish* pad = Open<Pad_Fish>("ShowPad_Fish", "Panel_Fish");
    ASSERT_NE(pad, nullptr);
    // Chooses item 2001 as bait. Without bait no cast is sent at all, and the refusals below would
    // prove nothing about the limit or the delays.
    pad->bagitem->SetIntValue(2001);
    // The count must be below the limit: with a limit of 5, a count of 4 casts and 5 does not. A
    // limit of 0 refuses too and does not mean unlimited. An automatic cast also needs four delays
    // in fisharg, while a manual one works with that setting empty.
    const struct {
        const char* limit;   // constant 183 rows
        int32_t count;       // the fishing count held against it
        bool automatic;
        const char* fisharg;
        bool sends;
    } cases[] = {
        {"", 0, false, "", false},  // no limit row reads as 0: every cast refused
        {"183,0,\n", 7, false, "", false},
        {"183,5,\n", 4, false, "", true},
        {"183,5,\n", 5, false, "", false},
        {"183,5,\n", 0, true, "1000,3000,5000", false},  // three delays: no automatic attempt
        {"183,5,\n", 0, true, "1000,3000,5000,6000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + " " + c.fisharg);
        // Storing again replaces the whole table, so a case never sees the limit row of the case
        // before it; the first case relies on there being no row.
        Store<T_base_common_constant>("CommonConstantContainer", std::string("KEY,VALUE,DESC\n") + c.limit);
        Store<T_base_general>("generalContainer", std::string("KEY,VALUE,DESC\nfisharg,\"") + c.fisharg + "\",\n");
        Pad_FishData::Get()->FishLimitCount = c.count;
        pad->check_auto->Set(c.automatic, false);
        // Reset so that a positive value after the cast can only come from this case.
        pad->autoTime = 0;
        sent.clear();
        pad->Hit();
        ASSERT_EQ(sent.size(), c.sends ? 1u : 0u);
        // Comparing all the serialized bytes also catches an added or changed field. The extra
        // parentheses keep the commas of the braced list from being read as macro arguments.
        if (c.sends) EXPECT_EQ(sent[0].bytes, (Bytes{0x08, 0x01, 0x10, 0xD1, 0x0F, 0x18, 0x01}));
        // The automatic timer starts only when an automatic cast really went out; a refused
        // automatic attempt and a manual cast both leave it at 0.
        EXPECT_EQ(pad->autoTime > 0, c.sends && c.automatic);
    }
}

TEST_F(MiniGamePanels, FishActivityCardsFollowTheFittingRowsAndSpareCardsHide) {
    // The player is level 12, so 1..11 misses by one and 10..200 fits. Row 2 therefore lands on
    // the first card: cards are filled in order by fitting rows, not by FISH_ID, while the title
    // still uses the row's own id.
    Store<T_base_fish_activity>("FishActivityContainer", "FISH_ID,LEVEL_MIN,LEVEL_MAX,REWARD,COMPOSE_ID\n"
                                                          "1,1,11,\"1,1001,2\",0\n2,10,200,\"1,1003,1;1,1001,4\",0\n");
    Pad_FishActivity* pad = Open<Pad_FishActivity>("ShowPad_FishActivity", "Pad_FishActivity");
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->cards.size(), 3u);
    for (const auto& card : pad->cards)
        ASSERT_TRUE(card && card->title && card->itemsParent && card->times && card->btn_get && card->btn_get_text &&
                    card->num_icon);
    EXPECT_TRUE(pad->tips && pad->btn_go_text && pad->btn_rank_text && pad->getTips);
    // Level 12: row 2 only.
    ASSERT_TRUE(pad->cards[0]->HasConfig());
    EXPECT_EQ(pad->cards[0]->title->text(), "fishActivity.title2");
    // The row's COMPOSE_ID is 0, which means the card has no exchange, so its button is hidden.
    EXPECT_FALSE(pad->cards[0]->btn_get->gameObject()->activeSelf()) << "no exchange";
    // The card has three cells for a reward of two pieces. The spare cell is kept but inactive, so
    // a count of the cells says nothing about the number of rewards.
    EXPECT_EQ(pad->cards[0]->bagItems.size(), 3u);
    EXPECT_TRUE(pad->cards[0]->bagItems[1]->gameObject()->activeSelf());
    EXPECT_FALSE(pad->cards[0]->bagItems[2]->gameObject()->activeSelf()) << "two reward pieces";
    EXPECT_FALSE(pad->cards[1]->gameObject()->activeSelf()) << "no fitting row: hidden";
    EXPECT_FALSE(pad->cards[1]->HasConfig());
}

// The experience reward (item 142103) of a card shows the animated cell effect "02_00" in its
// shipped cell; any other reward piece shows none, also in a cell that showed it before.
TEST_F(MiniGamePanels, FishActivityExperienceRewardShowsItsCellEffect) {
    Store<T_base_fish_activity>("FishActivityContainer", "FISH_ID,LEVEL_MIN,LEVEL_MAX,REWARD,COMPOSE_ID\n"
                                                          "1,1,200,\"1,1001,2;1,142103,5\",0\n");
    Pad_FishActivity* pad = Open<Pad_FishActivity>("ShowPad_FishActivity", "Pad_FishActivity");
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->cards[0]->HasConfig());
    // A reference to the card's own list, so the checks after SetConfig read the cells as they are
    // then.
    const auto& cells = pad->cards[0]->bagItems;
    ASSERT_GE(cells.size(), 2u);
    // Checked for all cells first: an effect that is missing from the template would otherwise
    // pass for one that is correctly switched off.
    for (const auto& cell : cells) ASSERT_TRUE(cell->Eff) << "every reward cell carries its effect";
    EXPECT_FALSE(cells[0]->Eff->gameObject()->activeSelf()) << "item 1001: no effect";
    ASSERT_TRUE(cells[1]->Eff->gameObject()->activeSelf()) << "item 142103 glows";
    EXPECT_EQ(cells[1]->Eff->namePrefix(), "02_00");
    // The same cell given another reward later shows no effect.
    Store<T_base_fish_activity>("FishActivityContainer", "FISH_ID,LEVEL_MIN,LEVEL_MAX,REWARD,COMPOSE_ID\n"
                                                          "1,1,200,\"1,1001,2;1,1003,5\",0\n");
    // Gives the same card a new row without reopening the panel, so its cells are reused and the
    // effect has to be switched off explicitly.
    pad->cards[0]->SetConfig(&LoadConfigManager::FishActivityContainer->list.front());
    EXPECT_FALSE(cells[1]->Eff->gameObject()->activeSelf());
}

// A card hidden while no row fitted it comes back, with its exchange bound, once a level-up lets a
// row fit it at the next opening.
TEST_F(MiniGamePanels, FishActivityHiddenCardReturnsAfterALevelUp) {
    // Level 5 fits 1..29 only, while level 12 fits both 1..29 and 10..200. The second row has a
    // COMPOSE_ID, so its card also has to show a working exchange button.
    Store<T_base_fish_activity>("FishActivityContainer", "FISH_ID,LEVEL_MIN,LEVEL_MAX,REWARD,COMPOSE_ID\n"
                                                          "1,1,29,\"1,1001,2\",0\n2,10,200,\"1,1003,1\",1\n");
    ui->SetCachePanelCount(4);  // as the game's root: a closed panel waits, inactive, for its next opening
    role.level = 5;
    Pad_FishActivity* pad = Open<Pad_FishActivity>("ShowPad_FishActivity", "Pad_FishActivity");
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->cards.size(), 3u);
    EXPECT_TRUE(pad->cards[0]->gameObject()->activeSelf());
    EXPECT_FALSE(pad->cards[1]->gameObject()->activeSelf()) << "level 5: one row fits";
    // Kept as a reference to compare with the object of the second opening. If the cache were off,
    // a new panel would be built and the hidden card would never be tested.
    const engine::Ref<engine::GameObject> first = pad->gameObject();
    pad->OnClickClose();
    rt.Frames(1);
    ASSERT_FALSE(first && first->activeSelf());

    role.level = 12;
    pad = Open<Pad_FishActivity>("ShowPad_FishActivity", "Pad_FishActivity");
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->gameObject(), first) << "the same panel, shown again";
    const template_fish_card& card = *pad->cards[1];
    ASSERT_TRUE(card.gameObject()->activeSelf()) << "level 12: the second row fits the second card";
    EXPECT_EQ(card.title->text(), "fishActivity.title2");
    EXPECT_TRUE(card.btn_get->gameObject()->activeSelf());
    // Exactly one handler: none would leave the button dead on a card that was first shown late,
    // and two would send the exchange twice for one click.
    EXPECT_EQ(card.btn_get->onClick.size(), 1u) << "the card started: its exchange is bound";
    EXPECT_FALSE(pad->cards[2]->gameObject()->activeSelf());
}

// A card's exchange: with the cost items in the bag it sends one compose of its recipe (type 0,
// no items, count 1, bound); without them it sends nothing and the item tip's source view opens.
TEST_F(MiniGamePanels, FishActivityExchangeComposesWhenAffordableElseOpensTheSourceView) {
    // Stands in for the scripted replacement of the tip's "show origin" handler. It records which
    // tip object was asked, so the test sees the call without opening the real source view.
    struct Spy final : hotfix::TypedReplacement<void> {
        std::vector<void*>* out = nullptr;
        void Invoke(void* self) const override { out->push_back(self); }
    };
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__UIToolTipBase__OnClickShowOrigion_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    // Must outlive the published spy, which holds its address. Locals are destroyed in reverse
    // order, so the Restore object declared further down clears the slot before this vector goes.
    std::vector<void*> sourceViews;
    auto* spy = new Spy;
    spy->out = &sourceViews;
    ASSERT_TRUE(slot->Publish(spy));
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto tipsTemplate = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(tipsTemplate);
    const engine::Ref<engine::GameObject> tipsGo = tipsTemplate->Instantiate();
    tipsGo->SetName("ToolTipsManager");
    tipsGo->SetActive(true);
    const engine::Ref<UIToolTipManager> tips = tipsGo->GetComponent<UIToolTipManager>();
    ASSERT_TRUE(tips && tips->ToolTipItem);
    UIToolTipManager::SetInstance(tips.get());
    // Clean-up in a destructor, because a failing ASSERT returns from the test at once. The slot,
    // the tip manager and the bag are global, so anything left in them would reach later tests.
    struct Restore {
        hotfix::Slot* slot;
        engine::Ref<engine::GameObject> go;
        ~Restore() {
            slot->Clear();
            UIToolTipManager::SetInstance(nullptr);
            BagPacks::Renew();
            if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        }
    } restore{slot, tipsGo};
    // Recipe 7 costs three of item 2001 for one 9001. The activity row names that recipe in
    // COMPOSE_ID, which is what ties the card's button to it.
    Store<T_base_compose>("ComposeContainer", "COMPOSE_ID,PAGE,TYPE,CAREER,COST_ITEM,COMPOSE_ENERGY,TARGET_ITEM,"
                                              "ADD_COMPOSE_EXP,MONEY,NEED_COMPOSE_LEVEL\n"
                                              "7,0,0,0,\"2001,3\",0,9001,0,0,0\n");
    Store<T_base_fish_activity>("FishActivityContainer", "FISH_ID,LEVEL_MIN,LEVEL_MAX,REWARD,COMPOSE_ID\n"
                                                          "1,1,99,\"1,1001,2\",7\n");
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE\n1001,1\n2001,1\n");
    // Starts from an empty bag, which the "0/3" on the card confirms before any item is added.
    BagPacks::Renew();
    Pad_FishActivity* pad = Open<Pad_FishActivity>("ShowPad_FishActivity", "Pad_FishActivity");
    ASSERT_NE(pad, nullptr);
    template_fish_card& card = *pad->cards[0];
    ASSERT_TRUE(card.btn_get->gameObject()->activeSelf());
    EXPECT_EQ(card.times->text(), "0/3");
    const struct {
        const char* what;
        int32_t owned;
        bool composes;
    } cases[] = {{"two of three", 2, false}, {"three of three", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BagPacks::RecordList list;
        Com::Message::PlayerBackpackMsg& r = *list.Add();
        // Both cases use the same backpack id, so the second replaces the stack of the first. The
        // card then reads "3/3" and not a sum of the two.
        r.set_playerbackpackid(601);
        r.set_itemid(2001);
        r.set_num(c.owned);
        r.set_location(1);
        BagPacks::Instance().SetComBagItem(list, false);
        // The panel has to reread the bag here; the count on the card and the affordability of the
        // exchange are both checked against the new stack.
        pad->UpdateData();
        EXPECT_EQ(card.times->text(), std::to_string(c.owned) + "/3");
        sent.clear();
        sourceViews.clear();
        ASSERT_EQ(card.btn_get->onClick.size(), 1u);
        // Runs the handler bound to the button rather than a method of the card, so the binding is
        // tested together with the exchange.
        card.btn_get->onClick[0].Execute();
        if (c.composes) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].name, "C_BLACKSMITH_COMPOSE");
            Com::Message::C_BLACKSMITH_COMPOSE asked;
            ASSERT_TRUE(asked.ParseFromArray(sent[0].bytes.data(), int(sent[0].bytes.size())));
            EXPECT_EQ(asked.composeid(), 7);
            EXPECT_EQ(asked.types_(), 0);
            EXPECT_EQ(asked.itemlist_size(), 0);
            EXPECT_EQ(asked.num(), 1);
            EXPECT_EQ(asked.isbind(), 1);
            EXPECT_TRUE(sourceViews.empty());
        } else {
            EXPECT_TRUE(sent.empty());
            ASSERT_EQ(sourceViews.size(), 1u);
            // The recorded object must be the item tip itself, not another tip that shares the
            // same base handler.
            EXPECT_EQ(sourceViews[0], static_cast<void*>(tips->ToolTipItem.get()));
        }
    }
}

// Go-fishing follows one of the configured links (never the last of several), keeps the link it
// had when the setting is missing or empty, and closes the panel in every case.
TEST_F(MiniGamePanels, FishActivityGoFishingFollowsADrawnLinkAndCloses) {
    const struct {
        const char* rows;    // general config rows
        const char* before;  // the link drawn last
        std::vector<std::string> allowed;
    } cases[] = {
        {"MoveToPosRand,\"a;b;c\",\n", "", {"a", "b"}},
        {"MoveToPosRand,solo,\n", "", {"solo"}},
        {"", "kept", {"kept"}},
        {"MoveToPosRand,,\n", "kept", {"kept"}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rows) + " / " + c.before);
        Store<T_base_general>("generalContainer", std::string("KEY,VALUE,DESC\n") + c.rows);
        std::set<std::string> seen;
        // Sixty openings let a two-way draw show both results: an even draw would miss one of them
        // with a chance of about 2 in 2^60.
        for (int i = 0; i < 60; ++i) {
            Pad_FishActivity* pad = Open<Pad_FishActivity>("ShowPad_FishActivity", "Pad_FishActivity");
            ASSERT_NE(pad, nullptr);
            ASSERT_TRUE(pad->gameObject()->activeSelf());
            // Plants the link that counts as drawn last. Cases with a usable setting must
            // overwrite it, the others must keep it.
            pad->link = c.before;
            links.clear();
            // Holds the object by reference because go-fishing closes the panel, and the raw pad
            // pointer may no longer be valid after the next frame. The drawn link is copied before
            // that frame for the same reason.
            const engine::Ref<engine::GameObject> shown = pad->gameObject();
            pad->OnClickGoFish();
            const std::string drawn = pad->link;
            rt.Frames(1);
            EXPECT_FALSE(shown && shown->activeSelf()) << "go-fishing closes the panel";
            if (c.allowed.empty()) {
                EXPECT_TRUE(links.empty()) << "no link: the panel only closes";
                // Without a link there is no draw, so one round shows everything.
                break;
            }
            ASSERT_EQ(links.size(), 1u);
            EXPECT_EQ(links[0].second, PadConst::OpenUiType::OPENTYPE_DEFAULT);
            EXPECT_EQ(drawn, links[0].first);
            seen.insert(links[0].first);
        }
        // The sets have to be equal: a forbidden link fails, and so does an allowed one that was
        // never drawn.
        if (!c.allowed.empty())
            EXPECT_EQ(seen, std::set<std::string>(c.allowed.begin(), c.allowed.end()));
    }
}

TEST_F(MiniGamePanels, QuizFirstTapFixesTheAnswerSentWhenTheWindowCloses) {
    Store<T_base_tiku>("GuildQuizContainer", "ID,TYPE,ANSWER_CORRECT\n3,1,2\n");
    const int32_t now = 1767225600;
    // Server time is in milliseconds, the question times are in seconds. The widening to 64 bits
    // comes before the multiplication, as the product does not fit in 32 bits.
    TimerManager::Main().SetServerTime(int64_t(now) * 1000);
    Com::Message::S_GET_GUILD_QUESTION list;
    auto* q = list.add_questionmsgmap();
    q->set_id(0);
    // The list names a question by its ID in the quiz table, here row 3, while id is the
    // question's place in the list.
    q->set_anid(3);
    q->set_starttm(now - 5);
    q->set_endtm(now + 20);
    // A header without rows gives the panel an existing but empty reward table.
    Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID\n");
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Question.json",
                               packageDir() / "UIPrefabs" / "Pad_Question.json",
                               std::filesystem::copy_options::overwrite_existing);
    // The server's reply opens the panel by itself, so no opener is run here. The template
    // therefore has to be in the package folder before this call.
    QuestionData::Get()->GetQuestionInfosRes(list);
    rt.Frames(2);
    engine::Ref<engine::Transform> node = ui->UIParent->Find("Pad_Question");
    ASSERT_TRUE(node);
    Pad_Question* pad = node->gameObject()->GetComponent<Pad_Question>().get();
    ASSERT_NE(pad, nullptr);
    // An experience gain floats up on the quiz panel, a line of its own pop list.
    ASSERT_TRUE(pad->QuestPopMsg);
    pad->AddQuestPopMsg("100");
    size_t floating = 0;
    for (const auto& line : pad->QuestPopMsg->tips) floating += line && line->gameObject()->activeSelf();
    EXPECT_EQ(floating, 1u) << "the experience line did not float up";
    ASSERT_EQ(pad->_rankInfos.size(), 5u);
    ASSERT_TRUE(pad->_answerBgs[3] && pad->_answerLab[3] && pad->_ansFlagSps[3] && pad->_answerBtns[3] && pad->_doubleBtn);
    EXPECT_EQ(pad->_awdBagItems.size(), 3u);
    EXPECT_TRUE(pad->AnswerPage->activeSelf()) << "5 s into the question: its answering window";
    // The answering window is 20 s from the question's start. The question began 5 s ago, so 20 -
    // 5 = 15 s are left.
    EXPECT_EQ(pad->AnswetTimeweLab->text(), "15");
    EXPECT_EQ(pad->QuestionCountLab->text(), "(1/1)");
    pad->OnClickSelectAnswer(1);
    pad->OnClickSelectAnswer(2);
    EXPECT_EQ(pad->_selectAnswerIndex, 1) << "the first tap fixes the choice";
    EXPECT_EQ(pad->_answerBgs[1]->spriteName(), "答案底（选中）");
    sent.clear();
    // Called directly in place of waiting for the window to close. It only queues the answer,
    // which is why the list is still empty on the next line.
    pad->AutoSendSelectAnswer(pad->_curQuest);
    EXPECT_TRUE(sent.empty()) << "sent at the frame heap's next tick";
    // Two rounds although one tick is enough for the send: a timer that repeated would send a
    // second time and break the check for exactly one message.
    rt.Frames(1, 0.05f);
    Tavik::Util::FrameTimerHeap::Tick();
    rt.Frames(1, 0.05f);
    Tavik::Util::FrameTimerHeap::Tick();
    ASSERT_EQ(sent.size(), 1u) << "once";
    EXPECT_EQ(sent[0].name, "C_GIVE_QUESTION_ANSWER");
    EXPECT_EQ(sent[0].bytes, (Bytes{0x08, 0x03, 0x10, 0x01}));
    // The verdict follows the answer passed in and not the table: row 3 names 2 as correct, yet
    // the chosen 1 counts as right here.
    pad->SetCorrectAnswer(1);
    EXPECT_EQ(pad->QuestionFlagLab->text(), "LimitQuestion.Correct");
    // Another right answer crosses the chosen one; the places' medals: each a picture of the
    // atlas its sprite draws from.
    pad->SetCorrectAnswer(2);
    // Collects sprites whose picture is chosen by name at run time: the two answer flags and then
    // the three medals. A name the atlas does not hold raises no error when it is set, so each one
    // is looked up below.
    std::vector<engine::Ref<UISprite>> shown{pad->_ansFlagSps[1], pad->_ansFlagSps[2]};
    EXPECT_EQ(shown[0]->spriteName(), "叉");
    // Places count from 1 and the rank rows from 0, hence the offset by one.
    for (int32_t place = 1; place <= 3; ++place) {
        pad->_rankInfos[size_t(place - 1)]->SetIndex(place);
        shown.push_back(pad->_rankInfos[size_t(place - 1)]->IndexSp);
    }
    for (const engine::Ref<UISprite>& sp : shown) {
        ASSERT_TRUE(sp && sp->atlas()) << (sp ? sp->gameObject()->name() : "none");
        EXPECT_TRUE(sp->atlas()->GetSprite(sp->spriteName())) << sp->atlas()->name() << " lacks " << sp->spriteName();
    }
}

}  // namespace

namespace {

// A quiz schedule from the question list as the server sends it, (start, end) per question.
class QuizGap : public MiniGamePanels {
protected:
    // Builds one table row and one server entry per pair, the question at index i using table ID 3
    // + i, and feeds the list in as the server's reply, which opens the panel. The server time
    // must be set beforehand, since the panel picks its first page from it. Returns null if the
    // panel did not appear.
    Pad_Question* OpenWith(const std::vector<std::pair<int32_t, int32_t>>& times) {
        std::string rows = "ID,TYPE,ANSWER_CORRECT\n";
        Com::Message::S_GET_GUILD_QUESTION list;
        for (size_t i = 0; i < times.size(); ++i) {
            rows += std::to_string(3 + i) + ",1,2\n";
            auto* q = list.add_questionmsgmap();
            q->set_id(int32_t(i));
            q->set_anid(int32_t(3 + i));
            q->set_starttm(times[i].first);
            q->set_endtm(times[i].second);
        }
        Store<T_base_tiku>("GuildQuizContainer", rows);
        Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID\n");
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Question.json",
                                   packageDir() / "UIPrefabs" / "Pad_Question.json",
                                   std::filesystem::copy_options::overwrite_existing);
        QuestionData::Get()->GetQuestionInfosRes(list);
        rt.Frames(2);
        engine::Ref<engine::Transform> node = ui->UIParent->Find("Pad_Question");
        return node ? node->gameObject()->GetComponent<Pad_Question>().get() : nullptr;
    }
    // Runs the panel's fixed steps for `seconds` of (virtual) time.
    void Run(float seconds) {
        // Adding 0.1f repeatedly collects rounding errors, so the loop may run one step more or
        // less than seconds * 10. Tests should leave some slack around second boundaries.
        for (float t = 0; t < seconds; t += 0.1f) rt.Frames(1, 0.1f);
    }
    static constexpr int32_t kNow = 1767225600;
};

}  // namespace

// A gap between two questions: the answer page waits, showing nothing new, and the next question
// comes on by itself when its start is reached, without the panel being reopened.
TEST_F(QuizGap, TheNextQuestionShowsWhenItsStartIsReachedAfterAGap) {
    // One second into question 0, so the panel opens on a running question.
    TimerManager::Main().SetServerTime(int64_t(kNow + 1) * 1000);
    // Question 0 answered until +20 and shown until +23; question 1 starts at +30.
    Pad_Question* pad = OpenWith({{kNow, kNow + 23}, {kNow + 30, kNow + 53}});
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->QuestionCountLab->text(), "(1/2)");
    // From +1 this leads to about +27, well inside the gap from +23 to +30.
    Run(26);
    EXPECT_EQ(pad->QuestionCountLab->text(), "(1/2)") << "inside the gap nothing new shows";
    EXPECT_FALSE(pad->CanSelectAnswer) << "and nothing can be chosen";
    // The label is compared with itself 2 s later, at about +29 and still in the gap, so the test
    // does not depend on what it happens to show there.
    const std::string lab = pad->AnswetTimeweLab->text();
    Run(2);
    EXPECT_EQ(pad->AnswetTimeweLab->text(), lab) << "nor does anything count";
    // Leads to about +33, which is 3 s after question 1 began.
    Run(4);
    EXPECT_TRUE(pad->AnswerPage->activeSelf());
    EXPECT_EQ(pad->QuestionCountLab->text(), "(2/2)") << "the second question came on at its start";
    EXPECT_TRUE(pad->CanSelectAnswer);
    const int left = std::stoi(pad->AnswetTimeweLab->text());
    // 20 s of answering minus about 3 s gives 17; the second value allows for the rounding of the
    // steps.
    EXPECT_GE(left, 17);
    EXPECT_LE(left, 18);
}

// Shown at the activity's last second, which no question covers: the wait ends on the end page
// with the next second, instead of an answer page that never moves.
TEST_F(QuizGap, TheLastSecondOfTheActivityWaitsForTheEndPage) {
    // The clock stands exactly on the question's end, which no longer belongs to the question,
    // while the activity is not yet past its last second.
    TimerManager::Main().SetServerTime(int64_t(kNow + 23) * 1000);
    Pad_Question* pad = OpenWith({{kNow, kNow + 23}});
    ASSERT_NE(pad, nullptr);
    // The machine hands out its state objects, so comparing the current one with the one
    // registered for s tells which state it is in.
    const auto state = [pad](FSMQuestionState s) { return pad->mMachine->GetCurState() == pad->mMachine->GetState(s); };
    ASSERT_TRUE(state(FSMQuestionState::SelectAnswer)) << "no question covers the last second";
    // One and a half seconds carry the clock past the next full second without relying on a step
    // that lands exactly on it.
    Run(1.5f);
    EXPECT_TRUE(state(FSMQuestionState::QuestionEnd));
    EXPECT_TRUE(pad->EndPage->activeSelf());
    EXPECT_FALSE(pad->AnswerPage->activeSelf());
}

// A script may veto the quiz's events; with the slot empty every event is handled.
TEST_F(QuizGap, TheScriptLayersVetoDropsTheEvent) {
    TimerManager::Main().SetServerTime(int64_t(kNow + 1) * 1000);
    Pad_Question* pad = OpenWith({{kNow, kNow + 23}});
    ASSERT_NE(pad, nullptr);
    constexpr const char* kVeto = "__Pad_Question__OnBeforeProcessEvent_MsgBase_Boolean__Delegate";
    // Filled by the handler through a reference, so the slot has to be cleared before this vector
    // goes out of scope.
    std::vector<uint16_t> asked;
    // Returning false is the veto. The handler also notes the message id, which proves that the
    // panel asked it before dropping the event. The doubled parentheses are needed because the
    // macro would split the template arguments at their comma.
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, CorvEventFrame::MsgBase*)>(kVeto, [&asked](void*, CorvEventFrame::MsgBase* m) {
        asked.push_back(m->msgId);
        return false;
    })));
    // Set by hand so that the effect of the event is visible: when the event is handled it turns
    // this flag off.
    pad->IsOpen = true;
    CorvEventFrame::MsgBase reset(39957);
    pad->ProcessEvent(reset);
    // Slots are global, so the veto would otherwise stay in force for the second half of this test
    // and for later ones.
    hotfix::ClearSlot(kVeto);
    EXPECT_EQ(asked, std::vector<uint16_t>{39957});
    EXPECT_TRUE(pad->IsOpen) << "vetoed";
    // The same message again with the slot empty: the flag now falls, so it was the veto that held
    // it before and not an event the panel ignores.
    pad->ProcessEvent(reset);
    EXPECT_FALSE(pad->IsOpen);
}
