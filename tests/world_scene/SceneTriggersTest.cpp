// The map scene's trigger components on the virtual clock, as a scene file carries them: the
// fountain volume's sound, a view volume's hidden objects, the switch kinds with their delayed
// hide, and a switch bound to a volume that the main player walks into.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/io/Settings.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/template/Template.h"
#include "resources/AssetBundleManager.h"
#include "resources/caches/ObjectCacheManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/AudioEntityManager.h"
#include "world/entity/EntityManager.h"
#include "world/scene/BoxColliderTrigger.h"
#include "world/scene/TriggerOnce.h"
#include "world/scene/ViewVolumeTrigger.h"

namespace {

// Two volumes, what the view volume hides, a gate switch bound to the fountain volume for the
// main player only, and a switch with an animation and two particle systems under it.
constexpr const char* kScene = R"({"roots": [{"name": "land", "children": [
  {"name": "Fountain", "layer": 14, "position": [10, 0, 10], "components": [
    {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 2, 0], "size": [4, 4, 4]}},
    {"type": "BoxColliderTrigger"},
    {"type": "TriggerRelay", "fields": {"target": {"ref": "land/Gate"}, "enterMessage": "OnTrigger", "onlyTag": "Player"}}]},
  {"name": "Volume", "layer": 14, "position": [30, 0, 10], "components": [
    {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 2, 0], "size": [4, 4, 4]}},
    {"type": "ViewVolumeTrigger", "fields": {"AffectGos": [{"ref": "land/Roof"}, {"ref": "land/Gone"}],
      "AffectMeshes": [{"ref": "land/Eaves", "component": "MeshRenderer"}]}}]},
  {"name": "Roof"}, {"name": "Gone"}, {"name": "Eaves", "components": [{"type": "MeshRenderer"}]},
  {"name": "Gate", "components": [{"type": "TriggerOnce", "fields": {"triggerType": 2}}],
   "children": [{"name": "Door", "active": false}]},
  {"name": "Plain", "components": [{"type": "TriggerOnce"}]},
  {"name": "Switch", "components": [{"type": "Animation"},
    {"type": "TriggerOnce", "fields": {"Index": 3, "clip": "open", "speed": 2,
      "triggerAnim": {"ref": "land/Switch", "component": "Animation"},
      "PS": [{"ref": "land/Switch/A", "component": "ParticleSystem"}, {"ref": "land/Switch/B", "component": "ParticleSystem"}],
      "Objs": [{"ref": "land/Roof"}]}}],
   "children": [
    {"name": "A", "active": false, "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]},
    {"name": "B", "active": false, "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]}]}
]}]})";

// Builds what the scene's triggers need around them: a sound clip in a bundle on disk, the bundle
// and audio managers, a current EntityManager, and a copy of kScene. Tests move walkers in and out
// of the volumes with Step, or call a switch directly, and let time pass through Frames. Load can
// be called again within a test to start from an unchanged scene.
class SceneTriggers : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() / ("corv_scene_triggers_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::paths::SetDataFolder(dir / "data");
        engine::paths::SetPackageFolder(dir / "pkg");
        engine::Settings::DeleteAll();
        // The file must lie under the data folder set just above, because WriteClip and the bundle
        // manager's set-up both depend on that place.
        WriteClip(BoxColliderTrigger::kAudioName);
        // The clip loads through the game manager's bundle manager and is kept in its object cache.
        AssetBundles::AssetBundleManager::ResetForTests();
        // This local root hides the member of the same name, which stays null until Load() fills
        // it. Load() therefore has nothing to destroy on its first call.
        auto root = engine::GameObject::Create("GameRoot");
        root->AddComponent<AssetBundles::AssetBundleManager>();
        root->AddComponent<ObjectCacheManager>()->Init();
        std::vector<engine::AssetBundleManifest::Entry> entries;
        std::string error;
        // The dependency list has one line, the clip's bundle followed by a colon and nothing
        // more, which makes it a bundle without dependencies.
        ASSERT_TRUE(engine::bundle::ParseDependencyList(
            "audio/" + std::string(BoxColliderTrigger::kAudioName) + ".corvpak:\n", entries, error)) << error;
        AssetBundles::AssetBundleManager::SetManifest(
            std::make_shared<engine::AssetBundleManifest>("assetbundles_android", entries),
            AssetBundles::eAssetbundleType::Normal);
        AssetBundles::AssetBundleManager::SetSourceAssetBundleDirectory();
        entities = std::make_unique<EntityManager>();
        // The triggers are created from scene data and are handed no manager, so the entity
        // manager is made the current one before the scene is instantiated.
        EntityManager::SetCurrent(entities.get());
        audio = engine::GameObject::Create("GameManager")->AddComponent<Audio::AudioManager>();
        // The scene is parsed once and kept, so that each Load() can instantiate another copy from
        // the same template.
        scene = engine::Template::ParseScene(kScene, "scene triggers test");
        ASSERT_TRUE(scene) << "every component and field of the scene is registered";
        Load();
    }
    // The current manager is cleared before entities is reset, so the static pointer does not
    // outlast the object it points to. The temporary folder goes last.
    void TearDown() override {
        AssetBundles::AssetBundleManager::ResetForTests();
        EntityManager::SetCurrent(nullptr);
        entities.reset();
        engine::Settings::DeleteAll();
        std::filesystem::remove_all(dir);
    }
    // Writes a bundle with one audio asset, under the folder name that the manifest in SetUp also
    // uses. The payload is four bytes, since the tests look at playing state and not at sound. A
    // failed assertion leaves only this function, but gtest then skips the test body.
    void WriteClip(const std::string& name) {
        engine::BundleWriter w("audio/" + name);
        std::string err;
        ASSERT_TRUE(w.Add(name + ".ogg", engine::AssetKind::Audio, {1, 2, 3, 4}, name, err)) << err;
        w.SetMainAsset(name);
        ASSERT_TRUE(w.WriteTo(dir / "data" / "assetbundles_android" / "audio" / (name + ".corvpak"), err)) << err;
    }
    // A fresh copy of the scene (the previous one destroyed).
    void Load() {
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        root = scene->InstantiateRoots().at(0);
        // The scene file gives the Animation component no clips, so "open" is added to each new
        // copy. It lasts 1 s, which the switch's speed of 2 turns into half a second.
        auto anim = Node("Switch")->GetComponent<engine::Animation>();
        anim->AddClip(std::make_shared<engine::AnimationClip>("open", 1.0f, engine::WrapMode::ClampForever), "open");
    }
    // Paths start below the root "land", as in "Switch/A", whereas the refs inside the scene text
    // include the root's name. An unknown path gives an empty reference, which a caller must not
    // dereference.
    engine::Ref<engine::GameObject> Node(const std::string& path) const {
        auto t = root->transform()->Find(path);
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    // Something that walks: a character controller, far from every volume.
    engine::Ref<engine::GameObject> Walker(const std::string& tag) {
        auto go = engine::GameObject::Create("walker_" + tag);
        go->SetTag(tag);
        go->AddComponent<engine::CharacterController>();
        // The fountain volume spans 8 to 12 in x and z, and the view volume 28 to 32 in x and 8 to
        // 12 in z, so 100 is outside both.
        go->transform()->SetPosition({100, 0, 100});
        return go;
    }
    // Moves the walker and lets the physics see it.
    void Step(engine::Ref<engine::GameObject> walker, engine::Vector3 to) {
        walker->transform()->SetPosition(to);
        Frames(2);
    }
    // One round polls the bundle loads, runs a 0.02 s frame and then updates the entities by hand.
    // Delays in the tests are counted in these rounds: 50 of them make one second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::bundle::PollAll();
            rt.Frames(1, 0.02f);
            entities->Update();
        }
    }
    // Gives the id of the sound playing under the fountain's usage, or 0 when there is none. Tests
    // compare ids to tell a sound that went on from one that was started again.
    int FountainSound() const { return entities->GetAudioEntityManager()->UsageEntity(BoxColliderTrigger::kUsage); }

    // Declared first and so destroyed last: the references and managers below are released while
    // the runtime still exists.
    engine::testing::RuntimeFixture rt;
    std::filesystem::path dir;
    std::unique_ptr<EntityManager> entities;
    engine::Ref<Audio::AudioManager> audio;
    std::shared_ptr<const engine::Template> scene;
    engine::Ref<engine::GameObject> root;
};

TEST_F(SceneTriggers, TheSceneFileFillsTheSwitchAndTheViewVolume) {
    auto sw = Node("Switch")->GetComponent<TriggerOnce>();
    ASSERT_TRUE(sw);
    EXPECT_EQ(sw->Index, 3);
    // The scene sets no triggerType for this switch, so the default has to hold even where the
    // neighbouring fields are filled.
    EXPECT_EQ(sw->triggerType, eTriggerType::Animation);
    EXPECT_EQ(sw->clip, "open");
    EXPECT_FLOAT_EQ(sw->speed, 2.0f);
    // The reference names the switch's own object, so it must resolve to the very component that
    // sits there, within this copy of the scene.
    EXPECT_EQ(sw->triggerAnim.get(), Node("Switch")->GetComponent<engine::Animation>().get());
    ASSERT_EQ(sw->PS.size(), 2u);
    EXPECT_EQ(sw->PS[0]->gameObject()->name(), "A");
    EXPECT_EQ(sw->PS[1]->gameObject()->name(), "B");
    ASSERT_EQ(sw->Objs.size(), 1u);
    // A switch the scene leaves unset keeps the defaults of its constructor.
    auto plain = Node("Plain")->GetComponent<TriggerOnce>();
    EXPECT_EQ(plain->triggerType, eTriggerType::Animation);
    EXPECT_EQ(plain->clip, "MyAnimation");
    EXPECT_FLOAT_EQ(plain->speed, 1.0f);
    EXPECT_FALSE(plain->TurnOffFlag);
    EXPECT_TRUE(plain->PS.empty());
    auto view = Node("Volume")->GetComponent<ViewVolumeTrigger>();
    EXPECT_EQ(view->AffectGos.size(), 2u);
    EXPECT_EQ(view->AffectMeshes.size(), 1u);
}

TEST_F(SceneTriggers, FountainSoundPlaysOnceWhileOccupiedAndStopsAtTheFirstExit) {
    auto player = Walker("Player"), monster = Walker("Monster");
    Frames(1);
    ASSERT_EQ(FountainSound(), 0);
    Step(player, {10, 0, 10});
    const int first = FountainSound();
    ASSERT_NE(first, 0) << "any collider in the volume starts the sound";
    EXPECT_TRUE(audio->IsPersistSoundPlaying(BoxColliderTrigger::kUsage, BoxColliderTrigger::kAudioName));
    // Gives the clip's bundle a few rounds to load before the entity's data is read.
    Frames(5);
    auto entity = std::dynamic_pointer_cast<AudioEntity>(entities->GetAudioEntityManager()->GetEntity(first));
    ASSERT_TRUE(entity && entity->AudioData);
    EXPECT_EQ(entity->AudioData->AudioLoopType, eAudioLoopType::Loop);
    // A second collider entering keeps the sound that plays.
    Step(monster, {11, 0, 10});
    EXPECT_EQ(FountainSound(), first);
    // The first to leave stops it, although the other is still inside.
    Step(player, {100, 0, 100});
    EXPECT_EQ(FountainSound(), 0);
    EXPECT_FALSE(entities->GetAudioEntityManager()->ContainsEntity(first));
    // The last exit finds no sound left to stop and must leave things as they are.
    Step(monster, {100, 0, 100});
    EXPECT_EQ(FountainSound(), 0);

    // Without the game manager's audio manager the volume does nothing.
    engine::DestroyImmediate(engine::Ref<engine::Object>(audio->gameObject()));
    Step(player, {10, 0, 10});
    EXPECT_EQ(FountainSound(), 0);
}

TEST_F(SceneTriggers, FountainReentryRestartsTheSoundOnTheSameRecord) {
    auto player = Walker("Player"), monster = Walker("Monster");
    Frames(1);
    Step(player, {10, 0, 10});
    const int first = FountainSound();
    ASSERT_NE(first, 0);
    // The group belongs to entities, which lives until TearDown, so the reference holds for the
    // whole test.
    AudioEntityManager& group = *entities->GetAudioEntityManager();
    // Raw addresses only: a held pointer would keep the finished sound from being reused.
    const IEntity* firstEntity = group.GetEntity(first).get();
    // Used only to compare addresses after the restart and not dereferenced, since the sound it
    // belongs to ends in between.
    const AudioData* firstRecord = std::dynamic_pointer_cast<AudioEntity>(group.GetEntity(first))->AudioData.get();
    // 30 rounds are 0.6 s, which gives the first sound time to get past the 0.1 s limit checked
    // below. Without this wait a resumed sound could pass for a restarted one.
    Frames(30);
    Step(player, {100, 0, 100});
    ASSERT_EQ(FountainSound(), 0);
    // Another body entering after the last one left starts the sound anew, from its beginning.
    Step(monster, {10, 0, 10});
    const int second = FountainSound();
    ASSERT_NE(second, 0) << "any collider restarts the sound";
    EXPECT_NE(second, first) << "a new sound, under its own id";
    // Taken only after the restart, because a shared pointer held across the exit would count as a
    // user of the finished entity.
    auto entity = std::dynamic_pointer_cast<AudioEntity>(group.GetEntity(second));
    ASSERT_TRUE(entity && entity->AudioData && entity->AudioSrc);
    EXPECT_EQ(entity.get(), firstEntity) << "the finished sound's entity is reused";
    EXPECT_EQ(entity->AudioData.get(), firstRecord) << "and so is the usage's record";
    EXPECT_EQ(entity->AudioData->Usage, BoxColliderTrigger::kUsage);
    EXPECT_EQ(entity->AudioData->AudioLoopType, eAudioLoopType::Loop);
    // A reused entity could still carry settings from its earlier use, so loop type, looping and
    // this flag are checked again.
    EXPECT_FALSE(entity->IsAutoDestroyed);
    EXPECT_TRUE(entity->AudioSrc->isPlaying());
    EXPECT_TRUE(entity->AudioSrc->loop);
    EXPECT_LT(entity->AudioSrc->time(), 0.1f) << "played from the start, not resumed";
    EXPECT_TRUE(audio->IsPersistSoundPlaying(BoxColliderTrigger::kUsage, BoxColliderTrigger::kAudioName));
    Step(monster, {100, 0, 100});
    EXPECT_EQ(FountainSound(), 0);
}

TEST_F(SceneTriggers, ViewVolumeHidesWhileOccupiedAndShowsAtTheFirstExit) {
    auto roof = Node("Roof");
    auto eaves = Node("Eaves")->GetComponent<engine::MeshRenderer>();
    // An entry whose object is gone is skipped.
    engine::DestroyImmediate(engine::Ref<engine::Object>(Node("Gone")));
    auto a = Walker("Player"), b = Walker("Monster");
    Step(a, {30, 0, 10});
    EXPECT_FALSE(roof->activeSelf());
    EXPECT_FALSE(eaves->enabled());
    // At x = 31 the second walker is still inside the volume, whose edge is at 32, when the first
    // one leaves.
    Step(b, {31, 0, 10});
    Step(a, {100, 0, 100});
    EXPECT_TRUE(roof->activeSelf()) << "no count: the first to leave shows the objects again";
    EXPECT_TRUE(eaves->enabled());
    // The second exit shows objects that are already visible, and nothing may change.
    Step(b, {100, 0, 100});
    EXPECT_TRUE(roof->activeSelf());
    EXPECT_TRUE(eaves->enabled());
}

// Runs each row on its own copy of the scene: sets the switch and the state of its objects, calls
// OnTrigger directly without a volume, and compares the state right after the calls and at two
// later times. The two times enclose the delayed hide, which must fall after 1.4 s and by 1.6 s.
TEST_F(SceneTriggers, SwitchActsByKindAndFlag) {
    // The fields up to calls are the starting state and the input; those after it are what is
    // expected. The names ending in Before describe A and B, their particle systems, and the
    // switch's own object.
    struct Case {
        const char* name;
        int kind;
        bool off;
        const char* clip;
        bool childrenBefore, particlesBefore, ownBefore;
        int calls;
        // Right after the calls, 1.4 s and 1.6 s later.
        bool children, own, ownAt14, ownAt16, particles, animation;
        bool logsError;
    };
    // Kind 0 plays the clip, 1 drives the particle systems, 2 shows or hides the objects. In
    // "animation off" the clip still plays, the switch is active at 1.4 s and hidden at 1.6 s.
    // "objects off" hides it at once, without the delay. "objects on, twice" starts with
    // everything hidden, and the second call must not undo the first. Kind 5 leaves everything as
    // it was.
    const Case cases[] = {
        {"animation on", 0, false, "open", false, false, true, 1, true, true, true, true, false, true, false},
        {"animation off", 0, true, "open", false, false, true, 1, false, true, true, false, false, true, false},
        {"animation without its clip", 0, false, "missing", false, false, true, 1, false, true, true, true, false, false,
         true},
        {"particles on", 1, false, "open", false, false, true, 1, true, true, true, true, true, false, false},
        {"particles off", 1, true, "open", true, true, true, 1, true, true, true, false, false, false, false},
        {"objects off", 2, true, "open", true, false, true, 1, false, false, false, false, false, false, false},
        {"objects on, twice", 2, false, "open", false, false, false, 2, true, true, true, true, false, false, false},
        {"another kind", 5, false, "open", false, false, true, 1, false, true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row, because the row before has changed the switch's fields and
        // may have hidden its objects.
        Load();
        auto go = Node("Switch");
        auto sw = go->GetComponent<TriggerOnce>();
        auto anim = go->GetComponent<engine::Animation>();
        auto a = Node("Switch/A"), b = Node("Switch/B");
        sw->triggerType = eTriggerType(c.kind);
        sw->TurnOffFlag = c.off;
        sw->clip = c.clip;
        // The children are activated before their particle systems are started. The scene turns
        // playOnAwake off, so activation alone plays nothing, and isPlaying shows what the switch
        // itself did.
        a->SetActive(c.childrenBefore);
        b->SetActive(c.childrenBefore);
        if (c.particlesBefore)
            for (auto& ps : sw->PS) ps->Play();
        // Set last, so that the children and particle systems are prepared while the switch's own
        // object is still active.
        go->SetActive(c.ownBefore);
        // Opened after the set-up, so the error count covers the calls to OnTrigger and nothing
        // from loading the scene.
        engine::LogCapture log;
        for (int i = 0; i < c.calls; ++i) sw->OnTrigger();
        EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.logsError);
        EXPECT_EQ(a->activeSelf(), c.children);
        EXPECT_EQ(b->activeSelf(), c.children);
        EXPECT_EQ(go->activeSelf(), c.own);
        // In "animation on" A and B become active while their systems stay still, so active state
        // and playing are checked separately.
        EXPECT_EQ(sw->PS[0]->isPlaying(), c.particles);
        EXPECT_EQ(sw->PS[1]->isPlaying(), c.particles);
        EXPECT_EQ(anim->IsPlaying("open"), c.animation);
        if (c.animation) {
            // The added clip has no speed of its own set here; the 2 is the speed field of the
            // scene's switch, applied when the clip is played.
            EXPECT_FLOAT_EQ(anim->Find("open")->speed, 2.0f);
            EXPECT_FLOAT_EQ(anim->Find("open")->weight, 1.0f);
        }
        // 70 rounds of 0.02 s make 1.4 s, and the 10 further ones below make 1.6 s.
        Frames(70);
        EXPECT_EQ(go->activeSelf(), c.ownAt14);
        Frames(10);
        EXPECT_EQ(go->activeSelf(), c.ownAt16);
    }
}

// Follows the whole path: a body enters the fountain volume, the relay there compares its tag with
// "Player" and sends OnTrigger to the gate, and the gate's switch, of kind 2 with the flag unset,
// activates its child Door.
TEST_F(SceneTriggers, ASwitchBoundToAVolumeActsWhenThePlayerWalksIn) {
    auto door = Node("Gate/Door");
    auto monster = Walker("Monster"), player = Walker("Player");
    Step(monster, {10, 0, 10});
    EXPECT_FALSE(door->activeSelf()) << "the binding is for the main player only";
    // The monster is still inside, so the player's entry must be relayed even though the volume is
    // already occupied.
    Step(player, {10, 0, 10});
    EXPECT_TRUE(door->activeSelf());
    // Turning objects on does not hide the switch afterwards, so the gate itself stays active.
    EXPECT_TRUE(Node("Gate")->activeSelf());
}

}  // namespace
