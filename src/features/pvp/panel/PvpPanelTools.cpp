/*
 * Gives the PvP panel and its pages null-tolerant shortcuts to labels, child objects, config rows,
 * player data, tips and sounds. The functions keep no state: a manager, table or record is looked
 * up at call time, and its absence gives null or no action. Two of them do more than that, one
 * leaving a battle and one sending a platform record point.
 */
#include "features/pvp/panel/PvpPanelTools.h"

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_general.h"
#include "engine/object/Transform.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "platform/PlatformSdkManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/combat/CServicesBattle.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

namespace pvppanel {

using engine::Ref;

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

Ref<engine::GameObject> FindChild(const Ref<engine::GameObject>& go, std::string_view name) {
    Ref<engine::Transform> t = go ? go->transform()->FindDeep(name) : Ref<engine::Transform>();
    return t ? t->gameObject() : Ref<engine::GameObject>();
}

const T_base_common_reward* CommonReward(int32_t id) {
    // The table is keyed by the id as text.
    const auto* table = LoadConfigManager::CommonRewardContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// Assigns the click handler instead of adding to it, so a second call on the same object replaces
// the first action.
void OnTap(const Ref<engine::GameObject>& go, std::function<void()> act) {
    if (go) UIEventListener::Get(go)->onClick = [act = std::move(act)](Ref<engine::GameObject>) { act(); };
}

void SetButtonLabel(const engine::Ref<UIButton>& btn, const std::string& text) {
    // The child count is tested first because GetChild(0) below needs a child to return.
    if (!btn || btn->transform()->childCount() == 0) return;
    SetLabel(btn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>(), text);
}

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

RoleInfo* Role() { return PlayerManager::characterInfo; }

// Both the full PvP data and the arena part inside it can be absent. The pointer aims into
// PvpData's own record, not a copy, so fetch it again after an update instead of keeping it.
const PlayerArenaInfo* ArenaRecord() {
    const PvpData& pvp = PvpData::Instance();
    return pvp.PlayerAllPvpData && pvp.PlayerAllPvpData->PlayerArenaInfo ? &*pvp.PlayerAllPvpData->PlayerArenaInfo
                                                                         : nullptr;
}

void Float(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void LeavePvpBattle() {
    BaseController* bc = BaseController::MainCharacter;
    // The cast gives null for a null or differently typed controller, which then just skips the
    // auto-play switch.
    if (auto* player = dynamic_cast<PlayController*>(bc)) player->SetAutoGameOnDead(false);
    if (bc && bc->IsValid())
        CServicesMap::SendQuitMap();
    else
        CServicesBattle::SendPlayerRevival(2, 1);
}

void RecordLevel19(std::string_view value) {
    const RoleInfo* role = Role();
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    // The level must be exactly 19 and the switch text exactly "True"; "true" sends nothing.
    if (!post || post->VALUE != "True" || !sdk || !role || role->level != 19) return;
    sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level19", std::string(value));
}

}  // namespace pvppanel
