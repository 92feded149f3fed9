// The audio manager and the audio group on the virtual clock: same-sound spacing, the loading
// gate, stored mutes, usages, one-shot removal, delayed spawns destroyed before loading.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_map.h"
#include "engine/Clock.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/io/Settings.h"
#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "resources/AssetBundleManager.h"
#include "resources/caches/ObjectCacheManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/AudioEntityManager.h"
#include "world/entity/EntityManager.h"

namespace {

// Finds a table's queue number by the name of its container field. The macro turns each row of the
// table list into one comparison against the stringized last argument, and a name that no row has
// gives 0.
int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// Bundles on disk are loaded through the bundle manager and the object cache, and time moves only
// when a test runs frames. The current entity manager, the loading hook and the tables are static
// state, so SetUp sets them afresh and TearDown clears what points into this fixture.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("corv_audio_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::paths::SetDataFolder(dir / "data");
        engine::paths::SetPackageFolder(dir / "pkg");
        engine::Settings::DeleteAll();
        LoadConfigManager::ResetTables();
        // From 0, so that the counter is both the number of entities spawned in this test and the
        // id of the last one, as Spawned() is used.
        EntityManager::EntityUID = 0;
        entities = std::make_unique<EntityManager>();
        EntityManager::SetCurrent(entities.get());
        // Reads the flag at each call, so a test can turn the loading screen on and off midway. It
        // captures the fixture, hence the null in TearDown.
        Audio::AudioManager::IsLoading = [this] { return loading; };
        // The game manager's bundle manager and object cache, which the clips load through.
        AssetBundles::AssetBundleManager::ResetForTests();
        auto root = engine::GameObject::Create("GameRoot");
        root->AddComponent<AssetBundles::AssetBundleManager>();
        root->AddComponent<ObjectCacheManager>()->Init();
        std::string lines;
        for (const char* n : {"x", "y", "chuangjuebutton", "enter", "7", "8"}) {
            Clip(n);
            lines += std::string("audio/") + n + ".corvpak:\n";
        }
        std::vector<engine::AssetBundleManifest::Entry> entries;
        std::string error;
        ASSERT_TRUE(engine::bundle::ParseDependencyList(lines, entries, error)) << error;
        AssetBundles::AssetBundleManager::SetManifest(
            std::make_shared<engine::AssetBundleManifest>("assetbundles_android", entries),
            AssetBundles::eAssetbundleType::Normal);
        AssetBundles::AssetBundleManager::SetSourceAssetBundleDirectory();
    }
    void TearDown() override {
        AssetBundles::AssetBundleManager::ResetForTests();
        audio = {};
        Audio::AudioManager::IsLoading = nullptr;
        // Taken off as the current manager before it is freed, so the static pointer does not
        // dangle.
        EntityManager::SetCurrent(nullptr);
        entities.reset();
        engine::Settings::DeleteAll();
        LoadConfigManager::ResetTables();
        std::filesystem::remove_all(dir);
    }
    // A clip bundle (not WAV, so the clip lasts the default 1 s).
    void Clip(const std::string& name) {
        engine::BundleWriter w("audio/" + name);
        std::string err;
        ASSERT_TRUE(w.Add(name + ".ogg", engine::AssetKind::Audio, {1, 2, 3, 4}, name, err)) << err;
        w.SetMainAsset(name);
        ASSERT_TRUE(w.WriteTo(dir / "data" / "assetbundles_android" / "audio" / (name + ".corvpak"), err)) << err;
    }
    void Maps(const std::string& csv) {
        // The CSV is encoded by the table's own description and stored under its container's queue
        // number, where the map's SOUND_ID can be looked up by MAP_ID.
        auto bytes = config::WriteResFromCsv(T_base_map::Desc(), csv);
        ASSERT_TRUE(LoadConfigManager::StoreTable(QueueNo("MapContainer"), bytes, "MapContainer"));
    }
    // The manager on a scene object, started (reads the stored settings).
    Audio::AudioManager& Manager() {
        // Mutes must be in the settings before this call, as the single frame is what starts the
        // component. Each call makes another object and audio keeps only the newest, so a test
        // that loops over it destroys the previous one itself.
        auto go = engine::GameObject::Create("GameManager");
        audio = go->AddComponent<Audio::AudioManager>();
        Frames(1);
        return *audio;
    }
    // Frames of dt game and real seconds; the entity manager runs its groups each frame.
    void Frames(int n, float dt = 0.02f) {
        // Bundle loads are polled first, then the runtime runs its frame, then the entities
        // update, so an entity sees the time of the frame just run.
        for (int i = 0; i < n; ++i) {
            engine::bundle::PollAll();
            rt.Frames(1, dt);
            entities->Update();
        }
    }
    // Rounds to the nearest frame, as the division can land just below a whole number: 0.3 s is 15
    // frames and 0.04 s is 2.
    void Seconds(float s) { Frames(int(s / 0.02f + 0.5f)); }
    AudioEntityManager& Group() { return *entities->GetAudioEntityManager(); }
    std::shared_ptr<AudioEntity> Entity(int id) {
        return std::dynamic_pointer_cast<AudioEntity>(Group().GetEntity(id));
    }
    int Spawned() const { return EntityManager::EntityUID; }

    engine::testing::RuntimeFixture rt;
    std::filesystem::path dir;
    std::unique_ptr<EntityManager> entities;
    engine::Ref<Audio::AudioManager> audio;
    bool loading = false;
};

TEST_F(AudioTest, SameSoundSpacingCountsFromTheLastSpawnedSound) {
    struct Call {
        const char* name;
        float after;  // seconds since the previous call
    };
    // A repeat is dropped after 0.3 s and let through after 0.5 s. Only the last spawned name is
    // held back: with y in between, x spawns again 0.08 s after its first.
    struct Case {
        std::vector<Call> calls;
        int spawned;
    } cases[] = {
        {{{"x", 0}, {"x", 0.3f}}, 1},
        {{{"x", 0}, {"x", 0.5f}}, 2},
        {{{"x", 0}, {"y", 0.04f}, {"x", 0.04f}}, 3},
        // Dropped calls do not refresh the time: 0.3 + 0.3 is past the spacing of the first.
        {{{"x", 0}, {"x", 0.3f}, {"x", 0.3f}}, 2},
    };
    auto& m = Manager();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        Seconds(1.0f);
        m.aManager_Sound->_lastPlaySoundName.clear();
        const int before = Spawned();
        for (const auto& call : c.calls) {
            Seconds(call.after);
            m.PlayAndCacheSoundWithName(call.name);
        }
        EXPECT_EQ(Spawned() - before, c.spawned);
    }
}

TEST_F(AudioTest, LoadingScreenDropsTheClickWithoutRefreshingTheSpacing) {
    auto& m = Manager();
    loading = true;
    m.PlayUIJMTY1();
    EXPECT_EQ(Spawned(), 0);
    loading = false;
    // No frame runs between the two calls, so a dropped click that had noted its name and time
    // would block this one.
    m.PlayUIJMTY1();
    EXPECT_EQ(Spawned(), 1);
    m.PlayAndCacheSoundWithName("");
    EXPECT_EQ(Spawned(), 1);
}

TEST_F(AudioTest, StoredMutesDecideWhatSpawnsAndWhatStartsPaused) {
    // The two keys run opposite ways: musicMuteInt 0 silences the music, while MuteInt 1 stops
    // everything; with neither stored, both channels play. Muted music still gets its entity and
    // starts paused, ready to resume, but a sound under stop-all is not spawned.
    struct Case {
        int musicMute;  // -1: not stored
        int muteAll;
        bool musicPlays;
        bool soundSpawns;
    } cases[] = {
        {-1, -1, true, true},
        {0, -1, false, true},
        {1, 1, false, false},
    };
    Maps("MAP_ID,SOUND_ID\n1,7\n");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        engine::Settings::DeleteAll();
        if (c.musicMute >= 0) engine::Settings::SetInt("musicMuteInt", c.musicMute);
        if (c.muteAll >= 0) engine::Settings::SetInt("MuteInt", c.muteAll);
        auto& m = Manager();
        m.LoadMapMusics(1);
        const int music = m.aManager_Music->_musicDict["MapMusic"];
        ASSERT_NE(music, 0);
        // Taken after the map music has spawned, so only the sound can raise the count.
        const int before = Spawned();
        m.PlayAndCacheSoundWithName("x");
        EXPECT_EQ(Spawned() > before, c.soundSpawns);
        Frames(3);
        auto e = Entity(music);
        ASSERT_TRUE(e && e->AudioSrc);
        EXPECT_EQ(e->AudioData->AudioName, "7");
        EXPECT_TRUE(e->AudioSrc->loop);
        EXPECT_EQ(e->AudioSrc->isPlaying(), c.musicPlays);
        if (c.muteAll == 1) {
            // Resuming the music channel while stop-all holds resumes the paused map music.
            m.SetBlMusicStop(false);
            EXPECT_TRUE(e->AudioSrc->isPlaying());
        }
        m.ClearAllAudio();
        engine::DestroyImmediate(audio->gameObject());
    }
}

// Both maps name clip 7, yet the second change replaces the entity, so the music starts over. Map
// 99 has no row and leaves the music of map 2 as it is.
TEST_F(AudioTest, MapMusicRestartsOnEveryMapChangeAndAnUnknownMapKeepsIt) {
    Maps("MAP_ID,SOUND_ID\n1,7\n2,7\n");
    auto& m = Manager();
    m.LoadMapMusics(1);
    const int first = m.aManager_Music->_musicDict["MapMusic"];
    m.LoadMapMusics(2);
    const int second = m.aManager_Music->_musicDict["MapMusic"];
    EXPECT_NE(first, second);
    EXPECT_FALSE(Group().ContainsEntity(first));
    m.LoadMapMusics(99);
    EXPECT_EQ(m.aManager_Music->_musicDict["MapMusic"], second);
    m.DestroyMapMusic();
    EXPECT_FALSE(Group().ContainsEntity(second));
    EXPECT_EQ(Group().UsageEntity("MapMusic"), 0);
}

// The last argument decides what happens to a usage already held: false leaves its entity alone,
// true destroys it and spawns a new one.
TEST_F(AudioTest, PersistentSoundKeepsOrReplacesItsUsage) {
    auto& m = Manager();
    m.PlayPersistSoundWithName("loginmusic", "enter", true, false);
    const int first = Group().UsageEntity("loginmusic");
    m.PlayPersistSoundWithName("loginmusic", "enter", true, false);
    EXPECT_EQ(Group().UsageEntity("loginmusic"), first);
    // True before any frame has run since the call: a sound counts as playing while its clip is
    // still loading.
    EXPECT_TRUE(m.IsPersistSoundPlaying("loginmusic", "enter"));
    m.PlayPersistSoundWithName("loginmusic", "enter", true, true);
    const int second = Group().UsageEntity("loginmusic");
    EXPECT_NE(second, first);
    EXPECT_FALSE(Group().ContainsEntity(first));
    // Screen music is a sound: it follows the sound channel's stop flag.
    Frames(3);
    m.SetBlSoundStop(true);
    EXPECT_FALSE(Entity(second)->AudioSrc->isPlaying());
    m.SetBlSoundStop(false);
    EXPECT_TRUE(Entity(second)->AudioSrc->isPlaying());
    m.StopPersistAudio("loginmusic");
    EXPECT_EQ(Group().UsageEntity("loginmusic"), 0);
    EXPECT_FALSE(m.IsPersistSoundPlaying("loginmusic", "enter"));
}

TEST_F(AudioTest, OneShotIsRemovedSoonAfterItsClipHasPlayed) {
    auto& m = Manager();
    m.PlayAndCacheSoundWithName("x");
    const int id = Spawned();
    Frames(3);
    auto e = Entity(id);
    ASSERT_TRUE(e && e->EntityState() == eEntityState::Show);
    EXPECT_FLOAT_EQ(e->LastTime, 1.0f);
    // Timed from the moment the entity was shown, not from the call, since loading takes frames of
    // its own. The loop below gives up after 3 s, so a sound that is never removed fails the
    // checks instead of hanging.
    const float shown = e->StartTime;
    while (Group().ContainsEntity(id) && engine::Time().time() < shown + 3) Frames(1);
    EXPECT_FALSE(Group().ContainsEntity(id));
    // For a 1 s clip the entity must outlive 1.0 s and be gone by 1.121 s: 0.1 s of grace, one
    // frame of 0.02 s and 0.001 s for float rounding.
    EXPECT_GT(engine::Time().time(), shown + 1.0f);
    EXPECT_LE(engine::Time().time(), shown + 1.0f + 0.1f + 0.021f);
}

TEST_F(AudioTest, DelayedSoundDestroyedBeforeItsDelayNeverLoads) {
    Manager();
    auto data = std::make_shared<AudioData>();
    data->AudioName = "x";
    data->DelayTime = 2;
    const int id = entities->SpawnAudio(data);
    auto e = Entity(id);
    Seconds(1);
    entities->DestroyAudio(id);
    // Runs to 3 s after the spawn, past the 2 s delay, when a load left scheduled would have
    // shown.
    Seconds(2);
    EXPECT_FALSE(e->AudioClip);
    EXPECT_FALSE(e->AudioSrc);
    EXPECT_FALSE(entities->IsHasAudioPlay("x", false));
}

TEST_F(AudioTest, MissingOrRefusedClipEndsItsEntity) {
    auto& m = Manager();
    // Neither name is turned away at the call: each spawns an entity, which is gone within five
    // frames. The second name steps out of the audio folder.
    for (const char* name : {"nothere", "../x"}) {
        SCOPED_TRACE(name);
        m.PlayAndCacheSoundWithName(name);
        const int id = Spawned();
        Frames(5);
        EXPECT_FALSE(Group().ContainsEntity(id));
    }
}

TEST_F(AudioTest, RestartOnlyFindsBoundSources) {
    auto& m = Manager();
    m.PlayAndCacheSoundWithName("x");
    EXPECT_FALSE(m.IsHasAudioPlay("x", true));  // still loading
    Frames(3);
    auto e = Entity(Spawned());
    // Ten frames put the source about 0.2 s into its 1 s clip, so the restart asked for by the
    // true below has something to rewind.
    Frames(10);
    EXPECT_GT(e->AudioSrc->time(), 0.0f);
    EXPECT_TRUE(m.IsHasAudioPlay("x", true));
    EXPECT_FLOAT_EQ(e->AudioSrc->time(), 0.0f);
    m.SetSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(e->AudioSrc->volume(), 0.25f);
}

}  // namespace
