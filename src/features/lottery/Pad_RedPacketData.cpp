#include "features/lottery/Pad_RedPacketData.h"

#include <algorithm>
#include <utility>

#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_RedPacketData> kRegistration("_redPacketData");
}

Pad_RedPacketData::Pad_RedPacketData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_RedPacketData* Pad_RedPacketData::Get() { return PadDataManager::Get<Pad_RedPacketData>("_redPacketData"); }

void Pad_RedPacketData::SetAchieveHongbaoList(int32_t id) {
    auto addMissing = [id](std::vector<int32_t>& list) {
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    };
    addMissing(AchieveHongbaoList);
    addMissing(AllHongbaoList);
}

void Pad_RedPacketData::SetClanRedPacketData(std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>> msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__SetClanRedPacketData_RepeatedField_Void__Delegate", this, &msg);
    ClanRedPacketProgress = std::move(msg);
}

void Pad_RedPacketData::SetClanHongBaoList(std::vector<int32_t> listId) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__SetClanHongBaoList_RepeatedField_Void__Delegate", this, &listId);
    ClanHongBaoList = std::move(listId);
}
