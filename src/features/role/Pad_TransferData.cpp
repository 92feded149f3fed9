#include "features/role/Pad_TransferData.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transfer_pro.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "protocol/proto/role.pb.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"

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

void Pad_TransferData::InitServerTransferStarData(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransferData__InitServerTransferStarData_String_Void__Delegate", this, text);
    serverStarData.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view piece = std::string_view(text).substr(start, end - start);
        start = end + 1;
        const size_t semi = piece.find(';');
        if (semi == std::string_view::npos) {
            engine::LogWarningF("transfer star data piece '{}' has no star list; skipped", piece);
            continue;
        }
        const int32_t key = ExtensionMethods::ToInt(piece.substr(0, semi));
        serverStarData[{key / 10, key % 10}] = config::ConfigTextForms::IntList(piece.substr(semi + 1));
    }
}

const Pad_TransferData::Branches* Pad_TransferData::NotSelectTransferData() const {
    CORV_HOTFIX_HOOK(const Branches*, "__Pad_TransferData__get_NotSelectTransferData_Dictionary__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const T_base_transfer_proContainer* table = LoadConfigManager::TransferProContainer;
    if (!role || !table) return nullptr;
    return table->Dic.Find(role->CAREER);
}

const Pad_TransferData::Levels* Pad_TransferData::NowTransferData() const {
    CORV_HOTFIX_HOOK(const Levels*, "__Pad_TransferData__get_NowTransferData_Dictionary__Delegate", this);
    const Branches* branches = NotSelectTransferData();
    const RoleInfo* role = PlayerManager::characterInfo;
    return branches && role ? branches->Find(role->ZzCAREER) : nullptr;
}
