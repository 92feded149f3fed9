/*
 * Puts a check and an optional wait in front of CServicesInstance::EnterInstance. The instance's
 * config row decides whether team rules apply, and the first rule the player fails ends the call
 * with a tip. Otherwise the request and the caller's callback are bound into one action, which
 * either runs at once or is handed to the main screen's transfer bar. The callback therefore never
 * runs for a refused transfer.
 */
#include <string>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "features/instance/CServicesInstance.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"

namespace {
constexpr auto kInitLoadObj = MainGuiEvents::InitLoadObj;  // the main screen's transfer bar
// Instances of this type and above are fought by a gathered team under its leader.
constexpr int32_t kFirstTeamType = 21;

// Without a tip manager the message is silently lost, but the caller's refusal still stands.
void MidTip(const char* key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", key), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
}

// The tip key of the first team check the player fails, null when the team may go.
const char* TeamRefusal(int32_t instanceId) {
    // A missing table or an unknown id counts as no team instance, so the request goes on and the
    // server has the last word. A row of type 20 passes here without any team check, while type 21
    // is checked.
    const auto* table = LoadConfigManager::InstanceContainer;
    const T_base_instance* row = table ? table->dict.Get(std::to_string(instanceId)) : nullptr;
    if (!row || row->TYPE < kFirstTeamType) return nullptr;
    const Pad_TeamData& team = Pad_TeamData::Instance();
    // The order decides which tip is seen: a player who is not the leader gets text12 even if the
    // team is also too small.
    if (!team.IsLeader()) return "text12";
    if (!team.hasTwoMate()) return "text38";
    if (!team.isEnterMap()) return "text11";
    return nullptr;
}
}  // namespace

void CServicesInstance::InstanceTransfer(int32_t instanceId, int32_t npcId, std::function<void()> callBack,
                                         bool forceClose) {
    // The hook is given the callback before it is moved into the action below; after that move
    // callBack must not be used.
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__InstanceTransfer_Int32_Int32_Action_Boolean_Void__Delegate", nullptr,
                     instanceId, npcId, callBack, forceClose);
    if (const char* refusal = TeamRefusal(instanceId)) {
        MidTip(refusal);
        return;
    }
    // Everything is captured by value because the action can outlive this call when the transfer
    // bar holds it. The callback may be empty and is tested before use.
    auto send = [instanceId, npcId, cb = std::move(callBack)] {
        EnterInstance(instanceId, npcId);
        if (cb) cb();
    };
    if (forceClose) {
        send();
        return;
    }
    using Action = std::function<void()>;
    // The explicit wrap makes the event argument a std::function<void()> and not the lambda's own
    // type, so it must match what the receiver of the message expects.
    PostUi(kInitLoadObj, Action(std::move(send)));
}
