#include "features/stronger/panel/GrowthEntryLook.h"

#include "world/effects/audio/AudioManager.h"

void GrowthEntryLook::PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
