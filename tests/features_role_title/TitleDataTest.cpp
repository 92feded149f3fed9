// The title state of the role panel's data object and the worn-title display list: what each
// server message changes, the two queries, and the faults mended on the way (a lost title
// stays nowhere, an id is listed once, negative counts are refused).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "config/tables/T_base_title.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "features/role/AchivesData.h"
#include "features/role/RoleLinks.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/role/TitleHandlers.h"
#include "protocol/proto/role.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

using namespace Com::Message;

namespace {

// Sends title messages to the role data object and checks the three places that must agree on
// them: the owned list, the display list in AchivesData and the ids over the main player's head.
// Some messages go straight to the data object's methods; those whose effect on the display list
// or the plate is checked go through Apply, which runs the whole handler. The owned list counts
// only state 1 as worn, the display list every state but 0. The fixture supplies the main player's
// RoleInfo and records each push to the plate.
PlayerTitleMsg Title(int32_t id, int32_t state, int32_t avoid, int32_t putOn = 0, int32_t created = 100) {
    PlayerTitleMsg t;
    t.set_titleid(id);
    t.set_state(state);
    t.set_createtime(created);
    t.set_avoidtime(avoid);
    t.set_putontime(putOn);
    return t;
}

// The count is the number of open slots, not of titles; a partial update carries no such count.
S_GET_TITLE_DATA Full(std::vector<PlayerTitleMsg> titles, int32_t cnt = 1) {
    S_GET_TITLE_DATA m;
    for (auto& t : titles) *m.add_titlemsg() = t;
    m.set_titlecnt(cnt);
    return m;
}

S_SYN_PLAYER_TITLE Partial(std::vector<PlayerTitleMsg> titles) {
    S_SYN_PLAYER_TITLE m;
    for (auto& t : titles) *m.add_titlemsg() = t;
    return m;
}

// H is named by the caller and M deduced. The two must belong together, since the handler parses
// the bytes as its own message.
template <class H, class M>
void Apply(const M& msg) {
    const std::string bytes = msg.SerializeAsString();
    H h;
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    h.action();
}

// The main player's info points into this fixture and the plate hook captures it, so both are
// cleared in TearDown before the members go away.
class Titles : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        savedClock = engine::SetClock(std::make_shared<engine::VirtualClock>());
        PadDataManager::Dispos();
        PlayerManager::characterInfo = &role;
        RoleLinks::links().setMainPlayerTitles = [this](const std::vector<int32_t>& ids) { plates.push_back(ids); };
    }
    void TearDown() override {
        RoleLinks::links().setMainPlayerTitles = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::Dispos();
        engine::SetClock(savedClock);
        StoredTables::TearDown();
    }
    Pad_RoleInfoData& data() { return Pad_RoleInfoData::Instance(); }
    AchivesData& achives() { return AchivesData::Instance(); }
    // Looks the title up afresh on each call, so a check sees the state after the last message.
    // The id has to be owned.
    const RoleTitleData& owned(int32_t id) { return data().TitleOwnedList().At(id); }

    std::shared_ptr<engine::Clock> savedClock;
    RoleInfo role;
    std::vector<std::vector<int32_t>> plates;  // every push to the main player's plate
};

TEST_F(Titles, FullListKeepsTimesOfOwnedTitlesPartialUpdateReplacesThem) {
    struct Case {
        const char* what;
        bool partial;
        bool worn;
        int32_t endTime, putOnTime;
    };
    const Case cases[] = {
        {"full list: only the worn flag", false, false, 500, 7},
        {"partial update: worn flag, end and put-on time", true, true, 900, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh object the first list of the second case would meet title 1 as already
        // owned, and would keep its old times instead of storing 500 and 7.
        PadDataManager::Dispos();
        data().OnGetTitleData(Full({Title(1, 1, 500, 7, 100), Title(2, 2, 0)}, 3));
        EXPECT_EQ(data().titleOpened, 3);
        EXPECT_TRUE(owned(1).isTakeOn);
        EXPECT_FALSE(owned(2).isTakeOn) << "only state 1 is worn in the owned list";
        // The same title with other times. As a full list with state 0 it only takes the title
        // off, leaving 500 and 7; as a partial update with state 1 it brings 900 and 8. The new
        // creation time 555 is ignored both ways.
        const PlayerTitleMsg again = Title(1, c.worn ? 1 : 0, 900, 8, 555);
        if (c.partial)
            data().OnSynTitleData(Partial({again}));
        else
            data().OnGetTitleData(Full({again}));
        EXPECT_EQ(owned(1).isTakeOn, c.worn);
        EXPECT_EQ(owned(1).endTime, c.endTime);
        EXPECT_EQ(owned(1).putOnTime, c.putOnTime);
        EXPECT_EQ(owned(1).CreatTime, 100) << "the gain time stays";
        EXPECT_TRUE(data().TitleOwnedList().ContainsKey(2)) << "a title the message does not name stays";
    }
}

TEST_F(Titles, FirstFullListOnlyArmsTheDisplayListTheSecondRebuildsIt) {
    // One title for each state: 4 has 1, 5 has 0 and 6 has 2, so the two rules for worn differ on
    // title 6.
    const S_GET_TITLE_DATA list = Full({Title(4, 1, 0), Title(5, 0, 0), Title(6, 2, 0)});
    Apply<NetSocket::Handler::SGetTitleDataHandler>(list);
    EXPECT_TRUE(achives().bFirst);
    EXPECT_TRUE(achives()._actAchives.empty());
    EXPECT_TRUE(plates.empty()) << "nothing is pushed by the first list";

    // The identical list again: only the flag set by the first one makes the difference.
    Apply<NetSocket::Handler::SGetTitleDataHandler>(list);
    EXPECT_EQ(achives()._actAchives, (std::vector<int32_t>{4, 6})) << "every state but 0 counts there";
    ASSERT_FALSE(plates.empty());
    // Only the last push matters here; how many there were is left open.
    EXPECT_EQ(plates.back(), (std::vector<int32_t>{4, 6}));
    EXPECT_FALSE(owned(6).isTakeOn) << "while the owned list counts only state 1";

    // Renewed with the other data objects: the next entry into the world starts over.
    PadDataManager::Dispos();
    // With the flag down again, the next full list will once more only arm.
    EXPECT_FALSE(achives().bFirst);
    EXPECT_EQ(data().titleOpened, 1);
    EXPECT_TRUE(data().TitleOwnedList().empty());
}

TEST_F(Titles, QueriesBestUpStepTitleAndFirstWornTitle) {
    // Categories decide the best title, so 900 must lose to 305 despite its higher id. 999 is left
    // out on purpose for the third case.
    config_tables_test::Store<T_base_title>("TitleContainer",
                                            "TITLE_ID,CATEGORY\n301,3\n305,3\n900,1\n7,1\n5,2\n");
    struct Case {
        const char* what;
        std::vector<PlayerTitleMsg> owned;
        int32_t best, shown;
    };
    // In the second case 7 arrives before 5 and both are worn; 7 is shown, so arrival order
    // decides and not the lower id.
    const Case cases[] = {
        {"category 3 titles 301 and 305 and a text title 900", {Title(301, 0, 0), Title(900, 1, 0), Title(305, 0, 0)}, 305, 900},
        {"no category 3 title; worn 7 then 5", {Title(7, 1, 0), Title(5, 1, 0)}, 0, 7},
        {"a title without a row is skipped; none worn", {Title(999, 0, 0), Title(301, 0, 0)}, 301, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadDataManager::Dispos();
        // A partial update also adds titles that are not owned yet, which fills the empty list in
        // the order given.
        data().OnSynTitleData(Partial(c.owned));
        EXPECT_EQ(data().GetBestUpStepTitleId(), c.best);
        EXPECT_EQ(data().GetNowShowTitleId(), c.shown);
    }
}

TEST_F(Titles, ALostTitleLeavesEveryListAndThePlate) {
    // Set by hand, because the first full list fills no display list; this stands for titles
    // already over the head.
    role.achs = {7, 3};
    Apply<NetSocket::Handler::SGetTitleDataHandler>(Full({Title(7, 1, 50), Title(3, 1, 0)}));
    ASSERT_TRUE(achives()._actAchives.empty()) << "the first list after the entry leaves the display list empty";
    S_LOSE_TITLE lose;
    lose.set_titleid(7);
    Apply<NetSocket::Handler::SLoseTitleHandler>(lose);
    EXPECT_FALSE(data().TitleOwnedList().ContainsKey(7));
    EXPECT_EQ(role.achs, (std::vector<int32_t>{3}));
    ASSERT_FALSE(plates.empty()) << "the plate is told";
    // The display list is empty at this point, yet the plate gets 3: what is pushed is what
    // remains in role.achs.
    EXPECT_EQ(plates.back(), (std::vector<int32_t>{3}));

    // A lose for a title not owned changes nothing.
    plates.clear();
    lose.set_titleid(42);
    Apply<NetSocket::Handler::SLoseTitleHandler>(lose);
    EXPECT_EQ(role.achs, (std::vector<int32_t>{3}));
    EXPECT_TRUE(plates.empty());
}

TEST_F(Titles, PutOnListsAnIdOnceAndPutDownRemovesIt) {
    // Both titles are owned but not worn, so every worn flag seen later comes from a put-on
    // answer.
    data().OnSynTitleData(Partial({Title(2, 0, 0), Title(3, 0, 0)}));
    S_PUT_ON_TITLE on;
    on.set_titleid(2);
    Apply<NetSocket::Handler::SPutOnTitleHandler>(on);
    // The same answer twice must leave one entry in each list, or a single put-down would leave a
    // copy behind.
    Apply<NetSocket::Handler::SPutOnTitleHandler>(on);
    EXPECT_TRUE(owned(2).isTakeOn);
    EXPECT_EQ(role.achs, (std::vector<int32_t>{2}));
    EXPECT_EQ(achives()._actAchives, (std::vector<int32_t>{2}));

    // Two ways to be turned away: 9 carries no error but is not owned, while 3 is owned but comes
    // with error 4.
    S_PUT_ON_TITLE refused;
    refused.set_titleid(9);
    Apply<NetSocket::Handler::SPutOnTitleHandler>(refused);
    refused.set_titleid(3);
    refused.set_errmsg(4);
    Apply<NetSocket::Handler::SPutOnTitleHandler>(refused);
    EXPECT_FALSE(owned(3).isTakeOn);
    EXPECT_EQ(role.achs, (std::vector<int32_t>{2})) << "not owned or refused: nothing changes";

    S_PUT_DOWN_TITLE down;
    down.set_titleid(2);
    Apply<NetSocket::Handler::SPutDownTitleHandler>(down);
    EXPECT_FALSE(owned(2).isTakeOn);
    EXPECT_TRUE(role.achs.empty()) << "one put-down leaves no copy over the head";
    EXPECT_TRUE(achives()._actAchives.empty());
    // The last push is an empty list, which is how the plate learns that nothing is worn any more.
    EXPECT_EQ(plates.back(), std::vector<int32_t>{});
}

TEST_F(Titles, NewTitleRunsTheOneShotCallbackOnlyWhenAdded) {
    int runs = 0;
    data().OnGetNewTitle = [&] { ++runs; };
    S_GET_NEW_TITLE gained;
    *gained.mutable_titlemsg() = Title(8, 1, 0);
    Apply<NetSocket::Handler::SGetNewTitleHandler>(gained);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(data().OnGetNewTitle) << "run once, then cleared";
    EXPECT_TRUE(achives()._actAchives.empty()) << "a title that arrives worn is not listed for the plate";
    // Armed again, then sent the title already owned: the callback neither runs nor is cleared,
    // and stays ready for the next real gain.
    data().OnGetNewTitle = [&] { ++runs; };
    Apply<NetSocket::Handler::SGetNewTitleHandler>(gained);
    EXPECT_EQ(runs, 1) << "an owned title is ignored";
    EXPECT_TRUE(data().OnGetNewTitle);
}

TEST_F(Titles, NegativeSlotCountsAreRefused) {
    // Has to exist before the messages are applied, since the warnings are looked up in it at the
    // end.
    engine::LogCapture log;
    // A count of 2 differs from the 1 of a fresh object, so a reset would not pass for a kept
    // value.
    data().OnGetBuyTitleCnt(2);
    S_BUY_TITLE_CNT bought;
    bought.set_titlecnt(-1);
    Apply<NetSocket::Handler::SGetBuyTitleCntHandler>(bought);
    EXPECT_EQ(data().titleOpened, 2);
    // Only the count of this message is refused; its title is still taken over.
    Apply<NetSocket::Handler::SGetTitleDataHandler>(Full({Title(1, 0, 0)}, -3));
    EXPECT_EQ(data().titleOpened, 2) << "the slot count is kept";
    EXPECT_TRUE(data().TitleOwnedList().ContainsKey(1)) << "the list itself applies";
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "S_BUY_TITLE_CNT with -1 slots"));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "S_GET_TITLE_DATA with -3 slots"));
}

}  // namespace
