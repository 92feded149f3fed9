// The grid the queries, movers and the trigger pass start from changes no answer: the same
// randomised scene is played twice, once through the grid and once with every collider tested
// (the full scan), and everything the scene answers is written down bit for bit (hits and
// their order, overlaps, movers' positions and flags, trigger notices) and compared.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {
// Named: the unity batches join this unit with the other physics tests.
namespace grid_scan {
namespace {

using testing::RuntimeFixture;

constexpr int kGround = 22;

std::vector<std::string>* g_log = nullptr;

class Notices : public Behaviour {
public:
    void OnTriggerEnter(Collider& o) override { Note("enter", o); }
    void OnTriggerStay(Collider& o) override { Note("stay", o); }
    void OnTriggerExit(Collider& o) override { Note("exit", o); }

private:
    void Note(const char* what, Collider& o) {
        if (g_log) g_log->push_back(name() + " " + what + " " + o.name());
    }
};

std::string Bits(float f) { return std::to_string(std::bit_cast<uint32_t>(f)); }
std::string Bits(Vector3 v) { return Bits(v.x) + "," + Bits(v.y) + "," + Bits(v.z); }

std::string Hit(const RaycastHit& h) {
    return (h.collider ? h.collider->name() : std::string("-")) + "@" + Bits(h.distance) + " " + Bits(h.point) + " " +
           Bits(h.normal);
}

// One play of the scene: every random choice comes from the seed alone, never from an answer,
// so both plays make the same scene and ask the same questions.
class Play {
public:
    Play(uint32_t seed, std::vector<std::string>& log) : rng_(seed), log_(log) {}

    float U(float a, float b) { return a + (b - a) * float(rng_() % 1000003u) / 1000003.0f; }
    int I(int n) { return int(rng_() % uint32_t(n)); }

    // A collider of a random kind, place, turn and size; some under parents, some with bodies,
    // some triggers, on a few layers.
    Ref<GameObject> Add() {
        auto go = GameObject::Create("c" + std::to_string(made_++));
        go->SetLayer(std::array<int, 3>{0, 9, 10}[size_t(I(3))]);
        if (I(4) == 0) go->transform()->SetParent(parents_[size_t(I(int(parents_.size())))]->transform(), false);
        go->transform()->SetLocalPosition({U(-40, 40), U(-1, 5), U(-40, 40)});
        go->transform()->SetLocalEulerAngles({U(0, 360), U(0, 360), U(0, 360)});
        go->transform()->SetLocalScale({U(0.5f, 2), U(0.5f, 2), U(0.5f, 2)});
        const Vector3 off(U(-1, 1), U(-1, 1), U(-1, 1));
        Collider* c = nullptr;
        switch (I(4)) {
            case 0: {
                auto b = go->AddComponent<BoxCollider>();
                b->center = off;
                b->size = Vector3(U(0.2f, 4), U(0.2f, 4), U(0.2f, 4));
                c = b.get();
                break;
            }
            case 1: {
                auto s = go->AddComponent<SphereCollider>();
                s->center = off;
                s->radius = U(0.2f, 2);
                c = s.get();
                break;
            }
            case 2: {
                auto cap = go->AddComponent<CapsuleCollider>();
                cap->center = off;
                cap->radius = U(0.2f, 1);
                cap->height = U(0.5f, 5);
                cap->direction = I(3);
                c = cap.get();
                break;
            }
            default: {
                auto cc = go->AddComponent<CharacterController>();
                cc->center = Vector3(0, 1, 0);
                cc->radius = U(0.3f, 0.6f);
                cc->height = 2;
                c = cc.get();
                break;
            }
        }
        c->isTrigger = I(6) == 0;
        if (I(8) == 0) go->AddComponent<Rigidbody>();
        go->AddComponent<Notices>();
        objects_.push_back(go);
        return go;
    }

    void Build() {
        auto ground = GameObject::Create("ground");
        ground->SetLayer(kGround);
        ground->AddComponent<TerrainCollider>()->heightSource = [](float x, float z) -> std::optional<float> {
            if (x * x + z * z < 4) return std::nullopt;  // a hole
            return std::sin(x * 0.1f) + std::cos(z * 0.13f);
        };
        for (int i = 0; i < 3; ++i) {
            parents_.push_back(GameObject::Create("parent"));
            parents_.back()->transform()->SetPosition({U(-20, 20), 0, U(-20, 20)});
        }
        for (int i = 0; i < 140; ++i) Add();
        // Walkers that move through the crowd each round.
        for (int i = 0; i < 12; ++i) {
            auto go = GameObject::Create("m" + std::to_string(i));
            go->transform()->SetPosition({U(-30, 30), 0.5f, U(-30, 30)});
            auto cc = go->AddComponent<CharacterController>();
            cc->center = Vector3(0, 1, 0);
            cc->height = 2;
            go->AddComponent<Notices>();
            movers_.push_back(cc);
        }
    }

    // Questions of every kind, each written down with its answer.
    void Ask(const char* stage) {
        static constexpr int kMasks[] = {Physics::AllLayers, Physics::DefaultRaycastLayers, 1 << 9,
                                         (1 << kGround) | (1 << 10)};
        static constexpr float kLengths[] = {0, 0.5f, 3, 25, 200, Mathf::Infinity};
        static constexpr QueryTriggerInteraction kTriggers[] = {
            QueryTriggerInteraction::UseGlobal, QueryTriggerInteraction::Ignore, QueryTriggerInteraction::Collide};
        for (int i = 0; i < 80; ++i) {
            const Vector3 o(U(-55, 55), U(-3, 12), U(-55, 55));
            Vector3 d(U(-1, 1), U(-1, 1), U(-1, 1));
            if (i % 5 == 0) d = Vector3::down();  // a height ray
            if (i % 7 == 0) d = Vector3(0, 0, 1);  // along one axis
            const float len = kLengths[I(6)], radius = std::array<float, 3>{0.1f, 1.5f, 6}[size_t(I(3))];
            const int mask = kMasks[I(4)];
            const QueryTriggerInteraction q = kTriggers[I(3)];
            const std::string head = std::string(stage) + " q" + std::to_string(i) + " ";
            RaycastHit h;
            log_.push_back(head + "ray " + (Physics::Raycast(Ray(o, d), h, len, mask, q) ? Hit(h) : "none"));
            log_.push_back(head + "sphere " +
                           (Physics::SphereCast(Ray(o, d), radius, h, len, mask, q) ? Hit(h) : "none"));
            std::string all = head + "all";
            for (const RaycastHit& x : Physics::RaycastAll(Ray(o, d), len, mask, q)) all += " " + Hit(x);
            log_.push_back(all);
            std::string swept = head + "spheres";
            for (const RaycastHit& x : Physics::SphereCastAll(Ray(o, d), radius, len, mask, q)) swept += " " + Hit(x);
            log_.push_back(swept);
            std::string over = head + "overlap";
            for (const Ref<Collider>& c : Physics::OverlapSphere(o, radius * 2, mask, q)) over += " " + c->name();
            log_.push_back(over);
            log_.push_back(head + "ground " + Bits(Physics::GroundPoint(o, 1 << kGround)));
        }
    }

    void Walk(const char* stage, RuntimeFixture& rt) {
        for (int step = 0; step < 3; ++step) {
            for (auto& cc : movers_) {
                if (!cc) continue;
                const uint32_t flags = cc->Move({U(-1.5f, 1.5f), U(-0.4f, 0.1f), U(-1.5f, 1.5f)});
                log_.push_back(std::string(stage) + " " + cc->name() + " " + std::to_string(flags) + " " +
                               Bits(cc->transform()->position()));
            }
            rt.Frames(1);
        }
    }

    Ref<GameObject> Any() { return objects_[size_t(I(int(objects_.size())))]; }
    std::vector<Ref<GameObject>>& parents() { return parents_; }

private:
    std::mt19937 rng_;
    std::vector<std::string>& log_;
    int made_ = 0;
    std::vector<Ref<GameObject>> parents_, objects_;
    std::vector<Ref<CharacterController>> movers_;
};

// What happens to the scene between two rounds of questions.
struct Change {
    const char* name;
    std::function<void(Play&)> apply;
};

const std::vector<Change>& Changes() {
    static const std::vector<Change> changes = {
        {"placed", [](Play&) {}},
        {"moved across cells",
         [](Play& p) {
             for (int i = 0; i < 60; ++i)
                 if (auto go = p.Any()) go->transform()->Translate({p.U(-9, 9), p.U(-1, 1), p.U(-9, 9)}, Space::World);
             for (auto& parent : p.parents()) {
                 parent->transform()->SetPosition({p.U(-30, 30), p.U(-1, 1), p.U(-30, 30)});
                 parent->transform()->Rotate({0, p.U(0, 180), 0}, Space::World);
             }
         }},
        {"huge ones over many cells",
         [](Play& p) {
             for (int i = 0; i < 6; ++i) {
                 auto go = p.Any();
                 if (!go) continue;
                 if (auto b = go->GetComponent<BoxCollider>()) b->size = Vector3(p.U(60, 300), 2, p.U(60, 300));
                 if (auto s = go->GetComponent<SphereCollider>()) s->radius = p.U(20, 80);
                 if (auto c = go->GetComponent<CapsuleCollider>()) c->height = p.U(50, 200);
             }
             p.parents()[0]->transform()->SetLocalScale({8, 1, 8});
         }},
        {"disabled and inactive",
         [](Play& p) {
             for (int i = 0; i < 25; ++i) {
                 auto go = p.Any();
                 if (!go) continue;
                 if (i % 3 == 0) go->SetActive(!go->activeSelf());
                 else if (auto c = go->GetComponent<Collider>()) c->SetEnabled(!c->enabled());
             }
             p.parents()[1]->SetActive(false);
         }},
        {"destroyed, new ones in their slots",
         [](Play& p) {
             for (int i = 0; i < 20; ++i)
                 if (auto go = p.Any()) DestroyImmediate(go.get());
             for (int i = 0; i < 8; ++i)
                 if (auto go = p.Any()) Destroy(go.get());  // gone at the end of the frame
             for (int i = 0; i < 25; ++i) p.Add();
         }},
        {"triggers and layers changed",
         [](Play& p) {
             for (int i = 0; i < 30; ++i) {
                 auto go = p.Any();
                 if (!go) continue;
                 if (auto c = go->GetComponent<Collider>()) c->isTrigger = !c->isTrigger;
                 go->SetLayer(p.I(2) ? 9 : 0);
             }
             Physics::IgnoreLayerCollision(0, 9);
             Physics::SetQueriesHitTriggers(false);
         }},
    };
    return changes;
}

std::vector<std::string> PlayScene(uint32_t seed, bool fullScan) {
    std::vector<std::string> log;
    {
        RuntimeFixture rt;
        Physics::Reset();
        Physics::SetFullScan(fullScan);
        // Part of the scene in cells made ahead (looked up by position), the rest in cells
        // made as shapes come: both kinds of cell, and shapes across their edge.
        Physics::ReserveArea(-25, -30, 20, 5);
        g_log = &log;
        Play play(seed, log);
        play.Build();
        for (const Change& c : Changes()) {
            c.apply(play);
            play.Ask(c.name);
            play.Walk(c.name, rt);
            play.Ask(c.name);
        }
        g_log = nullptr;
    }
    Physics::Reset();
    return log;
}

TEST(GridScan, EveryAnswerAsTheFullScanGivesIt) {
    for (uint32_t seed : {1u, 7u, 2024u, 90210u, 31337u}) {
        const std::vector<std::string> grid = PlayScene(seed, false), full = PlayScene(seed, true);
        ASSERT_EQ(grid.size(), full.size()) << "seed " << seed;
        size_t hits = 0, notices = 0;
        for (size_t i = 0; i < grid.size(); ++i) {
            ASSERT_EQ(grid[i], full[i]) << "seed " << seed << ", line " << i;
            hits += grid[i].find('@') != std::string::npos;
            notices += grid[i].find(" enter ") != std::string::npos;
        }
        // The scene answers something worth comparing.
        EXPECT_GT(hits, 500u) << "seed " << seed;
        EXPECT_GT(notices, 10u) << "seed " << seed;
    }
}

// The grid does leave colliders out: a small box far from most of them gets few.
TEST(GridScan, ASmallBoxGetsOnlyTheCollidersNearIt) {
    RuntimeFixture rt;
    for (int i = 0; i < 100; ++i) {
        auto go = GameObject::Create("walker");
        go->transform()->SetPosition({float(i % 10) * 6, 0, float(i / 10) * 6});
        go->AddComponent<CharacterController>();
    }
    std::vector<Collider*> near;
    Physics::CollidersNear(Bounds({0, 0, 0}, {1, 1, 1}), near);
    EXPECT_EQ(near.size(), 1u);
    Physics::SetFullScan(true);
    Physics::CollidersNear(Bounds({0, 0, 0}, {1, 1, 1}), near);
    EXPECT_EQ(near.size(), 100u);
    Physics::Reset();
}

// A query for some layers finds a collider by the layer its object is on now: one that stood
// still while its object (or the object above it) changed layers is found or left out as
// that layer says, whichever way the change went.
TEST(GridScan, AStillColliderIsFoundByItsLayerOfNow) {
    RuntimeFixture rt;
    auto holder = GameObject::Create("holder");
    auto wall = GameObject::Create("wall", holder->transform());
    wall->AddComponent<BoxCollider>();
    const Bounds box({0, 0, 0}, {1, 1, 1});
    const uint32_t onlyZero = 1u << 0;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool found;
    };
    const Step steps[] = {
        {"first seen on layer 9", [&] { wall->SetLayer(9); }, false},
        {"moved to layer 0", [&] { wall->SetLayer(0); }, true},
        {"a whole tree to 9", [&] { holder->SetLayerRecursively(9); }, false},
        {"a whole tree back to 0", [&] { holder->SetLayerRecursively(0); }, true},
        {"to 9 again", [&] { wall->SetLayer(9); }, false},
        {"to a layer outside 0-31", [&] { wall->SetLayer(40); }, true},
        {"to 9 from there", [&] { wall->SetLayer(9); }, false},
        {"to 0 from 9 once more", [&] { wall->SetLayer(0); }, true},
    };
    std::vector<Physics::NearCollider> near;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Physics::CollidersNear(box, near, onlyZero);
        EXPECT_EQ(near.size(), step.found ? 1u : 0u);
        Physics::CollidersNear(box, near);  // every layer
        EXPECT_EQ(near.size(), 1u);
    }
    Physics::Reset();
}

}  // namespace
}  // namespace grid_scan
}  // namespace engine
