/*
 * Exercises the object model on small hand-built scenes: lookups through the hierarchy, searches
 * by name, tag and type, cloning, messages by method name, the type registry and objects that
 * outlive a scene. Two small components serve as subjects, and their registration supplies the
 * field and method names that the by-name calls look up. Destroy only queues an object, so tests
 * run a frame through the fixture before they expect it gone; DestroyImmediate needs no frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

namespace {

using engine::GameObject;
using engine::Ref;

// A component that records what was done to it: said holds the last message received, and
// awakeValue holds what value was when Awake ran, which shows whether a clone's fields were filled
// before or after that call.
struct Marker : engine::Behaviour {
    int value = 0;
    Ref<GameObject> target;
    std::string said;
    // Starts at -1 so that an Awake that never ran differs from one that saw the default 0.
    int awakeValue = -1;
    void Awake() override { awakeValue = value; }
    void Say(std::string s) { said = s; }
    void Ping() { said = "ping"; }
};
struct Other : engine::Behaviour {};

}  // namespace

// The strings are the names that FindField, FindMethod and SendMessage look up. said and
// awakeValue are not listed, so the registry has no field entry for them.
CORV_TYPE(Marker, engine::Behaviour, engine::Field("value", &Marker::value), engine::Field("target", &Marker::target),
          engine::Method("Say", &Marker::Say), engine::Method("Ping", &Marker::Ping));
CORV_TYPE(Other, engine::Behaviour);

namespace {

class Objects : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
};

TEST_F(Objects, ComponentsInChildrenAndParents) {
    auto root = GameObject::Create("root");
    auto mid = GameObject::Create("mid", root->transform());
    auto leaf = GameObject::Create("leaf", mid->transform());
    auto m1 = mid->AddComponent<Marker>();
    auto m2 = leaf->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m1);
    // The upward search begins at the object itself, so leaf finds its own m2 before mid's m1.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m2);
    EXPECT_FALSE(root->GetComponentInParent<Marker>());
    // Leaf's own switch stays on, but an object under an inactive parent counts as inactive, so
    // both markers drop out of the default search.
    mid->SetActive(false);
    EXPECT_FALSE(root->GetComponentInChildren<Marker>());
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_TRUE(root->GetComponentsInChildren<Marker>().empty());
    auto o = root->GetOrAddComponent<Other>();
    EXPECT_EQ(root->GetOrAddComponent<Other>(), o);
    // The Transform and one Other: the second GetOrAddComponent returned the existing component
    // and added nothing.
    EXPECT_EQ(root->components().size(), 2u);
}

TEST_F(Objects, FindByNamePathTypeAndTag) {
    auto ui = GameObject::Create("UI Root");
    auto cam = GameObject::Create("Camera", ui->transform());
    auto hiddenRoot = GameObject::Create("Hidden");
    auto inner = GameObject::Create("Camera2", hiddenRoot->transform());
    inner->AddComponent<Other>();
    hiddenRoot->SetActive(false);
    cam->SetTag("MainCamera");
    EXPECT_EQ(engine::FindObject("UI Root/Camera"), cam);
    EXPECT_EQ(engine::FindObject("/UI Root"), ui);
    // A bare name matches at any depth, while a path must follow the order from parent to child.
    EXPECT_EQ(engine::FindObject("Camera"), cam);
    EXPECT_FALSE(engine::FindObject("Camera2"));  // inactive
    EXPECT_FALSE(engine::FindObject("Camera/UI Root"));
    EXPECT_FALSE(engine::FindObjectOfType<Other>());
    // inner was never switched off itself; it is hidden through hiddenRoot, and the flag brings it
    // back into the search.
    EXPECT_TRUE(engine::FindObjectOfType<Other>(true));
    EXPECT_EQ(engine::FindWithTag("MainCamera"), cam);
    engine::Destroy(cam);
    // Destroy takes effect when the frame ends, so the path would still resolve without this.
    rt.Frames(1);
    EXPECT_FALSE(engine::FindObject("UI Root/Camera"));
}

// Not registered with the type registry: found through its registered base.
struct Unlisted : Marker {};

// What a walk of the whole scene finds, the order the search by type keeps.
template <class T>
std::vector<Ref<T>> Walked(bool includeInactive) {
    std::vector<Ref<T>> out;
    // dynamic_cast also accepts subclasses, registered or not, which makes this walk the reference
    // for the faster-looking typed search. Returning true asks for the next component.
    engine::detail::VisitAllComponents(includeInactive, [&](engine::Component& c) {
        if (auto* t = dynamic_cast<T*>(&c)) out.push_back(Ref<T>(t));
        return true;
    });
    return out;
}

TEST_F(Objects, SearchByTypeFindsWhatTheSceneWalkFindsInItsOrder) {
    // Compares the typed search with the walk for a registered type, its base, an unregistered
    // subclass and Transform, with and without inactive objects. The vectors must match in order
    // as well as content, and the single-object search must give the first entry, or an empty
    // handle when there is none.
    const auto same = [](const char* stage) {
        for (bool inactive : {false, true}) {
            EXPECT_EQ(engine::FindObjectsOfType<Marker>(inactive), Walked<Marker>(inactive)) << stage << inactive;
            EXPECT_EQ(engine::FindObjectsOfType<engine::Behaviour>(inactive), Walked<engine::Behaviour>(inactive))
                << stage << inactive;
            EXPECT_EQ(engine::FindObjectsOfType<Unlisted>(inactive), Walked<Unlisted>(inactive)) << stage << inactive;
            EXPECT_EQ(engine::FindObjectsOfType<engine::Transform>(inactive), Walked<engine::Transform>(inactive))
                << stage << inactive;
            const auto all = Walked<Marker>(inactive);
            EXPECT_EQ(engine::FindObjectOfType<Marker>(inactive), all.empty() ? Ref<Marker>() : all.front()) << stage;
        }
    };
    auto b = GameObject::Create("b");
    auto a = GameObject::Create("a");
    // Puts a ahead of b although b was created first, and b1 is later put ahead of b2 in the same
    // way. Creation order and scene order now differ, so a search that lists components as they
    // were created fails.
    a->transform()->SetSiblingIndex(b->transform()->GetSiblingIndex());
    auto kept = GameObject::Create("kept");
    kept->AddComponent<Marker>();
    engine::DontDestroyOnLoad(kept);
    auto b2 = GameObject::Create("b2", b->transform());
    auto b1 = GameObject::Create("b1", b->transform());
    b1->transform()->SetAsFirstSibling();
    b2->AddComponent<Other>();
    b2->AddComponent<Marker>();
    // An Unlisted is also a Marker, so it must turn up in the searches for Marker and Behaviour
    // too.
    b1->AddComponent<Unlisted>();
    b->AddComponent<Marker>();
    a->AddComponent<Marker>();
    auto hidden = GameObject::Create("hidden", a->transform());
    hidden->AddComponent<Unlisted>();
    hidden->SetActive(false);
    same("built");

    auto moved = GameObject::Create("moved");
    moved->AddComponent<Marker>();
    // The marker was added while moved was a root; its place in the results must now follow its
    // new parent, not the place where it was added.
    moved->transform()->SetParent(b1->transform(), false);
    hidden->SetActive(true);
    b2->SetActive(false);
    engine::Destroy(b1->GetComponent<Unlisted>().get());  // found until the frame ends
    same("changed");
    // Ends the frame, so the Unlisted queued for destruction above leaves both the search and the
    // walk.
    rt.Frames(1);
    same("a frame on");
    // Takes hidden and its Unlisted along with a, and the comparison below follows without a frame
    // between.
    engine::DestroyImmediate(a.get());
    // b2 now holds a Marker and an Unlisted, two matches on one object, so the order of components
    // within an object counts too. It is inactive, so only the searches that include inactive
    // objects see them.
    b2->AddComponent<Unlisted>();
    same("destroyed and added");
}

TEST_F(Objects, InstantiateCopiesFieldsRemapsReferencesAndNamesTheClone) {
    auto original = GameObject::Create("Item");
    auto child = GameObject::Create("Icon", original->transform());
    auto outside = GameObject::Create("Outside");
    auto m = original->AddComponent<Marker>();
    m->value = 5;
    m->target = child;
    auto c = child->AddComponent<Marker>();
    c->target = outside;
    auto parent = GameObject::Create("Grid");
    parent->transform()->SetLocalPosition({100, 0, 0});
    original->transform()->SetLocalPosition({1, 2, 3});

    // The false keeps the local position as it was instead of preserving the place in the world.
    // Grid stands at x = 100, so preserving it would have given the copy a local x of -99 rather
    // than 1.
    auto copy = engine::Instantiate(original, parent->transform(), false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(1, 2, 3));
    auto cm = copy->GetComponent<Marker>();
    EXPECT_EQ(cm->value, 5);
    EXPECT_EQ(cm->awakeValue, 5);  // fields are set before Awake
    auto copiedIcon = copy->transform()->Find("Icon");
    ASSERT_TRUE(copiedIcon);
    EXPECT_EQ(cm->target, copiedIcon->gameObject());  // inside the copy
    EXPECT_EQ(copiedIcon->GetComponent<Marker>()->target, outside);  // outside stays
    // A component's copy returns the matching component.
    auto iconMarker = engine::Instantiate(c);
    // Cloning a component clones its whole object, and the component's name is that of its object,
    // hence the "(Clone)" ending.
    EXPECT_EQ(iconMarker->name(), "Icon(Clone)");
    EXPECT_NE(iconMarker, c);
}

TEST_F(Objects, SendMessageByMethodName) {
    auto go = GameObject::Create("A");
    auto m = go->AddComponent<Marker>();
    auto child = GameObject::Create("B", go->transform());
    auto mc = child->AddComponent<Marker>();
    // SendMessage reaches the components of go alone, so the child's said stays empty;
    // BroadcastMessage below goes down to the children as well.
    engine::SendMessage(go, "Say", std::string("hi"));
    EXPECT_EQ(m->said, "hi");
    EXPECT_EQ(mc->said, "");
    engine::BroadcastMessage(go, "Ping");
    EXPECT_EQ(mc->said, "ping");
    engine::LogCapture cap;
    engine::SendMessage(go, "Missing");
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "Missing"));
    engine::SendMessage(go, "Missing", {}, engine::SendMessageOptions::DontRequireReceiver);
    // Still one error, from the first call: DontRequireReceiver lets a message without a receiver
    // pass with no error logged.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);
}

TEST_F(Objects, TypeRegistryNamesBasesFieldsAndFactories) {
    const engine::TypeInfo* t = engine::TypeRegistry::Find("Marker");
    ASSERT_NE(t, nullptr);
    // Lookup by name and lookup by C++ type give the same TypeInfo object, so types can be
    // compared by address.
    EXPECT_EQ(t, engine::TypeRegistry::Of<Marker>());
    EXPECT_EQ(t->base(), engine::TypeRegistry::Of<engine::Behaviour>());
    EXPECT_TRUE(t->IsSubclassOf(*engine::TypeRegistry::Find("Component")));
    EXPECT_NE(t->FindField("value"), nullptr);
    EXPECT_NE(t->FindMethod("Ping"), nullptr);
    auto go = GameObject::Create("A");
    engine::Component* c = engine::TypeRegistry::AddComponentByName(*go, "Marker");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(go->GetComponent<Marker>().get(), c);
    // A base type's name finds the Marker too, so the lookup by name honours inheritance like the
    // typed one.
    EXPECT_EQ(go->GetComponentByTypeName("Behaviour"), Ref<engine::Component>(c));
    EXPECT_FALSE(go->GetComponentByTypeName("Other"));
    // The leading engine scope is dropped, while other scopes stay and are joined with a dot.
    EXPECT_EQ(engine::TypeRegistration::NameFromCpp("NetSocket::Handler"), "NetSocket.Handler");
    EXPECT_EQ(engine::TypeRegistration::NameFromCpp("engine::Transform"), "Transform");
    // Private-member style access by field name.
    engine::FieldContext ctx;
    EXPECT_TRUE(t->FindField("value")->set(*c, engine::FieldValue::Int(9), ctx));
    EXPECT_EQ(t->FindField("value")->get(*c).i, 9);
    // A value of the wrong kind is refused through the return value, so callers have to check it.
    EXPECT_FALSE(t->FindField("value")->set(*c, engine::FieldValue::String("x"), ctx));
}

TEST_F(Objects, SurvivorsOfSceneLoadsAndTheSharedRunner) {
    auto keep = GameObject::Create("Keep");
    engine::DontDestroyOnLoad(keep);
    EXPECT_EQ(keep->sceneId(), engine::kDontDestroyOnLoadScene);
    auto roots = engine::AllRootObjects();
    EXPECT_EQ(roots.back(), keep);
    engine::Behaviour& runner = engine::SharedRoutineRunner();
    // Each call returns the same runner, and it lives in the scene that survives loads.
    EXPECT_EQ(&runner, &engine::SharedRoutineRunner());
    EXPECT_EQ(runner.owner()->sceneId(), engine::kDontDestroyOnLoadScene);
}

}  // namespace
