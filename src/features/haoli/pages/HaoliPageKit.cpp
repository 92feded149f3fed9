#include "features/haoli/pages/HaoliPageKit.h"

#include "common/GameTexts.h"
#include "features/haoli/Pad_HaoliData.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace haolipage {

Pad_HaoliData* Data() { return PadDataManager::Get<Pad_HaoliData>("HaoliData"); }

const RoleInfo* Role() { return PlayerManager::characterInfo; }

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void SetLabel(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Style(const engine::Ref<UILabel>& label, std::string_view style) {
    if (label) UIUtility::ChangeFontStyle(*label, style);
}

void TipText(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Link(int id) {
    if (PadHost::Linkfun) PadHost::Linkfun(id, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void SetClick(const engine::Ref<engine::GameObject>& go, std::function<void()> f) {
    if (!go) return;
    UIEventListener::Get(go)->onClick = [f = std::move(f)](engine::Ref<engine::GameObject>) { f(); };
}

}  // namespace haolipage
