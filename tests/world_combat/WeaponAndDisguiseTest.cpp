// Where a fighter's weapon effects leave from, whether it can shoot, and what its disguise
// leaves behind: the gun's muzzle as the weapon bind point, the disguise builder's model flow
// after the object's own, and a disguise ending on an object without a model of its own.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "world/combat/CombatLinks.h"
#include "world/combat/MakeUpMgr.h"
#include "world/combat/SkillEffectManager.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/BodyBindTransform.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PartBindTransform.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world_combat/FighterFixture.h"

namespace {

// A remote player with a model whose right hand is a bind point, and an equipment part.
class WeaponPoint : public ::testing::Test {
protected:
    // Everything hangs in one chain, fighter, model, hand, muzzle, so each expected bind point is
    // a different transform. The "effect_righthand" entry is on the model before
    // StartBindTransform is handed that model. The muzzle exists but is not yet assigned to
    // WeaponShoot, so a test begins without a shooting point.
    void SetUp() override {
        bc = fighters.Add({"r_1", eObjectType::RemoteCharacter});
        model = engine::GameObject::Create("model", bc->CacheTrans);
        hand = engine::GameObject::Create("hand", model->transform());
        auto bind = model->AddComponent<BodyBindTransform>();
        bind->infos.push_back({"effect_righthand", hand->transform()});
        bc->cacheModelInfo = bc->gameObject()->AddComponent<CacheModelInfo>();
        bc->cacheModelInfo->bodyBindTransform = std::make_shared<PartBindTransform>();
        bc->cacheModelInfo->bodyBindTransform->StartBindTransform(model->transform());
        bc->components->equipModelMgr = std::make_unique<EquipModelMgr>(bc);
        muzzle = engine::GameObject::Create("shedian", hand->transform());
    }
    // Dereferences the part unchecked, so call it only while equipModelMgr is set; the table test
    // below drops the part for some rows.
    EquipModelMgr& Equip() { return *bc->components->equipModelMgr; }

    // Declared first and so destroyed last: the table outlives the plain pointer and the object
    // references below it.
    combat_test::FighterTable fighters;
    BaseController* bc = nullptr;
    engine::Ref<engine::GameObject> model, hand, muzzle;
};

TEST_F(WeaponPoint, AGunsEffectsLeaveFromItsMuzzleAndOtherwiseFromTheRightHand) {
    EXPECT_EQ(SkillEffectManager::GetEffectBindPoint(bc, BindPointType::Weapon), hand->transform())
        << "no shooting point: the right hand";
    Equip().WeaponShoot = muzzle;
    EXPECT_EQ(SkillEffectManager::GetEffectBindPoint(bc, BindPointType::Weapon), muzzle->transform());
    EXPECT_EQ(SkillEffectManager::GetEffectBindPoint(bc, BindPointType::RightHand), hand->transform())
        << "only the weapon point asks for the muzzle";
    // WeaponShoot still refers to the muzzle here; only its active state changes, so the fallback
    // must come from visibility and not from an empty reference.
    muzzle->SetActive(false);
    EXPECT_EQ(SkillEffectManager::GetEffectBindPoint(bc, BindPointType::Weapon), hand->transform())
        << "a hidden weapon's muzzle is no shooting point";
}

TEST_F(WeaponPoint, ADisguisedObjectAlwaysShootsAndOtherwiseOnlyWithAShootingPoint) {
    const struct {
        const char* name;
        bool equipPart, shootPoint;
        eBodyShape shape;
        bool canShoot;
    } cases[] = {
        {"muzzle", true, true, eBodyShape::Normal, true},
        {"no muzzle", true, false, eBodyShape::Normal, false},
        {"no equipment part", false, false, eBodyShape::Normal, false},
        {"disguised without muzzle", true, false, eBodyShape::MakeUp, true},
        {"disguised without equipment part", false, false, eBodyShape::MakeUp, true},
    };
    // The rows share one fighter, so each row sets up all three inputs again instead of relying on
    // what the row before left.
    for (const auto& c : cases) {
        // Needed after a row without the part: the third row resets it and the fourth builds a new
        // one.
        if (c.equipPart && !bc->components->equipModelMgr) bc->components->equipModelMgr = std::make_unique<EquipModelMgr>(bc);
        if (!c.equipPart) bc->components->equipModelMgr.reset();
        // The empty reference matters: the second row would otherwise still hold the first row's
        // muzzle and could shoot.
        if (c.equipPart) Equip().WeaponShoot = c.shootPoint ? muzzle : engine::Ref<engine::GameObject>();
        bc->BodyShape = c.shape;
        EXPECT_EQ(bc->CheckCanShoot(), c.canShoot) << c.name;
        // Checked apart from CheckCanShoot because the two differ under a disguise: the last two
        // rows can shoot and still have no muzzle to return.
        EXPECT_EQ(bool(bc->GetWeaponShoot()), c.shootPoint) << c.name;
    }
}

// The model-flow step of every builder it reaches, in order.
struct FlowSpy final : hotfix::TypedReplacement<void> {
    // Borrowed from the test and dereferenced without a check, so it must be set before the spy is
    // published.
    std::vector<void*>* out = nullptr;
    void Invoke(void* self) const override { out->push_back(self); }
};

TEST(DisguiseFlow, TheOwnersModelFlowRunsItsOwnBuilderThenTheDisguises) {
    InstallCombatLinks();
    combat_test::FighterTable fighters;
    BaseController* bc = fighters.Add({"r_2", eObjectType::RemoteCharacter});
    bc->characterGene = std::make_shared<CharacterGene>(eObjectType::RemoteCharacter, bc);
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__CharacterGene__ControlModelFlow_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<void*> flows;
    auto* spy = new FlowSpy;
    spy->out = &flows;
    ASSERT_TRUE(slot->Publish(spy));
    // Clears the slot on every way out, including an early return from a failed ASSERT. Being
    // declared after flows, it is destroyed first, so the slot is emptied before the vector the
    // spy writes to is gone.
    struct Unpublish {
        hotfix::Slot* slot;
        ~Unpublish() { slot->Clear(); }
    } unpublish{slot};

    bc->ControlModelFlow();
    EXPECT_EQ(flows, std::vector<void*>{bc->characterGene.get()}) << "no disguise part yet";
    MakeUpMgr* mu = MakeUpMgr::Of(bc);
    ASSERT_NE(mu, nullptr);
    mu->charGenMakeUp = std::make_shared<CharacterGene>(eObjectType::RemoteCharacter, bc);
    // Drops the entry of the first run; without this the second run would leave three entries
    // instead of two.
    flows.clear();
    bc->ControlModelFlow();
    // Both builders reach the same slot and are told apart by address, so the comparison checks
    // their order as well as their number.
    EXPECT_EQ(flows, (std::vector<void*>{bc->characterGene.get(), mu->charGenMakeUp.get()}));
}

TEST(DisguiseEnd, WithoutAModelOfItsOwnTheObjectKeepsNoModelFactsNorAnimator) {
    combat_test::FighterTable fighters;
    BaseController* bc = fighters.Add({"r_3", eObjectType::RemoteCharacter});
    engine::Ref<engine::GameObject> disguise = engine::GameObject::Create("disguise", bc->CacheTrans);
    // Model, model facts, animator and shape all start out set to the disguise's values, so the
    // four expectations below can pass only if ending the disguise resets each one.
    bc->CoreModel = disguise;
    bc->cacheModelInfo = disguise->AddComponent<CacheModelInfo>();
    bc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    bc->BodyShape = eBodyShape::MakeUp;
    MakeUpMgr* mu = MakeUpMgr::Of(bc);
    ASSERT_NE(mu, nullptr);
    mu->ChangeModelToNormal(false);
    EXPECT_FALSE(bc->CoreModel) << "no own builder: nothing to show";
    EXPECT_FALSE(bc->cacheModelInfo) << "the disguise's model facts are dropped";
    EXPECT_FALSE(bc->AnimState) << "the disguise's animator is dropped";
    EXPECT_EQ(bc->BodyShape, eBodyShape::Normal);
}

}  // namespace
