#include "features/social/Pad_Emoticon.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_biaoqing.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "protocol/proto/social.pb.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(Pad_Emoticon, engine::Behaviour);

void Pad_Emoticon::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void Pad_Emoticon::ShowPad(bool isShow) {
    if (gameObject()) gameObject()->SetActive(isShow);
    // Shown, it offers the common emoticons (the rows are read once).
    if (isShow) LoadCommonBiaoqingData();
}

void Pad_Emoticon::LoadCommonBiaoqingData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__LoadCommonBiaoqingData_Void__Delegate", this);
    const auto* table = LoadConfigManager::BiaoqingContainer;
    if (!allBiaoqing.empty() || !table) return;
    for (const T_base_biaoqing& row : table->list) {
        allBiaoqing.push_back(row.ID);
        if (row.SOURCE == 0 && row.TIAO_JIAN == 0) commonBiaoqing.push_back(row.ID);
    }
}

void Pad_Emoticon::ShowEmoticon(const Com::Message::S_SEND_BIAOQING& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__ShowEmoticon_S_SEND_BIAOQING_Void__Delegate", this, &msg);
    sendBiaoqing = std::make_shared<const Com::Message::S_SEND_BIAOQING>(msg);
    const auto* table = LoadConfigManager::BiaoqingContainer;
    PlayerManager* players = PlayerManager::Instance();
    if (!table || !players) return;
    for (const T_base_biaoqing& row : table->list) {
        if (row.ID != msg.id()) continue;
        if (msg.type() == 0)
            players->AddEmoticon(row, msg.playerid());
        else if (msg.type() == 1)
            players->RemoveEmoticon(row, msg.playerid());
        return;
    }
}
