// Combo command sets and their comparison per fighter; the skill effect manager's pure rules
// (bind names, warning shapes, plain asset names).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_combo_skill_client.h"
#include "config/tables/T_base_skill_release.h"
#include "features/role/RoleInfo.h"
#include "engine/Log.h"
#include "engine/camera/CameraShake.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "hotfix/FillSlot.h"
#include "world/combat/CombatServices.h"
#include "world/combat/SkillEffectManager.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/PartBindTransform.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world_combat/FighterFixture.h"

namespace {

using C = eComboSkillCompareResult;

// Each test starts with a level 10 player and four combo sets, and SetUp registers fighter 42
// under 1, the first argument of sets 1 to 3 but not of set 4. Sets 1 and 2 both open with "a", so
// the second command decides between them, while set 3 asks for level 99.
// PlayerManager::characterInfo is a global pointer to the fixture's own role, so TearDown clears
// it before that role is destroyed.
class ComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        role.level = 10;
        PlayerManager::characterInfo = &role;
        sys.allComboSkillSetDict.Set(1, ComboSkillCMDSet(1, 1, 0, "a,1.0,1001;b,1.2,1002"));
        sys.allComboSkillSetDict.Set(2, ComboSkillCMDSet(1, 1, 0, "a,1.5,2001;c,2.0,2002"));
        sys.allComboSkillSetDict.Set(3, ComboSkillCMDSet(1, 99, 0, "x,1.0,3001;y,1.0,3002"));
        sys.allComboSkillSetDict.Set(4, ComboSkillCMDSet(2, 1, 0, "a,1.0,4001"));
        sys.AddAllComboSet(1, kGuid);
    }
    void TearDown() override { PlayerManager::characterInfo = nullptr; }
    static constexpr uint32_t kGuid = 42;
    RoleInfo role;
    ComboSkillSystem sys;
};

TEST_F(ComboTest, SetsNarrowThenFinishAndResetStartsAgain) {
    EXPECT_EQ(sys.GetLastCmdRadio(kGuid), 0.0f) << "nothing compared yet";
    EXPECT_EQ(sys.GetLastCmdSkillId(kGuid), 0);
    EXPECT_EQ(sys.CompareComboCmd(kGuid, "a"), C::FirstMacth);
    EXPECT_FLOAT_EQ(sys.GetLastCmdRadio(kGuid), 1.0f) << "the set added first";
    EXPECT_EQ(sys.GetLastCmdSkillId(kGuid), 1001);
    // After "a" both set 1 and set 2 are still possible. Only set 1 has "b" in second place, and
    // as "b" is also its last command the combo finishes there.
    EXPECT_EQ(sys.CompareComboCmd(kGuid, "b"), C::FinishMatch);
    EXPECT_EQ(sys.GetFinishedComboSetID(kGuid), 1);
    EXPECT_EQ(sys.GetLastCmdSkillId(kGuid), 1002) << "the matched map before the finishing command, at its position";
    sys.ResetComparer(kGuid);
    EXPECT_EQ(sys.CompareComboCmd(kGuid, "a"), C::FirstMacth);
    EXPECT_EQ(sys.CompareComboCmd(kGuid, "d"), C::NoMatch);
    // "c" would have completed set 2 straight after "a", but the failed "d" in between has already
    // ruled that set out.
    EXPECT_EQ(sys.CompareComboCmd(kGuid, "c"), C::NoMatch) << "nothing matches until the next reset";
    EXPECT_EQ(sys.CompareComboCmd(7, "a"), C::NoMatch) << "a fighter without sets";
    EXPECT_EQ(sys.GetFinishedComboSetID(7), -1);
}

// Set 3 is registered while the role is at level 10, yet it matches once the role reaches 99. The
// level is therefore not settled for good at registration, and a level gained later needs no
// second AddAllComboSet.
TEST_F(ComboTest, LevelGatedSetNarrowsButNeverFinishes) {
    EXPECT_EQ(sys.CompareComboCmd(kGuid, "x"), C::NoMatch);
    EXPECT_EQ(sys.CompareComboCmd(kGuid, "y"), C::NoMatch);
    role.level = 99;
    // The refused "x" and "y" have left the comparison in its failed state, so without this reset
    // the higher level alone would not bring a match.
    sys.ResetComparer(kGuid);
    EXPECT_EQ(sys.CompareComboCmd(kGuid, "x"), C::FirstMacth);
    EXPECT_EQ(sys.CompareComboCmd(kGuid, "y"), C::FinishMatch);
}

// The fighter registry starts before the tables are read: the first fighter's registration
// builds the sets from the table that has arrived by then.
TEST(ComboSystem, SetsStartedBeforeTheTableAreBuiltWhenTheFirstFighterRegisters) {
    RoleInfo role;
    role.level = 10;
    PlayerManager::characterInfo = &role;
    // The container pointer is global and may already hold a table, so it is kept here and put
    // back at the end for the tests that follow.
    auto* before = LoadConfigManager::ComboSkillSetContainer;
    LoadConfigManager::ComboSkillSetContainer = nullptr;
    ComboSkillSystem sys;
    sys.Init();
    EXPECT_FALSE(sys.builtFromTable);
    std::unique_ptr<T_base_combo_skill_clientContainer> table;
    T_base_combo_skill_client row;
    row.COMBO_SKILL_ID = 1;
    row.CARRER = 1;
    row.LEVEL = 1;
    row.COMBO_SKILL_CMD_SET = "A,0,1001;D,0,1101";
    config_test::Fill(table, std::vector<std::pair<int32_t, T_base_combo_skill_client>>{{1, row}});
    LoadConfigManager::ComboSkillSetContainer = table.get();
    // This call has to come after the table is in place: Init found no container and left
    // builtFromTable false, so registration is what builds the sets here.
    sys.AddAllComboSet(1, 42);
    EXPECT_TRUE(sys.builtFromTable);
    EXPECT_EQ(sys.CompareComboCmd(42, "A"), C::FirstMacth);
    EXPECT_EQ(sys.CompareComboCmd(42, "D"), C::FinishMatch);
    // The container belongs to the local unique_ptr and the role is a local too, so both globals
    // must let go of them before the test returns.
    LoadConfigManager::ComboSkillSetContainer = before;
    PlayerManager::characterInfo = nullptr;
}

// One bad part refuses the whole string and leaves no commands behind. "a,1.0,1001;" fails on its
// trailing separator and gives 0 commands, although its first triple is well formed. Numbers must
// be numeric to the end, so "10x" is not read as 10, while a whole number such as "2" is accepted
// in the middle field.
TEST(ComboParse, MalformedStringsAreRefused) {
    const struct {
        const char* text;
        bool ok;
        size_t commands;
    } cases[] = {
        {"a,1.0,1001", true, 1}, {"a,1.0,1001;b,2,7", true, 2}, {"combo_skill_cmd_set_1", false, 0},
        {"a,x,1001", false, 0},  {"a,1.0,10x", false, 0},        {"a,1.0", false, 0},
        {"a,1.0,1001;", false, 0},
    };
    for (const auto& c : cases) {
        std::vector<ComboSkillCMDInfo> out;
        EXPECT_EQ(ComboSkillCMDSet::Parse(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out.size(), c.commands) << c.text;
    }
}

// A shake id the database does not hold is logged as not found and shakes nothing; with no shake
// component in the scene, or for id 0, nothing is said at all.
TEST(SkillEffectRules, AMissingShakeIsLoggedAndShakesNothing) {
    engine::testing::RuntimeFixture rt;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    // Only messages containing "shake" are kept, so that other engine output cannot upset the
    // count below. The sink writes to a local vector by reference and must be removed before that
    // vector goes out of scope.
    const int sink = engine::AddLogSink([&lines](engine::LogLevel level, std::string_view m, std::string_view) {
        if (m.find("shake") != std::string_view::npos) lines.emplace_back(level, std::string(m));
    });
    SkillEffectManager::ShakeCamera(31);
    EXPECT_TRUE(lines.empty()) << "no shake component: nothing";
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Shaker");
    engine::Ref<engine::CameraShake> shake = go->AddComponent<engine::CameraShake>();
    rt.Frames(1);
    SkillEffectManager::ShakeCamera(0);
    SkillEffectManager::ShakeCamera(31);
    rt.Frames(2);
    // Removal comes before the ASSERT, which returns from the test at once when it fails and would
    // otherwise leave the sink registered.
    engine::RemoveLogSink(sink);
    // Of the two calls made with a shake component present, id 0 stays silent, so the single line
    // comes from id 31.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, engine::LogLevel::Warning);
    EXPECT_EQ(lines[0].second, "31 shake index is not find");
    EXPECT_FALSE(shake->IsShaking());
    engine::DestroyImmediate(go);
}

TEST(SkillEffectRules, BindNamesWarningShapesAndAssetNames) {
    EXPECT_EQ(SkillEffectManager::GetBindNameByType(BindPointType::Weapon), "effect_righthand");
    EXPECT_EQ(SkillEffectManager::GetBindNameByType(BindPointType::HitPoint), "effect_chest");
    EXPECT_EQ(SkillEffectManager::GetBindNameByType(BindPointType::RightShoulder), "effect_rightshoulder");
    const struct {
        eSkillWarningShapeType shape;
        const char* name;
        engine::Vector3 scale;
    } shapes[] = {
        {eSkillWarningShapeType::Circle, "yujing_yuan", {2, 2, 1}},
        {eSkillWarningShapeType::Rectangle, "yujing_juxin", {5, 1, 2}},
        {eSkillWarningShapeType::Sector60, "yujing_shanxing_eff", {2, 1, 2}},
        {eSkillWarningShapeType::Sector120, "yujing_shanxing_eff", {2, 1, 2}},
        {static_cast<eSkillWarningShapeType>(9), "yujing_yuan", {1, 1, 1}},
    };
    for (const auto& s : shapes) {
        EXPECT_STREQ(SkillEffectManager::GetSkillWarningName(s.shape), s.name);
        // The two sizes are 2 and 5 so that each axis shows which one it received. The circle
        // takes the first on x and y, the rectangle puts the second on x and the first on z, and
        // the sectors use the first on x and z and ignore the second. The undefined shape 9 falls
        // back to the circle's name at unit scale.
        const engine::Vector3 v = SkillEffectManager::GetSkillWarningScale(s.shape, 2, 5);
        EXPECT_EQ(v.x, s.scale.x);
        EXPECT_EQ(v.y, s.scale.y);
        EXPECT_EQ(v.z, s.scale.z);
    }
    for (const char* ok : {"hit_eff", "skill_1001_low", "yujing_yuan"}) EXPECT_TRUE(SkillEffectManager::IsPlainAssetName(ok));
    // Path separators, a colon and the empty string are refused, which keeps an effect name from
    // being read as a path.
    for (const char* bad : {"", "../x", "a/b", "a\\b", "c:x"}) EXPECT_FALSE(SkillEffectManager::IsPlainAssetName(bad)) << bad;
    T_base_skill_release row;
    row.ATTACK_EFFECT = 10;
    row.ATTACK_EFFECT_WOMAN = 11;
    EXPECT_EQ(BaseController::GetRealSkillEffectId(1, row), 11);
    EXPECT_EQ(BaseController::GetRealSkillEffectId(0, row), 10);
    // A zero in ATTACK_EFFECT_WOMAN means no separate effect, so the lookup falls back to
    // ATTACK_EFFECT and gives 10 instead of 0.
    row.ATTACK_EFFECT_WOMAN = 0;
    EXPECT_EQ(BaseController::GetRealSkillEffectId(1, row), 10);
}

// A hit effect needs the target's body bind transform: without it nothing plays, even where a
// bind object is found (here a fix's anchor); with it the particle goes to that anchor.
TEST(SkillEffectRules, AHitEffectNeedsTheTargetsBodyBindTransform) {
    combat_test::FighterTable t;
    BaseController* wolf = t.Add({"wolf"});
    // The component is added with its bodyBindTransform still unset, which is the state the first
    // of the two plays runs in.
    wolf->cacheModelInfo = wolf->gameObject()->AddComponent<CacheModelInfo>();
    wolf->MainObject = engine::GameObject::Create("model", wolf->CacheTrans);
    engine::Ref<engine::Transform> anchor = wolf->MainObject->transform();
    constexpr const char* kBind =
        "__SkillEffectManager__GetEffectBindPoint_BaseController_BindPointType_Transform__Delegate";
    constexpr const char* kSpawn = "__SkillEffectManager__Spawn_EffectDate_Int32__Delegate";
    std::vector<std::string> spawned;
    // The extra parentheses are needed because the macro would otherwise split its argument at the
    // commas inside the template argument list.
    ASSERT_TRUE((hotfix::FillSlot<engine::Ref<engine::Transform>(void*, const BaseController*, BindPointType)>(
        kBind, [anchor](void*, const BaseController*, BindPointType) { return anchor; })));
    ASSERT_TRUE((hotfix::FillSlot<int(void*, std::shared_ptr<EffectDate>)>(
        kSpawn, [&spawned](void*, std::shared_ptr<EffectDate> d) {
            spawned.push_back(d ? d->EffectName : "");
            return 1;
        })));
    SkillEffect eff;
    eff.particleName = "Fx_Hit";
    SkillEffectManager::PlaySkillHittedEffect(eff, wolf);
    // Both plays write to the same vector, so a copy taken here separates what the first one
    // spawned from the second.
    const std::vector<std::string> without = spawned;
    wolf->cacheModelInfo->bodyBindTransform = std::make_shared<PartBindTransform>();
    SkillEffectManager::PlaySkillHittedEffect(eff, wolf);
    // The slots outlive this test and the spawn delegate holds a reference to a local vector, so
    // both are cleared before the results are checked.
    hotfix::ClearSlot(kBind);
    hotfix::ClearSlot(kSpawn);
    EXPECT_TRUE(without.empty());
    // One entry shows that only the second play reached the spawn step, and "Fx_Hit" arrives there
    // in lower case.
    EXPECT_EQ(spawned, std::vector<std::string>{"fx_hit"});
}

}  // namespace
