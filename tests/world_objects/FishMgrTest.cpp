// The fishing part: the bench and the caught fish as model entities, the line between rod and
// hook, and the end-of-catch timings of a landed and of a lost fish.
#include <memory>

#include <gtest/gtest.h>

#include "hotfix/FillSlot.h"

#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/controller/Components.h"
#include "world/objects/FishMgr.h"
#include "world_entity/EntityTestKit.h"

namespace {

class FishMgrTest : public entity_test::EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        entity_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nfish_Bench_id,900\nfish_id,901\n");
        GameManager::GameConst = &consts;
        consts.InitialGeneralGameConst();
        Rows("900,bench01,,,,0\n901,fish01,,,,0\n");
        for (const char* name : {"bench01", "fish01"})
            EntityAssetLoader::AddTemplate("character", name, entity_test::Simple(name));
        WorldObjectHooks::MakeFishMgr = [](BaseController& bc) { return std::make_unique<FishMgr>(&bc); };
        angler = anglerObject->AddComponent<BaseController>().get();
        angler->ObType = eObjectType::RemoteCharacter;
        angler->CacheTrans = angler->transform();
        angler->MainObject = anglerObject;
        angler->IsInitial = true;
        angler->InitComponents();
        // A model without an animator still runs its states.
        angler->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        anglerObject->transform()->SetPosition(engine::Vector3(3, 0, 4));
        angler->CoreModel = engine::GameObject::Create("model", anglerObject->transform());
        hook = engine::GameObject::Create("yugou", angler->CoreModel->transform())->transform();
        fish = dynamic_cast<FishMgr*>(angler->components->finishManger.get());
        ASSERT_NE(fish, nullptr);
    }
    void TearDown() override {
        engine::DestroyImmediate(anglerObject);
        WorldObjectHooks::MakeFishMgr = nullptr;
        GameManager::GameConst = nullptr;
        EntityFixture::TearDown();
    }
    // A rod model: its rope and the rope's line end.
    engine::Ref<engine::GameObject> Rod(const char* name) {
        engine::Ref<engine::GameObject> rod = engine::GameObject::Create(name);
        auto rodPart = engine::GameObject::Create("fishingrod", rod->transform());
        auto rope = engine::GameObject::Create("Rope", rodPart->transform());
        engine::GameObject::Create("Rope_End", rope->transform());
        return rod;
    }
    // Frames of 0.02 s up to that many seconds.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    GameConst consts;
    engine::Ref<engine::GameObject> anglerObject = engine::GameObject::Create("angler");
    BaseController* angler = nullptr;
    engine::Ref<engine::Transform> hook;
    FishMgr* fish = nullptr;
};

TEST_F(FishMgrTest, OnlyARodModelGivesTheLineAndHook) {
    fish->InitFishGameObject(Rod("sword01"));
    EXPECT_FALSE(fish->isCanFsish);
    EXPECT_FALSE(fish->fishRodObj);
    fish->InitFishGameObject(Rod("fish_rod01"));
    EXPECT_TRUE(fish->isCanFsish);
    EXPECT_EQ(fish->fishHookMountTrm.get(), hook.get());
    ASSERT_TRUE(fish->finshLindEndTrm);
    EXPECT_EQ(fish->finshLindEndTrm->name(), "Rope_End");
}

TEST_F(FishMgrTest, ALandedFishHangsOnTheHookForOneSecondThenFishAndBenchGo) {
    fish->InitFishGameObject(Rod("fish_rod01"));
    angler->StartFishing();
    EXPECT_EQ(angler->CurFishStep(), eFishStep::Sit);
    Frames(3);
    ASSERT_NE(fish->bechId, 0);
    ASSERT_TRUE(fish->bechObj);
    EXPECT_EQ(fish->bechObj->transform()->position(), engine::Vector3(3, 0, 4)) << "the bench stands where the angler sits";
    EXPECT_EQ(fish->finshLindEndTrm->parent().get(), hook.get()) << "the line is out";
    angler->FishingLaGan();
    Frames(3);
    ASSERT_NE(fish->fishid, 0);
    ASSERT_EQ(hook->childCount(), 2) << "the line end and the fish on the hook";
    angler->FishSuccess();
    Seconds(1.0f);
    EXPECT_NE(fish->fishid, 0) << "still on the hook after 1 s";
    Seconds(0.2f);
    EXPECT_EQ(fish->fishid, 0);
    EXPECT_EQ(fish->bechId, 0);
    EXPECT_EQ(fish->finshLindEndTrm->parent()->name(), "Rope") << "the line is back at the rod";
}

TEST_F(FishMgrTest, ALostFishGoesAtOnceAndTheBenchAfterOnePointOneSeconds) {
    fish->InitFishGameObject(Rod("fish_rod01"));
    angler->StartFishing();
    Frames(3);
    angler->FishingLaGan();
    Frames(3);
    ASSERT_NE(fish->fishid, 0);
    const int caught = fish->fishid;
    // What hangs on the hook and shows besides the line's end (a model given back may wait
    // unseen in its cache).
    auto shownOnHook = [&] {
        int n = 0;
        for (int i = 0; i < hook->childCount(); ++i)
            if (hook->GetChild(i) != fish->finshLindEndTrm && hook->GetChild(i)->gameObject()->activeSelf()) ++n;
        return n;
    };
    angler->FishFailed();
    Frames(1);
    EXPECT_EQ(shownOnHook(), 0) << "the fish is gone with the fail";
    EXPECT_EQ(fish->fishid, caught) << "its id stays until the close";
    // A pull before the close brings no new fish.
    fish->FishingLaGan(true);
    Frames(3);
    EXPECT_EQ(fish->fishid, caught);
    EXPECT_EQ(shownOnHook(), 0);
    Seconds(1.0f);
    EXPECT_NE(fish->bechId, 0);
    Seconds(0.2f);
    EXPECT_EQ(fish->bechId, 0);
    EXPECT_EQ(fish->fishid, 0);
    // A new cast sits down on a new bench; stopping takes it away.
    angler->FishingPaoGan();
    Frames(3);
    EXPECT_NE(fish->bechId, 0);
    angler->StopFishing();
    EXPECT_EQ(fish->bechId, 0);
    EXPECT_FALSE(fish->fishRodObj);
    EXPECT_EQ(angler->CurFishStep(), eFishStep::None);
}

// The main player's rod and weapon: a rod from the bag is put on in the weapon's place for the
// run and the weapon worn before is given back at the end (or the rod taken off when there was
// none); a worn rod is not put on again; a rod without an equipment position, or another
// character's fishing, asks for nothing.
TEST_F(FishMgrTest, TheMainPlayersRodGoesOnForTheRunAndTheWeaponComesBack) {
    entity_test::Store<T_base_general>("generalContainer",
                                       "KEY,VALUE\nfish_Bench_id,900\nfish_id,901\nfish_Rod_equip_id,\"3001,3002\"\n"
                                       "fish_whole_modelid,950\n");
    consts.InitialGeneralGameConst();
    entity_test::Store<T_base_item>("ItemContainer",
                                    "ITEM_ID,TYPE,SUB_TYPE,QUALITY\n2001,6000,100,1\n3001,6000,100,1\n3002,6000,99999,1\n");
    NetSocket::ClientHandler::InitMsgIdMaps();
    std::vector<std::string> sent;
    auto& client = NetSocket::NetworkManager::ClientHandle();
    const auto savedSend = client.OnClientSendRpcData;
    client.OnClientSendRpcData = [&sent](const google::protobuf::Message& m) {
        sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
    };
    const auto item = [](int32_t itemId, int32_t bagId) {
        BagItemPtr it = BagItem::Create(BagItemType::Equement, itemId);
        it->PlayerBackpackID = bagId;
        return it;
    };
    struct Case {
        bool mainPlayer;
        int32_t wornWeapon, wornRod, baggedRod;  // item ids, 0 for none
        bool giveBack;                           // FinishFish, or FinishFish2
        std::vector<std::string> atStart, atEnd;
        const char* why;
    };
    const std::string rodOn = "C_EQUIPMENT_PUT_ON PlayerBackpackID: 31 Pos: 1";
    const Case cases[] = {
        {true, 2001, 0, 3001, true, {rodOn}, {"C_EQUIPMENT_PUT_ON PlayerBackpackID: 21 Pos: 1"}, "weapon given back"},
        {true, 0, 0, 3001, true, {rodOn}, {"C_EQUIPMENT_PUT_DOWN PlayerBackpackID: 31"}, "no weapon before: rod off"},
        {true, 2001, 0, 3001, false, {rodOn}, {}, "the second stop gives nothing back"},
        {true, 0, 3001, 3001, true, {}, {"C_EQUIPMENT_PUT_DOWN PlayerBackpackID: 41"}, "a worn rod stays on for the run"},
        {true, 2001, 0, 3002, true, {}, {}, "a rod with no equipment position"},
        {false, 2001, 0, 3001, true, {}, {}, "another character fishing"},
    };
    for (const Case& c : cases) {
        BagPacks::Renew();
        BagPacks& bag = BagPacks::Instance();
        if (c.wornWeapon) bag.EquipmentPackIndexs.Set(21, std::dynamic_pointer_cast<EquipmentItem>(item(c.wornWeapon, 21)));
        if (c.wornRod) bag.EquipmentPackIndexs.Set(41, std::dynamic_pointer_cast<EquipmentItem>(item(c.wornRod, 41)));
        if (c.baggedRod) bag.BagItemPackIndexs.Set(31, item(c.baggedRod, 31));
        angler->ObType = c.mainPlayer ? eObjectType::MajorCharacter : eObjectType::RemoteCharacter;
        fish->fishRodBagID = 0;
        fish->weaponBagitem.reset();
        sent.clear();
        fish->StartFinish();
        EXPECT_EQ(sent, c.atStart) << c.why;
        sent.clear();
        if (c.giveBack) fish->FinishFish();
        else fish->FinishFish2();
        EXPECT_EQ(sent, c.atEnd) << c.why;
    }

    // The rod and weapon are the bag's own answers (a fix of the bag reaches fishing), and the
    // weapon's position is worked out when it goes back on, not when the run began.
    BagPacks::Renew();
    BagPacks& bag = BagPacks::Instance();
    bag.EquipmentPackIndexs.Set(21, std::dynamic_pointer_cast<EquipmentItem>(item(2001, 21)));
    bag.BagItemPackIndexs.Set(31, item(3001, 31));
    angler->ObType = eObjectType::MajorCharacter;
    fish->fishRodBagID = 0;
    fish->weaponBagitem.reset();
    const BagItemPtr other = item(2001, 22);
    constexpr const char* kWeapon = "__BagPacks__GetWeaponBagItem_BagItem__Delegate";
    ASSERT_TRUE((hotfix::FillSlot<BagItemPtr(void*)>(kWeapon, [&](void*) { return other; })));
    sent.clear();
    fish->StartFinish();
    hotfix::ClearSlot(kWeapon);
    EXPECT_EQ(sent, std::vector<std::string>{rodOn});
    constexpr const char* kPos = "__EquipConst__GetEquipPosBySubType_Int32_Int32_Int32__Delegate";
    ASSERT_TRUE((hotfix::FillSlot<int(void*, int, int)>(kPos, [](void*, int, int) { return 7; })));
    sent.clear();
    fish->FinishFish();
    hotfix::ClearSlot(kPos);
    EXPECT_EQ(sent, std::vector<std::string>{"C_EQUIPMENT_PUT_ON PlayerBackpackID: 22 Pos: 7"});
    client.OnClientSendRpcData = savedSend;
    BagPacks::Renew();
}

}  // namespace
