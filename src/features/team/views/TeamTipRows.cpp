/*
 * Null-tolerant helpers for the tips: with an unset label, sprite, object or audio manager a call
 * does nothing, so callers need no checks of their own.
 */
#include "features/team/views/TeamTipRows.h"

#include "common/GameTexts.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

namespace teamtips {

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetSprite(const engine::Ref<UISprite>& sprite, const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}

std::string TeamText(std::string_view key) { return common::GameTexts::Language("teaminfo", key); }

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void Reposition(const engine::Ref<engine::Transform>& parent) {
    if (!parent) return;
    // The grid must sit on the parent object itself. ShowRows calls this last, once its rows are
    // shown or hidden.
    if (engine::Ref<UIGrid> grid = parent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
}

}  // namespace teamtips
