/*
 * Runs the shared helper components and tools on a simulated engine runtime: the countdown,
 * singleton components, delayed actions, name dictionaries, off-screen parking, panel object
 * registration, tree and colour helpers, and the component that keeps an object across scene
 * loads. The tests share one fixture type whose runtime moves time only when a test asks for
 * frames, so results are checked right after a call or after a chosen number of frames. Log
 * captures stand beside calls that report a bad argument, because there the message is part of the
 * expected behaviour. Singletons and static helpers hold state beyond the objects a test creates,
 * so some tests end by emptying what they filled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/CorvaneObjectDictionary.h"
#include "common/SingletonBehaviour.h"
#include "common/TimerBehaviour.h"
#include "engine/Log.h"
#include "engine/dump/ScreenDump.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"

namespace {

// Passing itself as the template argument makes Instance() return a Sound pointer, so the tests
// need no cast. It has no behaviour of its own, which leaves only the finding and making of the
// instance to be tested.
class Sound : public common::SingletonBehaviour<Sound> {};

class BehavioursTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this runtime exists before the test body
    // makes its first object and is still there when the body's local references are released.
    engine::testing::RuntimeFixture rt;
};

}  // namespace

// The countdown reports the seconds left, not the seconds gone. Started at 3, it gives 2 after the
// first second and then 1, while the end arrives through the second callback and not as a tick of
// 0.
TEST_F(BehavioursTest, TimerBehaviourCountsWholeSeconds) {
    auto go = engine::GameObject::Create("timer");
    auto t = go->AddComponent<Tavik::Util::TimerBehaviour>();
    std::vector<uint32_t> ticks;
    int done = 0;
    t->StartTimer(3, [&](uint32_t s) { ticks.push_back(s); }, [&] { ++done; });
    rt.Frames(50, 0.02f);  // exactly 1000 ms: not yet past a second
    EXPECT_TRUE(ticks.empty());
    // 51 frames of 0.02 s make 1.02 s, the first step beyond the whole second, so exactly one tick
    // is due.
    rt.Frames(1, 0.02f);
    EXPECT_EQ(ticks, (std::vector<uint32_t>{2}));
    // The total is now 153 frames, or 3.06 s: enough for the tick of 1 and for the end, which also
    // clears the running state.
    rt.Frames(102, 0.02f);
    EXPECT_EQ(ticks, (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t->IsTimerRunning());
    int atOnce = 0;
    // Zero seconds finish inside StartTimer itself: the end callback runs once before the call
    // returns, with no frame and no tick.
    t->StartTimer(0, [&](uint32_t) { ADD_FAILURE(); }, [&] { ++atOnce; });
    EXPECT_EQ(atOnce, 1);
    // Both callbacks may be null. The five seconds cannot run out here, as no frame follows, so it
    // is the deactivation that stops the timer.
    t->StartTimer(5, nullptr, nullptr);
    go->SetActive(false);  // disabled: stops
    EXPECT_FALSE(t->IsTimerRunning());
}

// Templates and scripts reach the countdown by its type name and its methods by theirs.
TEST_F(BehavioursTest, TimerBehaviourIsAddedAndStoppedByName) {
    auto go = engine::GameObject::Create("timer");
    // The lookup by name returns a plain Component pointer, and the cast proves that the
    // registered name creates this very class.
    engine::Component* c = engine::TypeRegistry::AddComponentByName(*go, "Tavik.Util.TimerBehaviour");
    auto* t = dynamic_cast<Tavik::Util::TimerBehaviour*>(c);
    ASSERT_NE(t, nullptr);
    const engine::TypeInfo* info = engine::TypeRegistry::Find("Tavik.Util.TimerBehaviour");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsSubclassOf(*engine::TypeRegistry::Find("Behaviour")));
    t->StartTimer(2, nullptr, nullptr);
    const engine::MethodInfo* stop = info->FindMethod("StopTimer");
    ASSERT_NE(stop, nullptr);
    stop->call(*t, {});
    EXPECT_FALSE(t->IsTimerRunning());
    const engine::MethodInfo* start = info->FindMethod("StartTimer");
    ASSERT_NE(start, nullptr);
    // Called with no arguments, StartTimer takes up the countdown where it stood. No frame ran
    // between start and stop, so all 2 seconds are left.
    start->call(*t, {});
    EXPECT_TRUE(t->IsTimerRunning()) << "restarted with the seconds still left";
    EXPECT_EQ(t->GetSeconds(), 2u);
}

// Repeated calls give the same object while it lives. Once it is destroyed, the next call must
// notice that and make another, not hand back the dead one. The two pointers are not compared,
// because a new object may be given the old address.
TEST_F(BehavioursTest, SingletonBehaviourFindsOrMakesOne) {
    Sound* first = Sound::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Sound::Instance(), first);
    engine::DestroyImmediate(first->gameObject());
    Sound* second = Sound::Instance();
    ASSERT_NE(second, nullptr);
}

// The object made for a singleton is the program's own helper: kept out of the screen dump,
// while an object the scene made stays in it.
TEST_F(BehavioursTest, TheMadeSingletonObjectStaysOutOfTheDump) {
    auto shown = engine::GameObject::Create("ShownRoot");
    // This root is marked to outlive scene loads, so its presence in the dump shows that such
    // marking alone does not hide an object.
    engine::DontDestroyOnLoad(shown);
    Sound* made = Sound::Instance();
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->gameObject()->name().find("(singleton)") != std::string::npos);
    engine::ScreenDump::Options all;
    // Without this, the singleton could be missing merely for having nothing to show, and the
    // check below would prove little.
    all.allObjects = true;  // objects without content too
    const std::string dump = engine::ScreenDump::Render(all);
    EXPECT_NE(dump.find("ShownRoot"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("(singleton)"), std::string::npos) << dump;
    // Rendering leaves the hidden object alone: the same instance is still found afterwards.
    EXPECT_EQ(Sound::Instance(), made);
}

// Add refuses a name already taken with both an exception and a log line, while
// AddWithoutException keeps the first object and carries on. Names are case-sensitive: asking for
// "A" when only "a" exists gives an empty reference and a warning. Set changes existing names only
// and throws for an unknown one.
TEST_F(BehavioursTest, CorvaneObjectDictionaryKeepsNamesUnique) {
    auto a = engine::GameObject::Create("a");
    auto b = engine::GameObject::Create("b");
    CorvaneObjectDictionary d;
    d.Add("a", a);
    engine::LogCapture cap;
    EXPECT_THROW(d.Add("a", b), std::invalid_argument);
    EXPECT_TRUE(cap.Contains("a Already Exist"));
    d.AddWhithoutException("a", b);
    EXPECT_EQ(d.Get("a"), engine::Ref<engine::Object>(a));
    EXPECT_FALSE(d.Get("A"));
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Warning, "A is not exist"));
    EXPECT_THROW(d.Set("zz", a), std::out_of_range);
    d.Add("b", b);
    d.Add("c", a);
    // Keys keep the order in which they were added, and removal closes the gap: a, b, c becomes a,
    // c, so the index of c falls from 2 to 1.
    d.Remove("b");
    EXPECT_EQ(d.IndexOf("c"), 1);
    EXPECT_EQ(d.keys, (std::vector<std::string>{"a", "c"}));
}

#include "common/GameObjectDictionary.h"
#include "common/KrellActionUtils.h"

// A delay can be a number of frames, a condition or an engine wait. The waits started here overlap
// on one component, and each frame step below moves all those still pending, so the order of steps
// and checks matters.
TEST_F(BehavioursTest, DelayedActionsRunAsRoutines) {
    auto go = engine::GameObject::Create("delays");
    auto k = go->AddComponent<KrellActionUtils>();
    int now = 0, later = 0, cond = 0, perFrame = 0, done = 0;
    k->DelayAction(0, [&] { ++now; });
    EXPECT_EQ(now, 1);  // before returning
    // Two frames must pass: the counter is still 0 after the first and 1 after the second.
    k->DelayAction(2, [&] { ++later; });
    bool flag = false;
    k->DelayAction([&] { return flag; }, [&] { ++cond; });
    // The first action repeats while the wait lasts and the second runs once at its end. Only a
    // lower bound is checked for the repeats, as their number depends on the frame length.
    k->DelayAction(engine::WaitForSeconds{0.1f}, [&] { ++perFrame; }, [&] { ++done; });
    EXPECT_EQ(perFrame, 1);  // the first call is at once
    rt.Frames(1);
    EXPECT_EQ(later, 0);
    rt.Frames(1);
    EXPECT_EQ(later, 1);
    flag = true;
    rt.Frames(1);
    EXPECT_EQ(cond, 1);
    rt.Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_GE(perFrame, 5);
    // The in-time form takes any engine wait: a frame wait runs its in-time action once, then ends.
    int frameIn = 0, frameDone = 0;
    k->DelayAction(engine::NextFrame{}, [&] { ++frameIn; }, [&] { ++frameDone; });
    EXPECT_EQ(frameIn, 1);
    EXPECT_EQ(frameDone, 0);
    rt.Frames(2);
    EXPECT_EQ(frameIn, 1);
    EXPECT_EQ(frameDone, 1);

    auto watched = engine::GameObject::Create("watched");
    int never = 0;
    k->DelayAction(watched, [] { return false; }, [&] { ++never; });
    engine::DestroyImmediate(watched);
    rt.Frames(3);
    EXPECT_EQ(never, 0);

    GameObjectDictionary d("a", go);
    // A name it does not hold gives an empty reference and no exception.
    EXPECT_FALSE(d.Get("missing"));
}

#include "common/UtilityTools.h"
#include "engine/object/Transform.h"

// Parking stores the position to return to. If the second MoveOut stored again, it would save the
// parked place, and MoveBack would leave the panel there instead of at x = 3.
TEST_F(BehavioursTest, ParkingOffScreenKeepsTheFirstPosition) {
    auto go = engine::GameObject::Create("panel");
    go->transformRef().SetLocalPosition(engine::Vector3(3, 4, 0));
    UtilityTools::MoveOut(go);
    UtilityTools::MoveOut(go);  // already parked: the first position stays stored
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(go));
    UtilityTools::MoveBack(go);
    EXPECT_EQ(go->transformRef().localPosition().x, 3);
    auto never = engine::GameObject::Create("never");
    never->SetActive(false);
    UtilityTools::MoveBack(never);  // only activated
    EXPECT_TRUE(never->activeSelf());
    UtilityTools::ShowOrHideRedIcon(go, false);
    EXPECT_FALSE(UtilityTools::RedIconIsShow(go));
    UtilityTools::ShowOrHideRedIcon(go, true);
    EXPECT_TRUE(UtilityTools::RedIconIsShow(go));
    // UtilityTools holds the stored positions between calls, so they are dropped here rather than
    // left for a later test.
    UtilityTools::ClearOriginPositionDic();
}

#include "common/CorvEventFrame/UIManager.h"

// Objects are registered under a panel name and an object name. A second registration of the same
// pair is ignored, and unregistering the panel drops its entries. The manager is one shared
// instance, so that last step also keeps this entry from reaching other tests.
TEST_F(BehavioursTest, NamedSceneObjectsOfTheMessageManager) {
    auto& m = CorvEventFrame::UIManager::instance();
    auto first = engine::GameObject::Create("first");
    auto second = engine::GameObject::Create("second");
    m.RegistGameObject("Pad_Bag", "btn", first);
    m.RegistGameObject("Pad_Bag", "btn", second);  // the first stays
    EXPECT_EQ(m.GetGameObject("Pad_Bag", "btn"), first);
    EXPECT_FALSE(m.GetGameObject("Pad_None", "btn"));
    m.UnRegistPanelGameObject("Pad_Bag");
    EXPECT_FALSE(m.GetGameObject("Pad_Bag", "btn"));
}

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"

TEST_F(BehavioursTest, ObjectTreeAndColourHelpers) {
    auto root = engine::GameObject::Create("root");
    auto a = engine::GameObject::Create("a", root->transform());
    auto b = engine::GameObject::Create("b", a->transform());
    auto c = engine::GameObject::Create("c", root->transform());
    std::vector<std::string> order;
    bool stop = false;
    // The walk visits a parent before its children, and the callback ends it by returning true. It
    // stops at b, so the sibling c is not visited.
    Extensions::ForObjectsSubTree(root, [&](engine::GameObject& g) {
        order.push_back(g.name());
        return g.name() == "b";
    }, stop);
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "b"}));
    EXPECT_EQ(ExtensionMethods::FindByTrans(root, "c"), c);
    // A slash makes the name a path that starts below the given root.
    EXPECT_EQ(ExtensionMethods::FindByTrans(root, "a/b"), b);
    EXPECT_FALSE(ExtensionMethods::FindByTrans(root, "zz"));
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex. The flag adds the alpha, here
    // FF, at the end.
    EXPECT_EQ(Extensions::ColorToHex(engine::Color(1, 0, 0.5f, 1), true), "FF0080FF");
    engine::LogCapture cap;
    // Malformed text does not throw: it logs one error and still returns a colour.
    engine::Color bad = Extensions::HexToColor("#ff00", false);
    EXPECT_EQ(bad.r, 1.0f);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);
    EXPECT_FLOAT_EQ(Extensions::HexToColor("00ff0080", true).a, 128 / 255.0f);
    auto n2 = engine::GameObject::Create("2");
    auto n10 = engine::GameObject::Create("10");
    // Names that are numbers compare by value, so 2 comes before 10.
    EXPECT_LT(Extensions::ExtendSortByName(n2->transformRef(), n10->transformRef()), 0);
    // Plain name order compares the numbers as text.
    EXPECT_GT(UtilityTools::SortByName(n2->transformRef(), n10->transformRef()), 0);
    EXPECT_EQ(UtilityTools::SortByName(n2->transformRef(), n2->transformRef()), 0);

    // The component form starts from the component's object, not from the scene root.
    auto onA = a->AddComponent<KrellActionUtils>();
    // Builds a predicate for one name. The name is captured by copy, since the parameter is gone
    // once this lambda returns.
    auto named = [](std::string n) { return [n](engine::GameObject& g) { return g.name() == n; }; };
    EXPECT_EQ(Extensions::FindChildGameObject(engine::Ref<engine::Component>(onA), named("b")), b);
    // c is a sibling of a, so a search that starts at a must miss it, while a itself counts as a
    // match. An empty component reference gives an empty result.
    EXPECT_FALSE(Extensions::FindChildGameObject(engine::Ref<engine::Component>(onA), named("c")));
    EXPECT_EQ(Extensions::FindChildGameObject(engine::Ref<engine::Component>(onA), named("a")), a);
    EXPECT_FALSE(Extensions::FindChildGameObject(engine::Ref<engine::Component>(), named("a")));
}

#include "common/DonNotDestroy.h"
#include "engine/template/Template.h"

// A scene or template places the keeper by its type name; the object it sits on survives the
// next scene load.
TEST_F(BehavioursTest, ATemplatePlacesTheSceneLoadKeeper) {
    auto t = engine::Template::Parse(
        R"({"root": {"name": "Kept", "components": [{"type": "DonNotDestroy", "fields": {}}]}})", "Kept.json");
    ASSERT_TRUE(t);
    auto go = t->Instantiate();
    ASSERT_TRUE(go);
    EXPECT_TRUE(go->GetComponent<DonNotDestroy>());
    // The object is already in the kept scene when Instantiate returns. No frame runs in between,
    // so the component must act during creation.
    EXPECT_EQ(go->sceneId(), engine::kDontDestroyOnLoadScene);
}
