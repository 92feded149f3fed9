/*
 * Checks the static game event bus, which is keyed by an enum and holds one chain of callbacks per
 * event. A callback made from an object and a method equals any other made from the same pair, so
 * listeners can be removed with a freshly built one. A trigger walks the chain as it stood at the
 * start, in the order of adding, and the arguments must match the chain's signature. The chains
 * outlive a test, so listeners have to be taken off again. The last tests cover which steps a
 * script may replace and which argument counts each trigger name accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameEvents.h"
#include "engine/Log.h"
#include "hotfix/FillSlot.h"

namespace {

// Writes into a log shared by all listeners, with its own name in front, so one comparison shows
// who was called, with what and in which order.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnInt(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void OnNone() { log->push_back(name); }
    void OnPair(int v, bool b) { log->push_back(name + ":" + std::to_string(v) + (b ? "t" : "f")); }
};

class GameEventsTest : public ::testing::Test {
public:
    static constexpr auto kEvt = eGameEventTypes::CheckSubmitTaskEvent;
    static constexpr auto kPair = eGameEventTypes::ChangeFullFashionShowModel;
    void TearDown() override {
        for (auto* l : {&a, &b, &c}) {
            while (GameEvents::ListenerCount(kEvt)) GameEvents::RemoveGameEvent(kEvt, GameCallBack<int>::Bind<&Listener::OnInt>(l));
            while (GameEvents::ListenerCount(kPair))
                GameEvents::RemoveGameEvent(kPair, GameCallBack<int, bool>::Bind<&Listener::OnPair>(l));
        }
    }
    // Builds a new callback on each call; adding and removing match only because equality looks at
    // the object and the method.
    static GameCallBack<int> Int(Listener& l) { return GameCallBack<int>::Bind<&Listener::OnInt>(&l); }
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
};

}  // namespace

TEST_F(GameEventsTest, ListenersAreIdentifiedByObjectAndMethod) {
    GameEvents::TriggerCheckEvent(kEvt, 1);  // never had a listener: nothing
    GameEvents::AddGameEvent(kEvt, Int(a));
    GameEvents::AddGameEvent(kEvt, Int(a));  // twice: called twice
    GameEvents::AddGameEvent(kEvt, Int(b));
    GameEvents::TriggerCheckEvent(kEvt, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "a:7", "b:7"}));
    GameEvents::RemoveGameEvent(kEvt, Int(a));  // a freshly made listener removes one copy
    GameEvents::RemoveGameEvent(kEvt, Int(c));  // never added: nothing
    log.clear();
    GameEvents::TriggerCheckEvent(kEvt, 8);
    EXPECT_EQ(log, (std::vector<std::string>{"a:8", "b:8"}));
    GameEvents::RemoveGameEvent(kEvt, Int(a));
    GameEvents::RemoveGameEvent(kEvt, Int(b));
    // Removing the last listener removes the event's entry as well, so no empty chain stays
    // behind.
    EXPECT_FALSE(GameEvents::HasEntry(kEvt));
    GameEvents::RemoveGameEvent(eGameEventTypes::UseSkill, Int(a));  // no entry is left behind
    EXPECT_FALSE(GameEvents::HasEntry(eGameEventTypes::UseSkill));
}

TEST_F(GameEventsTest, ChangesDuringATriggerApplyFromTheNextOne) {
    // A listener that changes or fires the event it is being called for.
    struct Reentrant {
        GameEventsTest* t;
        void Remove(int) {
            t->log.push_back("r");
            // Both changes reach the event's chain but not the walk in progress: c is still called
            // this time, and b is not yet.
            GameEvents::RemoveGameEvent(kEvt, Int(t->c));
            GameEvents::AddGameEvent(kEvt, Int(t->b));
        }
        // Counts down, so the recursion ends at 0.
        void Nested(int v) {
            t->log.push_back("n" + std::to_string(v));
            if (v > 0) GameEvents::TriggerCheckEvent(kEvt, v - 1);
        }
    } r{this};
    GameEvents::AddGameEvent(kEvt, GameCallBack<int>::Bind<&Reentrant::Remove>(&r));
    GameEvents::AddGameEvent(kEvt, Int(c));
    GameEvents::TriggerCheckEvent(kEvt, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"r", "c:1"}));  // c removed meanwhile: still called this time
    log.clear();
    // Without this the next trigger would call Remove again and add b a second time.
    GameEvents::RemoveGameEvent(kEvt, GameCallBack<int>::Bind<&Reentrant::Remove>(&r));
    GameEvents::TriggerCheckEvent(kEvt, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"b:2"}));  // the added one from the next trigger on
    GameEvents::RemoveGameEvent(kEvt, Int(b));

    log.clear();
    GameEvents::AddGameEvent(kEvt, GameCallBack<int>::Bind<&Reentrant::Nested>(&r));
    GameEvents::AddGameEvent(kEvt, Int(a));
    GameEvents::TriggerCheckEvent(kEvt, 1);  // the inner trigger runs to its end first
    // n1 fires the event with 0 before a has had its turn, so the inner walk gives n0 and a:0, and
    // only then does the outer one go on to a:1.
    EXPECT_EQ(log, (std::vector<std::string>{"n1", "n0", "a:0", "a:1"}));
    // r is a local of this test; a callback left on the bus would point to a dead object.
    GameEvents::RemoveGameEvent(kEvt, GameCallBack<int>::Bind<&Reentrant::Nested>(&r));
}

TEST_F(GameEventsTest, SignatureMismatchesAreRefused) {
    GameEvents::AddGameEvent(kPair, GameCallBack<int, bool>::Bind<&Listener::OnPair>(&a));
    engine::LogCapture cap;
    // A refused add is logged with both signatures and then throws; the listener does not enter
    // the chain.
    EXPECT_THROW(GameEvents::AddGameEvent(kPair, Int(b)), common::InvalidCastException);
    EXPECT_TRUE(cap.Contains("添加监听事件错误,EventType ChangeFullFashionShowModel  添加的事件类型Delegate<int>,已存在事件类型Delegate<int, bool>"));
    EXPECT_THROW(GameEvents::RemoveGameEvent(kPair, Int(a)), common::InvalidCastException);
    // Cleared so that the count of lines below covers the triggers alone.
    cap.Clear();
    // Too few arguments are a mismatch too: the chain's signature must be met as a whole, and
    // nothing is filled in.
    EXPECT_THROW(GameEvents::TriggerCheckEvent(kPair, 1), common::InvalidCastException);
    EXPECT_THROW(GameEvents::TriggerCheckEvent<uint32_t>(kPair, 1), common::InvalidCastException);
    EXPECT_EQ(cap.Lines().size(), 0u);  // triggers log nothing
    EXPECT_TRUE(log.empty());
    // The refusals above left the chain as it was, so a matching trigger still reaches a.
    GameEvents::TriggerCheckEvent(kPair, 3, true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:3t"}));
}

TEST_F(GameEventsTest, AThrowingListenerStopsTheWalk) {
    struct Thrower {
        void Boom(int) { throw std::runtime_error("boom"); }
    } t;
    GameEvents::AddGameEvent(kEvt, Int(a));
    GameEvents::AddGameEvent(kEvt, GameCallBack<int>::Bind<&Thrower::Boom>(&t));
    GameEvents::AddGameEvent(kEvt, Int(c));
    // The exception passes through the trigger to the sender, and c, which comes after the
    // thrower, is not called. EventController behaves differently: it logs and goes on.
    EXPECT_THROW(GameEvents::TriggerCheckEvent(kEvt, 1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    // The thrower is a local object, so its callback must leave the bus before the test ends.
    GameEvents::RemoveGameEvent(kEvt, GameCallBack<int>::Bind<&Thrower::Boom>(&t));
    GameEvents::RemoveGameEvent(kEvt, Int(a));
    GameEvents::RemoveGameEvent(kEvt, Int(c));
}

TEST_F(GameEventsTest, NoArgumentAndTextEvents) {
    auto ev = eGameEventTypes::JoyStickTouchStart;
    GameEvents::AddGameEvent(ev, GameCallBack<>::Bind<&Listener::OnNone>(&a));
    GameEvents::TriggerEvent(ev);
    GameEvents::RemoveGameEvent(ev, GameCallBack<>::Bind<&Listener::OnNone>(&a));
    // Nobody listens any more, so the log keeps the single "a" from the first trigger.
    GameEvents::TriggerEvent(ev);
    std::string got;
    // Made from a lambda, this callback has no object and method to rebuild it from, so it is kept
    // in a variable for the removal.
    GameCallBack<std::string, float> text([&](std::string s, float f) { got = s + std::to_string(int(f)); });
    GameEvents::AddGameEvent(eGameEventTypes::ShowCombBtn, text);
    // The literal reaches the listener as a std::string, although that is not the type passed;
    // 2.0f becomes 2 in the text, giving "go2".
    GameEvents::TriggerCheckEvent(eGameEventTypes::ShowCombBtn, "go", 2.0f);
    GameEvents::RemoveGameEvent(eGameEventTypes::ShowCombBtn, text);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(got, "go2");
}

// The typed forms run as compiled: no step they pass through has a slot a downloaded script
// could fill, while the no-argument forms keep theirs (the same signature form is accepted there).
TEST_F(GameEventsTest, NoStepOfATypedEventCanBeFilledByAScript) {
    constexpr const char* kNoArgTrigger = "__GameEvents__TriggerEvent_eGameEventTypes_Void__Delegate";
    ASSERT_TRUE(hotfix::FillSlot<void(void*, eGameEventTypes)>(kNoArgTrigger, [](void*, eGameEventTypes) {}));
    // Emptied at once: the filled-in body does nothing, and leaving it would silence the
    // no-argument trigger for later tests.
    hotfix::ClearSlot(kNoArgTrigger);
    engine::LogCapture cap;  // each refusal is logged
    // This step returns a pointer, so it is tried with a signature of its own; a refusal for the
    // wrong form would prove nothing.
    EXPECT_FALSE(hotfix::FillSlot<const void*(void*)>("__ChainBase__Signature_Void__Delegate",
                                                      [](void*) -> const void* { return nullptr; }));
    for (const char* name : {"__GameEvents__OnGameEventRemoved_eGameEventTypes_Void__Delegate",
                             "__GameEvents__RefuseEmpty_Object_Void__Delegate"})
        EXPECT_FALSE(hotfix::FillSlot<void(void*, eGameEventTypes)>(name, [](void*, eGameEventTypes) {})) << name;
    EXPECT_FALSE(hotfix::FillSlot<void(void*)>("__GameEvents__ReleaseRetired_Void__Delegate", [](void*) {}));
    // A typed event still reaches its listener.
    GameEvents::AddGameEvent(kEvt, Int(a));
    GameEvents::TriggerCheckEvent(kEvt, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7"}));
}

namespace {
// Whether a sender outside the bus can fire with these arguments under either name.
template <class... U>
concept SendsTriggerEvent = requires(U... u) { GameEvents::TriggerEvent(eGameEventTypes::JoyStickTouchStart, u...); };
// Both concepts only ask whether the call would compile and fire nothing. Access counts as part of
// that question, so an overload the caller may not use gives false, just like a missing one.
template <class... U>
concept SendsTriggerCheckEvent =
    requires(U... u) { GameEvents::TriggerCheckEvent(eGameEventTypes::JoyStickTouchStart, u...); };

// Adding up the four numbers and appending the text makes one log entry depend on all five
// arguments.
struct Five {
    std::vector<std::string>* log;
    void On(int a, int b, int c, int d, std::string e) {
        log->push_back(std::to_string(a + b + c + d) + e);
    }
};
}  // namespace

// TriggerEvent is open to senders with none or five to seven arguments; with one to four it is
// the bus's own, and senders use TriggerCheckEvent, which takes one to seven.
TEST_F(GameEventsTest, TriggerEventIsPublicForNoneAndFiveToSevenArguments) {
    // The answers are fixed at compile time but checked at run time, so a failure names the
    // argument count instead of stopping the build.
    const struct {
        int n;
        bool triggerEvent, triggerCheckEvent;
    } cases[] = {
        {0, SendsTriggerEvent<>, SendsTriggerCheckEvent<>},
        {1, SendsTriggerEvent<int>, SendsTriggerCheckEvent<int>},
        {2, SendsTriggerEvent<int, int>, SendsTriggerCheckEvent<int, int>},
        {3, SendsTriggerEvent<int, int, int>, SendsTriggerCheckEvent<int, int, int>},
        {4, SendsTriggerEvent<int, int, int, int>, SendsTriggerCheckEvent<int, int, int, int>},
        {5, SendsTriggerEvent<int, int, int, int, int>, SendsTriggerCheckEvent<int, int, int, int, int>},
        {6, SendsTriggerEvent<int, int, int, int, int, int>, SendsTriggerCheckEvent<int, int, int, int, int, int>},
        {7, SendsTriggerEvent<int, int, int, int, int, int, int>,
         SendsTriggerCheckEvent<int, int, int, int, int, int, int>},
        {8, SendsTriggerEvent<int, int, int, int, int, int, int, int>,
         SendsTriggerCheckEvent<int, int, int, int, int, int, int, int>},
    };
    for (const auto& c : cases) {
        // One to four arguments must be refused here, and so must eight.
        EXPECT_EQ(c.triggerEvent, c.n == 0 || (c.n >= 5 && c.n <= 7)) << c.n << " arguments";
        // The bound includes 0: TriggerCheckEvent also compiles without arguments.
        EXPECT_EQ(c.triggerCheckEvent, c.n <= 7) << c.n << " arguments";
    }
    // The five-argument TriggerEvent fires as TriggerCheckEvent does.
    Five five{&log};
    const auto listener = GameCallBack<int, int, int, int, std::string>::Bind<&Five::On>(&five);
    // The other tests use this event with a single int. Once its entry is gone the event is not
    // tied to that signature, so a chain with five arguments can start here.
    GameEvents::AddGameEvent(kEvt, listener);
    GameEvents::TriggerEvent(kEvt, 1, 2, 3, 4, "x");
    GameEvents::TriggerCheckEvent(kEvt, 0, 0, 0, 1, "y");
    GameEvents::RemoveGameEvent(kEvt, listener);
    // 1 + 2 + 3 + 4 = 10 with "x" from TriggerEvent, then 0 + 0 + 0 + 1 = 1 with "y" from
    // TriggerCheckEvent: both names reach the same chain.
    EXPECT_EQ(log, (std::vector<std::string>{"10x", "1y"}));
}
