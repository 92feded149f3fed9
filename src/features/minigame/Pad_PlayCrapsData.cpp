/*
 * Keeps the dice board's last reported state and its purchase rows, and answers whether a throw is
 * available. GetLocalData builds the rows from config; SetBuyCnt then writes server counts into
 * rows that already exist, so the rows have to be loaded before a reply comes. The reply methods
 * copy the message into the fields first and, where they post a panel message, do it last, so a
 * reader woken by it finds the new values.
 */
#include "features/minigame/Pad_PlayCrapsData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/utility/TextSplit.h"

namespace {
const PadDataManager::Registration<Pad_PlayCrapsData> kCrapsRegistration("PlayCarpsData");

constexpr int32_t kBuyRowsKey = 113;  // ext constant of the purchase rows
constexpr int32_t kFreeUseKey = 5;

// One number carries both: 23 gives group 2 and level 3.
void SetGroup(Pad_PlayCrapsData& d, int32_t dragonGroup) {
    d.PlayerGroup = dragonGroup / 10;
    d.PlayerLevel = dragonGroup % 10;
}
}  // namespace

Pad_PlayCrapsData* Pad_PlayCrapsData::Get() {
    CORV_HOTFIX_HOOK(Pad_PlayCrapsData*, "__Pad_PlayCrapsData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_PlayCrapsData>("PlayCarpsData");
}

bool Pad_PlayCrapsData::HasAwd(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_PlayCrapsData__HasAwd_Int32_Boolean__Delegate", this, id);
    return std::find(GroupAwdState.begin(), GroupAwdState.end(), id) != GroupAwdState.end();
}

void Pad_PlayCrapsData::GetLocalData() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCrapsData__GetLocalData_Void__Delegate", this);
    // Bought counts go with the old rows and come back with the next SetBuyCnt.
    BuyInfo.clear();
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = table ? table->Dic.Get(kBuyRowsKey) : nullptr;
    if (!row || row->VALUE.empty()) return;
    for (std::string_view piece : ui_utility::Split(row->VALUE, ';')) {
        const auto parts = ui_utility::Split(piece, ',');
        // Five parts exactly, the fourth unused: "3,1,50,0,2" gives Pos 3, Type 1, Money 50,
        // LimitCnt 2.
        if (parts.size() != 5) continue;
        PlayCarpBuyInfo info;
        info.Pos = ExtensionMethods::ToInt(parts[0]);
        info.Type = ExtensionMethods::ToInt(parts[1]);
        info.Money = ExtensionMethods::ToInt(parts[2]);
        info.LimitCnt = ExtensionMethods::ToInt(parts[4]);
        // A repeated key keeps its first row.
        BuyInfo.emplace(info.Pos, info);
        if (info.Type == PlayCarpBuyInfo::kFreeMaxType) FreeMaxCnt = info.LimitCnt;
    }
}

// With nothing bought, 3 free throws and 1 of them used, 2 remain and the red dot shows; a
// negative count hides it.
bool Pad_PlayCrapsData::CanShowRed() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_PlayCrapsData__CanShowRed_Boolean__Delegate", this);
    return AvailableThrows() > 0;
}

void Pad_PlayCrapsData::SetBuyCnt(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& times) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCrapsData__SetBuyCnt_List_Void__Delegate", this, times);
    for (const auto& pair : times) {
        // Counts replace the old ones rather than add to them. A key without a row is dropped, and
        // a row the message omits keeps its count.
        if (auto it = BuyInfo.find(pair.key()); it != BuyInfo.end()) it->second.Cnt = pair.value();
        // Read apart from the rows, so the free throws used are known even when key 5 has no row.
        if (pair.key() == kFreeUseKey) FreeUseCnt = pair.value();
    }
}

void Pad_PlayCrapsData::GetGroupAwd(const google::protobuf::RepeatedField<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCrapsData__GetGroupAwd_List_Void__Delegate", this, ids);
    // Appends without a duplicate test; a repeated id does not change what HasAwd answers.
    GroupAwdState.insert(GroupAwdState.end(), ids.begin(), ids.end());
}

void Pad_PlayCrapsData::GetPlayCrapsInfo(const Com::Message::S_SHOW_DRAGON_HUNT_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCrapsData__GetPlayCrapsInfo_S_SHOW_DRAGON_HUNT_INFO_Void__Delegate", this, &msg);
    // Type 1 loads the whole state and posts nothing; type 2 refreshes just the counts and tells
    // the panel. Other types change nothing.
    if (msg.type() == 1) {
        PlayerPos = msg.pos();
        SetGroup(*this, msg.dragongroup());
        LeftCnt = msg.dragoncnt();
        SetBuyCnt(msg.dragontime());
        GetGroupAwd(msg.groupawd());
    } else if (msg.type() == 2) {
        SetBuyCnt(msg.dragontime());
        LeftCnt = msg.dragoncnt();
        PostUi(PadPlayCrapsEvents::GetPlayCrapsInfo);
    }
}

void Pad_PlayCrapsData::DoCrapsRes(const Com::Message::S_START_DRAGON_HUNT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCrapsData__DoCrapsRes_S_START_DRAGON_HUNT_Void__Delegate", this, &msg);
    PlayerPos = msg.pos();
    SetGroup(*this, msg.dragongroup());
    RandomNum = msg.randomnum();
    LeftCnt = msg.dragoncnt();
    SetBuyCnt(msg.dragontime());
    PostUi(PadPlayCrapsEvents::DoCrapsRes);
}

void Pad_PlayCrapsData::GetCrapsAwd(const Com::Message::S_GET_DRAGON_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCrapsData__GetCrapsAwd_S_GET_DRAGON_REWARD_Void__Delegate", this, &msg);
    GetGroupAwd(msg.groupawd());
    PostUi(PadPlayCrapsEvents::GetCrapsAwd);
}
