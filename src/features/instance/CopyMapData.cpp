#include "features/instance/CopyMapData.h"

#include <algorithm>

#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_pet_help.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "features/instance/CopyMapConst.h"
#include "hotfix/Hook.h"
#include "features/role/RoleInfo.h"
#include "protocol/BattleType.h"
#include "ui/PadDataManager.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"

namespace {
const PadDataManager::Registration<CopyMapData> kRegistration("_copymapData");
}

int32_t CopyMapConst::TransferInstanceID() {
    const int32_t v = LoadConfigManager::GetCommonConstant("1510");
    return v != 0 ? v : 20010;
}

CopyMapData::CopyMapData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

CopyMapData* CopyMapData::Get() { return PadDataManager::Get<CopyMapData>("_copymapData"); }

CopyMapData& CopyMapData::Instance() {
    if (CopyMapData* data = Get()) return *data;
    static CopyMapData spare("Pad_CopyMapNew", "copymap");
    return spare;
}

const T_base_instance* CopyMapData::getInstanceByType(int32_t type) const {
    const auto* table = LoadConfigManager::InstanceContainer;
    if (!table) return nullptr;
    // The team's average level belongs to the team data, which is not held yet: the role's own.
    const int64_t level = PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->level) : 0;
    std::vector<const T_base_instance*> fits;
    for (const T_base_instance& row : table->list)
        if (row.TYPE == type && row.MIN_LEVEL <= level && level <= row.MAX_LEVEL) fits.push_back(&row);
    if (fits.empty()) return nullptr;
    return fits[size_t(engine::Random::Range(0, int(fits.size())))];
}

void CopyMapData::ClearInsTimes() {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__ClearInsTimes_Void__Delegate", this);
    copyTimes.Clear();
}

int32_t CopyMapData::GetTimesToType(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__CopyMapData__GetTimesToType_Int32_Int32__Delegate", this, type);
    const int32_t* times = copyTimes.Find(type);
    return times ? *times : 0;
}

bool CopyMapData::InTeamMxdInstance() const {
    return std::find(TEAM_MXD_INSID.begin(), TEAM_MXD_INSID.end(), CurrentInstanceID) != TEAM_MXD_INSID.end();
}

void CopyMapData::UpdatePetQueue(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& data,
                                 int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__UpdatePetQueue_RepeatedField_Int32_Void__Delegate", this, &data, type);
    std::vector<int32_t>& queue = EquipPetDic.GetOrAdd(type);
    queue.clear();
    for (const Com::Message::IntIntMapMsg& pair : data) queue.push_back(pair.key());
}

bool CopyMapData::IsBusy(int32_t petId, int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__IsBusy_Int32_Int32_Boolean__Delegate", this, petId, type);
    for (const auto& [queueType, queue] : EquipPetDic)
        if (queueType != type && std::find(queue.begin(), queue.end(), petId) != queue.end()) return true;
    return false;
}

bool CopyMapData::IsFighting(int32_t petId, int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__IsFighting_Int32_Int32_Boolean__Delegate", this, petId, type);
    const std::vector<int32_t>* queue = EquipPetDic.Find(type);
    return queue && std::find(queue->begin(), queue->end(), petId) != queue->end();
}

const std::vector<Com::Message::IntIntMapMsg>& CopyMapData::GetShowPet(int32_t type) {
    CORV_HOTFIX_HOOK(const std::vector<Com::Message::IntIntMapMsg>&, "__CopyMapData__GetShowPet_Int32_List__Delegate",
                     this, type);
    showPets_.clear();
    const std::vector<int32_t>* queue = EquipPetDic.Find(type);
    if (!queue) return showPets_;
    for (int32_t petId : *queue) {
        const std::optional<int32_t> baseId = PetBaseIdOf ? PetBaseIdOf(petId) : std::nullopt;
        if (!baseId) continue;
        Com::Message::IntIntMapMsg& pair = showPets_.emplace_back();
        pair.set_key(petId);
        pair.set_value(*baseId);
    }
    return showPets_;
}

void CopyMapData::SendShowPet(const std::vector<int32_t>& types) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__SendShowPet_List_Void__Delegate", this, types);
    std::vector<int32_t> sent;
    std::vector<Com::Message::PetPlayMsg> list;
    for (const auto& [type, queue] : EquipPetDic) {
        if (std::find(types.begin(), types.end(), type) == types.end()) continue;
        Com::Message::PetPlayMsg& msg = list.emplace_back();
        msg.set_type(type);
        for (size_t i = 0; i < queue.size(); ++i) {
            Com::Message::IntIntMapMsg* pair = msg.add_id();
            pair->set_key(queue[i]);
            pair->set_value(int32_t(i) + 1);
        }
        sent.push_back(type);
    }
    if (sent.empty()) return;
    if (std::find(sent.begin(), sent.end(), kArenaHelpType) != sent.end()) {
        if (SendArenaPets)
            SendArenaPets(GetShowPet(kArenaHelpType));
        else
            engine::LogError("help pets: no arena pet sender; the arena keeps its attack pets");
    }
    if (!SendPetPlay) {
        engine::LogError("help pets: no pet-play sender; the changed queues stay unsent");
        return;
    }
    SendPetPlay(2, sent, list);
}

namespace {
// The help types of battles outside instances, by the role's battle type.
struct BattleHelpType {
    BattleType battle;
    int32_t helpType;
};
constexpr BattleHelpType kBattleHelpTypes[] = {
    {BattleType::BATTLE_TYPE_MSZC, 993},       {BattleType::BATTLE_TYPE_MUILT_INS, 991},
    {BattleType::BATLE_TYPE_HERO_TEST, 998},   {BattleType::BATTLE_TYPE_PVP1V1, 996},
    {BattleType::BATTLE_TYPE_PVP3V3, 994},     {BattleType::BATTLE_TYPE_PVP3V3TRANS, 995},
    {BattleType::BATLE_TYPE_CROSS_BOSS, 992},  {BattleType::BATLE_TYPE_CROSS_SINGLE, 999},
};

int32_t RoleBattleType() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->PlayerBattleType : 0;
}
}  // namespace

bool CopyMapData::CanPetHelpInstance(int32_t instanceId, int32_t& type) {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__CanPetHelpInstance_Int32_Int32_Boolean__Delegate", nullptr, instanceId,
                     &type);
    type = 0;
    if (instanceId > 0 && RoleBattleType() == int32_t(BattleType::BATTLE_TYPE_MUILT_INS)) {
        type = 991;
        return true;
    }
    const auto* instances = LoadConfigManager::InstanceContainer;
    const T_base_instance* row = instances ? instances->dict.Get(std::to_string(instanceId)) : nullptr;
    const auto* helps = LoadConfigManager::PetHelpContainer;
    if (!row || !helps) return false;
    for (const T_base_pet_help& help : helps->list)
        if (help.SUB_TYPE == row->TYPE) {
            type = row->TYPE;
            return true;
        }
    return false;
}

int32_t CopyMapData::GetCurPetHelpType() const {
    CORV_HOTFIX_HOOK(int32_t, "__CopyMapData__GetCurPetHelpType_Int32__Delegate", this);
    const int32_t battle = RoleBattleType();
    if (CurrentInstanceID > 0) {
        if (battle == int32_t(BattleType::BATTLE_TYPE_MUILT_INS)) return 991;
        int32_t type = 0;
        return CanPetHelpInstance(CurrentInstanceID, type) ? type : 0;
    }
    for (const BattleHelpType& b : kBattleHelpTypes)
        if (int32_t(b.battle) == battle) return b.helpType;
    return 0;
}
