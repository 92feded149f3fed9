/*
 * Turns lifecycle and pointer events into a sound: a handler compares its event with trigger and,
 * on a match, calls Play, which hands the clip, volume and pitch to UITools.
 */
#include "uikit/UIPlaySound.h"

#include "engine/media/AudioSource.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UITools.h"

using namespace engine;

CORV_TYPE(UIPlaySound, Behaviour, Field("audioClip", &UIPlaySound::audioClip), Field("trigger", &UIPlaySound::trigger),
          Field("volume", &UIPlaySound::volume), Field("pitch", &UIPlaySound::pitch));

// None of the handlers below tests for Trigger::Custom, so with that setting the sound comes from
// direct calls to this method.
void UIPlaySound::Play() { UITools::PlaySound(audioClip, volume, pitch); }

void UIPlaySound::OnEnable() {
    if (trigger == Trigger::OnEnable) Play();
}
void UIPlaySound::OnDisable() {
    if (trigger == Trigger::OnDisable) Play();
}
void UIPlaySound::OnHover(bool isOver) {
    if ((isOver && trigger == Trigger::OnMouseOver) || (!isOver && trigger == Trigger::OnMouseOut)) Play();
}
void UIPlaySound::OnPress(bool isPressed) {
    if ((isPressed && trigger == Trigger::OnPress) || (!isPressed && trigger == Trigger::OnRelease)) Play();
}
void UIPlaySound::OnClick() {
    if (trigger == Trigger::OnClick) Play();
}
