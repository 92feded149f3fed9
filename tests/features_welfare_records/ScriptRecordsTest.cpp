// The welfare and activity records as the downloaded scripts make, fill and read them, through
// the real .NET runtime and the bridge: defaults, checked writes, records handed to compiled
// code and back, a record list through a hook-only slot; and the hook-only reply handlers.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "features/newserver/LGUINewKfActivityData.h"
#include "features/newserver/NewServerHandlers.h"
#include "features/welfare/WelfareGiftHandlers.h"
#include "features/welfare/WelfareScriptRecords.h"
#include "features/welfare/records/curr_feed_back.h"
#include "hotfix/ScriptBackend.h"
#include "net/ClientHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/new_server.pb.h"
#include "protocol/proto/welfare_gift.pb.h"
#include "scripthost/ScriptRuntime.h"
#include "scripthost/TestAssemblyCalls.h"

// A compiled static method a script hands a first-mode list to (by name, as scripts call).
class RecordProbe : public engine::Object {
public:
    // Moves the list into the static below, replacing whatever an earlier call left there, so a
    // test sees the last list handed over.
    static void Take(std::vector<first_mode> arr) { taken = std::move(arr); }
    // Static, so it outlives the test that filled it; a test that reads it has to clear it first.
    static inline std::vector<first_mode> taken;
};
// The quoted "Take" is the name a script calls by, so renaming the C++ method alone leaves the
// script's side unchanged.
CORV_TYPE(RecordProbe, RecordProbe, engine::StaticMethod("Take", &RecordProbe::Take));

namespace {

class ScriptRecords : public ::testing::Test {
protected:
    // A fatal failure inside a called function ends just that function. The wrapper makes it fatal
    // here too, and gtest then skips the test body, so no test calls into an assembly that failed
    // to load.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(TestAssemblyCalls::LoadOnce(CORV_RECORDS_SCRIPT)); }
    std::any Call(const char* method, std::vector<std::any> args = {}) { return script.Call(method, std::move(args)); }
    std::string Text(const char* method, std::vector<std::any> args = {}) { return script.Text(method, std::move(args)); }
    TestAssemblyCalls script{"RecordsTest.Script"};
    // Calls a script method without arguments and unpacks the record it returns. The held type
    // must be exactly R, as std::any converts nothing: on a mismatch the EXPECT first reports
    // which method was at fault, then any_cast throws and the test ends.
    template <class R>
    R Record(const char* method) {
        std::any r = Call(method);
        EXPECT_EQ(r.type(), typeid(R)) << method;
        return std::any_cast<R>(r);
    }
};

// Each expected text is compared whole, so field order counts as much as the values. An entry
// reads name:declared type=value, with numbers and Booleans preceded by their runtime type:
// "tid:System.UInt32=UInt32 0" is a field tid declared as System.UInt32 and holding a UInt32 of 0.
// Lists print in brackets, and a null text prints as null without quotes. Adding, renaming or
// moving a record field means editing its row here.
TEST_F(ScriptRecords, EachRecordIsMadeParameterlessWithTheClientsFieldsAndDefaults) {
    const struct {
        const char* type;
        const char* fields;
    } cases[] = {
        {"tar",
         "tid:System.UInt32=UInt32 0 leftcnt:System.UInt32=UInt32 0 selfgot:System.Boolean=Boolean False "
         "monid:System.UInt32=UInt32 0 cnt:System.UInt32=UInt32 0 can_get_awd:System.Boolean=Boolean False"},
        // Only first_mode's constructor sets its texts, to empty text.
        {"first_mode",
         "tid:System.UInt32=UInt32 0 selfgot:System.Boolean=Boolean False left_cnt:System.UInt32=UInt32 0 "
         "mon_cnt:System.UInt32=UInt32 0 canGet:System.Boolean=Boolean False actid:System.UInt32=UInt32 0 "
         "awdid:System.UInt32=UInt32 0 rnk:System.UInt32=UInt32 0 isCanGet:System.Boolean=Boolean False "
         "isFin:System.Boolean=Boolean False left_cnt_str:System.String=\"\" mon_cnt_str:System.String=\"\" "
         "type:System.String=\"\""},
        {"top", "cid:System.UInt32=UInt32 0 rnkv:System.UInt32=UInt32 0 name:System.String=null"},
        {"third_mode",
         "act_over:System.Boolean=Boolean False encAwdState:List<first_mode>=[] expire_tm:System.UInt32=UInt32 0 "
         "finAwdState:List<first_mode>=[] ractid:System.UInt32=UInt32 0 recrnkv:System.UInt32=UInt32 0 "
         "rnkv:System.UInt32=UInt32 0 rnkvdist:System.UInt32=UInt32 0 self_idx:System.UInt32=UInt32 0 "
         "top:List<top>=[] total_cnt:System.UInt32=UInt32 0 tp:System.UInt32=UInt32 0 fget:System.UInt32=UInt32 0"},
        {"rnkary",
         "ybs:System.UInt32=UInt32 0 name:System.String=null cid:System.UInt32=UInt32 0 carr:System.UInt32=UInt32 0"},
        {"ybract",
         "expire_tm:System.UInt32=UInt32 0 act_over:System.Boolean=Boolean False gotawd:System.Boolean=Boolean False "
         "_rnkary:List<rnkary>=[] self_idx:System.UInt32=UInt32 0 ractid:System.UInt32=UInt32 0 "
         "gotawdValue:List<System.UInt32>=[] finAwdState:List<first_mode>=[] encAwdState:List<first_mode>=[]"},
        {"curr_feed_back",
         "id:System.UInt32=UInt32 0 isgot:System.Boolean=Boolean False ques:List<msg_ques>=[] "
         "ques_itm:List<msg_itm>=[]"},
        {"msg_ques",
         "id:System.UInt32=UInt32 0 title:System.String=\"\" multi:System.UInt32=UInt32 0 "
         "answer:List<msg_ques_answer>=[] choice:System.UInt32=UInt32 0"},
        {"msg_itm", "id:System.UInt32=UInt32 0 cnt:System.UInt32=UInt32 0"},
    };
    // The type name is wrapped in std::string because the std::any would otherwise hold a const
    // char*, which is a different type to whoever unpacks it. EXPECT lets the remaining records be
    // checked after a mismatch.
    for (const auto& c : cases) EXPECT_EQ(Text("New", {std::string(c.type)}), c.fields) << c.type;
}

TEST_F(ScriptRecords, RecordsTheScriptFillsReachCompiledCodeAsTheClientsOwn) {
    const auto third = Record<third_mode>("MakeThirdMode");
    EXPECT_TRUE(third.act_over);
    // Above 2147483647, the largest signed 32-bit value, so a range-checked pass through int could
    // not deliver it.
    EXPECT_EQ(third.expire_tm, 4000000000u);
    EXPECT_EQ(third.ractid, 31u);
    // The size checks are ASSERTs because the lines after them index into the list.
    ASSERT_EQ(third.encAwdState.size(), 2u);
    EXPECT_EQ(third.encAwdState[0].tid, 7u);
    EXPECT_EQ(third.encAwdState[0].left_cnt, 3u);
    EXPECT_EQ(third.encAwdState[0].type, "rank");
    EXPECT_EQ(third.encAwdState[0].left_cnt_str, "3/5");
    EXPECT_TRUE(third.encAwdState[1].isFin);
    ASSERT_EQ(third.finAwdState.size(), 1u);
    EXPECT_EQ(third.finAwdState[0].type, "fin");
    ASSERT_EQ(third.top.size(), 2u);
    EXPECT_EQ(third.top[0].cid, 1001u);
    // The name is optional, which keeps a null apart from an empty text; the entry after this one
    // covers the null case.
    EXPECT_EQ(third.top[0].name, std::optional<std::string>("英雄"));
    EXPECT_FALSE(third.top[1].name.has_value()) << "a name the script never set stays null";

    const auto yb = Record<ybract>("MakeYbract");
    EXPECT_TRUE(yb.gotawd);
    // A list of plain numbers rather than records; 4294967295 is the largest uint32_t. Comparing
    // whole vectors checks length and order together.
    EXPECT_EQ(yb.gotawdValue, (std::vector<uint32_t>{5, 4294967295u}));
    ASSERT_EQ(yb._rnkary.size(), 1u);
    EXPECT_EQ(yb._rnkary[0].ybs, 600u);
    EXPECT_EQ(yb._rnkary[0].name, std::optional<std::string>("商人"));
    EXPECT_EQ(yb._rnkary[0].carr, 2u);
    ASSERT_EQ(yb.encAwdState.size(), 1u) << "the removed entry is gone";
    // The size alone would also pass if the wrong entry had been removed; the tid tells which one
    // stayed.
    EXPECT_EQ(yb.encAwdState[0].tid, 2u);

    const auto feed = Record<curr_feed_back>("MakeFeedBack");
    EXPECT_EQ(feed.id, 12u);
    ASSERT_EQ(feed.ques.size(), 1u);
    EXPECT_EQ(feed.ques[0].title, "你喜欢钓鱼吗");
    EXPECT_EQ(feed.ques[0].multi, 1u);
    ASSERT_EQ(feed.ques[0].answer.size(), 1u);
    EXPECT_EQ(feed.ques[0].answer[0].option, "喜欢");
    EXPECT_EQ(feed.ques[0].answer[0].per, 60u);
    ASSERT_EQ(feed.ques_itm.size(), 1u);
    EXPECT_EQ(feed.ques_itm[0].id, 1001u);
    EXPECT_EQ(feed.ques_itm[0].cnt, 10u);

    // The four numbers all differ, so two number fields swapped on the way would show up.
    const auto t = Record<tar>("MakeTar");
    EXPECT_EQ(t.tid, 3u);
    EXPECT_EQ(t.leftcnt, 2u);
    EXPECT_TRUE(t.selfgot);
    EXPECT_EQ(t.monid, 60013u);
    EXPECT_EQ(t.cnt, 9u);
    EXPECT_TRUE(t.can_get_awd);

    // And back: the client's record, read by the script.
    EXPECT_EQ(Text("Describe", {std::any(third.top[0])}),
              "cid:System.UInt32=UInt32 1001 rnkv:System.UInt32=UInt32 0 name:System.String=\"英雄\"");
}

// The script answers with one exception name per attempt, joined in the order listed below, so
// position matters. Of the eleven, the first and eighth are the negative numbers, the ninth is the
// list of a value field, and the last two are the unknown record types. A new attempt has to be
// added at the same place in the script and in this text.
TEST_F(ScriptRecords, WritesThatDoNotFitTheFieldThrowInTheScript) {
    // A negative uint; a text, a number for a Boolean, a number for a text; an unknown field; a
    // record of another type into a list; a list of another record for a list field; a
    // negative uint element; a list of a value field; unknown record types.
    EXPECT_EQ(Text("BadWrites"),
              "OverflowException,ArgumentException,ArgumentException,ArgumentException,ArgumentException,"
              "ArgumentException,ArgumentException,OverflowException,InvalidCastException,ArgumentException,"
              "ArgumentException");
}

TEST_F(ScriptRecords, AListHandedToCompiledCodeArrivesAndAListOfAnotherRecordIsRefused) {
    // Without this, a list left by an earlier run in the same process could satisfy the checks
    // below.
    RecordProbe::taken.clear();
    // The returned text covers the list that is turned away; the checks on taken cover the one
    // that arrives.
    EXPECT_EQ(Text("HandToClient"), "refused");
    ASSERT_EQ(RecordProbe::taken.size(), 2u);
    EXPECT_EQ(RecordProbe::taken[0].tid, 21u);
    EXPECT_EQ(RecordProbe::taken[1].type, "b");
    EXPECT_TRUE(RecordProbe::taken[1].isFin);
}

TEST_F(ScriptRecords, TheFirstModeListGoesToTheScriptThatFillsTheHookOnlySlot) {
    // The slot has to be filled before refreshFirModeInfo runs, as that call is what brings the
    // list to the script.
    Call("FillRefreshSlot", {true});
    first_mode a, b;
    a.tid = 5;
    a.type = "rank";
    b.tid = 6;
    LGUINewKfActivityData data;
    data.refreshFirModeInfo({a, b});
    // The script writes tid:type; for each entry in list order. The second record's type was never
    // set, so nothing stands between its colon and semicolon.
    EXPECT_EQ(Text("Refreshed"), "5:rank;6:;");
    // Pairs with the call with true above. The check before it is an EXPECT, so a wrong text still
    // gets here, where an ASSERT would have returned first.
    Call("FillRefreshSlot", {false});
}

// Casts the handler to the type a row expects and returns the message it kept. It uses EXPECT
// because gtest's ASSERT macros return without a value, which a function with a result cannot do.
template <class H>
auto Parsed(NetSocket::IMessageHandler& h) {
    auto* typed = dynamic_cast<H*>(&h);
    EXPECT_NE(typed, nullptr);
    return typed ? typed->message() : nullptr;
}

// A plain TEST without the fixture, so it loads no script assembly itself.
TEST(ScriptOnlyHandlers, EachIsRegisteredUnderItsIdAndKeepsItsParsedMessage) {
    using namespace NetSocket::Handler;
    Com::Message::S_GET_SEVENDAY_AIM_DATA aims;
    aims.set_rewardboxstate(3);
    aims.add_sevenaimmsglist()->set_aimid(11);
    Com::Message::S_GET_SEVENDAY_REWARDBOX box;
    box.set_num(4);
    Com::Message::S_GET_RECEIVED_DOWNAPP got;
    got.add_rewardid(7);
    // Two ids, so that reading index 1 and expecting 8 shows the repeated field kept its order.
    got.add_rewardid(8);
    Com::Message::S_RECEIVE_DOWNAPP_REWARD one;
    one.set_rewardid(9);
    // The reading lambdas each have their own type and name a different handler class;
    // std::function gives them one signature so they fit in one table.
    const struct {
        int32_t id;
        const char* handler;
        std::string payload;
        std::function<int32_t(NetSocket::IMessageHandler&)> read;  // a field of the kept message
        int32_t expected;
    } cases[] = {
        {4413, "SGetSevenDayAimDataHandler", aims.SerializeAsString(),
         [](auto& h) { return Parsed<SGetSevenDayAimDataHandler>(h)->sevenaimmsglist(0).aimid(); }, 11},
        {4417, "SGetSevenDayRewardBoxHandler", box.SerializeAsString(),
         [](auto& h) { return Parsed<SGetSevenDayRewardBoxHandler>(h)->num(); }, 4},
        {8409, "SGetReceivedDownAPPHandler", got.SerializeAsString(),
         [](auto& h) { return Parsed<SGetReceivedDownAPPHandler>(h)->rewardid(1); }, 8},
        {8419, "SReceiveDownAPPRewardHandler", one.SerializeAsString(),
         [](auto& h) { return Parsed<SReceiveDownAPPRewardHandler>(h)->rewardid(); }, 9},
    };
    for (const auto& c : cases) {
        // Compared as string_view, so by characters and not by pointer.
        EXPECT_EQ(NetSocket::MessageHandler::CompiledHandlerName(c.id), std::optional<std::string_view>(c.handler));
        // Copied by iterators, so the length comes from the string and zero bytes in the
        // serialized message survive.
        const std::vector<uint8_t> bytes(c.payload.begin(), c.payload.end());
        auto h = NetSocket::MessageHandler::Handler(bytes, c.id);
        // Fatal because the next line dereferences the handler; a null one ends the whole test,
        // leaving later rows unchecked.
        ASSERT_NE(h, nullptr) << c.handler;
        EXPECT_EQ(c.read(*h), c.expected) << c.handler;
        h->action();  // nothing without a script
    }
}

}  // namespace
