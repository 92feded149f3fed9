#include "world/scene/BoxColliderTrigger.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "world/effects/audio/AudioManager.h"

CORV_TYPE(BoxColliderTrigger, engine::Behaviour);

// Kept so that scripts can give the volume a start and a per-frame step.
void BoxColliderTrigger::Start() { CORV_HOTFIX_HOOK(void, "__BoxColliderTrigger__Start_Void__Delegate", this); }

void BoxColliderTrigger::Update() { CORV_HOTFIX_HOOK(void, "__BoxColliderTrigger__Update_Void__Delegate", this); }

void BoxColliderTrigger::OnTriggerEnter(engine::Collider& other) {
    CORV_HOTFIX_HOOK(void, "__BoxColliderTrigger__OnTriggerEnter_Collider_Void__Delegate", this, &other);
    // The game manager's audio manager may not be there (a scene opened on its own).
    if (auto* audio = Audio::AudioManager::Instance()) audio->PlayPersistSoundWithName(kUsage, kAudioName, true, false);
}

void BoxColliderTrigger::OnTriggerExit(engine::Collider& other) {
    CORV_HOTFIX_HOOK(void, "__BoxColliderTrigger__OnTriggerExit_Collider_Void__Delegate", this, &other);
    if (auto* audio = Audio::AudioManager::Instance()) audio->StopPersistAudio(kUsage);
}
