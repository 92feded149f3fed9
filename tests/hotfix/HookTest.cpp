/*
 * Checks the patch slots behind CORV_HOTFIX_HOOK from both ends: with a slot filled the
 * replacement answers for the function, with it empty the body runs. Probe holds hooked functions;
 * the tests fill their slots by name, call the functions and compare results and bodyRuns. Slots
 * belong to the process and not to a test, so a replacement left behind would change later tests,
 * and the fixture empties them afterwards. Other cases cover start-up registration, refused fills,
 * replacements typed only at run time, and filling while another thread calls.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <typeinfo>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "hotfix/FillSlot.h"
#include "hotfix/Hook.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/SlotName.h"
#include "InlineProbe.h"

namespace ILH {

// Stand-in for a game class with patchable functions.
class Probe {
public:
    // Raised only by Add and Touch, after their hooks, so it stays 0 when a replacement answered.
    int bodyRuns = 0;
    int value = 7;

    int Add(int a, int b) {
        // The hook must come first: with the slot filled the function returns the replacement's
        // result from here and nothing below runs.
        CORV_HOTFIX_HOOK(int, "__ILH_Probe__Add_Int32_Int32_Int32__Delegate", this, a, b);
        ++bodyRuns;
        return a + b;
    }
    void Touch() {
        CORV_HOTFIX_HOOK(void, "__ILH_Probe__Touch_Void__Delegate", this);
        ++bodyRuns;
    }
    static std::string Echo(const std::string& s) {
        // A static function has no object, so null goes in the instance place and the replacement
        // keeps the same leading void* parameter.
        CORV_HOTFIX_HOOK(std::string, "__ILH_Probe__Echo_String_String__Delegate", nullptr, s);
        return s;
    }
    int get_Value() const {
        CORV_HOTFIX_HOOK(int, "__ILH_Probe__get_Value_Int32__Delegate", this);
        return value;
    }
    void set_Value(int v) {
        CORV_HOTFIX_HOOK(void, "__ILH_Probe__set_Value_Int32_Void__Delegate", this, v);
        value = v;
    }
    // Same shape as Left.
    int Left(int x) {
        CORV_HOTFIX_HOOK(int, "__ILH_Probe__Left_Int32_Int32__Delegate", this, x);
        return x + 1;
    }
    int Right(int x) {
        CORV_HOTFIX_HOOK(int, "__ILH_Probe__Right_Int32_Int32__Delegate", this, x);
        return x + 2;
    }
    // Spells Left's slot name by mistake: refused at start-up, so never patched.
    int LeftAgain(int x) {
        CORV_HOTFIX_HOOK(int, "__ILH_Probe__Left_Int32_Int32__Delegate", this, x);
        return x + 3;
    }
};

}  // namespace ILH

namespace {

using hotfix::ClearSlot;
using hotfix::FillSlot;
using hotfix::ILHFieldDelegateName;

// Slots are looked up by these strings, so they must match the literals in Probe's hooks character
// for character.
constexpr const char* kAdd = "__ILH_Probe__Add_Int32_Int32_Int32__Delegate";
constexpr const char* kTouch = "__ILH_Probe__Touch_Void__Delegate";
constexpr const char* kEcho = "__ILH_Probe__Echo_String_String__Delegate";
constexpr const char* kGet = "__ILH_Probe__get_Value_Int32__Delegate";
constexpr const char* kSet = "__ILH_Probe__set_Value_Int32_Void__Delegate";
constexpr const char* kLeft = "__ILH_Probe__Left_Int32_Int32__Delegate";
constexpr const char* kRight = "__ILH_Probe__Right_Int32_Int32__Delegate";

class HookTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Empties every slot listed, filled or not. A test that fills a slot outside this list has
        // to clear it itself.
        for (const char* n : {kAdd, kTouch, kEcho, kGet, kSet, kLeft, kRight}) ClearSlot(n);
    }
    ILH::Probe probe;
};

TEST_F(HookTest, SlotsRegisterBeforeMainUnderTheirNames) {
    for (const char* n : {kAdd, kTouch, kEcho, kGet, kSet, kLeft, kRight}) {
        hotfix::Slot* s = ILHFieldDelegateName::Find(n);
        ASSERT_NE(s, nullptr) << n;
        EXPECT_FALSE(s->filled()) << n;
    }
    // NeverCalledProbe is not called by any test, so finding its slot shows that registration does
    // not wait for a first call.
    EXPECT_NE(ILHFieldDelegateName::Find("__Probe__NeverCalled_Int32_Int32__Delegate"), nullptr);
    // The seven names above and the never-called one make eight; it is a lower bound because other
    // hooks linked into the program register too.
    EXPECT_GE(ILHFieldDelegateName::Count(), 8u);
    auto names = ILHFieldDelegateName::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // The hook spells the names by the rule.
    EXPECT_EQ(hotfix::SlotName("ILH.Probe", "Add", {"Int32", "Int32"}, "Int32"), kAdd);
    EXPECT_EQ(hotfix::SlotName("ILH.Probe", "Echo", {"String"}, "String"), kEcho);
    // The keywords int and void come out as Int32 and Void, giving the same name as the full type
    // names would.
    EXPECT_EQ(hotfix::SlotName("ILH.Probe", "set_Value", {"int"}, "void"), kSet);
}

TEST_F(HookTest, EmptySlotRunsBody) {
    EXPECT_EQ(probe.Add(2, 3), 5);
    probe.Touch();
    EXPECT_EQ(probe.bodyRuns, 2);
    EXPECT_EQ(ILH::Probe::Echo("x"), "x");
}

TEST_F(HookTest, FilledSlotReplacesResultAndSkipsBody) {
    void* seen = nullptr;
    int seenA = 0, seenB = 0;
    // The lambda writes to locals of this test, so it must not be called once the test has
    // returned; TearDown empties the slot.
    ASSERT_TRUE(FillSlot<int(void*, int, int)>(kAdd, [&](void* self, int a, int b) {
        seen = self;
        seenA = a;
        seenB = b;
        return 100;
    }));
    EXPECT_EQ(probe.Add(2, 3), 100);
    EXPECT_EQ(probe.bodyRuns, 0);
    EXPECT_EQ(seen, &probe);
    EXPECT_EQ(seenA, 2);
    EXPECT_EQ(seenB, 3);

    int touched = 0;
    // A std::function already carries its signature, so no template argument is needed here.
    ASSERT_TRUE(FillSlot(kTouch, std::function<void(void*)>([&](void*) { ++touched; })));
    probe.Touch();
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(probe.bodyRuns, 0);
}

TEST_F(HookTest, StaticFunctionReceivesNullInstance) {
    // Starts out non-null, so the null check at the end proves the replacement wrote to it.
    void* seen = &probe;
    ASSERT_TRUE(FillSlot<std::string(void*, const std::string&)>(kEcho, [&](void* self, const std::string& s) {
        seen = self;
        return s + "!";
    }));
    EXPECT_EQ(ILH::Probe::Echo("hi"), "hi!");
    EXPECT_EQ(seen, nullptr);
}

TEST_F(HookTest, PropertyAccessorsAreReplacedLikeAnyFunction) {
    // Reads the field directly, since get_Value would go through this same hook again.
    ASSERT_TRUE(FillSlot<int(void*)>(kGet, [](void* self) { return static_cast<ILH::Probe*>(self)->value * 10; }));
    int written = 0;
    ASSERT_TRUE(FillSlot<void(void*, int)>(kSet, [&](void*, int v) { written = v; }));
    probe.set_Value(9);
    // The setter's body was skipped, so value is still 7 and the patched getter below gives 7 * 10
    // = 70, not 90.
    EXPECT_EQ(probe.value, 7);
    EXPECT_EQ(written, 9);
    EXPECT_EQ(static_cast<const ILH::Probe&>(probe).get_Value(), 70);
}

TEST_F(HookTest, ClearingRestoresBodyFromNextCall) {
    ASSERT_TRUE(FillSlot<int(void*, int, int)>(kAdd, [](void*, int, int) { return -1; }));
    EXPECT_EQ(probe.Add(1, 1), -1);
    ASSERT_TRUE(ClearSlot(kAdd));
    EXPECT_EQ(probe.Add(1, 1), 2);
    // Filling again after a clear works, and a second fill replaces the first.
    ASSERT_TRUE(FillSlot<int(void*, int, int)>(kAdd, [](void*, int, int) { return -2; }));
    ASSERT_TRUE(FillSlot<int(void*, int, int)>(kAdd, [](void*, int, int) { return -3; }));
    EXPECT_EQ(probe.Add(1, 1), -3);
}

TEST_F(HookTest, SameShapeFunctionsNeverShareASlot) {
    ASSERT_TRUE(FillSlot<int(void*, int)>(kLeft, [](void*, int x) { return x * 100; }));
    EXPECT_EQ(probe.Left(1), 100);
    // Right's own body answers with 1 + 2 = 3, although its signature equals that of the patched
    // Left.
    EXPECT_EQ(probe.Right(1), 3);
    EXPECT_NE(ILHFieldDelegateName::Find(kLeft), ILHFieldDelegateName::Find(kRight));
}

TEST_F(HookTest, DuplicateNameIsRefusedAndNeverFilled) {
    // Left and LeftAgain spell one name: only one of them got the slot at start-up, so
    // filling by name patches exactly one.
    ASSERT_TRUE(FillSlot<int(void*, int)>(kLeft, [](void*, int) { return 0; }));
    // The bodies would give 6 and 8, so a 0 can only come from the replacement. Summing the two
    // comparisons accepts either function as the slot's owner, but not both or neither.
    EXPECT_EQ((probe.Left(5) == 0) + (probe.LeftAgain(5) == 0), 1);

    engine::LogCapture log;
    // Right's name is already taken, so this slot stays unregistered, and the lookup below still
    // finds the one hooked in this source file.
    hotfix::Slot dup(kRight, hotfix::ShapeOf<int, int>(), "other.cpp", 12);
    EXPECT_FALSE(dup.registered());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "duplicate patch slot"));
    EXPECT_EQ(ILHFieldDelegateName::Find(kRight)->file(), std::string(__FILE__));
}

TEST_F(HookTest, InlineFunctionInManyFilesHasOneSlot) {
    constexpr const char* kTwice = "__InlineProbe__Twice_Int32_Int32__Delegate";
    ASSERT_NE(ILHFieldDelegateName::Find(kTwice), nullptr);
    // Both copies run their body here, 8 + 8; after the single fill below, both must return 1.
    EXPECT_EQ(InlineProbeTwice(4) + InlineProbeFromOtherFile(4), 16);
    ASSERT_TRUE(FillSlot<int(void*, int)>(kTwice, [](void*, int) { return 1; }));
    EXPECT_EQ(InlineProbeTwice(4), 1);
    EXPECT_EQ(InlineProbeFromOtherFile(4), 1);
    // TearDown does not know this name.
    ClearSlot(kTwice);
}

TEST_F(HookTest, MismatchedSignatureOrUnknownNameIsRefused) {
    struct Case {
        const char* what;
        // Deferred in a function so that the fill runs inside the loop, once that case's log
        // capture exists.
        std::function<bool()> fill;
    };
    const Case cases[] = {
        {"wrong parameter type", [] { return FillSlot<int(void*, double, int)>(kAdd, [](void*, double, int) { return 1; }); }},
        {"missing parameter", [] { return FillSlot<int(void*, int)>(kAdd, [](void*, int) { return 1; }); }},
        {"wrong result", [] { return FillSlot<void(void*, int, int)>(kAdd, [](void*, int, int) {}); }},
        {"unknown name", [] { return FillSlot<int(void*, int, int)>("__No__Such_Int32__Delegate", [](void*, int, int) { return 1; }); }},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(c.fill()) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << c.what;
        // The refused fill left the slot empty, so the body still gives 2 + 2 = 4.
        EXPECT_EQ(probe.Add(2, 2), 4) << c.what;
    }
    // A const reference and a value parameter are the same shape.
    EXPECT_TRUE(FillSlot<std::string(void*, std::string)>(kEcho, [](void*, std::string s) { return s + s; }));
    EXPECT_EQ(ILH::Probe::Echo("ab"), "abab");
}

// Stands in for the script bridge, which only knows the types at run time.
class ScriptLikeCall : public hotfix::GenericCall {
public:
    // Mutable because Call is const.
    mutable int calls = 0;
    // Out of line, as the real one is: inlined into every shape, the compiler would warn
    // about branches that the type checks rule out.
    [[gnu::noinline]] void Call(void* instance, const hotfix::ArgRef* args, std::size_t n,
                                void* result) const override {
        ++calls;
        // The arguments do not include the instance, so Add arrives with n == 2 and Echo with n ==
        // 1. Types are compared before the casts, as the values come as untyped pointers. Touch
        // has no arguments, matches neither branch and writes no result.
        if (n == 2 && *args[0].type == typeid(int)) {
            // The result is constructed in place rather than assigned, because no object of that
            // type is assumed to exist there yet.
            new (result) int(*static_cast<const int*>(args[0].value) * *static_cast<const int*>(args[1].value));
        } else if (n == 1 && *args[0].type == typeid(std::string)) {
            new (result) std::string(*static_cast<const std::string*>(args[0].value) + "?");
        }
    }
};

TEST_F(HookTest, RunTimeReplacementSeesTypedArguments) {
    static ScriptLikeCall call;  // kept for the process, as published calls are
    hotfix::Slot* add = ILHFieldDelegateName::Find(kAdd);
    // Counts a and b without the instance, so params[1] is b.
    ASSERT_EQ(add->shape()->paramCount, 2u);
    EXPECT_EQ(*add->shape()->params[1], typeid(int));
    EXPECT_EQ(*add->shape()->result, typeid(int));
    EXPECT_EQ(*ILHFieldDelegateName::Find(kTouch)->shape()->result, typeid(void));
    // Same-shape functions share the shape, never the slot.
    EXPECT_EQ(ILHFieldDelegateName::Find(kLeft)->shape(), ILHFieldDelegateName::Find(kRight)->shape());
    EXPECT_NE(add->shape(), ILHFieldDelegateName::Find(kLeft)->shape());

    // The shape wraps the untyped call in a replacement with Add's own signature; 6 and 7 are then
    // multiplied to 42, where the body would give 13.
    ASSERT_TRUE(add->Publish(add->shape()->makeGeneric(&call)));
    EXPECT_EQ(probe.Add(6, 7), 42);
    hotfix::Slot* echo = ILHFieldDelegateName::Find(kEcho);
    ASSERT_TRUE(echo->Publish(echo->shape()->makeGeneric(&call)));
    EXPECT_EQ(ILH::Probe::Echo("why"), "why?");
    hotfix::Slot* touch = ILHFieldDelegateName::Find(kTouch);
    ASSERT_TRUE(touch->Publish(touch->shape()->makeGeneric(&call)));
    probe.Touch();
    // One call each for Add, Echo and Touch.
    EXPECT_EQ(call.calls, 3);
    EXPECT_EQ(probe.bodyRuns, 0);
    // A replacement made for one shape is refused by a slot of another.
    engine::LogCapture log;
    EXPECT_FALSE(add->Publish(echo->shape()->makeGeneric(&call)));
    // Still 42, so the refused publish left the earlier replacement in place.
    EXPECT_EQ(probe.Add(6, 7), 42);
}

TEST_F(HookTest, ReplacementExceptionReachesCaller) {
    // The result type is written out because a lambda that only throws would be deduced as
    // returning void, which does not fit this signature.
    ASSERT_TRUE(FillSlot<int(void*, int, int)>(kAdd, [](void*, int, int) -> int { throw std::runtime_error("boom"); }));
    EXPECT_THROW(probe.Add(1, 2), std::runtime_error);
    // The body is no fallback for a replacement that throws.
    EXPECT_EQ(probe.bodyRuns, 0);
}

TEST_F(HookTest, FillFromAnotherThreadIsSeenEmptyOrFilled) {
    std::atomic<bool> stop{false};
    // A call to Add(1, 2) may give 3 from the body or 1000 from the replacement; any other value
    // counts as bad.
    std::atomic<int> bad{0}, replaced{0};
    std::thread reader([&] {
        // The reader has its own Probe, so bodyRuns is not shared between threads.
        ILH::Probe local;
        while (!stop.load()) {
            int r = local.Add(1, 2);
            if (r == 1000) replaced.fetch_add(1);
            else if (r != 3) bad.fetch_add(1);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        FillSlot<int(void*, int, int)>(kAdd, [](void*, int, int) { return 1000; });
        ClearSlot(kAdd);
    }
    // The reader may have missed every short fill in the loop above, so this last one stays in
    // place and the wait below is sure to end.
    FillSlot<int(void*, int, int)>(kAdd, [](void*, int, int) { return 1000; });
    while (replaced.load() == 0) std::this_thread::yield();
    // Must be set before join, as the reader loops until it sees it.
    stop = true;
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}

}  // namespace
