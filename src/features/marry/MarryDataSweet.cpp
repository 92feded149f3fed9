// The sit operations of the marriage data, kept beside the couple chairs they drive.
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "features/marry/ChairManager.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/marry.pb.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"

// Handles the reply to the player's own sit request by its flag: 1 seats the couple, 2 shows a
// refusal tip, 3 takes the chair away. Other couples' chairs go through SynMarrySweetMsg.
void MarryData::DoMarrySweetMsg(const Com::Message::S_DO_MARRY_SWEET& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__DoMarrySweetMsg_S_DO_MARRY_SWEET_Void__Delegate", this, msg);
    ChairManager* chairs = &ChairManager::CreateInstance();
    switch (msg.flag()) {
        case 1: {
            const RoleInfo* role = PlayerManager::characterInfo;
            PlayerManager* players = PlayerManager::Instance();
            // A mounted player leaves the mount before the chair is added. When the role, the
            // manager or the controller is not there, only the dismount is skipped and
            // AddSelfChair still runs.
            if (BaseController* me = role && players ? players->GetRecipient(role->fighterId) : nullptr)
                if (me->MountState == eMountState::Mount) me->HideMount(true);
            chairs->AddSelfChair();
            break;
        }
        case 2:
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(common::GameTexts::Language("Marry", "RefruseSweet"),
                                        PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
            break;
        case 3:
            chairs->RemoveSelfChair();
            break;
        default: engine::LogWarningF("sit reply with unknown flag {}", msg.flag()); break;
    }
}

void MarryData::SynMarrySweetMsg(const Com::Message::S_SYN_MARRY_SWEET& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryData__SynMarrySweetMsg_S_SYN_MARRY_SWEET_Void__Delegate", this, msg);
    const std::string& text = msg.chairtype();
    if (text.empty()) return;
    const size_t cut = text.find('_');
    // Exactly one underscore is accepted: "12_3" goes on, while "12" and "12_3_4" are dropped
    // without a log line.
    if (cut == std::string::npos || text.find('_', cut + 1) != std::string::npos) return;
    const auto parts = ChairManager::SplitChairType(text);
    if (!parts) {
        engine::LogWarningF("sit broadcast with chair type '{}', ignored", text);
        return;
    }
    ChairManager* chairs = &ChairManager::CreateInstance();
    const auto [marryId, type] = *parts;
    // The text after the underscore decides: "12_0" removes a chair. This comes before the fighter
    // ids are read, so a removal needs none.
    if (text.substr(cut + 1) == "0") {
        chairs->RemoveChair(marryId);
        return;
    }
    if (msg.fighterid_size() != 2) return;
    const std::string& a = msg.fighterid(0);
    const std::string& b = msg.fighterid(1);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The player's own couple is not seated here, as its chair is driven by AddSelfChair and
    // RemoveSelfChair in DoMarrySweetMsg.
    if (role && (a == role->fighterId || b == role->fighterId)) return;
    // FindRemotePlayer is a hook that may be unset; then nobody counts as spawned. A seat without
    // a controller does not count either.
    const auto spawned = [](const std::string& id) {
        const auto seat = ChairManager::FindRemotePlayer ? ChairManager::FindRemotePlayer(id) : std::nullopt;
        return seat && seat->controller;
    };
    if (spawned(a) && spawned(b))
        chairs->AddRemoterChair(type, marryId, a, b);
    else
        engine::LogError(" RemoterInfo is Error ");
}
