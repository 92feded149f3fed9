/*
 * Checks transform hierarchy arithmetic, child order and lookup, recursive layers, and world
 * values that are kept between reads. The fixture builds one parent with a position, a rotation
 * and a scale that all differ from the identity, so a step left out or done in the wrong order
 * changes the expected numbers. The last test compares each node with WalkChain, which recomputes
 * world values from local ones alone, after every change in a list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Compares each axis on its own, so a failure names the component that is off. The tolerance
// absorbs float error from the rotations.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class Transforms : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
    // Members are initialised in declaration order: rt has to exist before the object is created,
    // and parent before pt reads its transform.
    Ref<GameObject> parent = GameObject::Create("Parent");
    Ref<Transform> pt = parent->transform();
    void SetUp() override {
        pt->SetLocalPosition({10, 0, 0});
        pt->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        pt->SetLocalScale({2, 2, 2});
    }
};

TEST_F(Transforms, WorldFollowsTheParentChain) {
    auto child = GameObject::Create("Child", pt)->transform();
    child->SetLocalPosition({0, 0, 1});
    // Rotated 90 degrees about y, forward becomes +x; scaled 2.
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(pt->InverseTransformPoint(child->position()), {0, 0, 1});
    ExpectNear(pt->TransformPoint({0, 0, 1}), child->position());
    child->SetPosition({10, 5, 0});
    // The inverse path: (10,5,0) minus the parent's position is (0,5,0), the turn about y leaves
    // it alone, and dividing by 2 gives 2.5.
    ExpectNear(child->localPosition(), {0, 2.5f, 0});
    ExpectNear(child->localToWorldMatrix().MultiplyPoint({0, 0, 0}), child->position());
}

TEST_F(Transforms, SetParentKeepsWorldOrLocalPlacement) {
    struct Case {
        bool worldStays;
        Vector3 localAfter;
        Vector3 worldAfter;
    };
    // With the world place kept, the offset (1,0,0) is turned back to (0,0,1) and halved to 0.5.
    // With the local place kept, (11,0,0) is scaled to (22,0,0), turned to (0,0,-22) and moved by
    // the parent's 10 on x.
    const Case cases[] = {
        {true, {0, 0, 0.5f}, {11, 0, 0}},
        {false, {11, 0, 0}, {10, 0, -22}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worldStays);
        auto t = GameObject::Create("Moved")->transform();
        t->SetLocalPosition({11, 0, 0});
        t->SetParent(pt, c.worldStays);
        ExpectNear(t->localPosition(), c.localAfter);
        ExpectNear(t->position(), c.worldAfter);
        EXPECT_EQ(t->parent(), pt);
        // Detaching with the world place kept must not move the object, whichever way it was
        // attached.
        t->SetParent({}, true);
        ExpectNear(t->position(), c.worldAfter);
        EXPECT_FALSE(t->parent());
    }
}

TEST_F(Transforms, OrderedChildrenAndFinding) {
    auto a = GameObject::Create("a", pt);
    auto b = GameObject::Create("b", pt);
    auto deep = GameObject::Create("deep", b->transform());
    auto hidden = GameObject::Create("hidden", deep->transform());
    // Made inactive on purpose: the path, the deep search and GetPath must still reach objects at
    // or below it.
    deep->SetActive(false);
    EXPECT_EQ(pt->childCount(), 2);
    EXPECT_EQ(pt->GetChild(1), b->transform());
    // Moving b to the front pushes a from index 0 to 1.
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(pt->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(pt->Find("b/deep/hidden"), hidden->transform());
    EXPECT_FALSE(pt->Find("b/nothing"));
    EXPECT_FALSE(pt->Find("deep"));  // not a direct child
    EXPECT_EQ(pt->FindDeep("hidden"), hidden->transform());
    EXPECT_EQ(hidden->transform()->GetPath(), "Parent/b/deep/hidden");
    EXPECT_EQ(hidden->transform()->root(), pt);
    // No cycles.
    pt->SetParent(hidden->transform());
    // hidden lies below pt, so the call is refused and pt stays a root.
    EXPECT_FALSE(pt->parent());
}

TEST_F(Transforms, LayersRecursivelyWithATagFilter) {
    auto player = GameObject::Create("player", pt);
    player->SetTag("Player");
    auto under = GameObject::Create("under", player->transform());
    auto other = GameObject::Create("other", pt);
    parent->SetLayerRecursively(23, "Player", 8);
    EXPECT_EQ(parent->layer(), 23);
    EXPECT_EQ(other->layer(), 23);
    EXPECT_EQ(player->layer(), 8);
    // under has no tag of its own; it takes layer 8 because the filter covers the whole subtree of
    // a tagged object.
    EXPECT_EQ(under->layer(), 8);
}

// World values are kept between reads: after any change anywhere on a chain, every node
// reads what its local values give when the chain is walked from scratch.
struct Walked {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
// Starts with the node's own local values and applies each ancestor from the inside out, until
// parentPtr returns null at the root. Scale is multiplied per axis and ignores rotations in
// between, which is what lossyScale is expected to return.
Walked WalkChain(const Transform& t) {
    Walked w{t.localPosition(), t.localRotation(), t.localScale()};
    for (const Transform* p = t.parentPtr(); p; p = p->parentPtr()) {
        w.position = p->localRotation() * Vector3::Scale(p->localScale(), w.position) + p->localPosition();
        w.rotation = p->localRotation() * w.rotation;
        w.scale = Vector3::Scale(p->localScale(), w.scale);
    }
    return w;
}

TEST_F(Transforms, KeptWorldValuesFollowEveryChangeOnTheChain) {
    auto a = GameObject::Create("a", pt)->transform();
    auto b = GameObject::Create("b", a)->transform();
    auto c = GameObject::Create("c", b)->transform();
    auto other = GameObject::Create("other")->transform();
    a->SetLocalPosition({1, 2, 3});
    a->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    b->SetLocalPosition({0, 1, 0});
    // An uneven scale makes the order of scaling and rotating visible in the results.
    b->SetLocalScale({1, 3, 1});
    c->SetLocalPosition({0.5f, 0, -2});
    other->SetLocalPosition({-4, 0, 7});
    other->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes build on one another and must stay in this order: for example, b has to be under
    // other before that parent moves.
    const Change changes[] = {
        {"nothing", [] {}},
        {"the top moved", [&] { pt->SetLocalPosition({3, 1, 4}); }},
        {"the top turned", [&] { pt->SetLocalRotation(Quaternion::Euler(0, -30, 5)); }},
        {"the top scaled", [&] { pt->SetLocalScale({1, 0.5f, 2}); }},
        {"a middle one moved", [&] { b->SetLocalPosition({2, 0, 1}); }},
        {"a middle one turned in world space", [&] { b->Rotate({0, 15, 0}, engine::Space::World); }},
        {"the last one placed in world space", [&] { c->SetPosition({9, 9, 9}); }},
        {"the last one turned to look", [&] { c->LookAt(Vector3{0, 0, 0}); }},
        {"a middle one under another parent, world kept", [&] { b->SetParent(other, true); }},
        {"that parent moved", [&] { other->Translate({1, 0, 0}, engine::Space::World); }},
        {"back under the first chain, local kept", [&] { b->SetParent(a, false); }},
        {"made a root", [&] { b->SetParent({}, true); }},
        {"children detached", [&] {
             // The step before made b a root, so it is attached again to give DetachChildren
             // something to detach.
             b->SetParent(a, false);
             a->DetachChildren();
         }},
        {"a sibling order changed", [&] {
             b->SetParent(a, true);
             b->SetAsFirstSibling();
         }},
    };
    const Ref<Transform> all[] = {pt, a, b, c, other};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Reading first fills the kept values. Without this, a change that failed to invalidate
        // them could go unnoticed, because the later read would compute them fresh.
        for (const auto& t : all) (void)t->position(), (void)t->rotation(), (void)t->lossyScale();  // kept now
        change.apply();
        for (const auto& t : all) {
            SCOPED_TRACE(t->GetPath());
            const Walked w = WalkChain(*t);
            ExpectNear(t->position(), w.position);
            ExpectNear(t->lossyScale(), w.scale);
            // q and -q are the same rotation, so the absolute dot product is compared with 1.
            EXPECT_NEAR(std::fabs(Quaternion::Dot(t->rotation(), w.rotation)), 1.0f, 1e-5f);
            Vector3 point{1, -1, 2};
            // The point is taken through each node in turn, starting with t itself. Uneven scale
            // above a rotated child can shear, which one position, rotation and scale from
            // WalkChain cannot express.
            for (const Transform* p = t.get(); p; p = p->parentPtr())
                point = p->localRotation() * Vector3::Scale(p->localScale(), point) + p->localPosition();
            ExpectNear(t->TransformPoint({1, -1, 2}), point);
        }
    }
}

}  // namespace
