// The general object controller's three dispatch forms, the named-transform carrier and the
// part table of a loaded model.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EntityTestKit.h"
#include "hotfix/FillSlot.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/ExtralDataScript.h"
#include "world/entity/PartBindTransform.h"
#include "world/entity/controller/GeneralObjectController.h"
#include "world/entity/controller/StateGraphInstance.h"

using namespace entity_test;
using Comp = GeneralObjectControllerComponentBase;

namespace {

// One log shared by all probes, as "name.event", so the order of calls across different components
// can be compared. It outlives each test and has to be cleared.
std::vector<std::string> calls;

// A component that overrides the hooks under test and logs each call. What the controller sends it
// depends on the flags given, not on which methods it overrides; answer_ is what its two yes-or-no
// hooks return.
class Probe : public Comp {
public:
    Probe(GeneralObjectController* c, uint32_t flags, std::string n, bool answer = true)
        : Comp(c, flags, std::move(n)), answer_(answer) {}
    void OnAwake() override { calls.push_back(name + ".awake"); }
    void OnUpdate() override { calls.push_back(name + ".update"); }
    void OnDestroy() override { calls.push_back(name + ".destroy"); }
    void OnDeath(int, int, const std::string&) override { calls.push_back(name + ".death"); }
    void OnShowHideCoreModel(bool) override { calls.push_back(name + ".show"); }
    bool OnShiedStateEnter() override { calls.push_back(name + ".shield"); return answer_; }
    bool HasFunnyIdle() override { calls.push_back(name + ".funny"); return answer_; }

private:
    bool answer_;
};

class GeneralObjectControllerTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        calls.clear();
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("grave");
        gc = go->AddComponent<GeneralObjectController>().get();
        gc->ObType = eObjectType::Monster;
        gc->MainObject = go;
        gc->CacheTrans = go->transform();
        // The core model is a child object of its own, so the default show and hide can be seen on
        // it without touching the controller's object.
        core = engine::GameObject::Create("core", go->transform());
        gc->CoreModel = core;
    }
    // Adding wakes the component at once, whatever its flags, so the log already holds a
    // "name.awake" afterwards. Tests that compare later calls clear the log first.
    void Add(uint32_t flags, const std::string& name, bool answer = true) {
        gc->CompMgr().AddComp(std::make_shared<Probe>(gc, flags, name, answer));
    }
    GeneralObjectController* gc = nullptr;
    engine::Ref<engine::GameObject> core;
};

TEST_F(GeneralObjectControllerTest, BroadcastAroundTheDefault) {
    Add(Comp::EF_OnAwake | Comp::EF_OnDeath, "a");
    Add(Comp::EF_OnDestroy, "b");
    Add(0, "c");  // overrides everything, flags nothing: never called by the controller
    gc->InitComponents();
    gc->IsInitial = true;
    // Adding wakes every component; the set-up wakes again only those flagged for it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "b.awake", "c.awake", "a.awake"}));
    calls.clear();
    gc->OnDeath(1, 0, "");
    EXPECT_TRUE(gc->IsDead);  // the default death ran
    // Only a carries the death flag. Together with IsDead this shows the broadcast form: flagged
    // components hear of the event and the default runs as well.
    EXPECT_EQ(calls, std::vector<std::string>{"a.death"});
    calls.clear();
    gc->RemoveFromScene();
    EXPECT_EQ(calls, std::vector<std::string>{"b.destroy"});
    EXPECT_FALSE(gc->sg);
}

TEST_F(GeneralObjectControllerTest, ReplaceTheDefaultWhenAnyComponentAsks) {
    gc->InitComponents();
    gc->ShowHideCoreModel(false);
    EXPECT_FALSE(core->activeSelf());  // no flagged component: the default
    Add(Comp::EF_OnShowHideCoreModel, "a");
    Add(Comp::EF_OnShowHideCoreModel, "b");
    Add(Comp::EF_OnUpdate, "u");
    calls.clear();
    // Asked to show, yet the core stays hidden: one flagged component is enough to replace the
    // default, and the probes only log. Both flagged components are called, in the order they were
    // added.
    gc->ShowHideCoreModel(true);
    EXPECT_FALSE(core->activeSelf());
    // Only u is flagged for updates, so a and b add no entry although they override OnUpdate too.
    gc->UpdateController();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.show", "b.show", "u.update"}));
}

TEST_F(GeneralObjectControllerTest, FirstFlaggedComponentAnswers) {
    gc->InitComponents();
    // Would answer true, but without a flag it is passed over, even though it was added first.
    Add(0, "x", true);
    Add(Comp::EF_HasFunnyIdle, "first", true);
    Add(Comp::EF_HasFunnyIdle, "second", false);
    Add(Comp::EF_OnShiedStateEnter, "shield", false);
    calls.clear();
    // The first flagged component settles the question. The second is not asked at all, so the log
    // below has no "second.funny".
    EXPECT_TRUE(gc->HasFunnyIdle());
    // A false answer is still an answer: it is returned as it is and does not fall through to the
    // default.
    EXPECT_FALSE(gc->OnShiedStateEnter());
    EXPECT_FALSE(gc->IsSheildHide);  // the default did not run
    EXPECT_EQ(calls, (std::vector<std::string>{"first.funny", "shield.shield"}));
    EXPECT_TRUE(gc->OnShieldStateExit());  // none flagged: the default
}

TEST_F(GeneralObjectControllerTest, MainIsTheMainComponentOfThisKindOnly) {
    EXPECT_EQ(gc->Main(), nullptr);
    // The right name but only the base kind: Main must check the type as well as the name, and
    // gives null here.
    gc->CompMgr().AddComp(std::make_shared<ILH::GeneralEntityComponentBase>(gc, 0, "MainComponent"));
    EXPECT_EQ(gc->Main(), nullptr);
    // The name has to be freed so that the next component, of the controller's own kind, can be
    // found under it.
    gc->CompMgr().RemoveComp("MainComponent");
    Add(0, "MainComponent");
    ASSERT_NE(gc->Main(), nullptr);
    EXPECT_EQ(gc->Main()->controller(), gc);
}

TEST_F(GeneralObjectControllerTest, ExtralDataScriptFirstEntryOfANameWins) {
    // Three entries with two distinct names. The first has a target given as a reference to the
    // child x, the second has none.
    auto t = engine::Template::Parse(R"({"root": {"name": "page", "components": [{"type": "ExtralDataScript", "fields": {
        "ExtralTransforms": [{"Name": "a", "ExtralInfo": "1", "Target": {"ref": "x", "component": "Transform"}},
                             {"Name": "b", "ExtralInfo": "2"},
                             {"Name": "a", "ExtralInfo": "3"}]}}],
        "children": [{"name": "x"}]}})", "page");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> page = t->Instantiate();
    auto script = page->GetComponent<ExtralDataScript>();
    ASSERT_TRUE(script);
    // The second "a" is dropped rather than added or merged, so the table holds "a" and "b", and
    // "a" keeps the info "1".
    ASSERT_EQ(script->CacheExtralTransforms.size(), 2u);
    ASSERT_NE(script->Get("a"), nullptr);
    EXPECT_EQ(script->Get("a")->ExtralInfo, "1");
    // The reference in the template has become the transform of the child inside this very
    // instance of the page.
    EXPECT_EQ(script->Get("a")->Target->gameObject()->name(), "x");
    EXPECT_EQ(script->Get("c"), nullptr);
}

// A model with the cases the part table has to handle: "horse" is listed twice, "bed" has no
// transform, "effect_rootnohide" must survive hiding, and the tail has children whose names differ
// in case.
const char* kModelJson = R"({"root": {"name": "m", "components": [
  {"type": "BodyBindTransform", "fields": {"infos": [
     {"name": "name", "bindtrans": {"ref": "Name"}}, {"name": "addon_tail", "bindtrans": {"ref": "Tail"}},
     {"name": "horse", "bindtrans": {"ref": "Seat"}}, {"name": "horse", "bindtrans": {"ref": "Seat2"}},
     {"name": "effect_rootnohide", "bindtrans": {"ref": "Root"}}, {"name": "bed"}]}}],
  "children": [{"name": "skin", "components": [{"type": "SkinnedMeshRenderer"}]},
    {"name": "Name"}, {"name": "Tail", "children": [{"name": "TailFur"}, {"name": "bow"}]}, {"name": "Seat"},
    {"name": "Seat2"}, {"name": "Root"}]}})";

TEST_F(GeneralObjectControllerTest, ModelInfoShowsBodyAndPartsByName) {
    auto t = engine::Template::Parse(kModelJson, "m");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> m = t->Instantiate();
    auto info = m->AddComponent<CacheModelInfo>();
    // Init collects the anchors and the skinned renderers, so the fields checked below have no
    // meaning before it.
    info->Init();
    ASSERT_TRUE(info->nameTrans);
    EXPECT_EQ(info->mountBindTrans->gameObject()->name(), "Seat2");  // a later entry of a name wins
    // An entry without a transform leaves its anchor empty, so callers must test it before use.
    EXPECT_FALSE(info->bedBindTrans);
    ASSERT_EQ(info->skinnedMeshRenders.size(), 1u);
    auto tail = m->transform()->Find("Tail")->gameObject();

    // Hiding the body switches off the renderers and the addon part, but the name anchor and the
    // "effect_rootnohide" part stay active.
    info->ShowBody(false);
    EXPECT_FALSE(info->skinnedMeshRenders[0]->enabled());
    EXPECT_FALSE(tail->activeSelf());
    EXPECT_TRUE(info->nameTrans->gameObject()->activeSelf());
    EXPECT_TRUE(m->transform()->Find("Root")->gameObject()->activeSelf());
    // One part can be shown while the body is hidden. The others keep their hide mark until
    // ShowBody(true) takes it away, as "horse" shows.
    info->ShowPart("addon_tail", true);
    EXPECT_TRUE(tail->activeSelf());
    EXPECT_TRUE(info->bodyBindTransform->Part("horse")->hide);
    info->ShowBody(true);
    EXPECT_FALSE(info->bodyBindTransform->Part("horse")->hide);
    EXPECT_TRUE(info->skinnedMeshRenders[0]->enabled());

    // Children's names are lower-cased for the search, the search text is not.
    const PartBindTransform& parts = *info->bodyBindTransform;
    // "TailFur" is compared as "tailfur", which contains "fur" but not "Fur". Callers therefore
    // have to pass lower-case text. An unknown part name finds nothing.
    EXPECT_TRUE(parts.GetPartObjChild("addon_tail", "fur"));
    EXPECT_FALSE(parts.GetPartObjChild("addon_tail", "Fur"));
    EXPECT_FALSE(parts.GetPartObjChild("nothing", "fur"));
}

TEST_F(GeneralObjectControllerTest, ModelWithoutAnchorListHasAnEmptyTable) {
    engine::Ref<engine::GameObject> m = engine::GameObject::Create("plain");
    engine::GameObject::Create("name", m->transform());
    auto info = m->AddComponent<CacheModelInfo>();
    info->Init();
    // The table exists even when the model lists no anchors; it is merely empty. The child called
    // "name" is not taken as the name anchor, since anchors come from the list and not from object
    // names.
    ASSERT_TRUE(info->bodyBindTransform);
    EXPECT_TRUE(info->bodyBindTransform->partTransfroms.empty());
    EXPECT_FALSE(info->nameTrans);
    EXPECT_EQ(info->defaultPos.y, 0.0f);
    info->ShowPart("name", false);  // nothing to do, no fault
}

}  // namespace

namespace {

// Each dispatcher and the main-component lookup begin with their own slot: a fix put there
// stands for the dispatch, and no component hears of it.
TEST_F(GeneralObjectControllerTest, EachDispatcherCanBeTakenOverByAFix) {
    // All flag bits are set, so this component would hear of every dispatch that is not taken
    // over. That is what makes the empty log at the end a proof.
    Add(~0u, "a");
    calls.clear();
    // Collects the object each filled slot was called with, to show that the controller itself is
    // passed on.
    std::vector<void*> seen;
    const auto note = [&seen](void* self) { seen.push_back(self); };
    using Fill = std::function<bool(const char*)>;
    // One filler for each signature, because the function type given to FillSlot has to fit the
    // slot: no arguments, one flag, a yes-or-no answer, the death arguments, or a returned
    // component.
    const Fill plain = [&](const char* slot) { return hotfix::FillSlot<void(void*)>(slot, note); };
    const Fill flag = [&](const char* slot) {
        return hotfix::FillSlot<void(void*, bool)>(slot, [&](void* self, bool) { note(self); });
    };
    const Fill answer = [&](const char* slot) {
        return hotfix::FillSlot<bool(void*)>(slot, [&](void* self) {
            note(self);
            return false;
        });
    };
    const Fill death = [&](const char* slot) {
        return hotfix::FillSlot<void(void*, int, int, std::string)>(
            slot, [&](void* self, int, int, std::string) { note(self); });
    };
    const Fill main = [&](const char* slot) {
        return hotfix::FillSlot<Comp*(void*)>(slot, [&](void* self) -> Comp* {
            note(self);
            return nullptr;
        });
    };
    // The calls go through the base class, as they would from code that knows only a
    // BaseController, so the overrides are reached by virtual dispatch. Main is called on the
    // derived type instead.
    BaseController* base = gc;
    const struct Case {
        const char* slot;
        // A reference to one of the fillers above, so those must stay alive as long as the table
        // does.
        const Fill& fill;
        std::function<void()> call;
    } cases[] = {
        {"__GeneralObjectController__InitComponents_Void__Delegate", plain, [&] { base->InitComponents(); }},
        {"__GeneralObjectController__OnDeath_Int32_Int32_String_Void__Delegate", death,
         [&] { base->OnDeath(1, 0, ""); }},
        {"__GeneralObjectController__RemoveFromScene_Void__Delegate", plain, [&] { base->RemoveFromScene(); }},
        {"__GeneralObjectController__ShowHideCoreModel_Boolean_Void__Delegate", flag,
         [&] { base->ShowHideCoreModel(false); }},
        {"__GeneralObjectController__SetCanShowName_Boolean_Void__Delegate", flag,
         [&] { base->SetCanShowName(false); }},
        {"__GeneralObjectController__UpdateController_Void__Delegate", plain, [&] { base->UpdateController(); }},
        {"__GeneralObjectController__OnShiedStateEnter_Boolean__Delegate", answer,
         [&] { EXPECT_FALSE(base->OnShiedStateEnter()); }},
        {"__GeneralObjectController__OnShieldStateExit_Boolean__Delegate", answer,
         [&] { EXPECT_FALSE(base->OnShieldStateExit()); }},
        {"__GeneralObjectController__HasFunnyIdle_Boolean__Delegate", answer,
         [&] { EXPECT_FALSE(base->HasFunnyIdle()); }},
        {"__GeneralObjectController__Main_GeneralObjectControllerComponentBase__Delegate", main,
         [&] { EXPECT_EQ(gc->Main(), nullptr); }},
    };
    for (const Case& c : cases) {
        seen.clear();
        ASSERT_TRUE(c.fill(c.slot)) << c.slot;
        c.call();
        // Cleared before the next case, so a call is caught by its own slot and not by one left
        // over from an earlier row.
        hotfix::ClearSlot(c.slot);
        // Exactly one entry: the slot ran once, with the controller as its object.
        EXPECT_EQ(seen, std::vector<void*>{gc}) << c.slot;
    }
    EXPECT_TRUE(calls.empty()) << "no component heard of a dispatch a fix stood for";
    // The default death did not run either, so a filled slot replaces the default as well as the
    // components.
    EXPECT_FALSE(gc->IsDead);
}

}  // namespace
