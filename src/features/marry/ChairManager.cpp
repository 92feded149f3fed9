#include "features/marry/ChairManager.h"

#include <charconv>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"
#include "world/entity/controller/BaseController.h"

CORV_TYPE(ChairManager, engine::Behaviour, engine::Field("ControllerParent", &ChairManager::ControllerParent));

void ChairManager::Awake() { _instance = this; }

void ChairManager::OnDestroy() {
    ClearAll();
    if (_instance == this) _instance = nullptr;
}

void ChairManager::RemoveChair(int32_t marryId) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__RemoveChair_Int32_Void__Delegate", this, marryId);
    if (ChairInfoDictionary.erase(marryId) == 0) return;
    auto it = ChairColntrollerDictionary.find(marryId);
    if (it == ChairColntrollerDictionary.end()) return;
    if (BaseController* chair = it->second.get())
        if (auto go = chair->gameObject()) engine::Destroy(go);
    ChairColntrollerDictionary.erase(it);
}

void ChairManager::ClearAll() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__ClearAll_Void__Delegate", this);
    std::vector<int32_t> ids;
    for (const auto& kv : ChairInfoDictionary) ids.push_back(kv.first);
    for (int32_t id : ids) RemoveChair(id);
    ChairInfoDictionary.clear();
    ChairColntrollerDictionary.clear();
    if (!ControllerParent) return;
    std::vector<engine::Ref<engine::GameObject>> left;
    for (int i = 0; i < ControllerParent->childCount(); ++i)
        if (auto child = ControllerParent->GetChild(i)) left.push_back(child->gameObject());
    for (auto& go : left)
        if (go) engine::Destroy(go);
}

void ChairManager::CheckRemoterChairInfo(const Com::Message::PlayerDataMsg& record) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__CheckRemoterChairInfo_PlayerDataMsg_Void__Delegate", this, record);
    const std::string& type = record.chairtype();
    if (type.empty()) {
        RemoterChairs.erase(record.fighterid());
        return;
    }
    const size_t cut = type.find('_');
    int32_t chairId = 0;
    const std::string head = type.substr(0, cut);
    const auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), chairId);
    if (ec != std::errc() || end != head.data() + head.size() || cut == std::string::npos) {
        engine::LogWarningF("chair type '{}' of {} is not chair_seat, ignored", type, record.fighterid());
        RemoterChairs.erase(record.fighterid());
        return;
    }
    RemoterChairs[record.fighterid()] = RemoterChair{chairId, type.substr(cut + 1), record.playerid()};
}

void ChairManager::CheckRemoterChair() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__CheckRemoterChair_Void__Delegate", this);
    // The couple of a chair the scene holds takes the noted players on their seats; the chair's
    // model and the seated pose belong to the marriage feature.
    for (const auto& [fighterId, note] : RemoterChairs) {
        auto it = ChairInfoDictionary.find(note.ChairId);
        if (it == ChairInfoDictionary.end()) continue;
        ChairInfo& chair = it->second;
        if (note.PlayerId == chair.FemalePlayerId) chair.FemaleFightId = fighterId;
        if (note.PlayerId == chair.MalePlayerId) chair.MaleFightId = fighterId;
    }
}

void ChairManager::CheckRemoveChair(const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__CheckRemoveChair_String_Void__Delegate", this, fighterId);
    auto it = RemoterChairs.find(fighterId);
    if (it == RemoterChairs.end()) return;
    const int32_t chairId = it->second.ChairId;
    RemoterChairs.erase(it);
    RemoveChair(chairId);
}

void ChairManager::CheckRemoveChair(const std::vector<std::string>& fighterIds) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__CheckRemoveChair_List_Void__Delegate", this, fighterIds);
    for (const std::string& id : fighterIds) CheckRemoveChair(id);
}

void ChairManager::MateIsOffline(int32_t playerId) {
    CORV_HOTFIX_HOOK(void, "__ChairManager__MateIsOffline_Int32_Void__Delegate", this, playerId);
    if (SelfMatePlayerId != 0 && playerId == SelfMatePlayerId) RemoveSelfChair();
}

void ChairManager::RemoveSelfChair() {
    CORV_HOTFIX_HOOK(void, "__ChairManager__RemoveSelfChair_Void__Delegate", this);
    if (SelfMatePlayerId == 0) return;
    std::vector<int32_t> own;
    for (const auto& [id, chair] : ChairInfoDictionary)
        if (chair.FemalePlayerId == SelfMatePlayerId || chair.MalePlayerId == SelfMatePlayerId) own.push_back(id);
    for (int32_t id : own) RemoveChair(id);
}
