// The bed part: a sleeper lies on its offline bed on "addon_root" with the row's sleep action and
// its attachments hidden, and gets up again; the hall bed, also when it is taken away before its
// model has arrived; a character without the part gets one for the hall sleep.
#include <gtest/gtest.h>

#include <memory>

#include "config/tables/T_base_bed.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/prestige/beds/BedManager.h"
#include "features/prestige/beds/BedMgr.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/PartBindTransform.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world_entity/EntityTestKit.h"

namespace {

// A body with two of the hidden attachments and one that stays.
const char* kBody = R"({"root": {"name": "body", "components": [
  {"type": "BodyBindTransform", "fields": {"infos": [
     {"name": "addon_wing", "bindtrans": {"ref": "Wing"}},
     {"name": "gloveleft", "bindtrans": {"ref": "Glove"}},
     {"name": "addon_root", "bindtrans": {"ref": "Root"}},
     {"name": "name", "bindtrans": {"ref": "Name"}}]}}],
  "children": [{"name": "Wing"}, {"name": "Glove"}, {"name": "Root"}, {"name": "Name"}]}})";

class BedMgrTest : public entity_test::EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Rows("200038,bed01,,,588,0\n300,bed02,,,,0\n");
        for (const char* name : {"bed01", "bed02"})
            EntityAssetLoader::AddTemplate("character", name, entity_test::Simple(name));
        WorldObjectHooks::MakeBedMgr = [](BaseController& bc) { return std::make_unique<BedMgr>(&bc); };
        sleeper = Character(eObjectType::RemoteCharacter);
        bed = dynamic_cast<BedMgr*>(sleeper->components->bedMgr.get());
        ASSERT_NE(bed, nullptr);
    }
    void TearDown() override {
        for (auto& go : objects) engine::DestroyImmediate(go);
        WorldObjectHooks::MakeBedMgr = nullptr;
        EntityFixture::TearDown();
    }
    BaseController* Character(eObjectType type) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("character");
        objects.push_back(go);
        BaseController* bc = go->AddComponent<BaseController>().get();
        bc->ObType = type;
        bc->CacheTrans = bc->transform();
        bc->MainObject = go;
        bc->IsInitial = true;
        bc->InitComponents();
        bc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        engine::Ref<engine::GameObject> model = engine::Template::Parse(kBody, "body")->Instantiate();
        model->transform()->SetParent(go->transform());
        bc->CoreModel = model;
        auto info = model->AddComponent<CacheModelInfo>();
        info->Init();
        bc->cacheModelInfo = engine::Ref<CacheModelInfo>(info.get());
        // The builder's anchors are the body's, as after its base model has loaded.
        bc->characterGene->partBindTransform = std::make_unique<PartBindTransform>();
        bc->characterGene->partBindTransform->StartBindTransform(model->transform());
        return bc;
    }
    bool Shown(BaseController* bc, const char* part) const {
        return bc->CoreModel->transform()->Find(part)->gameObject()->activeSelf();
    }
    int Beds(const char* name) const {
        int n = 0;
        engine::Ref<engine::Transform> root = sleeper->CoreModel->transform()->Find("Root");
        for (int i = 0; i < root->childCount(); ++i)
            if (root->GetChild(i)->name().rfind(name, 0) == 0) ++n;
        return n;
    }

    std::vector<engine::Ref<engine::GameObject>> objects;
    BaseController* sleeper = nullptr;
    BedMgr* bed = nullptr;
};

TEST_F(BedMgrTest, TheSleeperLiesOnItsBedAndGetsUpAgain) {
    engine::Ref<engine::GameObject> managerObject = engine::GameObject::Create("beds");
    objects.push_back(managerObject);
    BedManager* manager = managerObject->AddComponent<BedManager>().get();
    sleeper->ShowBed(200038);
    EXPECT_EQ(bed->CurrentBedStyle, 200038);
    Frames(3);
    EXPECT_EQ(Beds("bed01"), 1) << "the bed hangs on addon_root";
    EXPECT_EQ(sleeper->sg->CurrentStateName(), "sleep");
    EXPECT_EQ(sleeper->ObState, ObjectState::Sleep);
    EXPECT_FALSE(Shown(sleeper, "Wing"));
    EXPECT_FALSE(Shown(sleeper, "Glove"));
    EXPECT_TRUE(Shown(sleeper, "Name"));
    EXPECT_EQ(sleeper->transform()->parent().get(), manager->transform().get()) << "sleepers lie with the manager";
    sleeper->ShowBed(200038);
    Frames(3);
    EXPECT_EQ(Beds("bed01"), 1) << "the same bed is not laid twice";

    sleeper->CloseBed();
    Frames(2);
    EXPECT_EQ(bed->CurrentBedStyle, 0);
    EXPECT_EQ(Beds("bed01"), 0);
    EXPECT_EQ(sleeper->sg->CurrentStateName(), "idle");
    EXPECT_TRUE(Shown(sleeper, "Wing"));
    EXPECT_TRUE(Shown(sleeper, "Glove"));
}

TEST_F(BedMgrTest, ABedWithoutARowFailsAndARowWithoutASleepActionStillLiesDownOnLoad) {
    // No model-show row: the load fails and the style marks it.
    sleeper->ShowBed(999);
    Frames(3);
    EXPECT_EQ(bed->CurrentBedStyle, -1);
    EXPECT_NE(sleeper->ObState, ObjectState::Sleep);
    sleeper->CloseBed();
    EXPECT_EQ(bed->CurrentBedStyle, 0);
    // A row without a sleep action: the loaded bed still lays the character down (default pose).
    sleeper->ShowBed(300);
    Frames(3);
    EXPECT_EQ(Beds("bed02"), 1);
    EXPECT_EQ(sleeper->sg->CurrentStateName(), "sleep");
    EXPECT_EQ(sleeper->ObState, ObjectState::Sleep);
    EXPECT_FALSE(Shown(sleeper, "Wing"));
}

TEST_F(BedMgrTest, ReSeatingASleeperRepeatsOnlyAPoseItsBedRowNames) {
    const struct {
        int style;
        const char* state;  // after the re-seat of a character that got up meanwhile
    } cases[] = {{200038, "sleep"}, {300, "idle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        sleeper->ShowBed(c.style);
        Frames(3);
        ASSERT_EQ(sleeper->ObState, ObjectState::Sleep);
        sleeper->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
        ASSERT_NE(sleeper->ObState, ObjectState::Sleep);
        bed->BedInitReady();
        EXPECT_EQ(sleeper->sg->CurrentStateName(), c.state);
        sleeper->CloseBed();
        Frames(2);
    }
}

TEST_F(BedMgrTest, AHallBedTakenAwayBeforeItArrivesGoesWhenItDoes) {
    sleeper->ShowBed_ShengDian(300);
    EXPECT_TRUE(bed->IsShowBedModel());
    sleeper->CloseBed_ShengDian();
    EXPECT_FALSE(bed->IsShowBedModel());
    Frames(4);
    EXPECT_EQ(Beds("bed02"), 0) << "no hall bed is left behind";
    EXPECT_FALSE(bed->CurrentBedModel());
    EXPECT_TRUE(Shown(sleeper, "Wing"));

    sleeper->ShowBed_ShengDian(300);
    Frames(3);
    ASSERT_TRUE(bed->CurrentBedModel());
    EXPECT_EQ(Beds("bed02"), 1);
    EXPECT_FALSE(Shown(sleeper, "Wing"));
    sleeper->CloseBed_ShengDian();
    Frames(2);
    EXPECT_EQ(Beds("bed02"), 0);
    EXPECT_TRUE(Shown(sleeper, "Wing"));
    EXPECT_FALSE(Shown(sleeper, "Glove")) << "the gloves follow what is worn";
}

// A bed's model: the bed table's model of the id (its later row of one id), the default bed
// for an id the table lacks, none for a model the model table lacks.
TEST_F(BedMgrTest, ABedsModelIsItsTablesLastRowOfTheIdElseTheDefaultBed) {
    entity_test::Store<T_base_bed>("BedContainer", "BED_ID,MODEL_ID\n7,999\n7,300\n8,12345\n");
    const struct {
        int bed;
        int model;  // 0: none
    } cases[] = {{7, 300}, {9, 200038}, {8, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bed);
        const T_base_modelshow* row = sleeper->GetBedModelFromMsg(c.bed);
        EXPECT_EQ(row ? row->ID : 0, c.model);
    }
    entity_test::Store<T_base_bed>("BedContainer", "BED_ID,MODEL_ID\n");
}

// The bed part belongs to remote characters alone: the main player and an NPC sleeping in the
// hall get no bed part (so no bed model), only the sleeping clothes.
TEST_F(BedMgrTest, OnlyRemoteCharactersHaveTheBedPartForTheHallSleep) {
    for (eObjectType type : {eObjectType::MajorCharacter, eObjectType::Npc}) {
        SCOPED_TRACE(int(type));
        BaseController* other = Character(type);
        EXPECT_FALSE(other->components->bedMgr) << "only remote characters start with one";
        other->ShowBed_ShengDian(300);
        EXPECT_FALSE(other->components->bedMgr) << "the hall sleep makes none";
        EXPECT_FALSE(other->IsShowBedModel());
        EXPECT_TRUE(other->useBirth);
        Frames(3);
        EXPECT_EQ(Beds("bed02"), 0) << "no hall bed model for it";
        other->CloseBed_ShengDian();
        EXPECT_FALSE(other->useBirth);
    }
}

}  // namespace
