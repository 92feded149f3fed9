/*
 * Follows a UI message from post to receiver. Receivers register for ids, UIManager walks the
 * registrations of a message's id in order, and PostUi takes a pooled holder, delivers it and
 * gives it back before returning. The manager and the pools are static and outlive each test, so
 * receivers have to leave the manager and pool counts are compared with earlier readings. Static
 * assertions cover which values a declared event accepts at compile time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/CorvEventFrame/UIManager.h"
#include "common/SingleMsg.h"

using CorvEventFrame::MsgBase;
using CorvEventFrame::UIBase;
using CorvEventFrame::UIManager;

namespace {

// Only three ids are named here, yet registering this enumeration yields 18, so the registered ids
// do not come from these enumerators alone. The span 39240 to 39266 also contains unused ids.
enum class PadTeamEvents : uint16_t { Initial = 39240, GetResources, MaxValue = 39266 };

struct Receiver : UIBase {
    std::string name;
    // Borrowed from the fixture, which outlives receivers local to a test.
    std::vector<std::string>* log;
    std::function<void(MsgBase&)> onMsg;
    Receiver(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void ProcessEvent(MsgBase& m) override {
        // Logged before the hook, so messages sent or registrations changed by the hook come after
        // this entry.
        log->push_back(name + ":" + std::to_string(m.msgId));
        if (onMsg) onMsg(m);
    }
};

class UiMessageBusTest : public ::testing::Test {
protected:
    void Send(uint16_t id) {
        // The message can live on the stack because delivery finishes inside SendMsg.
        MsgBase m(id);
        UIManager::instance().SendMsg(m);
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(UiMessageBusTest, DeliversInRegistrationOrderOnlyForUiIds) {
    Receiver a("a", &log), b("b", &log);
    // The two ids at the edges of the UI range, 39000 and 41999, and their neighbours just
    // outside, which are not delivered.
    const uint16_t ids[] = {38999, 39000, 41999, 42000};
    UIBase::RegistSelf(&a, ids);
    UIBase::RegistSelf(&b, ids);
    UIBase::RegistSelf(&a, std::span<const uint16_t>(ids + 1, 1));  // twice for 39000
    for (uint16_t id : ids) Send(id);
    // The second registration of a for 39000 is kept as its own entry at the end, behind b.
    EXPECT_EQ(log, (std::vector<std::string>{"a:39000", "b:39000", "a:39000", "a:41999", "b:41999"}));
    UIBase::UnRegistSelf(&a, std::span<const uint16_t>(ids + 1, 1));  // removes one registration
    // Three registrations for 39000 minus one leaves a single a and b.
    EXPECT_EQ(UIManager::instance().CountOf(39000), 2);
}

TEST_F(UiMessageBusTest, UnregisteringDuringDeliveryShapesTheWalk) {
    Receiver a("a", &log), b("b", &log), c("c", &log), late("late", &log);
    const uint16_t id[] = {39500};
    for (auto* r : {&a, &b, &c}) UIBase::RegistSelf(r, id);
    b.onMsg = [&](MsgBase&) { UIBase::UnRegistSelf(&b, id); };  // hides itself: the walk ends
    Send(39500);
    // c is still registered but not reached, because b removed itself while being served.
    EXPECT_EQ(log, (std::vector<std::string>{"a:39500", "b:39500"}));
    log.clear();
    b.onMsg = nullptr;
    a.onMsg = [&](MsgBase&) {
        UIBase::UnRegistSelf(&c, id);  // a later one is skipped
        UIBase::RegistSelf(&late, id);  // one added now is reached
        a.onMsg = nullptr;
    };
    // b goes back in at the end, so the order is now a, c, b. During the next walk a removes c and
    // appends late, which leaves a, b, late.
    UIBase::RegistSelf(&b, id);
    Send(39500);
    EXPECT_EQ(log, (std::vector<std::string>{"a:39500", "b:39500", "late:39500"}));
}

// The inner scope ends the receiver's life before the last send, so its destructor is what must
// clear the registrations.
TEST_F(UiMessageBusTest, EnumerationRegistrationAndReceiverLifetime) {
    {
        Receiver team("team", &log);
        team.RegistMsgId<PadTeamEvents>();
        EXPECT_EQ(team.msgIds().size(), 18u);  // Initial, 16 named ids, MaxValue
        Send(39240);
        Send(39260);  // a spare id: nobody
        Send(39266);
        // Registers a second set of ids, found by the enumeration's name.
        team.RegistMsgId(*CorvEventFrame::FindMsgIdRange("PadTaskEvents"));
        team.HandleDisable();  // only the second enumeration goes
        Send(39241);
        Send(39268);
    }  // destroyed: every registration goes
    Send(39241);
    // 39241 appears once, from the send after HandleDisable; the send after the destructor reached
    // nobody.
    EXPECT_EQ(log, (std::vector<std::string>{"team:39240", "team:39266", "team:39241"}));
    EXPECT_EQ(UIManager::instance().CountOf(39241), 0);
}

TEST(PooledMsgTest, PoolsPerHolderTypeWithGrowthSteps) {
    using Pair = MsgTwoParam<int, int>;
    auto& pool = Pair::sPool();
    // Read before this test allocates, so it relies on nothing earlier in the process having grown
    // this static pool.
    EXPECT_EQ(pool.Size(), 5);
    std::vector<Pair*> out;
    for (int i = 0; i < 6; ++i) out.push_back(Pair::Allocate(uint16_t(39000 + i), i, i));
    // The sixth holder exceeds the initial five and the pool grows by two. The eighth exceeds
    // seven and it grows to nine.
    EXPECT_EQ(pool.Size(), 7);
    out.push_back(Pair::Allocate(1, 1, 1));
    out.push_back(Pair::Allocate(1, 1, 1));
    EXPECT_EQ(pool.Size(), 9);
    Pair* last = out.back();
    Pair::Release(last);
    // The holder still belongs to the pool after release, so its cleared fields can be read.
    EXPECT_EQ(last->msgId, 0);
    EXPECT_EQ(last->DataTwo(), 0);
    // Were it accepted, the free list would contain the holder twice and two later callers would
    // share it. The next two allocations check this: the first gets this holder, the second a
    // different one.
    Pair::Release(last);  // a second release is refused
    EXPECT_EQ(Pair::Allocate(39001, 4, 5), last);
    EXPECT_EQ(last->Data(), 4);
    EXPECT_NE(Pair::Allocate(39002, 6, 7), last);
    // Another holder type never hands out these holders.
    auto* other = MsgTwoParam<bool, int>::Allocate(39003, true, 1);
    // The two holder types are unrelated, so only their addresses can be compared.
    EXPECT_NE(static_cast<void*>(other), static_cast<void*>(last));

    auto text = std::make_shared<std::string>("kept");
    auto* ref = MsgOneParam<std::shared_ptr<std::string>>::Allocate(39004, text);
    MsgOneParam<std::shared_ptr<std::string>>::Release(ref);
    // The count drops back to the local pointer alone because Release clears the held value.
    EXPECT_EQ(text.use_count(), 1);  // a pooled holder keeps nothing alive

    SingleMsg* s = SingleMsg::Allocate(39134);
    EXPECT_EQ(s->msgId, 39134);
    SingleMsg::Release(s);
    EXPECT_EQ(s->msgId, 0);
    // The holder released last is handed out first.
    EXPECT_EQ(SingleMsg::Allocate(7), s);
    // Lives on the stack: a pool that adopted it would later hand out a dead object.
    SingleMsg fresh(5);
    SingleMsg::Release(&fresh);  // a fresh holder is reset, never adopted
    EXPECT_EQ(fresh.msgId, 0);
    // Releasing null is accepted and does nothing visible.
    SingleMsg::Release(nullptr);
}

namespace {

// Records what each message was: the holder types a receiver may cast it to, and its values.
struct PostReceiver : UIBase {
    std::vector<std::string> seen;
    // Kept for comparing addresses; a pooled holder may already carry another message, or none,
    // when the test looks at it.
    std::vector<const MsgBase*> holders;
    std::function<void(MsgBase&)> onMsg;
    void ProcessEvent(MsgBase& m) override {
        holders.push_back(&m);
        std::string s = std::to_string(m.msgId) + ":";
        // Separate ifs, not a chain: a holder that matched two types would show both in the text.
        if (dynamic_cast<SingleMsg*>(&m)) s += "single";
        if (auto* h = dynamic_cast<MsgOneParam<int32_t>*>(&m)) s += "i32=" + std::to_string(h->Data());
        if (auto* h = dynamic_cast<MsgOneParam<uint16_t>*>(&m)) s += "u16=" + std::to_string(h->Data());
        if (auto* h = dynamic_cast<MsgOneParam<std::string>*>(&m)) s += "str=" + h->Data();
        // DataTwo() returns the stored function and the second pair of parentheses calls it. The
        // bool prints as 1 or 0.
        if (auto* h = dynamic_cast<MsgTwoParam<bool, std::function<int()>>*>(&m))
            s += "bool,fn=" + std::to_string(h->Data()) + "," + std::to_string(h->DataTwo()());
        if (auto* h = dynamic_cast<MsgTwoParam<int32_t, const std::vector<int>*>*>(&m))
            s += "i32,list=" + std::to_string(h->Data()) + "," + std::to_string(h->DataTwo()->size());
        seen.push_back(s);
        if (onMsg) onMsg(m);
    }
};

}  // namespace

TEST(PostUiTest, HolderTypesAreTheValuesOrTheNamedOnes) {
    PostReceiver r;
    const uint16_t ids[] = {39700};
    UIBase::RegistSelf(&r, ids);
    const uint16_t small = 7;
    const std::string text = "kept";
    const std::vector<int> list{1, 2, 3};
    // With no values the message travels in a SingleMsg.
    PostUi(39700);
    PostUi(39700, small);           // deduced: the value's own type
    PostUi<int32_t>(39700, small);  // named: the type the receiver reads
    // Naming the holder type gives the same result as naming its value type.
    PostUi<MsgOneParam<int32_t>>(39700, small);
    PostUi(39700, text);                    // a const std::string& posts a std::string
    PostUi<std::string>(39700, "literal");  // a character string is named
    PostUi<bool, std::function<int()>>(39700, true, [] { return 5; });
    // Only the list's address is posted; this works because delivery is over before PostUi returns
    // and list is still alive.
    PostUi<int32_t, const std::vector<int>*>(39700, small, &list);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"39700:single", "39700:u16=7", "39700:i32=7", "39700:i32=7",
                                                "39700:str=kept", "39700:str=literal", "39700:bool,fn=1,5",
                                                "39700:i32,list=7,3"}));
    UIBase::UnRegistSelf(&r, ids);
}

TEST(PostUiTest, HoldersComeFromTheirPoolsAndGoBack) {
    using One = MsgOneParam<int32_t>;
    PostReceiver r;
    const uint16_t ids[] = {39701, 39702};
    UIBase::RegistSelf(&r, ids);
    // Baselines, since other tests may leave holders of these static pools out or may have grown
    // them.
    const int poolSize = One::sPool().Size(), singles = SingleMsg::sPool().Size();
    const int out = One::sPool().CountOut(), singlesOut = SingleMsg::sPool().CountOut();
    // A post made while another is delivered takes a holder of its own.
    r.onMsg = [&](MsgBase& m) {
        // The nested post below re-enters this hook with 39702, and this return stops it from
        // recursing.
        if (m.msgId != 39701) return;
        // The outer holder is still out while its message is being delivered.
        EXPECT_EQ(One::sPool().CountOut(), out + 1);
        PostUi<int32_t>(39702, 2);
        EXPECT_EQ(static_cast<One&>(m).Data(), 1);  // the outer holder is untouched
    };
    PostUi<int32_t>(39701, 1);
    r.onMsg = nullptr;
    PostUi<int32_t>(39702, 3);
    PostUi(39702);
    PostUi(39702);
    // Asserted because the lines below index up to 4. The order is the outer post, the nested one,
    // the later 39702, then the two without values.
    ASSERT_EQ(r.holders.size(), 5u);
    EXPECT_NE(r.holders[0], r.holders[1]);
    // The nested holder was returned first and the outer one last, so the outer one is on top and
    // is taken next.
    EXPECT_EQ(r.holders[2], r.holders[0]);  // given back after delivery, taken again
    EXPECT_EQ(r.holders[4], r.holders[3]);
    EXPECT_EQ(One::sPool().CountOut(), out);
    EXPECT_EQ(SingleMsg::sPool().CountOut(), singlesOut);
    EXPECT_EQ(One::sPool().Size(), poolSize);  // no holder made
    EXPECT_EQ(SingleMsg::sPool().Size(), singles);
    EXPECT_EQ(r.holders[2]->msgId, 0);  // reset when given back
    UIBase::UnRegistSelf(&r, ids);
}

namespace {

// Its underlying type is int32_t, yet it stays a distinct type, which the assertions below rely
// on.
enum class Kind : int32_t { A = 1, B = 2 };
// Events declared as a panel's header declares them.
inline constexpr CorvEventFrame::UiEvent<39703> Refresh{};
// Id and value types are both part of the event's type, so a post can be checked at compile time.
inline constexpr CorvEventFrame::UiEvent<39704, Kind, int32_t> ShowTip{};
inline constexpr CorvEventFrame::UiEvent<39705, std::vector<int32_t>> Toggles{};
inline constexpr CorvEventFrame::UiEvent<39706, bool, std::string, std::function<void()>> Mixed{};

using CorvEventFrame::PostableAs;
using Tip = std::remove_cvref_t<decltype(ShowTip)>;
using Togs = std::remove_cvref_t<decltype(Toggles)>;
using Mix = std::remove_cvref_t<decltype(Mixed)>;
// What a post of an event compiles with: its declared types, or values that fit them.
static_assert(PostableAs<Tip, Kind, int32_t>);
static_assert(PostableAs<Tip, const Kind&, short>, "a smaller number widens");
static_assert(!PostableAs<Tip, int32_t, int32_t>, "a number is not the kind");
static_assert(!PostableAs<Tip, Kind, int64_t>, "no narrowing");
static_assert(!PostableAs<Tip, Kind, double>, "no narrowing");
static_assert(!PostableAs<Tip, Kind>, "one value for each declared type");
// One value too many is refused, just as one too few is.
static_assert(!PostableAs<Tip, Kind, int32_t, int32_t>);
// A list variable fits although the event declares the list by value.
static_assert(PostableAs<Togs, std::vector<int32_t>&>);
static_assert(!PostableAs<Togs, std::vector<int32_t>*>, "a pointer is not the list");
// nullptr is refused too, so a missing list cannot be posted by mistake.
static_assert(!PostableAs<Togs, std::nullptr_t>);
// Conversions to the declared types are allowed: a character array becomes the string and a plain
// function pointer the std::function.
static_assert(PostableAs<Mix, bool, const char (&)[3], void (*)()>);
// The language would turn an int into a bool silently; the event is stricter.
static_assert(!PostableAs<Mix, int, std::string, std::function<void()>>, "only a bool is a bool");
static_assert(!PostableAs<Mix, const char*, std::string, std::function<void()>>, "a pointer is not a bool");

}  // namespace

TEST(PostUiTest, ADeclaredEventPostsItsDeclaredHolderForItsReceiverToRead) {
    struct Reader : UIBase {
        std::vector<std::string> seen;
        void ProcessEvent(MsgBase& m) override {
            // Of gives the typed holder only if the message is one of this event, and null
            // otherwise, so the chain can test one event after another. Refresh has no branch and
            // therefore ends up as "other 39703".
            if (auto* tip = ShowTip.Of(m))
                seen.push_back("tip " + std::to_string(int(tip->Data())) + " " + std::to_string(tip->DataTwo()));
            else if (auto* togs = Toggles.Of(m))
                seen.push_back("toggles " + std::to_string(togs->Data().size()));
            else if (auto* mix = Mixed.Of(m))
                seen.push_back("mixed " + mix->DataTwo() + (mix->DataThree() ? " with action" : ""));
            else
                seen.push_back("other " + std::to_string(m.msgId));
        }
    } r;
    const uint16_t ids[] = {Refresh.id, ShowTip.id, Toggles.id, Mixed.id};
    UIBase::RegistSelf(&r, ids);
    PostUi(Refresh);
    PostUi(ShowTip, Kind::B, 0);
    PostUi<Kind, int32_t>(ShowTip, Kind::A, 5);  // named types are the declared ones
    PostUi(Toggles, std::vector<int32_t>{1, 2});
    // The literal and the lambda are converted to std::string and std::function<void()> before
    // they are stored, which lets Mixed.Of find the holder.
    PostUi(Mixed, true, "on", [] {});
    // A holder of other types under a declared id (as a run-time post could make) is no
    // holder of the event: the receiver sees it as another message.
    PostUi<int32_t, int32_t>(39704, 2, 0);
    // The last post has the id of ShowTip and the same numbers as Kind::B with 0, but two int32_t
    // values make another holder type, hence "other 39704".
    EXPECT_EQ(r.seen, (std::vector<std::string>{"other 39703", "tip 2 0", "tip 1 5", "toggles 2", "mixed on with action",
                                                "other 39704"}));
    // An event compares with a raw id by its id alone; the value types play no part.
    EXPECT_TRUE(ShowTip == uint16_t(39704));
    EXPECT_FALSE(Toggles == uint16_t(39704));
    UIBase::UnRegistSelf(&r, ids);
}
