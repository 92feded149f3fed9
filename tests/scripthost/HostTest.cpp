// Script behaviours on their host with the real runtime: call order, the fallback when the
// class is missing, and the timer service's limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "common/TimerHeap.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "engine/web/WebRequest.h"
#include "LoadedScriptsFixture.h"
#include "hotfix/HFManager.h"
#include "hotfix/manager/ExtensionMethodsGeneral.h"
#include "hotfix/manager/GeneralComponents.h"
#include "hotfix/manager/GeneralKrellBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/TypeRegistry.h"

namespace {

namespace fs = std::filesystem;

// Scripts are observed from outside here: `rt` advances the engine by frames, the probe classes
// record what happens to them in script, and `manager` reads the record back, mostly as one
// string. The expected strings therefore pin both the content and the order of events.
class HostTest : public LoadedScriptsFixture {
protected:
    // Calls a parameterless static script method. An empty or differently typed result makes the
    // caller's std::any_cast throw std::bad_any_cast, so such a test fails with an exception and
    // not at the comparison.
    std::any Static(const char* type, const char* method) { return manager->Invoke(type, method, {}); }
};

// No scriptName is set, so the object's name picks the script class. The expected string holds one
// Update for the two frames, so changing the frame count can change the string.
TEST_F(HostTest, HostForwardsTheEngineCallbacksInOrder) {
    auto go = engine::GameObject::Create("HostProbe");
    go->AddComponent<ILH::GeneralKrellBehaviour>();
    rt.Frames(2, 0.02f);
    go->SetActive(false);
    // Destroy takes effect at the end of a frame, so the frame below is needed for OnDestroy. The
    // record is still readable afterwards because it is asked of the class, not of the destroyed
    // object.
    engine::Destroy(go);
    rt.Frames(1, 0.02f);
    EXPECT_EQ(std::any_cast<std::string>(Static("HostProbe", "Calls")),
              "OnInit,Awake(True),OnEnable,Start,Update,OnDisable,OnDestroy,");
}

TEST_F(HostTest, AMissingClassLogsAndKeepsAPlainBehaviour) {
    engine::LogCapture log;
    auto go = engine::GameObject::Create("Host");
    auto host = go->AddComponent<ILH::GeneralKrellBehaviour>();
    host->scriptName = "NoSuchBehaviour";
    rt.Frames(2, 0.02f);
    EXPECT_TRUE(log.Contains("create beh"));
    // A missing class still leaves a behaviour object, so Beh() can be dereferenced. Its Parent is
    // null, however, and code that goes through Parent has to allow for that.
    ASSERT_NE(host->Beh(), nullptr);
    EXPECT_EQ(host->Beh()->Parent, nullptr);
}

TEST_F(HostTest, TheTimerServiceRecordsAtMost201Ids) {
    engine::LogCapture log;
    // The name selects the script class, which has asked for its timers by the end of the first
    // frame.
    auto go = engine::GameObject::Create("TimerProbe");
    auto host = go->AddComponent<ILH::GeneralKrellBehaviour>();
    rt.Frames(1, 0.02f);
    ASSERT_NE(host->Beh()->invokeTimerIdList, nullptr);
    // The 201st id is recorded, the 202nd refused.
    EXPECT_EQ(host->Beh()->invokeTimerIdList->size(), 201u);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "Invoke method too much"));
    // The timer heap is ticked by hand after each frame. The loop covers 20 * 0.02 = 0.4 seconds
    // of frame time for a timer to fire in.
    for (int i = 0; i < 20; ++i) {
        rt.Frames(1, 0.02f);
        Tavik::Util::TimerHeap::Tick();
    }
    EXPECT_TRUE(std::any_cast<bool>(Static("TimerProbe", "Fired")));
    // Cancelling empties the id list but keeps the list object, which the next line still
    // dereferences.
    host->Beh()->CancelInvokeAll();
    EXPECT_TRUE(host->Beh()->invokeTimerIdList->empty());
}

}  // namespace

namespace {

TEST_F(HostTest, ControllerManagerWalksItsScriptComponentsByTheirFlags) {
    auto go = engine::GameObject::Create("GeneralControllerManager");
    auto mgr = go->AddComponent<ILH::GeneralControllerManager>();
    // The wrapper is created from the script class, and both its name and its flags are already
    // set before any manager knows of it.
    auto comp = manager->CreateInstance<ILH::GeneralControllerManagerComponentBase>("CompProbe");
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->Name(), "MainComponent");
    // 19 is 16 + 2 + 1, so 19 & 2 is set and 19 & 4 is not. That is why the record at the end has
    // an OnUpdate but no OnLateUpdate.
    EXPECT_EQ(comp->eventFlags, 19u);
    ASSERT_EQ(mgr->CompMgr().AddComp(comp), comp.get());
    EXPECT_EQ(mgr->CompMgr().MainComp(), comp.get());
    {
        engine::LogCapture log;
        // Names are unique within a manager. Adding a second MainComponent gives back the one
        // already held, so a caller must go on with the returned pointer and not with the instance
        // it passed. The refused instance is not awakened either: the final record has a single
        // OnAwake.
        EXPECT_EQ(mgr->CompMgr().AddComp(manager->CreateInstance<ILH::GeneralControllerManagerComponentBase>("CompProbe")),
                  comp.get());
        EXPECT_TRUE(log.Contains("AddComp Warning -- Name 'MainComponent' already exist"));
    }
    rt.Frames(2, 0.02f);
    // Dispose notifies the component but leaves it in the manager. Only the removal by name below
    // brings OnDestroy and empties the collection, so the two calls give two separate entries in
    // this order.
    mgr->Dispose();
    mgr->CompMgr().RemoveComp("MainComponent");
    EXPECT_EQ(mgr->CompMgr().Comps().size(), 0u);
    // Awake by AddComp, update by flag 2, no late update (flag 4 not set), dispose, destroy by RemoveComp.
    EXPECT_EQ(std::any_cast<std::string>(Static("CompProbe", "Calls")), "OnAwake,OnUpdate,OnDispose,OnDestroy,");
}

// Follows one flag value across the border in both directions: it starts at 2, the script adds 4
// to make 6, and the compiled side adds 8 to make 14. A copy taken at creation would miss the
// later changes on one side or the other.
TEST_F(HostTest, AScriptComponentsFlagsAreItsWrappersBothWays) {
    auto go = engine::GameObject::Create("GeneralControllerManager");
    auto mgr = go->AddComponent<ILH::GeneralControllerManager>();
    auto comp = manager->CreateInstance<ILH::GeneralControllerManagerComponentBase>("LateFlagProbe");
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->Name(), "LateFlag");
    EXPECT_EQ(comp->eventFlags, 2u);
    ASSERT_EQ(mgr->CompMgr().AddComp(comp), comp.get());
    rt.Frames(3, 0.02f);
    // The script's own AddEventFlag(4) reached the manager's late-update walk.
    EXPECT_EQ(comp->eventFlags, 6u);
    EXPECT_EQ(std::any_cast<std::string>(Static("LateFlagProbe", "Calls")), "OnUpdate,OnLateUpdate,");
    // Now the change comes from the compiled side: 6 + 8 = 14, and the script must read the same
    // 14 from its own object.
    comp->AddEventFlag(8);
    EXPECT_EQ(std::any_cast<std::string>(Static("LateFlagProbe", "Seen")), "14/True/LateFlag");
}

// The constructor accepts an owner of an unrelated type, even the address of an int, so a non-null
// owner is no proof of a manager. Manager() has to answer null for such an owner, for a null one
// and for a manager that has since been destroyed.
TEST_F(HostTest, AManagerComponentHasAManagerOnlyWhenItsOwnerIsOne) {
    auto go = engine::GameObject::Create("GeneralControllerManager");
    auto mgr = go->AddComponent<ILH::GeneralControllerManager>();
    int notAManager = 0;
    ILH::GeneralControllerManagerComponentBase owned(mgr.get(), 0, "a");
    ILH::GeneralControllerManagerComponentBase stray(&notAManager, 0, "b");
    ILH::GeneralControllerManagerComponentBase orphan(nullptr, 0, "c");
    EXPECT_EQ(owned.Manager(), mgr.get());
    EXPECT_EQ(stray.Manager(), nullptr);
    EXPECT_EQ(orphan.Manager(), nullptr);
    // DestroyImmediate is used so that the manager is gone without running a frame. The component
    // still has the owner it was built with, and Manager() must notice the change by itself.
    engine::DestroyImmediate(go);
    EXPECT_EQ(owned.Manager(), nullptr) << "a destroyed manager is no manager";
}

}  // namespace

namespace {

TEST_F(HostTest, AddGeneralComponentHostsTheClassAndLookupsFindIt) {
    auto go = engine::GameObject::Create("Holder");
    // The behaviour is available as soon as the call returns; no frame is run before the lookups.
    // The class comes from the argument, and the object must keep its own name.
    ILH::GeneralScriptBehaviour* beh = GeneralFixed::ExtensionMethodsGeneral::AddGeneralComponent(*go, "HostProbe");
    ASSERT_NE(beh, nullptr);
    EXPECT_EQ(beh->ToString(), "HostProbe");
    EXPECT_EQ(go->name(), "Holder");
    EXPECT_EQ(GeneralFixed::ExtensionMethodsGeneral::GetGeneralKrellComponent(*go, "HostProbe"), beh);
    // This lookup is compared as an untyped pointer, so it must yield the very address of the
    // behaviour, not that of its host component. A class that the object does not carry gives
    // null.
    EXPECT_EQ(GeneralFixed::ExtensionMethodsGeneral::GetGeneralComponent(*go, "HostProbe"), static_cast<void*>(beh));
    EXPECT_EQ(GeneralFixed::ExtensionMethodsGeneral::GetGeneralComponent(*go, "Other"), nullptr);
}

}  // namespace

namespace {

// Script code gets the behaviours themselves back from the lookups, not their objects.
TEST_F(HostTest, ScriptLookupsHandBackTheHostsScriptBehaviour) {
    auto parent = engine::GameObject::Create("Holder");
    auto child = engine::GameObject::Create("Inner", parent->transform());
    auto panel = engine::GameObject::Create("Panel", parent->transform());
    // The panel is inactive when the script runs, yet the expected string has FoundPad on it:
    // being inactive must not hide a panel from these lookups.
    panel->SetActive(false);
    // The script receives names, not objects. In its answer, groups are separated by bars, and a
    // group such as `2:Found@Holder:Found@Inner` is a count followed by the hits, the parent's
    // before the child's.
    EXPECT_EQ(std::any_cast<std::string>(manager->Invoke(
                  "LookupProbe", "Run", {std::string("Holder"), std::string("Inner"), std::string("Panel")})),
              "Found@Holder,Holder|FoundPad@Panel,Panel|Found@Inner|True,True|True,True|null,null|"
              "2:Found@Holder:Found@Inner|1:FoundPad@Panel|null,True");
    // The hosts the script added are real: the compiled lookups see the same classes.
    EXPECT_NE(GeneralFixed::ExtensionMethodsGeneral::GetGeneralKrellComponent(*child, "LookupNs.Found"), nullptr);
    EXPECT_NE(GeneralFixed::ExtensionMethodsGeneral::GetGeneralPadComponent(*panel, "FoundPad"), nullptr);
}

TEST_F(HostTest, AScriptsTypedFindUObjTakesTheNamedObjectsBehaviour) {
    // The finder's own object carries a Found too: "." must not reach it for a behaviour class.
    const std::string scene = R"({"roots": [
        {"name": "Peer", "components": [{"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "LookupNs.Found"}}]},
        {"name": "Bare"},
        {"name": "Finder", "components": [
            {"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "LookupNs.Found"}},
            {"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "FindBehProbe",
                "objects": {"keys": ["peer", "bare"], "values": [{"ref": "Peer"}, {"ref": "Bare"}]}}}]}]})";
    auto t = engine::Template::ParseScene(scene, "finder scene");
    ASSERT_TRUE(t);
    t->InstantiateRoots();
    rt.Frames(2, 0.02f);
    EXPECT_EQ(std::any_cast<std::string>(Static("FindBehProbe", "Seen")), "Peer,True,True,True,True");
}

// A table entry that is a component answers a typed lookup with itself, or with nothing for
// another class: no other component of its object, nor the object itself.
TEST_F(HostTest, AScriptsTypedFindUObjOfAComponentEntryIsThatComponentOrNothing) {
    // Peer is entered twice on purpose. The key `host` names a component, so the table value is
    // that component; the key `peer` has no component and stands for the object itself.
    const std::string scene = R"({"roots": [
        {"name": "Peer", "components": [{"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "Simple"}}]},
        {"name": "Finder", "components": [
            {"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "EntryProbe",
                "objects": {"keys": ["host", "peer"],
                            "values": [{"ref": "Peer", "component": "ILH.GeneralKrellBehaviour"}, {"ref": "Peer"}]}}}]}]})";
    auto t = engine::Template::ParseScene(scene, "entry scene");
    ASSERT_TRUE(t);
    t->InstantiateRoots();
    rt.Frames(2, 0.02f);
    EXPECT_EQ(std::any_cast<std::string>(Static("EntryProbe", "Seen")), "Peer:True,True,True,Peer");
}

// Holder carries Found then Simple (child Leaf), Other a Simple, Third a Found; Board is the
// PadFinder panel with a Found of its own and named objects peer (Holder) and bare (Other).
void BuildSearchScene() {
    // The order of components matters: Holder lists Found before Simple, so a search for Simple
    // has to pass over another script host on the same object.
    const std::string scene = R"({"roots": [
        {"name": "Holder", "components": [
            {"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "LookupNs.Found"}},
            {"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "Simple"}}],
         "children": [{"name": "Leaf"}]},
        {"name": "Other", "components": [{"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "Simple"}}]},
        {"name": "Third", "components": [{"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "LookupNs.Found"}}]},
        {"name": "Board", "components": [
            {"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "LookupNs.Found"}},
            {"type": "ILH.GeneralPadBase", "fields": {"scriptName": "PadFinder",
                "objects": {"keys": ["peer", "bare"], "values": [{"ref": "Holder"}, {"ref": "Other"}]}}}]}]})";
    auto t = engine::Template::ParseScene(scene, "search scene");
    // A fatal assertion leaves only this helper, which must return void for it to compile. The
    // calling test carries on without the scene and then fails at its own comparison as well.
    ASSERT_TRUE(t);
    // The template is local to this function, while the objects made from it stay in the scene for
    // the calling test.
    t->InstantiateRoots();
}

// A panel behaviour's lookups read its own panel host's table; "." never reaches the panel's
// own Found for a behaviour class.
TEST_F(HostTest, AScriptPanelsFindUObjReadsItsPanelHostsTable) {
    BuildSearchScene();
    rt.Frames(2, 0.02f);
    // The key `peer` leads to Holder, whose Found gives Found@Holder. The key `bare` leads to
    // Other, which carries only a Simple and so has no Found to offer.
    EXPECT_EQ(std::any_cast<std::string>(Static("HostSearchProbe", "Pad")),
              "Found@Holder,Holder,null,null,True,Found@Holder");
}

// A component stands for its scene object in every per-object lookup.
TEST_F(HostTest, ScriptLookupsThroughAComponentSearchItsObject) {
    BuildSearchScene();
    rt.Frames(2, 0.02f);
    EXPECT_EQ(std::any_cast<std::string>(Static("HostSearchProbe", "Components")),
              "Found@Holder,Found@Holder,Simple@Holder,True,True,null,Simple@Holder");
}

// Given hosts are searched in array order, skipping nulls; a null array answers null.
TEST_F(HostTest, ScriptSearchesOverGivenHostsKeepArrayOrder) {
    BuildSearchScene();
    rt.Frames(2, 0.02f);
    // In `2:Found@Third:Found@Holder` Third comes first although Holder is the earlier root in the
    // scene, so the result follows the given array and not the scene.
    EXPECT_EQ(std::any_cast<std::string>(Static("HostSearchProbe", "Arrays")),
              "Found@Third|2:Found@Third:Found@Holder|0|True|1:True|null|True,True,True");
}

TEST_F(HostTest, AScriptBehaviourReadsTheNamedObjectsOfItsHostsScene) {
    // The text travels from the label's mText field through the `tip` entry, which names the
    // UILabel component itself, to the script that reads it.
    const std::string scene = R"({"roots": [
        {"name": "Tip", "components": [{"type": "UILabel", "fields": {"mText": "from the scene"}}]},
        {"name": "Host", "components": [{"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "TableProbe",
            "objects": {"keys": ["tip"], "values": [{"ref": "Tip", "component": "UILabel"}]}}}]}]})";
    auto t = engine::Template::ParseScene(scene, "table scene");
    ASSERT_TRUE(t);
    t->InstantiateRoots();
    rt.Frames(2, 0.02f);
    EXPECT_EQ(std::any_cast<std::string>(Static("TableProbe", "Seen")), "from the scene,True,True");
}

TEST_F(HostTest, ScriptRoutinesWaitAFrameOrGameTime) {
    auto go = engine::GameObject::Create("RoutineProbe");
    go->AddComponent<ILH::GeneralKrellBehaviour>();
    rt.Frames(1, 0.02f);
    EXPECT_EQ(std::any_cast<int>(Static("RoutineProbe", "Step")), 1);
    rt.Frames(2, 0.02f);
    EXPECT_EQ(std::any_cast<int>(Static("RoutineProbe", "Step")), 2);
    // The second wait is by game time: 30 frames of 0.02 give 0.6 seconds for it to end, while the
    // two frames before must not be enough to reach step 3.
    rt.Frames(30, 0.02f);
    EXPECT_EQ(std::any_cast<int>(Static("RoutineProbe", "Step")), 3);
}

// The three counters stand for the routines stopped by handle, by iterator and by name, in that
// order. Each running routine adds one per frame, so a stopped one shows as a number that no
// longer grows.
TEST_F(HostTest, EachFormOfStopCoroutineStopsOnlyItsRoutine) {
    auto go = engine::GameObject::Create("RoutineStopProbe");
    go->AddComponent<ILH::GeneralKrellBehaviour>();
    rt.Frames(3, 0.02f);
    auto counts = [&] { return std::any_cast<std::string>(Static("RoutineStopProbe", "Counts")); };
    ASSERT_EQ(counts(), "3/3/3");
    // Two frames follow, so the first counter stays at 3 while the other two go from 3 to 5.
    manager->Invoke("RoutineStopProbe", "Stop", {std::string("handle")});
    rt.Frames(2, 0.02f);
    EXPECT_EQ(counts(), "3/5/5");
    manager->Invoke("RoutineStopProbe", "Stop", {std::string("iterator")});
    rt.Frames(2, 0.02f);
    EXPECT_EQ(counts(), "3/5/7");
    // A name that matches no routine must stop nothing: the one routine still running goes from 7
    // to 8 in the next frame.
    manager->Invoke("RoutineStopProbe", "Stop", {std::string("NoSuchRoutine")});
    rt.Frames(1, 0.02f);
    EXPECT_EQ(counts(), "3/5/8");
    // With the last routine stopped, two more frames leave all three counters as they were.
    manager->Invoke("RoutineStopProbe", "Stop", {std::string("CountByName")});
    rt.Frames(2, 0.02f);
    EXPECT_EQ(counts(), "3/5/8");
}

TEST_F(HostTest, ScriptDestroyImmediateRemovesAtOnceDestroyAtTheFramesEnd) {
    auto now = engine::GameObject::Create("DoomedNow");
    auto later = engine::GameObject::Create("DoomedLater");
    EXPECT_EQ(std::any_cast<std::string>(manager->Invoke("RoutineStopProbe", "DestroyForms",
                                                         {std::string("DoomedNow"), std::string("DoomedLater")})),
              "True,True");
    // A handle tests false once its object is destroyed. No frame has run yet, so this can only
    // come from the immediate form.
    EXPECT_FALSE(now);
    rt.Frames(1, 0.02f);
    EXPECT_FALSE(later);
}

}  // namespace

namespace {

// Kind 3 is a warning and 2 an error; 1 is information, and so is a number without a meaning of
// its own, such as 7.
TEST_F(HostTest, ScriptDebugLogsByKindNumber) {
    struct Case {
        int type;
        engine::LogLevel level;
    };
    for (const Case& c : {Case{3, engine::LogLevel::Warning}, Case{2, engine::LogLevel::Error},
                          Case{1, engine::LogLevel::Info}, Case{7, engine::LogLevel::Info}}) {
        // A new capture for each case keeps the warnings and errors of earlier cases out of the
        // counts below.
        engine::LogCapture log;
        const std::string text = "probe line " + std::to_string(c.type);
        manager->Invoke("ScriptDebugProbe", "Log", {text, c.type});
        EXPECT_TRUE(log.ContainsAt(c.level, text)) << c.type;
        // Counting both levels together catches a line logged twice: kind 3 must give exactly one
        // warning or error in total, kind 7 none.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error),
                  c.level == engine::LogLevel::Info ? 0u : 1u) << c.type;
    }
}

}  // namespace

// A door that takes a callback and a position, as the tip manager's item selection does: what
// the script hands over arrives as a callable and a position the client can use later.
class DoorProbe : public engine::Behaviour {
public:
    // These statics carry what the script passed from the door function to the test. They outlive
    // a single test, so whoever fills them has to clear the callback.
    static inline std::function<void(int)> act;
    static inline bool shown = false;
    static inline engine::Vector3 pos;
};
namespace {
// Keeps the callback instead of calling it, so that the test can run it after the script's call
// has returned.
void DoorPick(bool isShow, std::function<void(int)> act, engine::Vector3 pos) {
    DoorProbe::shown = isShow;
    DoorProbe::act = std::move(act);
    DoorProbe::pos = pos;
}
}  // namespace
// Makes the function callable from script by the names DoorProbe and Pick; renaming either one
// breaks the script that calls it.
CORV_TYPE(DoorProbe, engine::Behaviour, engine::StaticMethod("Pick", &DoorPick));

TEST_F(HostTest, AScriptCallsADoorWithACallbackAndAPosition) {
    manager->Invoke("DoorCaller", "CallPick", {});
    // Stops the test here if nothing arrived, since calling an empty std::function further down
    // would throw std::bad_function_call.
    ASSERT_TRUE(DoorProbe::act) << "the script's callback did not cross";
    EXPECT_TRUE(DoorProbe::shown);
    EXPECT_EQ(DoorProbe::pos.x, 1.0f);
    EXPECT_EQ(DoorProbe::pos.y, 2.0f);
    EXPECT_EQ(DoorProbe::pos.z, 3.0f);
    // CallPick has already returned, so the callback must stay usable beyond the call that handed
    // it over. The 42 goes into the script through it and is read back from the script class.
    DoorProbe::act(42);
    EXPECT_EQ(std::any_cast<int>(Static("DoorCaller", "Picked")), 42);
    // The static lives longer than the fixture, so the script callback is dropped while the script
    // runtime is still there.
    DoorProbe::act = nullptr;
}
