// The property syncs: the fighter-attribute walk with its fight-power tips, and the scalar
// property message with its experience source, level steps, experience pool, reports and the
// per-entry extension point.
#include <string>
#include <vector>

#include "RoleFixture.h"
#include "engine/object/GameObject.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/ToolTimeTips.h"
#include "features/role/RoleLinks.h"
#include "features/team/Pad_TeamData.h"
#include "protocol/proto/role.pb.h"
#include "common/UtilityTools.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UIWidget.h"
#include "ui/PadHost.h"

namespace {

using roletest::RoleFixture;
namespace E = RoleUiEvents;
using Ids = std::vector<uint16_t>;
using Calls = std::vector<std::string>;
using namespace Com::Message;

// Takes pairs in a vector, not a map, so the entries go into the message in the order given and a
// key may appear more than once.
S_SYN_FIGHTER_PROPERTY Fighter(std::vector<std::pair<int32_t, int32_t>> kv, int32_t type = 0) {
    S_SYN_FIGHTER_PROPERTY m;
    for (auto [k, v] : kv) {
        auto* e = m.add_mapmsg();
        e->set_key(k);
        e->set_value(v);
    }
    m.set_type(type);
    return m;
}

// Values are 64-bit here, unlike those of the fighter message. The from number is the cause of the
// change, which selects the money report.
S_SYN_PROPERTY Property(std::vector<std::pair<int32_t, int64_t>> kv, int32_t from = 0) {
    S_SYN_PROPERTY m;
    for (auto [k, v] : kv) {
        auto* e = m.add_mapmsg();
        e->set_key(k);
        e->set_intvalue(v);
    }
    m.set_from(from);
    return m;
}

// Adds hooks for the attribute refresh, the per-entry extension point and the pet level callback.
// Property messages go in through Sync; fighter messages are handed to the role directly.
class RoleSync : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // The whole link table is copied before one entry is replaced, so TearDown can restore it
        // in a single assignment.
        saved_ = RoleLinks::links();
        RoleLinks::links().refreshPlayerAttributes = [this] { Call("attributes"); };
        // The keys go into their own list, so comparisons against calls are not cluttered by one
        // line for each entry.
        Watch<IntObjMapMsg>("__NetSocket_Handler_SSynPropertyHandler__DoAct_IntObjMapMsg_Void__Delegate",
                            [this](const IntObjMapMsg& m) { acted.push_back(m.key()); });
        NetSocket::Handler::SSynPropertyHandler::PetLevelRed = [this] { ++petLevelReds; };
    }
    // The hooks of this class capture this or belong to a single test, so they are undone first;
    // the base fixture is taken down last.
    void TearDown() override {
        RoleLinks::links() = saved_;
        PadHost::GetSplitData = savedSplit_;
        Pad_TeamData::Instance().TeamId = 0;
        NetSocket::Handler::SSynPropertyHandler::PetLevelRed = nullptr;
        Pad_MainGUI::SetInstance(nullptr);
        RoleFixture::TearDown();
    }
    // Takes the message through bytes, so parsing and handling are both exercised: serialize,
    // buildMessage, then action. The bytes need a named variable because the span merely points
    // into them.
    void Sync(const S_SYN_PROPERTY& m) {
        NetSocket::Handler::SSynPropertyHandler h;
        const std::string bytes = m.SerializeAsString();
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 4002);
        h.action();
    }
    std::vector<int32_t> acted;
    int petLevelReds = 0;
    RoleLinks saved_;
    // Saved when the fixture is constructed, before a test body can install its own function.
    decltype(PadHost::GetSplitData) savedSplit_ = PadHost::GetSplitData;
};

TEST_F(RoleSync, FighterKeysStoreTheirFieldsAndTheWalkRefreshesOnce) {
    role.HP = 900;
    role.MOVE_SPEED = 5;
    // Key 1 sets the maximum to 800 and pulls life down from 900, and key 145 fills both zdhjz and
    // hjz with 8. Key 222 with 5 comes out as a BloodCd of 15. Six entries still cause one
    // attribute refresh and one UI message.
    role.UpDataFighterProperty(Fighter({{1, 800}, {2, 50}, {145, 8}, {222, 5}, {62, 37}, {119, 200}}));
    EXPECT_EQ(role.HP, 800) << "life is clamped to the new maximum";
    EXPECT_EQ(role.Max_HP, 800);
    EXPECT_EQ(role.MP, 50) << "mana is refilled";
    EXPECT_EQ(role.zdhjz, 8);
    EXPECT_EQ(role.hjz, 8);
    EXPECT_EQ(role.BloodCd, 15);
    EXPECT_EQ(role.STR, 37.0f);
    EXPECT_FLOAT_EQ(role.addSpeed, -0.04f) << "200 thousandths of speed 5/25";
    EXPECT_EQ(calls, (Calls{"attributes"}));
    EXPECT_EQ(ui.ids, (Ids{E::SetCharacterInfo.id}));

    Clear();
    role.UpDataFighterProperty(Fighter({{1, 1000}, {119, 0}, {40, 1}, {200, 1}}));
    EXPECT_EQ(role.HP, 800) << "a higher maximum never raises life";
    EXPECT_EQ(role.addSpeed, 0.0f);
    EXPECT_EQ(calls, (Calls{"attributes"})) << "keys without an action still end in the refresh";
}

TEST_F(RoleSync, SpeedChangeIsTakenInThousandthsInSinglePrecision) {
    // Every step rounds to single precision, so the result sits a little off the decimal value
    // (the thousandth 0.001f is itself slightly more than a thousandth).
    struct Case {
        float moveSpeed;
        int32_t value;
        float want;
    };
    // The result is minus value/1000 times speed/25. For 1234 at speed 7 that is 1.234 * 0.28 =
    // 0.34552, negated. The comparison is exact on purpose: computing in double precision and
    // rounding once at the end could differ in the last digit.
    for (const Case c : {Case{5, 7, -0.00140000007f}, Case{5, 100, -0.0200000014f}, Case{5, 200, -0.0400000028f},
                         Case{7, 1234, -0.34552002f}, Case{5, 0, 0.0f}}) {
        role.MOVE_SPEED = c.moveSpeed;
        // A leftover of 3 shows that the value 0 writes zero and does not just leave the field as
        // it was.
        role.addSpeed = 3;
        role.UpDataFighterProperty(Fighter({{119, c.value}}));
        EXPECT_EQ(role.addSpeed, c.want) << c.moveSpeed << " " << c.value;
    }
}

TEST_F(RoleSync, BattleValueShowsItsChangeAndARiseAgainASecondLater) {
    // The pet-gain tip is shown and its time strip waits for the second toast.
    engine::Ref<engine::GameObject> strip = engine::GameObject::Create("strip");
    auto timeTips = strip->AddComponent<ToolTimeTips>();
    timeTips->powerLabel = engine::GameObject::Create("power", strip->transform())->AddComponent<UILabel>();
    ASSERT_TRUE(tips->TooltipGetPet);
    tips->TooltipGetPet->gameObject()->SetActive(true);

    struct Case {
        const char* what;
        int32_t type, from, to;
        Calls calls;
        Ids ids;
    };
    const Case cases[] = {
        {"type 3 leaves it", 3, 1000, 1000, {}, {}},
        {"rising", 0, 1000, 1200, {"power 200"}, {E::SetFightValue.id, E::CheckWarLetter.id}},
        {"falling", 0, 1200, 900, {"power -300"}, {E::SetFightValue.id, E::CheckWarLetter.id}},
        {"equal", 0, 900, 900, {}, {E::SetFightValue.id, E::CheckWarLetter.id}},
    };
    // Only the first row's start is set. The rows form a chain in which each from equals the
    // previous to, so reordering them or inserting one means adjusting its neighbours.
    role.combpt = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        timeTips->powerLabel->SetText("");
        // The type 3 row sends 5000, which must be ignored: the value stays at 1000 with no tip
        // and no UI message.
        role.UpDataFighterProperty(99, c.type == 3 ? 5000 : c.to, c.type);
        EXPECT_EQ(role.combpt, c.to);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(ui.ids, c.ids);
        EXPECT_EQ(timeTips->powerLabel->text(), "") << "nothing before the second";
        // 49 frames of 0.02 reach 0.98 seconds, just short of the second; the three frames below
        // bring it to 1.04. The margin on both sides absorbs float rounding.
        Advance(49, 0.02f);
        EXPECT_EQ(timeTips->powerLabel->text(), "");
        Advance(3, 0.02f);
        // A rise from 1000 to 1200 puts 200 on the label. A fall or an equal value leaves it
        // empty, although the fall did show its own tip at once.
        EXPECT_EQ(timeTips->powerLabel->text(), c.to > c.from ? "[60FF5CFF]200" : "");
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(strip));
}

// The pet-gain tip's strip as the tips layer ships it: a rise shows the power picture at once,
// entering by its scale tween, and the figure counts only once the entry is done.
TEST_F(RoleSync, ThePetTipsStripShowsThePowerPictureAndCountsAfterItsEntry) {
    ASSERT_TRUE(tips->TooltipGetPet);
    engine::Ref<engine::Transform> shipped = tips->TooltipGetPet->transform()->Find("TimeTips");
    ASSERT_TRUE(shipped);
    tips->TooltipGetPet->gameObject()->SetActive(true);
    // Works on a copy of the shipped strip, so enabling it, running its tween and destroying it at
    // the end do not alter the original.
    engine::Ref<engine::GameObject> strip = engine::Instantiate(shipped->gameObject(), tips->transform());
    strip->SetActive(true);
    auto timeTips = strip->GetComponent<ToolTimeTips>();
    ASSERT_TRUE(timeTips && timeTips->pic && timeTips->tweenScale && timeTips->show && timeTips->curPowerLabel);
    EXPECT_EQ(timeTips->tweenScale->gameObject(), timeTips->pic->gameObject());
    timeTips->SetTime(100);
    rt.Frames(1);
    ToolTimeTips::CurrentPower = [] { return 1000; };  // the figure counts from here
    role.combpt = 1000;
    role.UpDataFighterProperty(99, 1057, 0);
    // 51 frames are 1.02 seconds, enough for the delayed toast, whose figure is the gain 1057 -
    // 1000 = 57.
    Advance(51, 0.02f);  // the second after the rise
    ASSERT_EQ(timeTips->powerLabel->text(), "[60FF5CFF]57");
    // Going by these checks, the helper returns true for an object that is moved out of view: the
    // picture gives false, and the waiting figure below gives true.
    EXPECT_FALSE(UtilityTools::isMoveOutOrInActive(timeTips->pic->gameObject())) << "the picture shows";
    EXPECT_TRUE(timeTips->tweenScale->enabled()) << "and enters";
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(timeTips->show->gameObject())) << "the figure waits";
    // A tenth of a second is too short for the entry to finish, so the label is still empty. The
    // 30 frames after it take the total to 0.7 seconds and past the entry.
    Advance(5, 0.02f);
    EXPECT_EQ(timeTips->curPowerLabel->text(), "");
    Advance(30, 0.02f);
    EXPECT_FALSE(UtilityTools::isMoveOutOrInActive(timeTips->show->gameObject()));
    // The figure is in the middle of counting here, so its exact text depends on timing; the final
    // 1057 is checked after eight more seconds.
    EXPECT_NE(timeTips->curPowerLabel->text(), "");
    Advance(400, 0.02f);
    EXPECT_EQ(timeTips->curPowerLabel->text(), "1057");
    // The hook is static and would otherwise stay in force for later tests.
    ToolTimeTips::CurrentPower = nullptr;
    engine::DestroyImmediate(engine::Ref<engine::Object>(strip));
}

TEST_F(RoleSync, ExperienceTakesTheMessagesFirstSourceWhereverItStands) {
    role.max_exp_ = 100000;
    role.ExpAdd = 15;
    struct Case {
        const char* what;
        // Pairs in a vector keep both the order and the repeated key 24 that these cases depend
        // on.
        std::vector<std::pair<int32_t, int64_t>> entries;
        std::string bonus;
    };
    // Key 2 carries the experience and key 24 its source, where 0 means monsters and brings the
    // bonus text. An ExpAdd of 15 is shown as 1.5%, with a g before each character of the number.
    // The last row has a 0 after the 1 and still gets no bonus, because the first source decides.
    const Case cases[] = {
        {"source after the experience", {{2, 30}, {24, 0}}, " +g1g.g5%"},
        {"source before it", {{24, 0}, {2, 30}}, " +g1g.g5%"},
        {"no source: not from monsters", {{2, 30}}, ""},
        {"not from monsters", {{2, 30}, {24, 1}}, ""},
        {"two sources: the first counts", {{24, 1}, {2, 30}, {24, 0}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarting from 0 makes each row a gain of exactly 30, and the high maximum set above
        // keeps that gain from reaching it.
        role.exp = 0;
        Clear();
        Sync(Property(c.entries));
        EXPECT_EQ(role.exp, 30);
        EXPECT_EQ(calls, (Calls{"money +30 4 '" + c.bonus + "'"}));
    }
    // The full 64 bits of the experience.
    role.exp = 0;
    role.max_exp_ = 0;
    // Cut to 32 bits, this value would become 1,705,032,704.
    Sync(Property({{2, 6'000'000'000LL}}));
    EXPECT_EQ(role.exp, 6'000'000'000LL);
}

TEST_F(RoleSync, LevelStepsAskTheTeamAndEveryTenthLevelTheWelfareHall) {
    // The replacement returns a pointer to this vector, so it is static and outlives the test
    // body. Its first number, 30, serves as the pet opening level.
    static const std::vector<int> petGroup = {30, 0, 0};
    PadHost::GetSplitData = [](const std::string& pad, int index) -> const std::vector<int>* {
        return pad == "pad_pet" && index == 4 ? &petGroup : nullptr;
    };
    Pad_TeamData::Instance().TeamId = 77;
    int strongerRefreshes = 0;
    Watch<>("__Pad_StrongerData__RefreshAllFightValue_Void__Delegate", [&] { ++strongerRefreshes; });
    // One step from 29 to 30 reaches a multiple of ten and the pet opening level together, so both
    // effects are checked with a single message.
    role.level = 29;
    Sync(Property({{21, 30}}));
    EXPECT_EQ(role.level, 30u);
    EXPECT_EQ(strongerRefreshes, 1) << "the be-stronger scores are counted once per level";
    EXPECT_EQ(calls, (Calls{"send C_GET_RECEIVED_FC_LEVEL", "send C_REQ_TEAM_DATA"}));
    EXPECT_EQ(petLevelReds, 1) << "the pet opening level reached from below";
    Clear();
    // The callback needs the old level to be below 30. Here old and new are both 30, so the count
    // stays at 1.
    Sync(Property({{21, 30}}));
    EXPECT_EQ(petLevelReds, 1) << "the same level again is no opening";
    Clear();
    Sync(Property({{21, 31}}));
    EXPECT_EQ(calls, (Calls{"send C_REQ_TEAM_DATA"}));
    // Compares just the end of the list, because a level step posts other messages first. The
    // subtraction needs at least three recorded ids.
    const Ids steps(ui.ids.end() - 3, ui.ids.end());
    EXPECT_EQ(steps, (Ids{E::SendCheckRedMsg.id, E::CheckWarLetter.id, E::UpDateDailyReward}));
}

TEST_F(RoleSync, ExperiencePoolFollowsAutoFightingEitherWay) {
    struct AutoFighting : Pad_MainGUI {
        bool isAutoFight() const override { return true; }
    };
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("gui");
    auto gui = go->AddComponent<AutoFighting>();
    Pad_MainGUI::SetInstance(gui.get());
    role.ExpAdd = 0;
    // The three syncs build on each other. From 1000 to 1500 the counter gains 500; from 1500 to
    // 1200 it loses 300 and stands at 200; the last one comes without auto-fighting and sets it to
    // 0, although the pool rises by 100.
    role.exp_pool = 1000;
    Sync(Property({{407, 1500}}));
    EXPECT_EQ(role.Online_Exp, 500);
    EXPECT_EQ(calls, (Calls{"money +500 4 ''"}));
    Clear();
    Sync(Property({{407, 1200}}));
    EXPECT_EQ(role.exp_pool, 1200);
    EXPECT_EQ(role.Online_Exp, 200) << "a falling pool takes its fall off while auto-fighting";
    EXPECT_TRUE(calls.empty()) << "no tip for a fall";
    EXPECT_EQ(ui.ids, (Ids{E::RefreshOnlineExpInfo.id}));
    // The instance is a raw pointer to the component, so it is cleared before the object that
    // carries the component is destroyed.
    Pad_MainGUI::SetInstance(nullptr);
    Sync(Property({{407, 1300}}));
    EXPECT_EQ(role.Online_Exp, 0) << "outside auto-fighting it restarts";
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

TEST_F(RoleSync, MoneyReportsByCauseAndGainTips) {
    struct Case {
        const char* what;
        int32_t key;
        int64_t held, sent;
        int32_t from;
        Calls reports;
    };
    // The report depends on currency, direction and cause together. Cause 422 on a falling balance
    // gives gold_cost 1 for key 15 but goldingot_cost 10 for key 30, and a rise of key 30 with the
    // same cause reports nothing.
    const Case cases[] = {
        {"bound ingots rising from 512", 14, 100, 150, 512, {"sdk custom_money_change gold_get 14"}},
        {"bound ingots rising from 795", 14, 100, 150, 795, {"sdk custom_money_change gold_get 12"}},
        {"bound ingots rising otherwise", 14, 100, 150, 1, {"sdk custom_money_change gold_get 11"}},
        {"bound ingots falling from 570", 14, 150, 50, 570, {"sdk custom_money_change gold_cost 2"}},
        {"bound ingots falling from 908", 14, 150, 50, 908, {"sdk custom_money_change gold_cost 1"}},
        {"bound ingots falling otherwise: no report", 14, 150, 50, 1, {}},
        {"ingots rising from 105", 15, 10, 20, 105, {"sdk custom_money_change goldingot_get 1"}},
        {"ingots rising otherwise", 15, 10, 20, 3, {"sdk custom_money_change goldingot_get 2"}},
        {"ingots falling from 91503", 15, 20, 10, 91503, {"sdk custom_money_change goldingot_cost 3"}},
        {"ingots falling from 808", 15, 20, 10, 808, {"sdk custom_money_change goldingot_cost 8"}},
        {"ingots falling from 422", 15, 20, 10, 422, {"sdk custom_money_change gold_cost 1"}},
        {"ingots falling otherwise", 15, 20, 10, 7, {"sdk custom_money_change goldingot_cost 7"}},
        {"red ingots rising: no report", 30, 10, 20, 422, {}},
        {"red ingots falling from 422", 30, 20, 10, 422, {"sdk custom_money_change goldingot_cost 10"}},
        {"red ingots falling otherwise", 30, 20, 10, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three balances get the held amount, so a row needs no branch for its currency, and
        // whether it rises or falls depends on sent alone.
        role.bndyb = role.yb = role.redyb = c.held;
        Clear();
        Sync(Property({{c.key, c.sent}}, c.from));
        Calls reports;
        // A change of money can bring tips as well; keeping the lines that start with "sdk" leaves
        // just the reports for comparison.
        for (const std::string& s : calls)
            if (s.rfind("sdk", 0) == 0) reports.push_back(s);
        EXPECT_EQ(reports, c.reports);
    }

    role.Energy = 10;
    Clear();
    Sync(Property({{11, 8}}));
    EXPECT_EQ(role.Energy, 8);
    EXPECT_TRUE(calls.empty()) << "a falling energy shows nothing";
    EXPECT_EQ(ui.ids, (Ids{E::RefreshPrice, E::SendCheckRedMsg.id}));
    Clear();
    Sync(Property({{11, 12}, {8, 5}, {31, 40}}));
    // The energy tip shows the gain, 12 - 8 = 4, and not the new total, so the 8 stored by the
    // previous message matters. The tips follow the order of the entries.
    EXPECT_EQ(calls, (Calls{"pop common.getenergy:4", "pop common.getwuxun:5", "pop common.getbloodpool:40"}));
}

TEST_F(RoleSync, EveryEntryReachesTheExtensionPointAfterItsEffect) {
    Sync(Property({{17, 1}, {25, 1}, {100, 1}, {101, 1}, {102, 1}, {103, 1}, {7, 9}}));
    // The list must match the message entry for entry, so keys without a visible effect have to be
    // passed on as well. Key 7 stores 9 in wuxun without a tip, whereas key 8 in the money test
    // does show one.
    EXPECT_EQ(acted, (std::vector<int32_t>{17, 25, 100, 101, 102, 103, 7}));
    EXPECT_EQ(role.wuxun, 9);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
