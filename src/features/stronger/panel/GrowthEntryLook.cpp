/*
 * Plays the click sound the guide's entries share; without an AudioManager instance the click
 * stays silent.
 */
#include "features/stronger/panel/GrowthEntryLook.h"

#include "hotfix/Hook.h"
#include "world/effects/audio/AudioManager.h"

void GrowthEntryLook::PlayClick() {
    CORV_HOTFIX_HOOK(void, "__GrowthEntryLook__PlayClick_Void__Delegate", nullptr);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
