/*
 * Gives the wing panel null-tolerant access to labels, texts, constants, bag counts, messages and
 * sound. A missing widget or manager makes a call do nothing, and a missing constant or bag
 * service reads as 0 in Constant and BagCount, so callers need few checks of their own.
 */
#include "features/wing/panel/WingPanelTools.h"

#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "engine/Log.h"
#include "features/wing/Pad_WingData.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

namespace wingpanel {

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

std::string Text(std::string_view key) { return common::GameTexts::Language("wing", key); }

std::optional<int32_t> ConstantIfAny(const char* key) {
    const auto* table = LoadConfigManager::CommonConstantContainer;
    // An unloaded table and an absent key end the same way, logged and without a value, so callers
    // can tell them from a stored 0.
    const T_base_common_constant* row = table ? table->dict.Get(std::string(key)) : nullptr;
    if (!row) {
        engine::LogErrorF("wing panel: common constant {} is missing", key);
        return std::nullopt;
    }
    return row->VALUE;
}

int32_t Constant(const char* key) { return ConstantIfAny(key).value_or(0); }

int64_t BagCount(int32_t itemId) {
    const auto& s = RewardCell::services();
    // Until a bag service is set, every item counts as not owned.
    return s.bagCount ? s.bagCount(itemId) : 0;
}

Pad_WingData* WingData() { return PadDataManager::Get<Pad_WingData>("WingData"); }

void Float(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

}  // namespace wingpanel
