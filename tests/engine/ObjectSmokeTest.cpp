/*
 * Takes one object with a counting behaviour from creation through three updates to its end,
 * checking when refs to it turn false.
 */
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"

namespace {

struct Counter : engine::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(ObjectSmoke, CreateUpdateDestroy) {
    engine::testing::RuntimeFixture rt;
    auto go = engine::GameObject::Create("A");
    auto c = go->AddComponent<Counter>();
    rt.Frames(3);
    EXPECT_EQ(c->updates, 3);
    engine::Destroy(go);
    // Destroy is deferred: the ref holds until the next frame has run.
    EXPECT_TRUE(go);
    rt.Frames(1);
    EXPECT_FALSE(go);
    EXPECT_FALSE(c);
}

}  // namespace
