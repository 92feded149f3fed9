#include "features/lottery/Pad_TanBaoData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_tanbao.h"
#include "engine/Log.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/treasure_hunt.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_TanBaoData> kRegistration("TanBaoData");

// The main screen's hunt notice.
constexpr uint16_t kUpdateTanBaoTip = 39196;

void PostTab(TanbaoTogEnum tab) { PostUi<TanbaoTogEnum>(PadTanBaoEvents::CheckPadRed, tab); }

std::vector<std::pair<int32_t, int32_t>> Pairs(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const Com::Message::IntIntMapMsg& p : list) out.emplace_back(p.key(), p.value());
    return out;
}

void DropHuntTask() {
    MissionData::Instance().mTanBaoTask.reset();
    PostUi(kUpdateTanBaoTip);
}
}  // namespace

void Pad_TanBaoData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__InitData_Void__Delegate", this);
    Treasures.clear();
    const T_base_tanbaoContainer* table = LoadConfigManager::TanBaoContainer;
    if (!table) return;
    for (const T_base_tanbao& row : table->list) Treasures[row.ID] = Treasure{row.ID, row.ITEM_ID, false, false};
}

void Pad_TanBaoData::UpdateCurBag(const std::vector<std::pair<int32_t, int32_t>>& counts) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__UpdateCurBag_List_Void__Delegate", this, counts);
    for (const auto& [id, count] : counts) _curTanBaoBag[id] = count;
}

void Pad_TanBaoData::UpdateCurBag(int32_t itemid, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__UpdateCurBag_Int32_Int32_Void__Delegate", this, itemid, num);
    _curTanBaoBag[itemid] += num;
}

int32_t Pad_TanBaoData::GetHaveNum(int32_t itemid) const {
    auto it = _curTanBaoBag.find(itemid);
    return it == _curTanBaoBag.end() ? 0 : it->second;
}

void Pad_TanBaoData::UpdateCollectState(const std::vector<std::pair<int32_t, int32_t>>& states) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__UpdateCollectState_List_Void__Delegate", this, states);
    for (const auto& [id, state] : states) {
        // Keyed by the hunt item.
        auto it = std::find_if(Treasures.begin(), Treasures.end(), [id](const auto& t) { return t.second.ItemId == id; });
        if (it == Treasures.end()) {
            engine::LogWarningF("Pad_TanBaoData: item {} is no hunt item, skipped", id);
            continue;
        }
        it->second.Collected = true;
        it->second.Decorated = state == 1;
    }
}

void Pad_TanBaoData::HandleStartTanBao(const Com::Message::S_START_TANBAO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleStartTanBao_S_START_TANBAO_Void__Delegate", this, &msg);
    UpdateCurBag(Pairs(msg.itemmsg()));
    CurUseTanBaoID = msg.tanbaoid();
    TanBaoState = msg.tanbaostate();
    PostUi(PadTanBaoEvents::UpdateState);
    PostTab(TanbaoTogEnum::Clue);
}

void Pad_TanBaoData::HandleReadyTanBao(const Com::Message::S_READY_TANBAO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleReadyTanBao_S_READY_TANBAO_Void__Delegate", this, &msg);
    TanBaoState = msg.tanbaostate();
    PostUi(PadTanBaoEvents::UpdateState);
    PostTab(TanbaoTogEnum::Clue);
}

void Pad_TanBaoData::HandleGiveUpTanBao(const Com::Message::S_GIVE_UP_TANBAO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleGiveUpTanBao_S_GIVE_UP_TANBAO_Void__Delegate", this, &msg);
    TanBaoState = msg.tanbaostate();
    DropHuntTask();
    PostUi(PadTanBaoEvents::UpdateState);
    PostTab(TanbaoTogEnum::Treasure);
    PostTab(TanbaoTogEnum::Clue);
}

void Pad_TanBaoData::HandleGetTanBaoBox(const Com::Message::S_GET_TANBAO_BOX& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleGetTanBaoBox_S_GET_TANBAO_BOX_Void__Delegate", this, &msg);
    DropHuntTask();
    TanBaoState = msg.tanbaostate();
    PostUi(PadTanBaoEvents::UpdateState);
    PostUi(PadTanBaoEvents::ShowReward);
    PostTab(TanbaoTogEnum::Treasure);
}

void Pad_TanBaoData::HandleSDTanBao(const Com::Message::S_SD_TANBAO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleSDTanBao_S_SD_TANBAO_Void__Delegate", this, &msg);
    TanBaoState = msg.tanbaostate();
    PostUi(PadTanBaoEvents::UpdateState);
}

void Pad_TanBaoData::HandleMountTanBao(const Com::Message::S_MOUNT_TANBAO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleMountTanBao_S_MOUNT_TANBAO_Void__Delegate", this, &msg);
    UpdateCollectState(Pairs(msg.shoucangstate()));
    PostUi(PadTanBaoEvents::UpdateCollect);
    PostTab(TanbaoTogEnum::Collect);
}

void Pad_TanBaoData::HandleSynTanBaoShouCang(const Com::Message::S_SYN_TANBAO_SHOUCANG& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleSynTanBaoShouCang_S_SYN_TANBAO_SHOUCANG_Void__Delegate", this, &msg);
    UpdateCollectState(Pairs(msg.shoucangstate()));
    PostUi(PadTanBaoEvents::UpdateCollect);
}
