/*
 * Short wrappers that keep the null checks in one place: without a role the level is 0, without a
 * label nothing is written, and without an installed hook the click is silent. Data and Role
 * return raw pointers that the callers test themselves.
 */
#include "features/activity/panels/ActivePanelText.h"

#include "common/GameTexts.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/role/RoleInfo.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

namespace activepanel {

Pad_ActiveData* Data() { return PadDataManager::Get<Pad_ActiveData>("_activeData"); }

const RoleInfo* Role() { return PlayerManager::characterInfo; }

int64_t RoleLevel() {
    const RoleInfo* role = Role();
    return role ? int64_t(role->level) : 0;
}

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Negative values are printed as they are: 7 gives "07", 12 gives "12" and -3 gives "-3".
std::string TwoDigits(int v) { return v >= 0 && v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

bool FollowLink(int linkId) {
    return PadHost::Linkfun ? PadHost::Linkfun(linkId, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT) : false;
}

}  // namespace activepanel
