/*
 * Keeps the state of the fishing feature between the server's replies and the UI. An announced
 * event is stored, matched to its config row and turned into UI messages that open the NPC talk;
 * the player's choice then goes out under the stored event's id, and the reply closes the talk.
 * Casting and its result form a separate path through StartFish and OnFinshFish.
 */
#include "features/fish/Pad_FishData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fish_event.h"
#include "features/instance/CServicesInstance.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "ui/NpcTalkType.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {
const PadDataManager::Registration<Pad_FishData> kRegistration("_fishData");

constexpr uint16_t kShowPadNpc = 39008, kShowPadNpcTwo = 39009, kOpenNPCFunFour = 39288;
constexpr int kNpcFish = 3;       // NpcFunType.NPC_FISH
constexpr int32_t kInstanceType = 5;  // FISH_TYPE of an event that leads into an instance

// Rows are keyed by the id as decimal text, so event 12 is looked up as "12". The result is null
// both for an unknown id and while the table is not loaded.
const T_base_fish_event* EventRow(int32_t id) {
    const auto* t = LoadConfigManager::FishEventContainer;
    return t ? t->dict.Get(std::to_string(id)) : nullptr;
}
}  // namespace

Pad_FishData* Pad_FishData::Get() {
    CORV_HOTFIX_HOOK(Pad_FishData*, "__Pad_FishData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_FishData>("_fishData");
}

bool Pad_FishData::HasAutoFishRight() {
    CORV_HOTFIX_HOOK(bool, "__Pad_FishData__HasAutoFishRight_Boolean__Delegate", nullptr);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return false;
    if (int64_t(role->level_()) >= int64_t(LoadConfigManager::GetCommonConstant("181"))) return true;
    return role->viplvl >= LoadConfigManager::GetCommonConstant("182");
}

void Pad_FishData::CheckAutoFish() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishData__CheckAutoFish_Void__Delegate", this);
    if (HasAutoFishRight()) AutoFish = true;
}

void Pad_FishData::StartFish(int state, int item, int itemNum) {
    CORV_HOTFIX_HOOK(void, "__Pad_FishData__StartFish_Int32_Int32_Int32_Void__Delegate", this, state, item, itemNum);
    Com::Message::C_DO_FISHING msg;
    msg.set_fishing(state);
    msg.set_itemid(item);
    msg.set_num(itemNum);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void Pad_FishData::SetFishEvent(const Com::Message::S_FISHING_EVENT& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_FishData__SetFishEvent_S_FISHING_EVENT_Void__Delegate", this, &data);
    // Stored before the row lookup, so GetFishEventAWD can still answer an event the table lacks,
    // while currentConfig may then belong to an earlier one.
    currentEvent = data;
    const T_base_fish_event* row = EventRow(data.fisheventid());
    // An event the table lacks keeps the earlier row and opens nothing.
    if (!row) return;
    currentConfig = row;
    PostUi<bool, NpcTalkType>(kShowPadNpcTwo, true, NpcTalkType::TALK_TYPE_DOWN);
    PostUi<int, NpcTalkType, int, int>(kOpenNPCFunFour, row->NPC_ID, NpcTalkType::TALK_TYPE_DOWN, 0, kNpcFish);
}

void Pad_FishData::GetFishEventAWD(int32_t choice) {
    CORV_HOTFIX_HOOK(void, "__Pad_FishData__GetFishEventAWD_Int32_Void__Delegate", this, choice);
    if (!currentEvent) return;
    Com::Message::C_GET_FISH_EVENT_AWD msg;
    msg.set_fisheventid(currentEvent->fisheventid());
    msg.set_choice(choice);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void Pad_FishData::HandleGetFishEventAwd(const Com::Message::S_GET_FISH_EVENT_AWD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_FishData__HandleGetFishEventAwd_S_GET_FISH_EVENT_AWD_Void__Delegate", this, &msg);
    // Posted ahead of the row lookup so that the dialog also closes when the event id has no row.
    PostUi<bool>(kShowPadNpc, false);
    const T_base_fish_event* row = EventRow(msg.fisheventid());
    if (!row) return;
    // EVENT_PARAM is text in the table; for this type it holds the id of the instance to enter.
    if (row->FISH_TYPE == kInstanceType) CServicesInstance::SendEnterInstance(ExtensionMethods::ToInt(row->EVENT_PARAM), 0);
}

void Pad_FishData::OnFinshFish(const Com::Message::S_DO_FISHING& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_FishData__OnFinshFish_S_DO_FISHING_Void__Delegate", this, &msg);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role there is no fighter id to compare with, so the result is dropped.
    if (!role || msg.fighterid() != role->fighterId) return;
    PostUi<Com::Message::S_DO_FISHING>(PadFishEvents::UpdateFish, msg);
}
