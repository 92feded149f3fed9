#include "features/role/Pad_TransferData.h"

#include <algorithm>

#include "engine/Log.h"
#include "protocol/proto/role.pb.h"

namespace {
void AddOnce(std::vector<int32_t>& list, int32_t v) {
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}
bool Holds(const std::vector<int32_t>* list, int32_t v) {
    return list && std::find(list->begin(), list->end(), v) != list->end();
}
}  // namespace

Pad_TransferData& Pad_TransferData::Instance() {
    static Pad_TransferData data;
    return data;
}

void Pad_TransferData::OnTransferUpLevelMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR& msg) {
    if (msg.type() == kSmallStar)
        AddOnce(litStars[{msg.zzlevel(), msg.orderlevel()}], msg.starlevel());
    else if (msg.type() == kBigStar)
        AddOnce(litBigStars[msg.zzlevel()], msg.orderlevel());
    else
        engine::LogWarningF("S_TRANSFER_LEVEL_STAR of unknown star type {}, no star recorded", msg.type());
    lastStarMsg = std::make_shared<Com::Message::S_TRANSFER_LEVEL_STAR>(msg);
}

bool Pad_TransferData::IsStarLit(int32_t zzLevel, int32_t orderLevel, int32_t starLevel) const {
    auto it = litStars.find({zzLevel, orderLevel});
    return Holds(it == litStars.end() ? nullptr : &it->second, starLevel);
}

bool Pad_TransferData::IsBigStarLit(int32_t zzLevel, int32_t orderLevel) const {
    auto it = litBigStars.find(zzLevel);
    return Holds(it == litBigStars.end() ? nullptr : &it->second, orderLevel);
}
