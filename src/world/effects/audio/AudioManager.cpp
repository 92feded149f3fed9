/*
 * Turns requests for sounds and music into AudioData descriptions and gives them to the entity
 * manager, which owns what plays; without an entity manager the requests do nothing. The mute
 * flags and volumes live in the music and sound helpers, are loaded from the settings in Start,
 * and are copied into each new description. One-off sounds pass the mute and loading test, then
 * the repeat spacing, then are spawned. Persistent sounds and the map music are addressed by a
 * usage string, so that starting a new one first removes the one before it.
 */
#include "world/effects/audio/AudioManager.h"

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "engine/Clock.h"
#include "engine/io/Settings.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "world/entity/AudioEntityManager.h"
#include "world/entity/EntityManager.h"

namespace Audio {

CORV_TYPE_NAMED(AudioManager, engine::Behaviour, "Audio.AudioManager",
                engine::Field("PersistMusicParent", &AudioManager::PersistMusicParent));

namespace {
// Set by the constructor and again in Awake. OnDestroy and the destructor clear it only while it
// still points at the object going away, so a newer manager keeps its place.
AudioManager* s_instance = nullptr;

// The game manager's entity manager: the descriptions go to its audio group.
EntityManager* Entities() { return EntityManager::Current(); }

// One record per persistent usage, reused for each start once its last sound let it go (the
// fountain starts its sound at every entry).
std::shared_ptr<AudioData> PersistRecord(const std::string& usage) {
    static std::unordered_map<std::string, std::shared_ptr<AudioData>> records;
    std::shared_ptr<AudioData>& data = records[usage];
    // The map itself holds one reference. A count of 2 or more means an earlier sound still uses
    // the record, and refilling it would change that sound's data, so a new record takes its
    // place.
    if (!data || data.use_count() > 1) data = std::make_shared<AudioData>();
    return data;
}
}  // namespace

AudioManager::AudioManager()
    : aManager_Music(std::make_unique<AManager_Music>(this)), aManager_Sound(std::make_unique<AManager_Sound>(this)) {
    s_instance = this;
}

AudioManager::~AudioManager() {
    if (s_instance == this) s_instance = nullptr;
}

AudioManager* AudioManager::Instance() {
    CORV_HOTFIX_HOOK(AudioManager*, "__Audio_AudioManager__get_Instance_AudioManager__Delegate", nullptr);
    return s_instance;
}

void AudioManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__Awake_Void__Delegate", this);
    s_instance = this;
    aManager_Music->AAwake();
    aManager_Sound->AAwake();
}

void AudioManager::Start() {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__Start_Void__Delegate", this);
    aManager_Music->AStart();
    aManager_Sound->AStart();
    SetMusicVolume(engine::Settings::GetFloat("musicVolume", 1.0f));
    // The stored value is 1 for audible, which is also the default: 1 gives bl_stop false, 0 gives
    // true. "MuteInt" below runs the other way, with 1 for mute.
    aManager_Music->bl_stop = engine::Settings::GetInt("musicMuteInt", 1) != 1;
    SetSoundVolume(engine::Settings::GetFloat("soundVolume", 1.0f));
    aManager_Sound->bl_stop = engine::Settings::GetInt("soundMuteInt", 1) != 1;
    // Comes last because, when the overall mute is off, it reads both bl_stop flags set above to
    // decide which channels to switch on.
    SetStopAll(engine::Settings::GetInt("MuteInt", 0) == 1);
}

void AudioManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__OnDestroy_Void__Delegate", this);
    aManager_Music->AOnDestroy();
    aManager_Sound->AOnDestroy();
    if (s_instance == this) s_instance = nullptr;
}

bool AudioManager::CanPlay(const std::string& audioName, bool testName) const {
    CORV_HOTFIX_HOOK(bool, "__Audio_AudioManager__CanPlay_String_Boolean_Boolean__Delegate", this, audioName, testName);
    if (bl_StopAll || aManager_Sound->bl_stop) return false;
    // IsLoading is an optional callback; while none is set, loading never blocks a sound.
    if (IsLoading && IsLoading()) return false;
    // Callers that hold only a lookup key pass testName false and check the name after translating
    // it.
    if (testName && audioName.empty()) return false;
    return true;
}

bool AudioManager::PassSpacing(const std::string& audioName) {
    CORV_HOTFIX_HOOK(bool, "__Audio_AudioManager__PassSpacing_String_Boolean__Delegate", this, audioName);
    // Real time keeps the spacing the same during slow motion.
    const float now = engine::Time().realtimeSinceStartup();
    auto& s = *aManager_Sound;
    // Only the last sound played is compared, so A, B, A in quick succession all pass while A, A
    // does not. A refused request leaves the stored time alone, so a steady stream of one sound
    // still plays again each time the spacing has run out.
    if (audioName == s._lastPlaySoundName && now - s._lastPlayTime <= kSameSoundSpacing) return false;
    s._lastPlayTime = now;
    s._lastPlaySoundName = audioName;
    return true;
}

void AudioManager::SpawnSound(const std::string& audioName, engine::Ref<engine::Transform> parent, float delay) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__SpawnSound_String_Object_Single_Void__Delegate", this, audioName,
                     parent, delay);
    auto* entities = Entities();
    if (!entities) return;
    auto data = std::make_shared<AudioData>();
    data->AudioName = audioName;
    data->AudioType = eAudioType::Sound;
    data->AudioLoopType = eAudioLoopType::Once;
    data->DelayTime = delay;
    data->Volume = aManager_Sound->fl_volume;
    data->PlayOnStart = !(bl_StopAll || aManager_Sound->bl_stop);
    // With a parent the sound becomes three-dimensional, starts at the parent's current position
    // and carries the transform to follow; without one these fields keep AudioData's defaults.
    if (parent) {
        data->AudioSpaceType = eAudioSpaceType::Three_D;
        data->AttachTransfrom = parent;
        data->SpacePosition = parent->position();
    }
    entities->SpawnAudio(data);
}

void AudioManager::PlayAndCacheSoundWithName(const std::string& audioName) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__PlayAndCacheSoundWithName_String_Void__Delegate", this, audioName);
    PlayAndCacheSoundWithName(audioName, {}, 0);
}

void AudioManager::PlayAndCacheSoundWithName(const std::string& audioName, engine::Ref<engine::Transform> parent,
                                             float time) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__PlayAndCacheSoundWithName_String_Transform_Single_Void__Delegate",
                     this, audioName, parent, time);
    // The order matters: PassSpacing records the name and time, so a request refused for mute or
    // loading must not get that far and use up the spacing.
    if (!CanPlay(audioName, true) || !PassSpacing(audioName)) return;
    SpawnSound(audioName, parent, time);
}

void AudioManager::PlayAndCacheSoundWithAudioNameKey(const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__PlayAndCacheSoundWithAudioNameKey_String_Void__Delegate", this, key);
    if (!CanPlay(key, false)) return;
    std::string name = common::GameTexts::Language("audioname", key);
    // The language lookup answers a missing key with its own notice text, which names no clip.
    if (name.empty() || name.find("no group,key :") != std::string::npos) return;
    // The spacing goes by the translated name, so two keys that lead to the same clip, or a key
    // and a direct play of that clip, count as one sound.
    if (!PassSpacing(name)) return;
    SpawnSound(name, {}, 0);
}

void AudioManager::PlayPersistSoundWithName(const std::string& usage, const std::string& audioName, bool loop,
                                            bool replaceOld) {
    CORV_HOTFIX_HOOK(void,
                     "__Audio_AudioManager__PlayPersistSoundWithName_String_String_Boolean_Boolean_Void__Delegate",
                     this, usage, audioName, loop, replaceOld);
    // A refused start returns before anything is destroyed, so the usage keeps the sound it has.
    if (!CanPlay(audioName, true)) return;
    auto* entities = Entities();
    if (!entities) return;
    // This keeps only the same clip. A different clip under the same usage replaces the old one
    // even with replaceOld false.
    if (!replaceOld && entities->IsUsageAudioPlaying(usage, audioName)) return;
    // Done before PersistRecord so that the old sound has the chance to let go of the record,
    // which can then be reused.
    entities->DestroyUsageAudio(usage);
    std::shared_ptr<AudioData> data = PersistRecord(usage);
    // A reused record still carries the values of its last start, so the fields are set afresh,
    // the empty ones included.
    data->AudioName = audioName;
    data->Usage = usage;
    data->DelayTime = 0;
    data->AudioType = eAudioType::Sound;
    data->AudioLoopType = loop ? eAudioLoopType::Loop : eAudioLoopType::Once;
    data->AudioSpaceType = eAudioSpaceType::Two_D;
    data->AttachTransfrom = {};
    data->SpacePosition = {};
    data->Volume = aManager_Sound->fl_volume;
    data->PlayOnStart = !(bl_StopAll || aManager_Sound->bl_stop);
    data->LoadAssetSuccessCallBack = nullptr;
    entities->SpawnAudio(data);
}

bool AudioManager::IsPersistSoundPlaying(const std::string& usage, const std::string& audioName) const {
    CORV_HOTFIX_HOOK(bool, "__Audio_AudioManager__IsPersistSoundPlaying_String_String_Boolean__Delegate", this, usage,
                     audioName);
    auto* entities = Entities();
    return entities && entities->IsUsageAudioPlaying(usage, audioName);
}

void AudioManager::StopPersistAudio(const std::string& usage) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__StopPersistAudio_String_Void__Delegate", this, usage);
    if (auto* entities = Entities()) entities->DestroyUsageAudio(usage);
}

bool AudioManager::IsHasAudioPlay(const std::string& audioName, bool isRelease) {
    CORV_HOTFIX_HOOK(bool, "__Audio_AudioManager__IsHasAudioPlay_String_Boolean_Boolean__Delegate", this, audioName,
                     isRelease);
    auto* entities = Entities();
    return entities && entities->IsHasAudioPlay(audioName, isRelease);
}

void AudioManager::LoadMapMusics(int mapId) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__LoadMapMusics_Int32_Void__Delegate", this, mapId);
    const auto* maps = LoadConfigManager::MapContainer;
    const T_base_map* row = maps ? maps->dict.Get(mapId) : nullptr;
    // An unknown map leaves the current music as it is.
    if (!row) return;
    auto* entities = Entities();
    if (!entities) return;
    const std::string usage = AManager_Music::MAPMUSICUSAGE;
    // A missing entry is created with 0, which stands for no music. The reference stays in use
    // below, so the new id lands in the same entry.
    int& slot = aManager_Music->_musicDict[usage];
    if (slot != 0) {
        entities->DestroyUsageAudio(usage);
        slot = 0;
    }
    auto data = std::make_shared<AudioData>();
    // The clip's name is the number as text: a SOUND_ID of 1203 asks for "1203".
    data->AudioName = std::to_string(row->SOUND_ID);
    data->Usage = usage;
    data->AudioType = eAudioType::Music;
    data->AudioLoopType = eAudioLoopType::Loop;
    data->Volume = aManager_Music->fl_volume;
    // Unlike one-off sounds, which CanPlay drops, music is spawned while muted too, only without
    // starting.
    data->PlayOnStart = !(bl_StopAll || aManager_Music->bl_stop);
    slot = entities->SpawnAudio(data);
}

void AudioManager::DestroyMapMusic() {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__DestroyMapMusic_Void__Delegate", this);
    auto it = aManager_Music->_musicDict.find(AManager_Music::MAPMUSICUSAGE);
    // Uses find instead of the index operator, so that a call before any map music adds no empty
    // entry.
    if (it == aManager_Music->_musicDict.end() || it->second == 0) return;
    if (auto* entities = Entities()) entities->DestroyUsageAudio(AManager_Music::MAPMUSICUSAGE);
}

void AudioManager::DestroyAllMusic() {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__DestroyAllMusic_Void__Delegate", this);
    auto* entities = Entities();
    if (!entities) return;
    // Works from the stored ids, so it reaches only music whose id was put into _musicDict.
    for (const auto& [usage, id] : aManager_Music->_musicDict)
        if (id != 0) entities->DestroyAudio(id);
}

void AudioManager::ClearAllAudio() {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__ClearAllAudio_Void__Delegate", this);
    if (auto* entities = Entities()) entities->DestroyAllAudio();
}

void AudioManager::MusicControl(bool stop) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__MusicControl_Boolean_Void__Delegate", this, stop);
    // The flag is turned round, since the entity manager takes "show" where this takes "stop".
    // bl_stop is not changed here; the setters below do that.
    if (auto* entities = Entities()) entities->ShowHideMusic(!stop);
}

void AudioManager::SoundControl(bool stop) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__SoundControl_Boolean_Void__Delegate", this, stop);
    if (auto* entities = Entities()) entities->ShowHideSound(!stop);
}

void AudioManager::SetStopAll(bool value) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__SetStopAll_Boolean_Void__Delegate", this, value);
    bl_StopAll = value;
    if (value) {
        MusicControl(true);
        SoundControl(true);
        return;
    }
    // Lifting the overall mute brings back only what is not muted by itself: with music muted and
    // sound on, switching the overall mute on and off again restores the sound alone.
    if (!aManager_Music->bl_stop) MusicControl(false);
    if (!aManager_Sound->bl_stop) SoundControl(false);
}

void AudioManager::SetBlMusicStop(bool v) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__SetBlMusicStop_Boolean_Void__Delegate", this, v);
    MusicControl(v);
    // Kept as well as applied, because LoadMapMusics and SetStopAll read it later.
    aManager_Music->bl_stop = v;
}

void AudioManager::SetBlSoundStop(bool v) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__SetBlSoundStop_Boolean_Void__Delegate", this, v);
    SoundControl(v);
    // From here on CanPlay refuses new sounds while the flag is set, persistent ones included.
    aManager_Sound->bl_stop = v;
}

void AudioManager::SetMusicVolume(float v) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__SetMusicVolume_Single_Void__Delegate", this, v);
    // Stored for music started later, then passed on for the entity manager to apply; with no
    // entity manager yet, the stored value still reaches the next description.
    aManager_Music->fl_volume = v;
    if (auto* entities = Entities()) entities->SetMusicVolume(v);
}

void AudioManager::SetSoundVolume(float v) {
    CORV_HOTFIX_HOOK(void, "__Audio_AudioManager__SetSoundVolume_Single_Void__Delegate", this, v);
    aManager_Sound->fl_volume = v;
    if (auto* entities = Entities()) entities->SetSOundVolume(v);
}

}  // namespace Audio
