// The compiled behaviour bases: UI events by handler name and parameter count, lookups in the
// host's named objects, copies with the host, and a panel behaviour's services without host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Routine.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "hotfix/manager/GeneralFixed.h"
#include "hotfix/manager/GeneralKrellBehaviour.h"
#include "hotfix/manager/GeneralPadBase.h"
#include "hotfix/manager/HFLinks.h"
#include "uikit/UILabel.h"

namespace {

using ILH::GeneralScriptBehaviourFixed;

class Recorder : public GeneralScriptBehaviourFixed {
public:
    static constexpr const char* kClassName = "Ns.Recorder";
    Recorder() {
        for (int n = 0; n <= 4; ++n)
            uiHandlers["H" + std::to_string(n)] = {n, [this](std::span<engine::Object* const> args) {
                                                       got.push_back(args.size());
                                                       nulls.push_back(args.empty() || args.back() == nullptr);
                                                   }};
    }
    std::string ToString() const override { return "Recorder"; }
    std::vector<std::size_t> got;
    std::vector<bool> nulls;
};

TEST(FixedBehaviour, UIEventsReachTheNamedHandlerWithItsParameterCount) {
    engine::testing::RuntimeFixture rt;
    auto a = engine::GameObject::Create("a");
    Recorder r;
    struct Case {
        const char* handler;
        std::size_t args;
    };
    for (const Case& c : {Case{"H0", 0}, Case{"H1", 1}, Case{"H2", 2}, Case{"H3", 3}, Case{"H4", 4}}) {
        r.got.clear();
        r.nulls.clear();
        r.OnUIEvent(c.handler, a.get(), a.get(), a.get());
        ASSERT_EQ(r.got, std::vector<std::size_t>{c.args}) << c.handler;
    }
    // Four parameters: (p1, p2, p3, null).
    EXPECT_TRUE(r.nulls.back());
    engine::LogCapture log;
    r.OnUIEvent("Missing", nullptr, nullptr, nullptr);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "Recorder OnUIEvent no function Missing"));
}

TEST(FixedBehaviour, FindUObjLooksInTheHostTableOrAtTheBehavioursObject) {
    engine::testing::RuntimeFixture rt;
    Recorder orphan;
    {
        engine::LogCapture log;
        EXPECT_EQ(orphan.FindUObj<engine::GameObject>("x"), nullptr);
        EXPECT_TRUE(log.Contains("FindUObj Parent is null. x"));
    }
    ILH::GeneralKrellBehaviour::RegisterCompiled("Recorder", [] { return std::make_unique<Recorder>(); });
    auto host = engine::GameObject::Create("Recorder");
    auto krell = host->AddComponent<ILH::GeneralKrellBehaviour>();
    krell->scriptName = "Recorder";
    auto* beh = static_cast<Recorder*>(krell->Beh());
    ASSERT_NE(beh, nullptr);
    auto named = engine::GameObject::Create("Tip", host->transform());
    named->AddComponent<UILabel>();
    krell->objects.Add("tip", engine::Ref<engine::Object>(named.get()));
    EXPECT_EQ(beh->FindUObj<engine::GameObject>("."), host.get());
    EXPECT_EQ(beh->FindUObj<engine::GameObject>("tip"), named.get());
    EXPECT_EQ(beh->FindUObj<UILabel>("tip"), named->GetComponent<UILabel>().get());
    EXPECT_EQ(beh->FindUObj<UILabel>("."), nullptr);
    EXPECT_EQ(beh->FindUObj<engine::GameObject>("none"), nullptr);

    // A copy with the host gives the copy's behaviour of the same class.
    ILH::GeneralScriptBehaviour* copy = GeneralScriptBehaviourFixed::InstantiateGeneral(*beh);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, beh);
    EXPECT_NE(dynamic_cast<Recorder*>(copy), nullptr);
    EXPECT_EQ(GeneralScriptBehaviourFixed::InstantiateGeneral(orphan), nullptr);
}

// A behaviour class is looked for in the hosts of the named object (by the class's full name),
// never at the behaviour's own object.
TEST(FixedBehaviour, FindUObjOfABehaviourClassTakesTheNamedObjectsHostOfThatClass) {
    engine::testing::RuntimeFixture rt;
    ILH::GeneralKrellBehaviour::RegisterCompiled(Recorder::kClassName, [] { return std::make_unique<Recorder>(); });
    using GeneralFixed::ExtensionMethodsGeneral;
    auto host = engine::GameObject::Create("Host");
    auto* beh = ExtensionMethodsGeneral::AddGeneralComponent<Recorder>(*host);
    ASSERT_NE(beh, nullptr);
    auto krell = host->GetComponent<ILH::GeneralKrellBehaviour>();
    auto peer = engine::GameObject::Create("Peer");
    peer->AddComponent<UILabel>();
    auto* peerBeh = ExtensionMethodsGeneral::AddGeneralComponent<Recorder>(*peer);
    ASSERT_NE(peerBeh, nullptr);
    auto bare = engine::GameObject::Create("Bare");
    krell->objects.Add("peer", engine::Ref<engine::Object>(peer.get()));
    krell->objects.Add("bare", engine::Ref<engine::Object>(bare.get()));
    krell->objects.Add(".", engine::Ref<engine::Object>(peer.get()));
    Recorder* found = beh->FindUObj<Recorder>("peer");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, peerBeh);
    EXPECT_NE(found, beh);
    EXPECT_EQ(beh->FindUObj<Recorder>("bare"), nullptr);
    EXPECT_EQ(beh->FindUObj<Recorder>("."), peerBeh) << "the name \".\" is a table entry here, not the root";
    EXPECT_EQ(beh->FindUObj<UILabel>("peer"), peer->GetComponent<UILabel>().get());
}

TEST(FixedBehaviour, TheSceneFillsTheHostTableAndCopiesKeepItInTheirTree) {
    engine::testing::RuntimeFixture rt;
    ILH::GeneralKrellBehaviour::RegisterCompiled("Recorder", [] { return std::make_unique<Recorder>(); });
    const std::string scene = R"({"roots": [
        {"name": "Tip", "components": [{"type": "UILabel"}]},
        {"name": "Host", "components": [{"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "Recorder",
            "objects": {"keys": ["tip", "tipLabel", "icon", "tip", "none"],
                        "values": [{"ref": "Tip"}, {"ref": "Tip", "component": "UILabel"}, {"ref": "Host/Icon"},
                                   {"ref": "Host"}, null]}}}],
         "children": [{"name": "Icon"}]}]})";
    auto t = engine::Template::ParseScene(scene, "probe scene");
    ASSERT_TRUE(t);
    std::vector<engine::Ref<engine::GameObject>> roots = t->InstantiateRoots();
    ASSERT_EQ(roots.size(), 2u);
    engine::Ref<engine::GameObject> tip = roots[0], host = roots[1];
    auto krell = host->GetComponent<ILH::GeneralKrellBehaviour>();
    ASSERT_TRUE(krell);
    ASSERT_EQ(krell->objects.keys.size(), 5u);
    auto* beh = static_cast<Recorder*>(krell->Beh());
    // The first of two equal names wins; a null value finds nothing.
    EXPECT_EQ(beh->FindUObj<engine::GameObject>("tip"), tip.get());
    EXPECT_EQ(beh->FindUObj<UILabel>("tipLabel"), tip->GetComponent<UILabel>().get());
    EXPECT_EQ(beh->FindUObj<engine::GameObject>("none"), nullptr);
    engine::Ref<engine::GameObject> icon = host->transform()->Find("Icon")->gameObject();
    EXPECT_EQ(beh->FindUObj<engine::GameObject>("icon"), icon.get());

    // A copy's table names the copy's own objects; objects outside the copied tree stay.
    engine::Ref<engine::GameObject> copy = engine::Instantiate(host);
    auto copied = copy->GetComponent<ILH::GeneralKrellBehaviour>();
    ASSERT_TRUE(copied);
    auto* copyBeh = static_cast<Recorder*>(copied->Beh());
    EXPECT_EQ(copyBeh->FindUObj<engine::GameObject>("icon"), copy->transform()->Find("Icon")->gameObject().get());
    EXPECT_EQ(copyBeh->FindUObj<engine::GameObject>("tip"), tip.get());

    // Unequal lists are refused when the scene is read.
    const std::string bad = R"({"roots": [{"name": "Host", "components": [{"type": "ILH.GeneralKrellBehaviour",
        "fields": {"objects": {"keys": ["a", "b"], "values": [null]}}}]}]})";
    engine::LogCapture log;
    EXPECT_FALSE(engine::Template::ParseScene(bad, "bad scene"));
    EXPECT_TRUE(log.Contains("as many values as keys"));
}

// The plain host's table read under the name the panel host gives it: a copy keeps its own.
TEST(FixedBehaviour, TheHostTableIsReadUnderThePanelHostsNameToo) {
    engine::testing::RuntimeFixture rt;
    ILH::GeneralKrellBehaviour::RegisterCompiled("Recorder", [] { return std::make_unique<Recorder>(); });
    const std::string scene = R"({"roots": [
        {"name": "Host", "components": [{"type": "ILH.GeneralKrellBehaviour", "fields": {"scriptName": "Recorder",
            "corvaneObjects": {"keys": ["icon"], "values": [{"ref": "Host/Icon"}]}}}],
         "children": [{"name": "Icon"}]}]})";
    auto t = engine::Template::ParseScene(scene, "probe scene");
    ASSERT_TRUE(t);
    std::vector<engine::Ref<engine::GameObject>> roots = t->InstantiateRoots();
    ASSERT_EQ(roots.size(), 1u);
    auto krell = roots[0]->GetComponent<ILH::GeneralKrellBehaviour>();
    ASSERT_TRUE(krell);
    auto* beh = static_cast<Recorder*>(krell->Beh());
    EXPECT_EQ(beh->FindUObj<engine::GameObject>("icon"), roots[0]->transform()->Find("Icon")->gameObject().get());
    engine::Ref<engine::GameObject> copy = engine::Instantiate(roots[0]);
    auto* copyBeh = static_cast<Recorder*>(copy->GetComponent<ILH::GeneralKrellBehaviour>()->Beh());
    EXPECT_EQ(copyBeh->FindUObj<engine::GameObject>("icon"), copy->transform()->Find("Icon")->gameObject().get());
}

TEST(FixedBehaviour, TypedComponentLookupsAndNamedRoutinesGoThroughTheHost) {
    engine::testing::RuntimeFixture rt;
    Recorder orphan;
    EXPECT_EQ(orphan.GetComponent<UILabel>(), nullptr);
    EXPECT_FALSE(orphan.StartCoroutine("count", engine::Routine()));
    ILH::GeneralKrellBehaviour::RegisterCompiled("Recorder", [] { return std::make_unique<Recorder>(); });
    auto host = engine::GameObject::Create("Recorder");
    auto label = host->AddComponent<UILabel>();
    auto krell = host->AddComponent<ILH::GeneralKrellBehaviour>();
    krell->scriptName = "Recorder";
    auto* beh = static_cast<Recorder*>(krell->Beh());
    ASSERT_NE(beh, nullptr);
    EXPECT_EQ(beh->GetComponent<UILabel>(), label.get());
    EXPECT_EQ(beh->GetComponent<ILH::GeneralKrellBehaviour>(), krell.get());
    // The object has components, none of them a panel.
    EXPECT_EQ(beh->GetComponent<ILH::GeneralPadBase>(), nullptr);

    int counted = 0, other = 0;
    auto count = [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_await engine::NextFrame{};
        }
    };
    beh->StartCoroutine("count", count(counted));
    beh->StartCoroutine("count", count(counted));
    beh->StartCoroutine("other", count(other));
    rt.Frames(2, 0.02f);
    const int before = counted;
    EXPECT_GE(before, 4);
    beh->StopCoroutine("count");
    rt.Frames(2, 0.02f);
    EXPECT_EQ(counted, before);
    EXPECT_GT(other, 2);
}

TEST(FixedBehaviour, APanelBehaviourWithoutHostAnswersAsWithoutHost) {
    engine::testing::RuntimeFixture rt;
    ILH::GeneralPadScriptBehaviourFixed pad;
    EXPECT_FALSE(pad.IsShow());
    EXPECT_EQ(pad.CurrentToggleIndex(), 0);
    pad.SetCurrentToggleIndex(3);
    EXPECT_EQ(pad.CurrentToggleIndex(), 0);
    EXPECT_EQ(pad.Toggles(), nullptr);
    EXPECT_EQ(pad.ChildPanel(), nullptr);
    EXPECT_EQ(pad.GetSelfUIAtlas("a"), nullptr);
    EXPECT_FALSE(pad.HaveRedMask(nullptr));
    pad.OnEnable();  // the panel base's work: nothing without a panel
    pad.OnShowPad(true);
    engine::LogCapture log;
    pad.RegisterMessage("ping", [] {});
    EXPECT_TRUE(log.Contains("RegisterMessage Parent is null. ping"));
    EXPECT_EQ(pad.FindGeneralObj("X", "y"), nullptr);
    EXPECT_TRUE(log.Contains("FindGeneralObj Parent is null. y"));
    // The services shared with the plain base.
    EXPECT_EQ(pad.gameObject(), nullptr);
    EXPECT_EQ(pad.transform(), nullptr);
    EXPECT_FALSE(pad.isActiveAndEnabled());
    EXPECT_EQ(pad.GetComponent<UILabel>(), nullptr);
    EXPECT_FALSE(pad.StartCoroutine(engine::Routine()));
}

TEST(FixedBehaviour, ComponentLookupsKeepHostOrderAndCompareNamesExactly) {
    engine::testing::RuntimeFixture rt;
    ILH::GeneralKrellBehaviour::RegisterCompiled("Ns.Recorder", [] { return std::make_unique<Recorder>(); });
    using Ext = GeneralFixed::ExtensionMethodsGeneral;
    auto parent = engine::GameObject::Create("Parent");
    auto child = engine::GameObject::Create("Child", parent->transform());
    ILH::GeneralScriptBehaviour* first = Ext::AddGeneralComponent(*child, "Ns.Recorder");
    ILH::GeneralScriptBehaviour* second = Ext::AddGeneralComponent(*child, "Ns.Recorder");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(child->name(), "Child");  // the object keeps its name
    EXPECT_EQ(Ext::GetGeneralKrellComponent(*child, "Ns.Recorder"), first);
    auto hosts = child->GetComponents<ILH::GeneralKrellBehaviour>();
    EXPECT_EQ(Ext::GetGeneralKrellComponents("Ns.Recorder", hosts), (std::vector<ILH::GeneralScriptBehaviour*>{first, second}));
    EXPECT_EQ(Ext::GetGeneralComponentsInChildren(*parent, "Ns.Recorder"), (std::vector<void*>{first, second}));
    EXPECT_TRUE(Ext::GetGeneralComponentsInChildren(*parent, "Recorder").empty());
    EXPECT_EQ(Ext::GetGeneralComponent<Recorder>(*child), first);
    EXPECT_EQ(Ext::GetGeneralComponent<Recorder>(*parent), nullptr);
    // Only the parent lookup compares the simple name.
    EXPECT_EQ(Ext::GetGeneralComponentInParent(*child, "Recorder"), nullptr);
    ILH::GeneralKrellBehaviour::RegisterCompiled("Recorder", [] { return std::make_unique<Recorder>(); });
    ILH::GeneralScriptBehaviour* onParent = Ext::AddGeneralComponent(*parent, "Recorder");
    EXPECT_EQ(Ext::GetGeneralComponentInParent(*child, "Recorder"), onParent);
    EXPECT_EQ(Ext::GetGeneralComponentInParent<Recorder>(*child), onParent);  // "Ns.Recorder" -> "Recorder"
}

}  // namespace

// A scene object whose host names the class: the behaviour the host made, with its parent set,
// and whether it is of the class Fixed.
template <class Host, class Fixed>
void ExpectHostMakes(const char* hostType, const std::string& name, bool fixed) {
    SCOPED_TRACE(name);
    auto t = engine::Template::Parse(std::string(R"({"root":{"name":"Holder","active":false,"components":[{"type":")") +
                                         hostType + R"(","fields":{"scriptName":")" + name + R"("}}]}})",
                                     "holder");
    ASSERT_TRUE(t);
    auto go = t->Instantiate();
    auto host = go->GetComponent<Host>();
    ASSERT_TRUE(host);
    auto* beh = host->Beh();
    ASSERT_NE(beh, nullptr);
    EXPECT_EQ(beh->Parent, host.get());
    EXPECT_EQ(dynamic_cast<Fixed*>(beh) != nullptr, fixed);
}

// In the running client the hosts find the compiled behaviour classes by their full names:
// start-up registers them, no test does.
TEST(FixedBehaviour, HostsMakeTheCompiledClassesStartUpRegisters) {
    engine::testing::RuntimeFixture rt;
    InstallHFLinks();
    engine::LogCapture log;
    using Plain = ILH::GeneralKrellBehaviour;
    using Pad = ILH::GeneralPadBase;
    ExpectHostMakes<Plain, ILH::GeneralScriptBehaviourFixed>("ILH.GeneralKrellBehaviour", "ILH.GeneralScriptBehaviourFixed", true);
    ExpectHostMakes<Plain, ILH::GeneralScriptBehaviourFixed>("ILH.GeneralKrellBehaviour", "ILH.GeneralScriptBehaviour", false);
    ExpectHostMakes<Pad, ILH::GeneralPadScriptBehaviourFixed>("ILH.GeneralPadBase", "ILH.GeneralPadScriptBehaviourFixed", true);
    ExpectHostMakes<Pad, ILH::GeneralPadScriptBehaviourFixed>("ILH.GeneralPadBase", "ILH.GeneralPadScriptBehaviour", false);
    EXPECT_FALSE(log.Contains("create beh"));
}
