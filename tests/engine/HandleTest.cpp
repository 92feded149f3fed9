/*
 * Checks how Ref handles behave through the life of what they point to: they turn false once it is
 * destroyed, stay false when a new object takes the slot, and convert and compare across component
 * types. Destroy waits for the end of the frame, which the fixture's Frames runs, while
 * DestroyImmediate acts at once.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

struct Base : engine::Behaviour {};
struct Derived : Base {
    int value = 7;
};

class Handles : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
};

TEST_F(Handles, TestAbsentEverywhereOnceDestroyed) {
    auto go = GameObject::Create("A");
    auto child = GameObject::Create("Child", go->transform());
    Ref<Derived> d = child->AddComponent<Derived>();
    Ref<engine::Transform> t = child->transform();

    engine::Destroy(go);
    // Deferred: everything still there until the end of the frame.
    EXPECT_TRUE(go && child && d && t);
    rt.Frames(1);
    // Only go was destroyed; its child, the child's component and the child's Transform went with
    // it.
    for (bool alive : {bool(go), bool(child), bool(d), bool(t)}) EXPECT_FALSE(alive);
    EXPECT_EQ(d.get(), nullptr);
    EXPECT_TRUE(d == nullptr);
    // get() gives null for a dead handle, but access through the arrow throws instead of reading
    // freed memory.
    EXPECT_THROW((void)d->value, engine::MissingObject);
    EXPECT_THROW(go->SetActive(true), engine::MissingObject);
}

TEST_F(Handles, ReusedSlotsDoNotReviveOldHandles) {
    auto first = GameObject::Create("first");
    auto firstId = first.id();
    engine::DestroyImmediate(first);
    // The next objects take the freed slots with a new generation.
    auto second = GameObject::Create("second");
    // Asserted first because the checks below prove nothing unless the slot really was reused.
    ASSERT_EQ(second.id().index, firstId.index);
    EXPECT_FALSE(first);
    // A handle rebuilt from the saved id is dead as well, since the id carries the old generation.
    EXPECT_FALSE(Ref<GameObject>(firstId));
    EXPECT_TRUE(second);
    EXPECT_NE(first, second);
}

TEST_F(Handles, DestroyingAComponentLeavesItsObject) {
    auto go = GameObject::Create("A");
    auto d = go->AddComponent<Derived>();
    engine::DestroyImmediate(d);
    EXPECT_FALSE(d);
    EXPECT_TRUE(go);
    EXPECT_FALSE(go->GetComponent<Derived>());
    // The Transform goes only with its object.
    engine::DestroyImmediate(go->transform());
    EXPECT_TRUE(go->transform());
}

TEST_F(Handles, CastsEqualityAndHash) {
    auto go = GameObject::Create("A");
    Ref<Derived> d = go->AddComponent<Derived>();
    Ref<Base> b = d;  // implicit upcast
    Ref<engine::Component> c = d;
    EXPECT_EQ(b, d);
    EXPECT_EQ(c.as<Derived>(), d);
    EXPECT_FALSE(Ref<engine::Component>(go->transform()).as<Derived>());
    EXPECT_EQ(go->GetComponent<Base>(), d);
    std::unordered_set<Ref<engine::Component>> set{c, go->transform()};
    EXPECT_EQ(set.size(), 2u);
    // Hash and equality go by the object, not by the handle's static type, so d finds the entry
    // stored through c.
    EXPECT_TRUE(set.count(Ref<engine::Component>(d)));
    EXPECT_NE(go->GetInstanceID(), d->GetInstanceID());
    EXPECT_EQ(d->name(), "A");
}

}  // namespace
