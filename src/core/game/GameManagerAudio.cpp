// The audio manager is a component of the game manager's root (the first scene's); it lives for
// the whole process, so the accessor needs no lookup.
#include "core/game/GameManager.h"
#include "hotfix/Hook.h"

#include "world/effects/audio/AudioManager.h"

Audio::AudioManager* GameManager::audioManager() {
    CORV_HOTFIX_HOOK(Audio::AudioManager*, "__GameManager__get_audioManager_AudioManager__Delegate", nullptr);
    return Audio::AudioManager::Instance();
}
