/*
 * Holds the client's view of the tower: the current floor, the state per floor and the rules read
 * from config. Server messages change the floor state and then post UpdateBbtData, so listeners
 * read the new values. A sweep changes no state itself; it shows the rewards and asks for fresh
 * tower data. Floors, escape limits and record points are read from config at first use and then
 * cached.
 */
#include "features/trial/Pad_BaBieTaData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_instance.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolShowRewardTip.h"

namespace {
// The name must match the one used in Get, which looks the object up by this string.
const PadDataManager::Registration<Pad_BaBieTaData> kRegistration("_BaBieTaData");

// The extended constants of the tower: escape limits ("floor,limit;...") and record points.
constexpr int32_t kTaoPaoConstant = 44, kJiLuDianConstant = 45;

// Gives null both when the table is not loaded and when the key is absent, so callers need one
// test.
const T_base_common_constant_ext* ConstantExt(int32_t key) {
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    return table ? table->Dic.Get(key) : nullptr;
}

}  // namespace

Pad_BaBieTaData* Pad_BaBieTaData::Get() {
    CORV_HOTFIX_HOOK(Pad_BaBieTaData*, "__Pad_BaBieTaData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_BaBieTaData>("_BaBieTaData");
}

const std::vector<const T_base_instance*>& Pad_BaBieTaData::GetBaBieInstance() {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_instance*>&, "__Pad_BaBieTaData__GetBaBieInstance_List__Delegate",
                     this);
    // An empty result is not treated as cached: if the table was not loaded yet, the next call
    // tries again.
    if (instanceCof.empty())
        if (const auto* table = LoadConfigManager::InstanceContainer) instanceCof = table->GetListByType(BBT_INSTANCE_TYPE);
    return instanceCof;
}

const T_base_instance* Pad_BaBieTaData::GetNextBaBieInstance() {
    CORV_HOTFIX_HOOK(const T_base_instance*, "__Pad_BaBieTaData__GetNextBaBieInstance_T_base_instance__Delegate", this);
    const auto& floors = GetBaBieInstance();
    // No floor configured: there is no first floor to climb to.
    if (floors.empty()) return nullptr;
    // With floors 101, 102, 103: current 0 gives 101, 101 gives 102, and 103 gives null because it
    // is the last. An id not in the list also gives null.
    if (_curnFloorInstanceId == 0) return floors.front();
    if (floors.back()->INSTANCE_ID == _curnFloorInstanceId) return nullptr;
    for (size_t i = 0; i + 1 < floors.size(); ++i)
        if (floors[i]->INSTANCE_ID == _curnFloorInstanceId) return floors[i + 1];
    return nullptr;
}

void Pad_BaBieTaData::UpdateBbtData(const Com::Message::S_GET_BBT_INS_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTaData__UpdateBbtData_S_GET_BBT_INS_INFO_Void__Delegate", this, &msg);
    // The message holds the full state, so old floors are cleared first; otherwise floors missing
    // from it would keep stale values.
    _floorData.Clear();
    _curnFloorInstanceId = msg.bbtinsfloor();
    for (const auto& e : msg.bbtinsreceivemap()) {
        if (_floorData.ContainsKey(e.key()))
            engine::LogWarningF("BBT tower state: floor {} listed twice, the last state {} kept", e.key(), e.value());
        _floorData.Set(e.key(), e.value());
    }
    PostUi(static_cast<uint16_t>(PadBaBieTaEvents::UpdateBbtData));
}

void Pad_BaBieTaData::UpdateReceiveInsFloor(const Com::Message::S_RECEIVE_INS_FLOOR& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTaData__UpdateReceiveInsFloor_S_RECEIVE_INS_FLOOR_Void__Delegate", this, &msg);
    // Changes this one floor and leaves the others and the current floor alone, as the message
    // does not carry the full state.
    _floorData.Set(msg.instanceid(), 2);
    PostUi(static_cast<uint16_t>(PadBaBieTaEvents::UpdateBbtData));
}

void Pad_BaBieTaData::UpdateBbtInsSweep(const Com::Message::S_BBT_INS_SWEEP& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTaData__UpdateBbtInsSweep_S_BBT_INS_SWEEP_Void__Delegate", this, &msg);
    std::vector<BagItemPtr> rewards;
    rewards.reserve(size_t(msg.sweepitem_size()));
    for (const auto& s : msg.sweepitem()) {
        // The mapped id is used both to create the item and as its ItemId, so the two stay in
        // agreement.
        const int32_t id = ExtensionMethods::GetSpecialId(std::to_string(s.itemid()));
        BagItemPtr item = BagItem::Create(BagItemType::Generic, id);
        // An item that cannot be created is left out of the tip; the rest are still shown.
        if (!item) continue;
        item->Num = s.itemnum();
        item->ItemId = id;
        rewards.push_back(std::move(item));
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (tips && tips->ToolShowReward) tips->ToolShowReward->ShowRewardTip(rewards, nullptr, false);
    // The sweep message is not used to update _floorData, so the new state has to be requested.
    if (SendBbtInsInfo) SendBbtInsInfo();
    else engine::LogError("BBT tower sweep: no request sender for the tower state");
}

void Pad_BaBieTaData::GetTaoPao() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTaData__GetTaoPao_Void__Delegate", this);
    if (TaoPaoDic) return;
    // Created before the row is looked up, so GetTaoPaoMaxNum can use the map even without a row.
    // It also marks the load as done: a missing row leaves an empty map that is not read again.
    TaoPaoDic.emplace();
    const T_base_common_constant_ext* row = ConstantExt(kTaoPaoConstant);
    if (!row) return;
    for (const std::string& pair : config::SplitKeep(row->VALUE, ';')) {
        const std::vector<std::string> f = config::SplitKeep(pair, ',');
        // Skips incomplete pieces: "10,3;20,5;" gives 10 -> 3 and 20 -> 5, and the end after the
        // last semicolon adds nothing.
        if (f.size() < 2) continue;
        TaoPaoDic->Set(ExtensionMethods::ToInt(f[0]), ExtensionMethods::ToInt(f[1]));
    }
}

int32_t Pad_BaBieTaData::GetTaoPaoMaxNum(int32_t seq) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BaBieTaData__GetTaoPaoMaxNum_Int32_Int32__Delegate", this, seq);
    GetTaoPao();
    const int32_t* v = TaoPaoDic->Find(seq);
    // The floor must match exactly; one without its own entry gets 0, not the limit of a
    // neighbouring floor.
    return v ? *v : 0;
}

void Pad_BaBieTaData::GetJiLuDian() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTaData__GetJiLuDian_Void__Delegate", this);
    if (_jiLuDian) return;
    // Unlike the escape limits, this stays unset when the row is missing, so a later call looks
    // again.
    if (const T_base_common_constant_ext* row = ConstantExt(kJiLuDianConstant))
        _jiLuDian = config::SplitKeep(row->VALUE, ',');
}

const std::vector<std::string>& Pad_BaBieTaData::JiLuDian() {
    CORV_HOTFIX_HOOK(const std::vector<std::string>&, "__Pad_BaBieTaData__JiLuDian_List__Delegate", this);
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::vector<std::string> kNone;
    GetJiLuDian();
    return _jiLuDian ? *_jiLuDian : kNone;
}

bool Pad_BaBieTaData::isJiLuDian(int32_t index) {
    CORV_HOTFIX_HOOK(bool, "__Pad_BaBieTaData__isJiLuDian_Int32_Boolean__Delegate", this, index);
    // Pieces are compared as numbers: with "5,10,15", index 10 is a record point and 7 is not.
    for (const std::string& p : JiLuDian())
        if (ExtensionMethods::ToInt(p) == index) return true;
    return false;
}
