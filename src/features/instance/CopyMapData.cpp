/*
 * Holds the client's picture of instances: the visit records and logs sent by the server, the
 * instance the player is in, and the helper pets queued for each help type. Server messages
 * overwrite this state first and then post UI events, so that pages read the new values. Config
 * tables supply allowances and level ranges, and the counting methods join them with the records
 * by instance type. The pet part picks a help type from the current instance or battle, builds the
 * list of pets to show and passes it to callbacks set elsewhere. Sweep results are summed, sorted
 * and shown through the tip manager.
 */
#include "features/instance/CopyMapData.h"

#include <algorithm>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_help.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "features/boss/Pad_BossData.h"
#include "features/instance/CopyMapConst.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "protocol/BattleType.h"
#include "ui/PadDataManager.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"

namespace {
// The key must stay equal to the one CopyMapData::Get uses, or the lookup there finds nothing.
const PadDataManager::Registration<CopyMapData> kRegistration("_copymapData");
// The instance guide panel's and the main screen's messages on entering an instance.
constexpr uint16_t kShowPadCopyGuide = 39052, kOnEnterInstance = 39694, kShowPetHelp = 39723;
constexpr auto kUpdateShapeChangeBtnShow = MainGuiEvents::UpdateShapeChangeBtnShow;
}

const std::vector<int32_t>& CopyMapConst::ExperienceCopyMapId() {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__CopyMapConst__ExperienceCopyMapId_List__Delegate", nullptr);
    // A filled list is returned as it stands, so a later change of the general value is not picked
    // up. An empty one is tried again on the next call, which lets the config arrive late.
    if (!_ExperienceCopyMapId.empty() || !config::GeneralValues::Has("tiyan_map_id")) return _ExperienceCopyMapId;
    for (const std::string& part : config::GeneralValues::GetStringList("tiyan_map_id")) {
        const std::optional<int32_t> id = common::NumberFormat::ParseInt32(part);
        if (!id) {
            engine::LogError("general value tiyan_map_id: '" + part + "' is no map id");
            // One bad piece costs only itself: "101,x,103" gives the ids 101 and 103 and one log
            // line. If no piece parses, the list stays empty and each call parses and logs again.
            continue;
        }
        _ExperienceCopyMapId.push_back(*id);
    }
    return _ExperienceCopyMapId;
}

int32_t CopyMapConst::TransferInstanceID() {
    CORV_HOTFIX_HOOK(int32_t, "__CopyMapConst__get_TransferInstanceID_Int32__Delegate", nullptr);
    // The constant's value as the table gives it, 0 too; the default only without its row.
    const auto* table = LoadConfigManager::CommonConstantContainer;
    const T_base_common_constant* row = table ? table->dict.Get(std::string("1510")) : nullptr;
    return row ? row->VALUE : 20010;
}

CopyMapData::CopyMapData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

// Can return null, which ReferenceLevel also allows for with the team data; callers that need an
// object in any case use Instance.
CopyMapData* CopyMapData::Get() {
    CORV_HOTFIX_HOOK(CopyMapData*, "__CopyMapData__Get_CopyMapData__Delegate", nullptr);
    return PadDataManager::Get<CopyMapData>("_copymapData");
}

// The spare is one object for the whole run, apart from any registered one: what is written to it
// is not carried over when the registered data appears later.
CopyMapData& CopyMapData::Instance() {
    CORV_HOTFIX_HOOK(CopyMapData&, "__CopyMapData__get_Instance_CopyMapData__Delegate", nullptr);
    if (CopyMapData* data = Get()) return *data;
    static CopyMapData spare("Pad_CopyMapNew", "copymap");
    return spare;
}

namespace {
// Both ends are included, so Range(1001, 1005) gives five values; a last below first gives an
// empty list.
std::vector<int32_t> Range(int32_t first, int32_t last) {
    std::vector<int32_t> out;
    for (int32_t v = first; v <= last; ++v) out.push_back(v);
    return out;
}

const T_base_instanceContainer* Instances() { return LoadConfigManager::InstanceContainer; }

// Level 0 stands for no role, which fails any minimum level above 0.
int32_t PlayerLevel() { return PlayerManager::characterInfo ? int32_t(PlayerManager::characterInfo->level) : 0; }

int32_t QualityOf(int32_t itemId) { return SaoDangData::Quality(itemId); }
}  // namespace

const std::vector<int32_t> CopyMapData::PUTONGFB_TYPE = Range(PUTONGFB_FIRST, PUTONGFB_LAST);
const std::vector<int32_t> CopyMapData::RICHANG_TYPE = Range(RICHANG_FIRST, RICHANG_LAST);
const std::vector<int32_t> CopyMapData::TEAM_TYPE = Range(TEAM_FIRST, TEAM_LAST);
const std::vector<int32_t> CopyMapData::NOMODE_TYPE = Range(TEAM_FIRST, TEAM_LAST);
const std::vector<int32_t> CopyMapData::LevelTest_TYPE = Range(1001, 1005);
const std::vector<int32_t> CopyMapData::EXP_GOLD_TYPE = {EXP_INSTANCE_TYPE, GOLD_INSTANCE_TYPE};
const std::vector<int32_t> CopyMapData::DONT_SD_TYPE = {200, 201, 204};
const std::vector<int32_t> CopyMapData::TEAM_MXD_INSID = {22001, 22002, 22003, 22004};

// The level used to choose an instance row: the mean over the listed teammates, or the player's
// own level without a team. The division drops the fraction, so levels 50 and 61 give 111 / 2 =
// 55.
int32_t CopyMapData::ReferenceLevel() {
    CORV_HOTFIX_HOOK(int32_t, "__CopyMapData__ReferenceLevel_Int32__Delegate", nullptr);
    const int32_t own = PlayerLevel();
    const Pad_TeamData* team = PadDataManager::Get<Pad_TeamData>("_teamData");
    if (!team || team->_listTeamMate.empty()) return own;
    // Summed in 64 bits and divided by a size that the test above has shown to be non-zero.
    int64_t sum = 0;
    for (const team_teammate& mate : team->_listTeamMate) sum += mate.level;
    return int32_t(sum / int64_t(team->_listTeamMate.size()));
}

// The pick among fitting rows is random, so two calls with the same type can return different
// rows. Keep the returned pointer if the same row is needed twice. Null means no rows of the type
// or none whose level range holds the reference level.
const T_base_instance* CopyMapData::getInstanceByType(int32_t type) const {
    CORV_HOTFIX_HOOK(const T_base_instance*, "__CopyMapData__getInstanceByType_Int32_T_base_instance__Delegate", this,
                     type);
    const auto* table = Instances();
    const auto* rows = table ? table->CopyDict.Find(type) : nullptr;
    if (!rows) return nullptr;
    const int32_t level = ReferenceLevel();
    std::vector<const T_base_instance*> fits;
    for (const T_base_instance* row : *rows)
        if (row->MIN_LEVEL <= level && level <= row->MAX_LEVEL) fits.push_back(row);
    if (fits.empty()) return nullptr;
    return fits[size_t(engine::Random::Range(0, int(fits.size())))];
}

// Visits left including granted and bought ones, taken from the first row of the type. With TIMES
// 3, one extra, two bought and four used it gives 3 + 1 + 2 - 4 = 2. Without a server record the
// answer is 0, not the full allowance.
int32_t CopyMapData::GetCopyLevelLeftCnt(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__CopyMapData__GetCopyLevelLeftCnt_Int32_Int32__Delegate", this, type);
    const auto* table = Instances();
    const auto* rows = table ? table->CopyDict.Find(type) : nullptr;
    if (!rows || rows->empty()) return 0;
    const T_base_instance& first = *rows->front();
    const Com::Message::PlayerInsTimesMsg* r = CopyTimes.Find(first.TYPE);
    if (!r) return 0;
    return first.TIMES + r->extratimes() + r->buytimes() - r->times();
}

// Counts against the row's base allowance alone: extra and bought visits are left out, so the
// result can go below zero once those are used. Without a record the whole allowance is left,
// where GetCopyLevelLeftCnt says 0.
int32_t CopyMapData::GetCount(const T_base_instance& row) const {
    CORV_HOTFIX_HOOK(int32_t, "__CopyMapData__GetCount_T_base_instance_Int32__Delegate", this, &row);
    const Com::Message::PlayerInsTimesMsg* r = CopyTimes.Find(row.TYPE);
    return r ? row.TIMES - r->times() : row.TIMES;
}

// True once the used visits reach base plus bought plus extra. Not being in an instance, an
// unknown row or a missing record all give false, so false does not prove that visits remain.
bool CopyMapData::CurrentInstanceTimesIsMax() const {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__CurrentInstanceTimesIsMax_Boolean__Delegate", this);
    const auto* table = Instances();
    const T_base_instance* row = table ? table->dict.Get(std::to_string(CurrentInstanceID)) : nullptr;
    if (!row) return false;
    const Com::Message::PlayerInsTimesMsg* r = CopyTimes.Find(row->TYPE);
    if (!r) return false;
    return r->times() >= row->TIMES + r->buytimes() + r->extratimes();
}

void CopyMapData::ClearInsTimes() {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__ClearInsTimes_Void__Delegate", this);
    CopyTimes.Clear();
}

int32_t CopyMapData::GetTimesToType(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__CopyMapData__GetTimesToType_Int32_Int32__Delegate", this, type);
    const Com::Message::PlayerInsTimesMsg* r = CopyTimes.Find(type);
    return r ? r->times() : 0;
}

// Tests the base allowance of a row picked by getInstanceByType, so it is also false when no row
// fits the reference level. With TIMES 2, two used and one bought it is false, although
// GetCopyLevelLeftCnt may still report 1.
bool CopyMapData::isTimesToType(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__isTimesToType_Int32_Boolean__Delegate", this, type);
    const T_base_instance* row = getInstanceByType(type);
    return row && GetTimesToType(type) < row->TIMES;
}

// The pointer leads into CopyData and is good until OnReqInstanceData replaces the list; do not
// store it.
const Com::Message::PlayerInstanceLogMsg* CopyMapData::GetCopyLog(int32_t instanceId) const {
    CORV_HOTFIX_HOOK(const Com::Message::PlayerInstanceLogMsg*, "__CopyMapData__GetCopyLog_Int32_Object__Delegate",
                     this, instanceId);
    for (const Com::Message::PlayerInstanceLogMsg& log : CopyData)
        if (log.instanceid() == instanceId) return &log;
    return nullptr;
}

// A full replacement: logs and records that are not in this message are gone afterwards.
// UpDataInsTimes is the counterpart for a single record.
void CopyMapData::OnReqInstanceData(const Com::Message::S_REQ_INSTANCE_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__OnReqInstanceData_S_REQ_INSTANCE_DATA_Void__Delegate", this, &msg);
    CopyData.assign(msg.inslogmsg().begin(), msg.inslogmsg().end());
    CopyTimes.Clear();
    for (const Com::Message::PlayerInsTimesMsg& r : msg.pitmsg()) CopyTimes.Set(r.type(), r);
    // Posted after both stores are filled, since the instance and boss pages read their counts
    // from here.
    PostUi(PadCopyMapEvents::OnReqInstanceData);
    PostUi(PadBossEvents::OnReqInstanceData);
}

// Replaces one type's record and refreshes the pages. The flag affects just the tip that names the
// type; the record is stored either way.
void CopyMapData::UpDataInsTimes(const Com::Message::PlayerInsTimesMsg& record, bool isBuyNum) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__UpDataInsTimes_PlayerInsTimesMsg_Boolean_Void__Delegate", this, &record,
                     isBuyNum);
    CopyTimes.Set(record.type(), record);
    PostUi(PadCopyMapEvents::OnReqInstanceData);
    PostUi(PadCopyMapEvents::RefreshCard);
    PostUi(PadBossEvents::OnReqInstanceData);
    // Everything below is the purchase message, so other updates of the record stay quiet.
    if (!isBuyNum) return;
    const std::string typeName = common::GameTexts::Language("copymap", "type_" + std::to_string(record.type()));
    const std::string text = common::StringFormat::Format(common::GameTexts::Language("copymap", "addCopyNum"), typeName);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Id and message copy are stored before the team data and the UI are told, because the handlers
// and the posted callback read them from here.
void CopyMapData::SetInstance(const Com::Message::S_ENTER_INSTANCE& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__SetInstance_S_ENTER_INSTANCE_Void__Delegate", this, &msg);
    CurrentInstanceID = msg.instanceid();
    // A copy of its own, since the caller's message is only borrowed for this call.
    _instance = std::make_shared<Com::Message::S_ENTER_INSTANCE>(msg);
    // Some instances end following the leader on entry.
    Pad_TeamData::Instance().OnEnterCopyMap(msg.instanceid());
    // Captures nothing and fetches the data anew, because it may run after this method has
    // returned. By then the instance may have been left, which is why _instance is tested again.
    std::function<void()> onShown = [] {
        CopyMapData& data = CopyMapData::Instance();
        // The receiver gets a raw pointer into the shared copy and does not own it;
        // ClearInstanceData or the next entry can release it.
        if (data._instance)
            PostUi<const Com::Message::S_ENTER_INSTANCE*>(kOnEnterInstance, data._instance.get());
        // This also shows the helper pets, and the type it returns drives the rest. Type 0 finds
        // no help row, so the callback ends there for instances without helpers.
        const int32_t type = data.SetHelpPet(data.CurrentInstanceID);
        const T_base_pet_help* help = GetPetHelpData(type);
        if (!help) return;
        // The hint is for players up to level 49 on rows that ask for the guide, and it needs the
        // callback that compares the queued pets with the row's PARAM.
        if (PlayerLevel() <= 49 && help->SHOW_GUIDE == 1 && NotOwnedPets) {
            const std::vector<int32_t> missing = NotOwnedPets(data.GetShowPet(type), help->PARAM);
            if (!missing.empty())
                if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPetHelpTip(true, &missing);
        }
        // For this type PARAM is a comma-separated list of pet ids, which is passed on as numbers.
        if (type == EXP_INSTANCE_TYPE) {
            std::vector<int32_t> pets;
            for (const std::string& part : config::SplitKeep(help->PARAM, ',')) pets.push_back(ExtensionMethods::ToInt(part));
            PostUi<std::vector<int32_t>>(kShowPetHelp, pets);
        }
    };
    PostUi(kShowPadCopyGuide, true, false, onShown);
    PostUi(kUpdateShapeChangeBtnShow);
}

// Resets the id and the message together; 0 is what GetCurPetHelpType takes as being outside any
// instance.
void CopyMapData::ClearInstanceData() {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__ClearInstanceData_Void__Delegate", this);
    CurrentInstanceID = 0;
    _instance.reset();
}

bool CopyMapData::InTeamMxdInstance() const {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__InTeamMxdInstance_Boolean__Delegate", this);
    return std::find(TEAM_MXD_INSID.begin(), TEAM_MXD_INSID.end(), CurrentInstanceID) != TEAM_MXD_INSID.end();
}

// Just the keys, the pet ids, are kept, in the order received; SendShowPet derives the positions
// from that order. An empty message leaves an empty queue in place rather than removing the type,
// so the type can still be sent as cleared.
void CopyMapData::UpdatePetQueue(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& data,
                                 int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__UpdatePetQueue_RepeatedField_Int32_Void__Delegate", this, &data, type);
    std::vector<int32_t>& queue = EquipPetDic.GetOrAdd(type);
    queue.clear();
    for (const Com::Message::IntIntMapMsg& pair : data) queue.push_back(pair.key());
}

// Asks whether the pet stands in the queue of another type; the given type is left out, so a pet
// queued just there is not busy. IsFighting asks the opposite question.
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

// Returns a member that every call clears and refills, so a result is valid until the next call,
// including those made inside CheckHaveEmptyPosition, SendShowPet and SetHelpPetByType. Copy it to
// keep it.
const std::vector<Com::Message::IntIntMapMsg>& CopyMapData::GetShowPet(int32_t type) {
    CORV_HOTFIX_HOOK(const std::vector<Com::Message::IntIntMapMsg>&, "__CopyMapData__GetShowPet_Int32_List__Delegate",
                     this, type);
    showPets_.clear();
    const std::vector<int32_t>* queue = EquipPetDic.Find(type);
    if (!queue) return showPets_;
    for (int32_t petId : *queue) {
        const std::optional<int32_t> baseId = PetBaseIdOf ? PetBaseIdOf(petId) : std::nullopt;
        // A pet whose base id cannot be found is left out, so the list can be shorter than the
        // queue; with no lookup set it is empty.
        if (!baseId) continue;
        Com::Message::IntIntMapMsg& pair = showPets_.emplace_back();
        pair.set_key(petId);
        pair.set_value(*baseId);
    }
    return showPets_;
}

// Sends the queues of the listed types. A listed type without a queue is left out, and the two
// lists run in step: sent[i] is the type of list[i].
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
            // Positions are sent counting from 1: a queue of pets 7 and 9 becomes the pairs (7, 1)
            // and (9, 2).
            pair->set_value(int32_t(i) + 1);
        }
        sent.push_back(type);
    }
    // The request goes out even without a listed queue: the server is told the types it holds.
    if (std::find(sent.begin(), sent.end(), kArenaHelpType) != sent.end()) {
        // The arena has a second receiver, served before the general request. A missing sender is
        // logged and does not stop the request below.
        if (SendArenaPets)
            SendArenaPets(GetShowPet(kArenaHelpType));
        else
            engine::LogError("help pets: no arena pet sender; the arena keeps its attack pets");
    }
    if (!SendPetPlay) {
        engine::LogError("help pets: no pet-play sender; the changed queues stay unsent");
        return;
    }
    // The first argument tells the two uses of this sender apart: 2 here with the queues, 1 in
    // InitData, which asks for them with an empty list.
    SendPetPlay(2, sent, list);
}

namespace {
// The help types of battles outside instances, by the role's battle type.
struct BattleHelpType {
    // Compared as an integer, because the role stores its battle type as int32_t.
    BattleType battle;
    int32_t helpType;
};
// The help type on an underground-boss map.
constexpr int32_t kDigongHelpType = 997;
constexpr BattleHelpType kBattleHelpTypes[] = {
    {BattleType::BATTLE_TYPE_MSZC, 993},       {BattleType::BATTLE_TYPE_MUILT_INS, 991},
    {BattleType::BATLE_TYPE_HERO_TEST, 998},   {BattleType::BATTLE_TYPE_PVP1V1, 996},
    {BattleType::BATTLE_TYPE_PVP3V3, 994},     {BattleType::BATTLE_TYPE_PVP3V3TRANS, 995},
    {BattleType::BATLE_TYPE_CROSS_BOSS, 992},  {BattleType::BATLE_TYPE_CROSS_SINGLE, 999},
};

// 0 when there is no role, so callers need no null test of their own.
int32_t RoleBattleType() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->PlayerBattleType : 0;
}
}  // namespace

// The type is set to 0 first and stays so on false, so callers can use it in either case.
bool CopyMapData::CanPetHelpInstance(int32_t instanceId, int32_t& type) {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__CanPetHelpInstance_Int32_Int32_Boolean__Delegate", nullptr, instanceId,
                     &type);
    type = 0;
    // Battle type beats config: this answer needs no instance row and no help table, and it holds
    // for any positive instance id.
    if (instanceId > 0 && RoleBattleType() == int32_t(BattleType::BATTLE_TYPE_MUILT_INS)) {
        type = 991;
        return true;
    }
    const auto* instances = LoadConfigManager::InstanceContainer;
    const T_base_instance* row = instances ? instances->dict.Get(std::to_string(instanceId)) : nullptr;
    const auto* helps = LoadConfigManager::PetHelpContainer;
    if (!row || !helps) return false;
    // A match on SUB_TYPE is enough, and the type returned is the instance's own type.
    for (const T_base_pet_help& help : helps->list)
        if (help.SUB_TYPE == row->TYPE) {
            type = row->TYPE;
            return true;
        }
    return false;
}

// Inside an instance the instance decides alone: if it has no help row the result is 0, and the
// battle table below is not consulted.
int32_t CopyMapData::GetCurPetHelpType() const {
    CORV_HOTFIX_HOOK(int32_t, "__CopyMapData__GetCurPetHelpType_Int32__Delegate", this);
    const int32_t battle = RoleBattleType();
    if (CurrentInstanceID > 0) {
        if (battle == int32_t(BattleType::BATTLE_TYPE_MUILT_INS)) return 991;
        int32_t type = 0;
        return CanPetHelpInstance(CurrentInstanceID, type) ? type : 0;
    }
    // Tested before the battle types, so this map wins even when the role's battle type has an
    // entry of its own.
    if (Pad_BossData::Instance().bDigongMap()) return kDigongHelpType;
    for (const BattleHelpType& b : kBattleHelpTypes)
        if (int32_t(b.battle) == battle) return b.helpType;
    return 0;
}

// Null for type 0, for a missing table and for a type without a row. The first matching row is
// returned, as a pointer into the table.
const T_base_pet_help* CopyMapData::GetPetHelpData(int32_t type) {
    CORV_HOTFIX_HOOK(const T_base_pet_help*, "__CopyMapData__GetPetHelpData_Int32_T_base_pet_help__Delegate", nullptr,
                     type);
    const auto* helps = LoadConfigManager::PetHelpContainer;
    if (!helps || type == 0) return nullptr;
    for (const T_base_pet_help& help : helps->list)
        if (help.SUB_TYPE == type) return &help;
    return nullptr;
}

// The scan runs to the end, so with several rows of one type the last PARAM is returned, where
// GetPetHelpData gives the first row. Empty text means no row or an empty PARAM.
std::string CopyMapData::GetRecStr(int32_t type) {
    CORV_HOTFIX_HOOK(std::string, "__CopyMapData__GetRecStr_Int32_String__Delegate", nullptr, type);
    const auto* helps = LoadConfigManager::PetHelpContainer;
    std::string rec;
    if (!helps) return rec;
    for (const T_base_pet_help& help : helps->list)
        if (help.SUB_TYPE == type) rec = help.PARAM;
    return rec;
}

// Counts the pets GetShowPet can resolve, not the raw queue: with NUM 3, three queued and one
// unresolved, 2 < 3 reports a free place. A missing row means no free place.
bool CopyMapData::CheckHaveEmptyPosition(int32_t type) {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__CheckHaveEmptyPosition_Int32_Boolean__Delegate", this, type);
    const auto* helps = LoadConfigManager::PetHelpContainer;
    const T_base_pet_help* row = helps ? helps->dict.Get(std::to_string(type)) : nullptr;
    if (!row) return false;
    return int32_t(GetShowPet(type).size()) < row->NUM;
}

// Returns the type even if SetHelpPetByType could show nothing, so a non-zero result says that
// help applies, not that pets are visible.
int32_t CopyMapData::SetHelpPet(int32_t instanceId) {
    CORV_HOTFIX_HOOK(int32_t, "__CopyMapData__SetHelpPet_Int32_Int32__Delegate", this, instanceId);
    int32_t type = 0;
    if (!CanPetHelpInstance(instanceId, type)) return 0;
    SetHelpPetByType(type);
    return type;
}

// Needs both display callbacks; with either one missing nothing is shown at all, so that pets and
// bonus text do not appear one without the other.
void CopyMapData::SetHelpPetByType(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__SetHelpPetByType_Int32_Void__Delegate", this, type);
    // A reference to the shared list, used by both calls below; nothing between them may call
    // GetShowPet for another type.
    const std::vector<Com::Message::IntIntMapMsg>& pets = GetShowPet(type);
    if (!ShowMainPlayerHelpPets || !ShowHelpPets) {
        engine::LogError("help pets: nothing shows the help pets of type " + std::to_string(type));
        return;
    }
    // Without the main player in the world there is nobody to stand beside, and no bonus to tell.
    if (!ShowMainPlayerHelpPets(pets)) return;
    ShowHelpPets(pets, GetRecStr(type));
}

// Asks for the queues of every type in the help table. Without the table the type list is empty,
// yet the request still goes out.
void CopyMapData::InitData() {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__InitData_Void__Delegate", this);
    const auto* helps = LoadConfigManager::PetHelpContainer;
    std::vector<int32_t> types;
    if (helps)
        for (const T_base_pet_help& help : helps->list) types.push_back(help.SUB_TYPE);
    if (!SendPetPlay) {
        engine::LogError("help pets: no pet-play sender; the help queues are not asked for");
        return;
    }
    SendPetPlay(1, types, {});
}

// Takes in the result of a sweep, one entry per run. The list is rebuilt from scratch, so the runs
// of an earlier sweep are gone.
void CopyMapData::SetSaoDangData(const Com::Message::S_INSTANCE_SWEEP& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__SetSaoDangData_S_INSTANCE_SWEEP_Void__Delegate", this, &msg);
    PostUi(PadCopyMapEvents::OnReqInstanceData);
    PostUi(PadBossEvents::OnReqInstanceData);
    SaoDangDataList.clear();
    for (const Com::Message::InstanceSweepMsg& run : msg.instancesweepmsg()) {
        SaoDangData data;
        common::OrderedMap<int32_t, int32_t> sums;
        // An item that appears several times in a run is merged: 2 and then 3 of the same id show
        // as one entry of 5. The card items below are copied without merging.
        for (const Com::Message::SweepItem& item : run.sweepitem()) sums.GetOrAdd(item.itemid()) += item.itemnum();
        data.dropItems = DropsByQuality(sums);
        data.fanPaiItems.assign(run.fanpaiitem().begin(), run.fanpaiitem().end());
        data.Times = run.nowtimes();
        data.exp = run.getexp();
        data.gold = run.getmoney();
        SaoDangDataList.push_back(std::move(data));
    }
    // Ordered by run number whatever the order in the message; runs with the same number keep
    // their received order.
    std::stable_sort(SaoDangDataList.begin(), SaoDangDataList.end(),
                     [](const SaoDangData& a, const SaoDangData& b) { return a.Times < b.Times; });
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("instance sweep: no tip manager to show " + std::to_string(SaoDangDataList.size()) + " runs");
        return;
    }
    // The tip is given the address of the member list, which has to be in its final order by now
    // and which the next sweep clears and refills. The cards are refreshed through the callback
    // handed over with it.
    tips->ShowJctSaoDangPanelTip(&SaoDangDataList, [] {
        PostUi(PadCopyMapEvents::RefreshCard);
        PostUi(PadBossEvents::RefreshCard);
    });
}

// Turns the sums into a list with the highest sort value first. The stable sort leaves items of
// equal value in the order of the map, so the display does not jump between equal items.
std::vector<std::pair<int32_t, int32_t>> CopyMapData::DropsByQuality(const common::OrderedMap<int32_t, int32_t>& sums) {
    using Result = std::vector<std::pair<int32_t, int32_t>>;
    CORV_HOTFIX_HOOK(Result, "__CopyMapData__DropsByQuality_Dictionary_List__Delegate", nullptr, sums);
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& [id, num] : sums) out.emplace_back(id, num);
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) {
                         return SaoDangData::SortItemTarget(a) > SaoDangData::SortItemTarget(b);
                     });
    return out;
}

int64_t CopyMapData::ServerDayNumber() {
    CORV_HOTFIX_HOOK(int64_t, "__CopyMapData__ServerDayNumber_Int64__Delegate", nullptr);
    // Milliseconds over 86,400 (not 86,400,000): the boss and award reds count days the same way.
    const int64_t ms = TimerManager::Main().GetServerMilliseconds();
    // A started day counts in full: 86,400 gives 1 and 86,401 gives 2.
    return ms / 86400 + (ms % 86400 > 0 ? 1 : 0);
}

// Recomputes the flags from nothing and keeps them as members for the pages; the result says
// whether the normal or the team flag is lit. Without the table they stay off.
bool CopyMapData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__CheckSingleRed_Boolean__Delegate", this);
    PuTongRed = RiChangRed = ZuDuiRed = false;
    const auto* table = Instances();
    if (!table) return false;
    const int64_t day = ServerDayNumber();
    const int32_t level = PlayerLevel();
    // A row lights its flag if it is shown, has mode 1, its opening day and minimum level are
    // reached, and GetCount leaves a visit. Bought visits do not light it, because GetCount leaves
    // them out.
    const auto opens = [&](const T_base_instance* row) {
        return row->SHOW == 1 && row->MODE == 1 && day >= row->OPEN_DAY && level >= row->MIN_LEVEL && GetCount(*row) > 0;
    };
    for (const auto& [type, rows] : table->CopyDict) {
        bool* flag = IsPuTongType(type) ? &PuTongRed : IsTeamType(type) ? &ZuDuiRed : nullptr;
        // Types of neither kind are skipped, and so are types whose flag is already lit: one open
        // row is enough, and a later type without one must not switch it off again.
        if (!flag || *flag) continue;
        *flag = std::any_of(rows.begin(), rows.end(), opens);
    }
    return PuTongRed || ZuDuiRed;
}

// Three-way comparison that puts the higher quality first: qualities 5 and 3 give -1, equal ones
// 0.
int CopyMapData::ItemSortData(const std::string& a, const std::string& b) {
    CORV_HOTFIX_HOOK(int, "__CopyMapData__ItemSortData_String_String_Int32__Delegate", nullptr, a, b);
    // The item id is the piece at index 1, so an entry with fewer than two pieces has none and
    // compares as equal.
    if (config::PieceCount(a) < 2 || config::PieceCount(b) < 2) return 0;
    const int32_t qa = QualityOf(ExtensionMethods::ToInt(config::PieceAt(a, 1)));
    const int32_t qb = QualityOf(ExtensionMethods::ToInt(config::PieceAt(b, 1)));
    return qb < qa ? -1 : qb > qa ? 1 : 0;
}

void CopyMapData::WriteToPlayerpre() {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__WriteToPlayerpre_Void__Delegate", this);
}
