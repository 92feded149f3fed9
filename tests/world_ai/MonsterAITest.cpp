// A monster's condition AI on the virtual clock: the table read from its configuration text,
// the highest-priority satisfied condition, the three-second cool-down per event kind and
// action, and the rules of the checkers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_mosterAIAction.h"
#include "config/tables/T_base_mosterAICondition.h"
#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "world/ai/monster/MonsterAI.h"
#include "world/entity/controller/BaseController.h"
#include "world/ai/MonsterAIManager.h"

namespace {

// Drives a monster's condition AI through its events, with time and configuration under the test's
// control. The fixture publishes two tables through LoadConfigManager, installs a virtual clock
// and a counting text lookup, and creates one monster. A test adds rows with Cond and Act, binds
// them with Table and raises MonsterAIEvents. Whether the monster spoke is then read from the
// running cool-down or from the number of text lookups.
template <class C>
std::unique_ptr<C> Empty() {
    config_test::Bytes b = config_test::Table(1, 0);
    ByteArray a(b.b);
    return std::make_unique<C>(a);
}

using P = eMonsterAICheckParamType;

class MonsterAITest : public ::testing::Test {
protected:
    // The clock is replaced first, so everything created below already runs on virtual time, and
    // the tables are published before the manager and the monster exist.
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        Pass(1);
        conds = Empty<T_base_mosterAIConditionContainer>();
        acts = Empty<T_base_mosterAIActionContainer>();
        // The dictionaries are given addresses of list elements, so the lists must not reallocate:
        // a 17th row could move the others and leave those addresses dangling.
        conds->list.reserve(16);
        acts->list.reserve(16);
        LoadConfigManager::MosterAIConditionContainer = conds.get();
        LoadConfigManager::MosterAIActionContainer = acts.get();
        // Every lookup is counted, but only a non-empty key in the MonsterSpeak group yields text:
        // key a gives "words a".
        common::GameTexts::SetLanguage([this](std::string_view group, std::string_view key) {
            ++lookups;
            return group == "MonsterSpeak" && !key.empty() ? "words " + std::string(key) : std::string();
        });
        MonsterAIManager::Registrar = RegisterMonsterAI;
        AIServices::MonsterAIMgr = std::make_unique<MonsterAIManager>();
        AIServices::MonsterAIMgr->Init();
        go = engine::GameObject::Create("monster");
        monster = go->AddComponent<BaseController>().get();
        monster->ObType = eObjectType::Monster;
        monster->InitComponents();
    }
    // The monster goes first, while the manager and the tables are still in place. The static
    // pointers are cleared because the containers die with the fixture, the text lookup because it
    // captures this.
    void TearDown() override {
        engine::DestroyImmediate(go);
        AIServices::MonsterAIMgr.reset();
        MonsterAIManager::Registrar = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::MosterAIConditionContainer = nullptr;
        LoadConfigManager::MosterAIActionContainer = nullptr;
        engine::SetClock(prev_);
    }
    void Pass(double seconds) {
        // Time moves in frames of 0.05 s, so Pass(1) runs 20 of them. The 1e-9 bound keeps a
        // rounding remainder from adding one more.
        for (; seconds > 1e-9; seconds -= 0.05) {
            clock_->AdvanceReal(0.05);
            clock_->BeginFrame();
        }
    }
    void Cond(int32_t id, int32_t priority, eMonsterAIConditionType type, std::string p1, std::string p2 = {}) {
        T_base_mosterAICondition c;
        c.ID = id, c.PRIORITY = priority, c.type = int32_t(type), c.PARAM1 = std::move(p1), c.PARAM2 = std::move(p2);
        conds->list.push_back(c);
        conds->dict.Set(id, &conds->list.back());
    }
    void Act(int32_t id, std::string words) {
        T_base_mosterAIAction a;
        a.ID = id, a.type = int32_t(eMonsterAIActionType::SpeakWords), a.PARAM1 = std::move(words);
        acts->list.push_back(a);
        acts->dict.Set(id, &acts->list.back());
    }
    // Each call replaces the monster's AI, so a reference returned by an earlier call dangles.
    MonsterAI& Table(const std::string& text) {
        monster->components->MonsterAI = std::make_unique<MonsterAI>(monster, text);
        return static_cast<MonsterAI&>(*monster->components->MonsterAI);
    }
    // Whether the action's cool-down runs under the event kind (it spoke).
    bool Spoke(P kind, int32_t action) { return !MonsterAI::isSpeak(kind, action); }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    std::unique_ptr<T_base_mosterAIConditionContainer> conds;
    std::unique_ptr<T_base_mosterAIActionContainer> acts;
    engine::Ref<engine::GameObject> go;
    BaseController* monster = nullptr;
    int lookups = 0;
};

// An entry needs exactly two numeric fields: 7 has one, 2,20,5 has three and x is no number, which
// leaves 1 to 10 and 3 to 30.
TEST_F(MonsterAITest, TableTextSkipsEntriesThatAreNotPairs) {
    MonsterAI& ai = Table("1,10;7;2,20,5;3,30;x,4");
    EXPECT_EQ(ai.MonsterAIDict, (std::map<int32_t, int32_t>{{1, 10}, {3, 30}}));
    EXPECT_TRUE(ai.HasAI());
    EXPECT_FALSE(Table("").HasAI());
}

TEST_F(MonsterAITest, HighestPrioritySatisfiedConditionActs) {
    Cond(1, 1, eMonsterAIConditionType::BloodPercent, "50");
    // The larger PRIORITY number wins: the fall from 60 to 25 satisfies both rows, yet only action
    // 20 speaks.
    Cond(2, 2, eMonsterAIConditionType::BloodPercent, "30");
    Act(10, "a");
    Act(20, "b");
    Table("1,10;2,20");
    MonsterAIEvents::OnHpChanged(*monster, 60, 25, 100);  // crosses both 50 % and 30 %
    EXPECT_TRUE(Spoke(P::Hp, 20));
    EXPECT_FALSE(Spoke(P::Hp, 10));
}

TEST_F(MonsterAITest, CoolDownIsPerEventKindAndAction) {
    Cond(1, 1, eMonsterAIConditionType::AttackedWhenFullBlood, "");
    Cond(2, 1, eMonsterAIConditionType::Death, "");
    Act(10, "a");
    Table("1,10;2,10");
    // Counted from this event, the HP event at 1 s is silent, the death at 1 s speaks and the HP
    // event at 3.5 s speaks again. Each HP event starts from 100 of 100, so the full-blood
    // condition holds each time.
    MonsterAIEvents::OnHpChanged(*monster, 100, 90, 100);
    const int afterFirst = lookups;
    Pass(1);
    MonsterAIEvents::OnHpChanged(*monster, 100, 80, 100);
    EXPECT_EQ(lookups, afterFirst) << "the same action under the same kind within 3 s stays silent";
    monster->IsDead = true;
    MonsterAIEvents::OnDeath(*monster);
    EXPECT_GT(lookups, afterFirst) << "a death event is another kind and speaks";
    Pass(2.5);
    MonsterAIEvents::OnHpChanged(*monster, 100, 70, 100);
    EXPECT_GT(lookups, afterFirst + 1) << "after 3 s the HP event speaks again";
}

TEST_F(MonsterAITest, CheckerRules) {
    Cond(1, 1, eMonsterAIConditionType::Random, "10");
    Cond(2, 1, eMonsterAIConditionType::KillPlayerNum, "3");
    // PARAM1 is the skill to react to and PARAM2 the chance; 100 keeps the outcome independent of
    // the random draw.
    Cond(3, 1, eMonsterAIConditionType::ReleaseSkill, "500", "100");
    Act(10, "r");
    Act(20, "k");
    Act(30, "s");
    MonsterAI& ai = Table("1,10;2,20;3,30");

    // The random check is due PARAM1 seconds after each check.
    const float start = engine::Time().time();
    MonsterAIEvents::OnAITimer(*monster);
    EXPECT_NEAR(ai.NextRandomSuccessTime, start + 10, 1e-3);

    // The kill count reaching the threshold (2 -> 3) acts once; 3 -> 4 does not.
    ai.MonsterKillPlayerNum = 2;
    MonsterAIEvents::OnKillReport(*monster, 0, 3);
    EXPECT_TRUE(Spoke(P::KillNum, 20));
    EXPECT_EQ(ai.MonsterKillPlayerNum, 3);
    Pass(3.5);
    MonsterAIEvents::OnKillReport(*monster, 0, 4);
    // The cool-down started by 2 -> 3 has run out after 3.5 s, so one still running here could
    // only come from the 3 -> 4 report.
    MonsterAI::CheckRemove(P::KillNum);
    EXPECT_FALSE(Spoke(P::KillNum, 20));

    // A chance of 100 always reacts to its skill and never to another.
    MonsterAIEvents::OnReleaseSkill(*monster, 501);
    EXPECT_FALSE(Spoke(P::ReleaseSkill, 30));
    MonsterAIEvents::OnReleaseSkill(*monster, 500);
    EXPECT_TRUE(Spoke(P::ReleaseSkill, 30));
}

}  // namespace
