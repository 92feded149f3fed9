// The hooks the audio manager provides: the UI's click sound, the tips' named sounds and the
// animation states' persistent sounds.
#include "world/effects/audio/AudioLinks.h"

#include "ui/PadHost.h"
#include "ui/tips/TipServices.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/AnimatorStateHelp.h"

// This only stores four callbacks, so calling it again just replaces them with the same ones.
void InstallAudioLinks() {
    // The manager is looked up at each call instead of being captured, so the hook can be set
    // before one exists; until then a click is silent.
    PadHost::PlayUISound = [] {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    };
    TipServices::Get().playSound = [](const std::string& name) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
    };
    // A usage holds one sound at a time; with replaceOld false the same clip is left playing
    // instead of being restarted.
    AnimatorHelp::AnimatorStateHelp::PlayPersistSoundWithName = [](const std::string& usage, const std::string& name,
                                                                   bool loop, bool replaceOld) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->PlayPersistSoundWithName(usage, name, loop, replaceOld);
    };
    AnimatorHelp::AnimatorStateHelp::StopPersistAudio = [](const std::string& usage) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->StopPersistAudio(usage);
    };
}
