/*
 * Carries out the guild sub-views' small steps through the game's global managers. The label,
 * audio manager and tip manager are tested for null first, so a step whose target does not exist
 * does nothing.
 */
#include "features/guild/panels/ClanPageKit.h"

#include "common/GameTexts.h"
#include "core/data/GameDataManager.h"
#include "features/guild/ClanData.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

namespace clanpage {

ClanData* Clan() { return GameDataManager::clanData.get(); }

void Text(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The text is looked up even when the label is absent; Text then drops it.
void Lang(const engine::Ref<UILabel>& label, std::string_view group, std::string_view key) {
    Text(label, common::GameTexts::Language(group, key));
}

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

}  // namespace clanpage
