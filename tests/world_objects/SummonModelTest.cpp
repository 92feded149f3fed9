// A summon's model by its row's model kind: the row's own model, or the model of the
// transformation the local player wears (none without one, or without its row). The summon's
// object beside a remote player's: each under its manager's parent, on its manager's layer.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/T_base_summon.h"
#include "config/tables/T_base_transform.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/entity/EntityAssetLoader.h"
#include "engine/object/Transform.h"
#include "protocol/proto/player_records.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/Health.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/SummonManager.h"
#include "world/objects/PartnerManager.h"
#include "engine/object/TypeRegistry.h"
#include "world/objects/ObjectsLinks.h"
#include "world/combat/CombatDropHandlers.h"
#include "hotfix/FillSlot.h"
#include "world/entity/CacheModelInfo.h"
#include "world_entity/EntityTestKit.h"

namespace {

// Summon rows 1 and 3 share model 1 and differ in their kind, so a different model in a test can
// come only from the kind. Transformation 30 shows model 777, and the model rows tie 1 to "body1"
// and 777 to "tf777", the two templates registered here.
class SummonModelTest : public entity_test::EntityFixture {
protected:
    // The base fixture is set up first, then the tables and templates, then the managers, so
    // everything a summon looks up is in place before one can be added.
    void SetUp() override {
        EntityFixture::SetUp();
        Rows("1,body1,,,,0\n777,tf777,,,,0\n");
        for (const char* name : {"body1", "tf777"})
            EntityAssetLoader::AddTemplate("character", name, entity_test::Simple(name));
        entity_test::Store<T_base_summon>("SummonContainer",
                                          "SUMMON_ID,SUMMON_TYPE,MODEL_ID,SUMMON_FOLLOW\n1,1,1,0\n3,3,1,0\n");
        entity_test::Store<T_base_transform>("TransformContainer", "TRANSFORM_ID,MODEL_SHOW\n30,777\n");
        registryObject->AddComponent<PlayerManager>();
        managerObject->AddComponent<SummonManager>();
    }
    // The worn transformation is a static callback, so it is cleared here to keep one test's
    // answer out of the next. This fixture's objects go before the base fixture is taken down.
    void TearDown() override {
        SummonController::CurEquipTransformID = nullptr;
        for (auto* go : {&managerObject, &registryObject})
            if (*go) engine::DestroyImmediate(*go);
        EntityFixture::TearDown();
    }
    engine::Ref<engine::GameObject> registryObject = engine::GameObject::Create("PlayerManager");
    engine::Ref<engine::GameObject> managerObject = engine::GameObject::Create("SummonManager");
};

TEST_F(SummonModelTest, TheModelKindPicksTheRowsModelOrTheWornTransformations) {
    struct Case {
        const char* what;
        int32_t summonRow;
        int32_t worn;
        const char* model;  // "" for none
    } cases[] = {
        {"the row's model", 1, 30, "body1"},
        {"the worn transformation's model", 3, 30, "tf777"},
        {"no transformation worn", 3, 0, ""},
        {"a worn transformation without its row", 3, 31, ""},
    };
    // A built model asks for its head entries (its name plate).
    std::vector<std::string> heads;
    // The static hook refers to the local `heads`, which is why it is set back to null at the end
    // of the test.
    WorldObjectHooks::ModelHeadEntries = [&heads](BaseController& bc) { heads.push_back(bc.FighterID); };
    int n = 0;
    for (const Case& c : cases) {
        heads.clear();
        // Copies the case's value into the callback, so it does not depend on the loop variable.
        // It is set before the summon is added, since the model is chosen while the summon is
        // being built.
        SummonController::CurEquipTransformID = [worn = c.worn] { return worn; };
        Com::Message::SummonMonsterDataMsg m;
        // Gives each case its own id, "s1" to "s4": the earlier summons are still in the manager,
        // and a repeated id would meet one of them.
        m.set_fighterid("s" + std::to_string(++n));
        m.set_objectid(c.summonRow);
        m.set_hp(10);
        ASSERT_NE(SummonManager::Instance()->AddSummon(m), nullptr) << c.what;
        // The model is not expected right after `AddSummon`; a few frames let the build finish
        // before the controller is read.
        Frames(3);
        auto* sc = dynamic_cast<SummonController*>(SummonManager::Instance()->Find(m.fighterid())->controller.get());
        ASSERT_NE(sc, nullptr) << c.what;
        const std::string model = sc->CoreModel ? sc->CoreModel->name() : std::string();
        // An instance's name may carry a suffix in brackets after the template's name, so the
        // comparison stops at the first '('. Without a bracket `find` returns npos and the whole
        // name is kept; with no model the string stays empty and matches "".
        EXPECT_EQ(model.substr(0, model.find('(')), c.model) << c.what;
        // A summon without a model is still added and found, but it does not count as initialised
        // and, as the next check shows, asks for no name plate.
        EXPECT_EQ(sc->IsInitial, *c.model != '\0') << c.what;
        EXPECT_EQ(heads, *c.model ? std::vector<std::string>{m.fighterid()} : std::vector<std::string>{}) << c.what;
    }
    WorldObjectHooks::ModelHeadEntries = nullptr;
}

// Records who is given floating head texts and ignores the other displays. It reports that head
// texts exist but that no fighter has one yet, so a request for a new one is not turned away as a
// duplicate.
class HeadTextLog : public HealthDisplays {
public:
    bool HasHeadTexts() const override { return true; }
    bool HasHeadHud(const std::string& id) const override { return false; }
    void AddHeadHudText(BaseController& bc) override { huds.push_back(bc.FighterID); }
    void UpdateHpShow(const std::string&, int, int, int, int, int) override {}
    void UpdateFhShow(const std::string&, int, int) override {}
    void UpdateHpPlusLab(const std::string&, const std::string&) override {}
    bool HasMainPanel() const override { return false; }
    void SetBossHpData(const std::string&, const std::string&, const std::string&, int, int, int, int) override {}
    void ShowBossHp(const std::string&, bool, int, int) override {}
    void UpdateBossHp(const std::string&, int, int) override {}
    void ShowBossFhValue(bool, int, int) override {}
    void UpdateRoleValue() override {}
    void UpdateBiaoCheHp(int, int) override {}
    void PlaySound(const std::string&) override {}
    void ShowMidTip(const std::string&, const std::string&) override {}
    std::vector<std::string> huds;
};

// Placed by its follow kind once built: a follower gets its floating head texts, a standing
// copy asks for its master's look; neither the other way round.
TEST_F(SummonModelTest, AFollowerGetsHeadTextsAndAStandingCopyWearsItsMastersLook) {
    // Stores the summon table anew for this test. Rows 5 and 6 differ only in `SUMMON_FOLLOW`, so
    // the follow kind alone explains the different outcomes.
    entity_test::Store<T_base_summon>("SummonContainer",
                                      "SUMMON_ID,SUMMON_TYPE,MODEL_ID,SUMMON_FOLLOW\n5,1,1,1\n6,1,1,0\n");
    engine::Ref<engine::GameObject> ownerObject = engine::GameObject::Create("other");
    BaseController* owner = ownerObject->AddComponent<BaseController>().get();
    owner->FighterID = "other";
    // The master is another player's character and is registered under its id, so the summons'
    // owner id "other" leads to it.
    owner->ObType = eObjectType::RemoteCharacter;
    owner->InitComponents();
    PlayerManager::Instance()->AddRecipients("other", owner);
    HeadTextLog log;
    Health::Displays = &log;
    std::vector<std::string> looks;
    // Logs whose look is asked for and returns no record, so the test sees the request itself
    // without needing any look data.
    EquipModelMgr::GetRemoteLookRecord = [&looks](BaseController& master) -> std::optional<RemoteLookRecord> {
        looks.push_back(master.FighterID);
        return std::nullopt;
    };
    struct Case {
        const char* id;
        int32_t row;
        bool headTexts, masterLook;
    } cases[] = {{"follower", 5, true, false}, {"copy", 6, false, true}};
    for (const Case& c : cases) {
        log.huds.clear();
        looks.clear();
        Com::Message::SummonMonsterDataMsg m;
        m.set_fighterid(c.id);
        m.set_objectid(c.row);
        m.set_ownerid("other");
        m.set_hp(10);
        ASSERT_NE(SummonManager::Instance()->AddSummon(m), nullptr) << c.id;
        Frames(3);
        auto* sc = dynamic_cast<SummonController*>(SummonManager::Instance()->Find(c.id)->controller.get());
        ASSERT_TRUE(sc && sc->IsInitial) << c.id;
        EXPECT_EQ(log.huds, c.headTexts ? std::vector<std::string>{c.id} : std::vector<std::string>{}) << c.id;
        // The id logged is the master's, "other", not the copy's own: the look is asked for with
        // the master's controller.
        EXPECT_EQ(looks, c.masterLook ? std::vector<std::string>{"other"} : std::vector<std::string>{}) << c.id;
        EXPECT_EQ(sc->IsSummonSlefSearchNear, c.row == 5) << "follow kind 1 searches near by itself";
    }
    // Both statics refer to locals of this test and are cleared before those go out of scope. The
    // summons are then disposed of while their owner still exists.
    Health::Displays = nullptr;
    EquipModelMgr::GetRemoteLookRecord = nullptr;
    SummonManager::Instance()->Dispose();
    engine::DestroyImmediate(ownerObject);
}

// The camera hides the remote players' layer as a whole: a summon must not stand on it.
TEST_F(SummonModelTest, EachManagersObjectStandsUnderItsParentOnItsOwnLayer) {
    // The fixture brings only the summon manager, so this test makes and destroys the remote
    // players' manager itself.
    engine::Ref<engine::GameObject> playersObject = engine::GameObject::Create("RemotePlayerManager");
    playersObject->AddComponent<RemotePlayerManager>();
    engine::Ref<engine::GameObject> summonParent = engine::GameObject::Create("summons");
    engine::Ref<engine::GameObject> playerParent = engine::GameObject::Create("players");
    // The parents are set before anything is added, so both objects are created with their
    // manager's parent already known.
    SummonManager::Instance()->ControllerParent = summonParent->transform();
    RemotePlayerManager::Instance()->ControllerParent = playerParent->transform();
    Com::Message::SummonMonsterDataMsg summon;
    summon.set_fighterid("s1");
    summon.set_objectid(1);
    summon.set_hp(10);
    ASSERT_NE(SummonManager::Instance()->AddSummon(summon), nullptr);
    Com::Message::PlayerDataMsg player;
    player.set_fighterid("p1");
    player.set_hp(10);
    ASSERT_NE(RemotePlayerManager::Instance()->AddRemotePlayer(player), nullptr);
    // One table holds both kinds, so the same checks run on each: a summon is expected on layer 11
    // and a remote player on layer 9.
    struct Case {
        const char* what;
        BaseController* controller;
        engine::Ref<engine::GameObject> parent;
        const char* name;
        int layer;
    } cases[] = {
        {"summon", SummonManager::Instance()->GetController("s1"), summonParent, "s1", 11},
        {"remote player", RemotePlayerManager::Instance()->GetController("p1"), playerParent, "p1", 9},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.controller, nullptr) << c.what;
        EXPECT_EQ(c.controller->FighterID, c.name) << c.what;
        EXPECT_EQ(c.controller->gameObject()->name(), c.name) << c.what;
        EXPECT_EQ(c.controller->gameObject()->layer(), c.layer) << c.what;
        EXPECT_EQ(c.controller->transform()->parent().get(), c.parent->transform().get()) << c.what;
        // The registry must name the very controller the manager holds, not merely some object
        // with the same id.
        EXPECT_EQ(PlayerManager::Instance()->GetRecipient(c.name), c.controller) << c.what;
    }
    engine::DestroyImmediate(playersObject);
    for (auto* go : {&summonParent, &playerParent}) engine::DestroyImmediate(*go);
}

}  // namespace

namespace {

// A summon killed in the fight dies through its manager and its own death step (both patchable);
// when it leaves, its model goes back with the name anchor lowered.
TEST_F(SummonModelTest, ADeadSummonDiesThroughItsManagerAndLeavesWithItsNameLowered) {
    Rows("2,named1,,,,0\n");
    // The template binds "name" to its child NamePoint. That binding is what gives the built model
    // the `nameTrans` followed at the end of the test.
    EntityAssetLoader::AddTemplate("character", "named1", engine::Template::Parse(R"({"root": {"name": "named1",
        "components": [{"type": "MeshRenderer"},
          {"type": "BodyBindTransform", "fields": {"infos": [{"name": "name", "bindtrans": {"ref": "NamePoint"}}]}}],
        "children": [{"name": "NamePoint"}]}})", "named1"));
    entity_test::Store<T_base_summon>("SummonContainer", "SUMMON_ID,SUMMON_TYPE,MODEL_ID,SUMMON_FOLLOW\n7,1,2,0\n");
    // Fills the links through which the combat handlers reach the summon manager; `summonDead`
    // below is one of them.
    InstallObjectsLinks();
    Com::Message::SummonMonsterDataMsg m;
    m.set_fighterid("s7");
    m.set_objectid(7);
    m.set_hp(10);
    ASSERT_NE(SummonManager::Instance()->AddSummon(m), nullptr);
    Frames(3);
    auto* sc = SummonManager::Instance()->GetController("s7");
    ASSERT_TRUE(sc && sc->IsInitial && sc->cacheModelInfo && sc->cacheModelInfo->nameTrans);

    constexpr const char* kDeadSlot = "__SummonController__OnSummonDead_Void__Delegate";
    std::vector<void*> dead;
    // The slot receives the controller itself, so the log shows which summon died and not just
    // that one did.
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kDeadSlot, [&](void* self) { dead.push_back(self); }));
    auto& died = NetSocket::Handler::CombatDrops::links().summonDead;
    ASSERT_TRUE(died);
    // The unknown id comes first, while the log is still empty, so a stray call cannot be mistaken
    // for the real death that follows.
    died("nobody", "");
    EXPECT_TRUE(dead.empty()) << "an unknown summon plays nothing";
    died("s7", "killer");
    hotfix::ClearSlot(kDeadSlot);
    EXPECT_EQ(dead, std::vector<void*>{sc});
    // The death message hands the summon manager the killer's name as well.
    constexpr const char* kDeathSlot = "__SummonManager__SummonDeath_String_String_Void__Delegate";
    std::vector<std::pair<std::string, std::string>> deaths;
    // A filled slot runs in place of the method's body, so the message below is only recorded and
    // does not put the same summon through a second death.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, std::string_view, std::string_view)>(
        kDeathSlot, [&](void*, std::string_view id, std::string_view killer) { deaths.emplace_back(id, killer); })));
    Com::Message::S_SUMMON_MONSTER_DEAD msg;
    msg.set_figherid("s7");
    msg.set_atkname("rival");
    // Goes through real bytes and the handler's own parsing, so the check covers which message
    // fields become the id and the killer's name.
    const std::string bytes = msg.SerializeAsString();
    NetSocket::Handler::SummonDeadHandler handler;
    handler.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 3059);
    handler.action();
    hotfix::ClearSlot(kDeathSlot);
    EXPECT_EQ(deaths, (std::vector<std::pair<std::string, std::string>>{{"s7", "rival"}}));

    // Held apart from the controller because `sc` is not used again once the summon has left. The
    // check after the leave that this reference is still alive shows that the model was kept and
    // not destroyed.
    engine::Ref<engine::Transform> name = sc->cacheModelInfo->nameTrans;
    // The lowered height is the anchor's default plus the controller's down offset, worked out now
    // while the controller can still be read.
    const float normal = sc->cacheModelInfo->defaultPos.y + sc->offyDown;
    // Raises the anchor first; otherwise it would already stand at the normal height and the last
    // check would pass without any lowering.
    sc->UpDownNameTrans(true);
    ASSERT_GT(name->localPosition().y, normal) << "raised, as when mounted";
    ASSERT_TRUE(SummonManager::Instance()->OnSummonLeave("s7"));
    ASSERT_TRUE(name);
    EXPECT_FLOAT_EQ(name->localPosition().y, normal);
}

}  // namespace

namespace {

// The master's link is chosen by the kind of the one linked: a summon that comes in reaches the
// summon form's slot; a script naming a summon or a partner by its object writes that link only.
TEST_F(SummonModelTest, TheLinkToASummonOrAPartnerTakesItsOwnForm) {
    InstallObjectsLinks();
    engine::Ref<engine::GameObject> ownerObject = engine::GameObject::Create("master");
    BaseController* owner = ownerObject->AddComponent<BaseController>().get();
    owner->FighterID = "master";
    owner->ObType = eObjectType::RemoteCharacter;
    owner->InitComponents();
    PlayerManager::Instance()->AddRecipients("master", owner);

    constexpr const char* kSummonForm = "__BaseController__SetPartner_SummonController_Void__Delegate";
    std::vector<std::pair<void*, SummonController*>> linked;
    // Logs the pair of master and summon. The later comparison expects exactly one entry, so a
    // link made twice would fail as well.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, SummonController*)>(
        kSummonForm, [&](void* self, SummonController* pc) { linked.emplace_back(self, pc); })));
    Com::Message::SummonMonsterDataMsg m;
    m.set_fighterid("s9");
    m.set_objectid(1);
    m.set_ownerid("master");
    m.set_hp(10);
    ASSERT_NE(SummonManager::Instance()->AddSummon(m), nullptr);
    // From here on the real method has to run again, since the script calls below are judged by
    // the links it writes.
    hotfix::ClearSlot(kSummonForm);
    SummonController* summon = SummonManager::Instance()->GetController("s9");
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(linked, (std::vector<std::pair<void*, SummonController*>>{{owner, summon}}));
    EXPECT_EQ(owner->components->summon.get(), nullptr) << "the filled slot stood for the body";

    engine::Ref<engine::GameObject> partnerObject = engine::GameObject::Create("partner");
    PartnerController* partner = partnerObject->AddComponent<PartnerController>().get();
    engine::Ref<engine::GameObject> plainObject = engine::GameObject::Create("plain");
    plainObject->AddComponent<BaseController>();
    // Calls the method by name, as a script does. The parameter is typed as an object reference so
    // that a plain `nullptr` becomes an empty reference inside the `std::any`, not a value of type
    // `nullptr_t`.
    auto setPartner = [&](engine::Ref<engine::GameObject> pc) {
        const std::any args[] = {ownerObject, pc};
        engine::TypeRegistry::InvokeStatic("BaseController", "SetPartner", args);
    };
    // Passes the summon's game object, not its controller, so the method itself has to find out
    // which kind stands on it.
    setPartner(summon->gameObject());
    EXPECT_EQ(owner->components->summon.get(), summon);
    EXPECT_EQ(owner->components->partner.get(), nullptr) << "a summon is not the partner";
    setPartner(partnerObject);
    EXPECT_EQ(owner->components->partner.get(), partner);
    EXPECT_EQ(owner->components->summon.get(), summon);
    // An object whose controller is neither a summon nor a partner differs from no object at all:
    // this call leaves both links alone, while the null one below empties the partner's.
    setPartner(plainObject);
    EXPECT_EQ(owner->components->partner.get(), partner) << "neither kind links nothing";
    EXPECT_EQ(owner->components->summon.get(), summon);
    setPartner(nullptr);
    EXPECT_EQ(owner->components->partner.get(), nullptr) << "no object clears the partner";
    // A null object clears the partner link only; the summon stays linked.
    EXPECT_EQ(owner->components->summon.get(), summon);

    // The summon is disposed of before its master is destroyed, while the link between them still
    // has both ends.
    SummonManager::Instance()->Dispose();
    for (auto* go : {&partnerObject, &plainObject, &ownerObject}) engine::DestroyImmediate(*go);
}

}  // namespace
