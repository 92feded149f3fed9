// Start-up wiring of sound and screen effects: the UI's click sound, the world objects' sounds and
// the audio manager's loading-screen gate.
#include "core/game/GameManager.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "core/game/StartupServices.h"
#include "ui/PadHost.h"
#include "ui/tips/TipServices.h"
#include "world/effects/TimeScaleController.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CommonStates.h"

void StartupServices::InstallEffects() {
    PadHost::PlayUISound = [] {
        if (Audio::AudioManager* audio = GameManager::audioManager()) audio->PlayUIJMTY1();
    };
    WorldObjectHooks::PlayCacheSound = [](const std::string& name) {
        if (Audio::AudioManager* audio = GameManager::audioManager()) audio->PlayAndCacheSoundWithName(name);
    };
    TipServices::Get().playSound = [](const std::string& name) {
        if (Audio::AudioManager* audio = GameManager::audioManager()) audio->PlayAndCacheSoundWithName(name);
    };
    AnimatorHelp::AnimatorStateHelp::PlayPersistSoundWithName = [](const std::string& usage, const std::string& name,
                                                                   bool loop, bool replaceOld) {
        if (Audio::AudioManager* audio = GameManager::audioManager())
            audio->PlayPersistSoundWithName(usage, name, loop, replaceOld);
    };
    AnimatorHelp::AnimatorStateHelp::StopPersistAudio = [](const std::string& usage) {
        if (Audio::AudioManager* audio = GameManager::audioManager()) audio->StopPersistAudio(usage);
    };
    StateHooks::StopSimulateTimeScaleCur = [] {
        if (TimeScaleController* t = GameManager::timeScaleController) t->StopSimulateTimeScaleCur();
    };
    Audio::AudioManager::IsLoading = [] {
        Loading* loading = LoadingPad::loading();
        return loading && loading->IsLoading();
    };
}
