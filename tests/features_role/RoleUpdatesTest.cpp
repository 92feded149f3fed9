// The role record's updates: currencies, experience, the level-up, the menu authority, the pair
// lists and the numbered properties.
#include <string>
#include <vector>

#include "RoleFixture.h"
#include "common/ExtensionMethods.h"
#include "config/tables/T_base_menu_authority.h"
#include "features/role/RoleLinks.h"
#include "protocol/proto/role.pb.h"

namespace {

using roletest::RoleFixture;
namespace E = RoleUiEvents;
using Ids = std::vector<uint16_t>;
using Calls = std::vector<std::string>;

// Each test puts known values into the role record, calls one of its update methods and compares
// what the call left behind. Two recordings carry most of the proof: calls holds text lines for
// tips and pop-ups, and ui.ids holds the posted UI messages in order. Clear() empties both between
// steps, so an expected list covers just the call before it. Hooks into other features are static
// or shared, so a test that installs one takes it out again before its own locals go away.
class RoleUpdates : public RoleFixture {
protected:
    // The static container pointer aims into menus_, which dies with this fixture, so it is
    // cleared before the next test could read it.
    void TearDown() override {
        LoadConfigManager::MenuAuthorityContainer = nullptr;
        RoleFixture::TearDown();
    }
    // Builds the expected tip line with the item id from GetSpecialId, so the cases name the
    // special key and do not repeat the id.
    static std::string Item(std::string_view special, int n) {
        return "item " + std::to_string(ExtensionMethods::GetSpecialId(special)) + " " + std::to_string(n);
    }
    // Each tuple is key, number and text, added in the given order. The cases pass login 1 for the
    // sync at login and 0 for later changes.
    Com::Message::S_SYN_PROPERTY_NEW New(int32_t login, std::vector<std::tuple<int32_t, int32_t, std::string>> entries) {
        Com::Message::S_SYN_PROPERTY_NEW m;
        m.set_login(login);
        for (auto& [k, v, s] : entries) {
            auto* e = m.add_propertylist();
            e->set_key(k);
            e->set_value(v);
            e->set_strvalue(s);
        }
        return m;
    }
    std::unique_ptr<T_base_menu_authorityContainer> menus_;
};

// The gain is the sent amount minus the held one, and only a gain can give a tip. For type 1 a
// gain of 5 is below the threshold of 10 and 11 is above it, while type 2 already shows a gain of
// 1.
TEST_F(RoleUpdates, MoneyStoresTheNewAmountAndShowsGainsByType) {
    struct Case {
        const char* what;
        uint8_t type;
        int32_t held, sent;
        Calls calls;
        Ids ids;
    };
    const Case cases[] = {
        {"equal money: nothing at all", 1, 100, 100, {}, {}},
        {"a gain of 5 stays under 2387's 10", 1, 100, 105, {}, {E::UpdateCoin, E::RefreshCion, E::SendCheckRedMsg.id}},
        {"a gain of 11 shows its bubble", 1, 100, 111, {Item("1", 11)}, {E::UpdateCoin, E::RefreshCion, E::SendCheckRedMsg.id}},
        {"ingots falling: no bubble", 2, 100, 97, {}, {E::RefreshCion, E::SendCheckRedMsg.id}},
        {"ingots rising by 1", 2, 100, 101, {Item("15", 1)}, {E::RefreshCion, E::SendCheckRedMsg.id}},
        {"bound ingots", 3, 0, 40, {Item("14", 40)}, {E::RefreshCion, E::SendCheckRedMsg.id}},
        {"red ingots", 7, 0, 2, {Item("30", 2)}, {E::RefreshCion, E::SendCheckRedMsg.id}},
        {"a type without a field only refreshes", 5, 0, 9, {}, {E::SendCheckRedMsg.id}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four currencies start from the held amount, so a case works whichever field its type
        // selects.
        role.gold = role.yb = role.bndyb = role.redyb = c.held;
        Clear();
        role.OnMoneyChange(c.type, c.sent);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(ui.ids, c.ids);
    }
    // The held amount compares by its low 32 bits, and a negative amount is kept as sent.
    role.gold = 0x1'0000'0005LL;
    Clear();
    // The low half of 0x1'0000'0005 is 5, so this counts as equal money and posts nothing. A full
    // 64-bit comparison would see a change here.
    role.OnMoneyChange(1, 5);
    EXPECT_TRUE(ui.ids.empty());
    role.OnMoneyChange(1, -3);
    EXPECT_EQ(role.gold, -3);
}

// The int64 form receives the new total and has to work out the gain, while the int32 form
// receives the gain itself. The casts on the arguments choose between them.
TEST_F(RoleUpdates, ExperienceShowsTheGainItDerives) {
    role.max_exp_ = 1000;
    role.exp = 800;
    // A new total of 0 is taken as a finished level, so the gain is what was missing: 1000 - 800 =
    // 200.
    role.OnExpChange(int64_t(0), false);
    EXPECT_EQ(role.exp, 0);
    EXPECT_EQ(calls, (Calls{"money +200 4 ''"})) << "a completed level shows what was missing";
    EXPECT_EQ(ui.ids, (Ids{E::UpdateExp.id, E::AddQuestPopMsg, E::RefreshOnlineExpInfo.id}));

    role.exp = 800;
    Clear();
    // 500 is below 800 but is not 0, so it does not count as a finished level. The total is stored
    // and no gain is shown.
    role.OnExpChange(int64_t(500), false);
    EXPECT_EQ(role.exp, 500);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ui.ids, (Ids{E::UpdateExp.id, E::RefreshOnlineExpInfo.id})) << "no quest pop without a gain";

    role.exp = 0;
    Clear();
    // The gain of 1000 equals max_exp_, which suppresses the tip but still posts the quest pop.
    role.OnExpChange(int64_t(1000), false);
    EXPECT_TRUE(calls.empty()) << "a gain of a whole level shows no tip";
    EXPECT_EQ(ui.ids, (Ids{E::UpdateExp.id, E::AddQuestPopMsg, E::RefreshOnlineExpInfo.id}));
    EXPECT_EQ(role.Online_Exp, 0) << "not auto-fighting";

    Clear();
    // The gain is added to the stored total, 1000 + 25 = 1025, with no wrap at max_exp_. Only the
    // experience message follows.
    role.OnExpChange(int32_t(25));
    EXPECT_EQ(role.exp, 1025);
    EXPECT_EQ(calls, (Calls{"money +25 4 ''"}));
    EXPECT_EQ(ui.ids, (Ids{E::UpdateExp.id}));
}

// The row key is level_career. Career 3 has no "60_3" row, so level 60 reads "60_0" instead.
TEST_F(RoleUpdates, NextLevelExperienceFallsBackToCareerZeroAndKeepsItOnBadRows) {
    Players({{"60_0", "5000"}, {"61_3", "lots"}});
    role.CAREER = 3;
    role.level = 60;
    role.SetMaxExp();
    EXPECT_EQ(role.max_exp_, 5000);
    // The row "61_3" exists, so there is no fallback to career 0, and its unreadable text leaves
    // 5000 in place.
    role.level = 61;
    role.SetMaxExp();
    EXPECT_EQ(role.max_exp_, 5000) << "a text that is no number keeps the old value";
    role.level = 62;
    role.SetMaxExp();
    EXPECT_EQ(role.max_exp_, 5000) << "no row keeps it too";
}

// Every hook appends to one list, so the test pins the order between features as well as the fact
// that each was called. The row "31_2" gives 9000 only if the level is stored before the
// experience lookup.
TEST_F(RoleUpdates, LevelUpRunsItsStepsInOrder) {
    Players({{"31_2", "9000"}});
    Calls steps;
    RoleLinks& l = RoleLinks::links();
    // A full copy of the links, so that one assignment later puts back all the replaced hooks.
    const RoleLinks saved = l;
    l.bagRefreshWhenLevelUp = [&] { steps.push_back("bag"); };
    l.showUpGradeEffect = [&] { steps.push_back("effect"); };
    l.shakeCamera = [&](int32_t i) { steps.push_back("shake " + std::to_string(i)); };
    l.checkTutorial = [&] { steps.push_back("tutorial"); };
    // Both texts are appended without a space, so the expected "report 0 4242 0" also proves that
    // they are empty.
    l.sendPlayerInfoPoint = [&](int32_t t, uint32_t cid, int32_t g, const std::string& a, const std::string& b) {
        steps.push_back("report " + std::to_string(t) + " " + std::to_string(cid) + " " + std::to_string(g) + a + b);
    };
    l.onLevelSet = [&] { steps.push_back("skills"); };
    role.CAREER = 2;
    role.cid = 4242;
    role.SetPlayerLevel(31);
    // The hooks hold references to the local steps, so the saved links return as soon as the call
    // is over.
    l = saved;
    EXPECT_EQ(role.level, 31u);
    EXPECT_EQ(role.max_exp_, 9000);
    EXPECT_EQ(steps, (Calls{"bag", "effect", "shake 42", "tutorial", "report 0 4242 0", "skills"}));
    EXPECT_EQ(ui.ids, (Ids{E::CheckLevelOrMission.id, E::SetCharacterInfo.id, E::ShowLevelUp, E::UpdateTransformBtn.id}));
}

// The table is walked once, and a row moves the value on only if it matches the value reached so
// far. With B ahead of A, B is passed while the value is still 1, then A moves it to 2, and C does
// not match.
TEST_F(RoleUpdates, MenuAuthorityWalksOnceInFileOrder) {
    const auto row = [](int32_t id, int32_t value, int32_t next) {
        T_base_menu_authority r;
        r.MENU_AUTHORITY_ID = id, r.AUTHORITY_VALUE = value, r.NEXT_AUTHORITY = next;
        return std::pair<std::string, T_base_menu_authority>{std::to_string(id), r};
    };
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, T_base_menu_authority>> rows;
        int32_t reached;
    };
    // Rows A (value 1 -> B), B (2 -> C), C (3); all conditions hold.
    const Case cases[] = {
        {"B after A: one call goes A -> C", {row(1, 1, 2), row(2, 2, 3), row(3, 3, 0)}, 3},
        {"B before A: one call goes A -> B", {row(2, 2, 3), row(1, 1, 2), row(3, 3, 0)}, 2},
    };
    for (const Case& c : cases) {
        config_test::Fill(menus_, c.rows);
        // menus_ starts out null, so the raw pointer is taken after Fill has given it a table.
        LoadConfigManager::MenuAuthorityContainer = menus_.get();
        // The role is shared by both cases, so the walk has to start from 1 again.
        role.MenuAuthorityValue = 1;
        role.SetMenuAuthority();
        EXPECT_EQ(role.MenuAuthorityValue, c.reached) << c.what;
    }
}

// Pairs are split at semicolons. "7" has no second number and is dropped, while the unreadable x
// in "9,x" becomes 0.
TEST_F(RoleUpdates, PairListsAndNumberedKeys) {
    role.SetZzPointConf("3,5;7;9,x");
    EXPECT_EQ(role.ZzPointConf, (std::vector<IntIntPair>{{3, 5}, {9, 0}}));
    // An empty text clears this list, unlike the expedition counts below, which keep their old
    // pairs.
    role.SetZzPointConf("");
    EXPECT_TRUE(role.ZzPointConf.empty());
    role.UpDatePetExpeditionCnt("1,2;3,4");
    role.UpDatePetExpeditionCnt("");
    EXPECT_EQ(role.PetExpeditionCnt, (std::vector<IntIntPair>{{1, 2}, {3, 4}})) << "an empty text keeps the counts";

    struct Case {
        const char* what;
        Com::Message::S_SYN_PROPERTY_NEW msg;
        Calls calls;
        Ids ids;
    };
    // The cases below build on each other, so their order matters. Wing energy goes 10, 15, 20, 2,
    // which is why the second case reports a gain of 5, and the boss allowance is still 3 when the
    // equal case runs.
    role.WingEnergy = 10;
    role.DigongBossKillLimitNum = 3;
    const Case cases[] = {
        {"wing energy rising at login: silent", New(1, {{61, 15, ""}}), {}, {}},
        {"wing energy rising later: tip and ball refresh", New(0, {{61, 20, ""}}), {"pop wing.getwingenergy:5"}, {E::UpdateBallUpgrade}},
        {"wing energy falling: only the refresh", New(0, {{61, 2, ""}}), {}, {E::UpdateBallUpgrade}},
        {"boss allowance equal: nothing", New(0, {{219, 3, ""}}), {}, {}},
        {"boss allowance rising", New(0, {{219, 4, ""}}), {"pop boss.addBossKillNum:{0}"}, {E::UpdateDigongBossInfo, E::UpdateKillBossNum}},
        {"merit and offline time", New(0, {{223, 7, ""}, {410, 66, ""}}), {}, {E::SendCheckRedMsg.id}},
        {"keys without an action", New(0, {{43, 1, ""}, {407, 1, ""}, {500, 1, ""}}), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        role.UpdateSynPropertyNew(c.msg);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(ui.ids, c.ids);
    }
    // The last values sent are stored even where no tip was shown.
    EXPECT_EQ(role.WingEnergy, 2);
    EXPECT_EQ(role.DigongBossKillLimitNum, 4);
    EXPECT_EQ(role.Merit, 7);
    EXPECT_EQ(role.useOffineTm, 66);
}

// A key with an installed receiver is passed on with its number, its text and the login flag. Key
// 62 travels in the same message and must not reach the receiver of key 37.
TEST_F(RoleUpdates, FeatureKeysReachTheReceiverTheirHomeInstalled) {
    using NetSocket::Handler::SSynPropertyNewHandler;
    std::vector<std::tuple<int32_t, std::string, int32_t>> got;
    SSynPropertyNewHandler::SetReceiver(37, [&](int32_t v, const std::string& s, int32_t login) { got.emplace_back(v, s, login); });
    role.UpdateSynPropertyNew(New(1, {{37, 3, "1,2"}, {62, 9, ""}}));
    // The receiver writes into the local got, so it is removed before the ASSERT below can leave
    // the test early.
    SSynPropertyNewHandler::SetReceiver(37, nullptr);
    ASSERT_EQ(got.size(), 1u) << "key 62 sits inside the ranges with no action";
    EXPECT_EQ(got[0], std::make_tuple(3, std::string("1,2"), 1));
}

// Four calls give one offer: the first false finds the switch already off, the two true calls
// offer nothing, and only the last call turns it from on to off. The tip message is posted on all
// four calls, changed or not.
TEST_F(RoleUpdates, TreasureMapSwitchOffersTheMapOnlyWhenTurnedOff) {
    int offers = 0;
    RoleLinks& l = RoleLinks::links();
    const auto saved = l.offerTreasureMap;
    l.offerTreasureMap = [&] { ++offers; };
    role.AutoUseTreasureMap(false);
    role.AutoUseTreasureMap(true);
    role.AutoUseTreasureMap(true);
    role.AutoUseTreasureMap(false);
    l.offerTreasureMap = saved;
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(role.AutoUseTreasureMap());
    EXPECT_EQ(ui.ids, Ids(4, E::ShowTreatureTip.id));
}

}  // namespace
