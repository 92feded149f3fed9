/*
 * Gives the card pages null-tolerant shortcuts to labels, language texts, the card data object,
 * floating messages and the click sound. A widget or manager that is not there makes the call do
 * nothing, so pages can call these without checks of their own; CardData is the exception, as its
 * result can be null.
 */
#include "features/card/panel/CardPanelTools.h"

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "features/card/Pad_CardData.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

namespace cardpanel {

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Looks the object up again on each call, so callers test the result every time; a null also
// leaves an error in the log.
Pad_CardData* CardData() {
    Pad_CardData* data = PadDataManager::Get<Pad_CardData>("CardData");
    if (!data) engine::LogError("card panel: the card data object is missing");
    return data;
}

void Float(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

}  // namespace cardpanel
