/*
 * Gives the prestige pages one place for null checks and lookups, so a caller can pass an unbound
 * label or run before a manager exists. The label, message and sound helpers do nothing when their
 * target is null, while Data and Role hand the null on to the caller. Objects are looked up on
 * every call and not kept here.
 */
#include "features/prestige/panel/PrestigePanelTools.h"

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/Log.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/RoleInfo.h"
#include "platform/PlatformSdkManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace prestigepanel {

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void SetStyle(const engine::Ref<UILabel>& lab, std::string_view style) {
    if (lab) UIUtility::ChangeFontStyle(*lab, style);
}

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

Pad_PrestigeData* Data() {
    Pad_PrestigeData* data = PadDataManager::Get<Pad_PrestigeData>("PadPrestigeData");
    if (!data) engine::LogError("prestige panel: the prestige data object is missing");
    return data;
}

RoleInfo* Role() { return PlayerManager::characterInfo; }

void Float(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void RecordLevel26(std::string_view step) {
    const RoleInfo* role = Role();
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    // A missing switch reads as an empty string and counts as off, and the comparison is exact, so
    // "true" or "1" sends nothing. The null test on role must stay ahead of the level read.
    if (common::GameTexts::General("OpenInlandPost").value_or("") != "True" || !sdk || !role || role->level != 26) return;
    sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level26", std::string(step));
}

std::string Num(float v) { return common::NumberFormat::ToString(v); }

// Scans in list order, so the ids must ascend for the result to be the nearest realm. With ids 11,
// 12, 13, a wuxunId of 12 gives 12, 5 gives 11 and 20 falls through to 13.
int32_t ShownRealm(const std::vector<int32_t>& ids, int32_t wuxunId) {
    for (int32_t id : ids)
        if (id >= wuxunId) return id;
    // An empty list gives 0, so callers must be ready for an id that came from no row.
    return ids.empty() ? 0 : ids.back();
}

}  // namespace prestigepanel
