/*
 * Turns couple instance messages into UI events and changes to MarryData. Most of the work is in
 * SMarrySelectAwdHandler, whose BaseAction picks an ending by the reply's result code: a plain
 * end, a tip, a failure or the double reward. Each ending that shows the end panel reads the
 * battle result kept in MarryData::EndMsg, so that must be stored before the reply arrives. The
 * double reward runs as DoType2, DoType3 and DoType4 in that order, passing the result through the
 * static endHolder_. The table at the end ties message ids to handlers.
 */
#include "features/marry/CoupleInstanceHandlers.h"

#include <functional>
#include <string>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/Log.h"
#include "features/guild/ClanData.h"
#include "features/instance/CopyMapData.h"
#include "features/marry/MarryConst.h"
#include "features/marry/MarryData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

namespace {

using Act = std::function<void()>;
using BattleResult = std::shared_ptr<Com::Message::S_BATTLE_RESULT>;

constexpr uint16_t kShowPadEndCopy = 39045, kShowPadCopyGuide = 39052, kShowPadGetMarry = 39081, kEndCopyShowSimplePanel = 39588;
constexpr auto kMainGuiChangeAlpha = MainGuiEvents::ChangeAlpha;
// Result codes of the choice reply. kFailed and kDouble are also stored in MarryData::EndState, so
// changing a value here changes that state as well.
constexpr int32_t kNormal = 0, kOtherSelected = 2, kFailed = 3, kDouble = 4;

void CloseCopyGuide() { PostUi<bool, bool, Act>(kShowPadCopyGuide, false, false, Act{}); }

void CloseGetMarry() {
    PostUi<bool, int, bool, Act, PadConst::OpenUiType>(kShowPadGetMarry, false, 0, false, Act{},
                                                     PadConst::OpenUiType::NODE);
}

// The instance's end frame, only while the player is still in an instance.
void EndFrame() {
    CopyMapData* copy = CopyMapData::Get();
    if (!copy || copy->CurrentInstanceID <= 0) return;
    PostUi<bool>(kShowPadEndCopy, true);
    PostUi<bool>(kMainGuiChangeAlpha, false);
}

// The end panel with the kept battle result; without one there is nothing to show.
void EndPanel(BattleResult result) {
    if (!result) {
        engine::LogError("SMarrySelectAwdHandler: no battle result kept for the couple instance; no end panel");
        return;
    }
    PostUi<BattleResult>(kEndCopyShowSimplePanel, std::move(result));
}

// Returns another pointer to the message MarryData holds, not a copy of its contents. What DoType3
// adds is therefore visible through every holder, including the one DoType2 took earlier.
BattleResult KeptResult() {
    MarryData* marry = MarryData::Get();
    return marry ? marry->EndMsg : nullptr;
}

// SendMsg is true while an ending is being carried out. Every path that raises it has to lower it
// again; for the double reward that spans DoType2 to DoType4.
void SetSendMsg(bool value) {
    if (MarryData* marry = MarryData::Get()) marry->SendMsg = value;
}

}  // namespace

void SMarryInsInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryInsInfoHandler__action_Void__Delegate", this);
}

void SMarrySynInsTimesHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySynInsTimesHandler__action_Void__Delegate", this);
}

void SMarryEnterInsHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryEnterInsHandler__action_Void__Delegate", this);
}

void SMarrySynBossHpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySynBossHpHandler__action_Void__Delegate", this);
}

void SMarryInsSeqHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryInsSeqHandler__action_Void__Delegate", this);
}

void SMarryInstanceAwdStarHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryInstanceAwdStarHandler__action_Void__Delegate", this);
    // The marriage panel's page of the special star reward; the page reads its own data.
    if (!PadHost::Linkfun) {
        engine::LogError("SMarryInstanceAwdStarHandler: no link dispatcher; the reward page stays shut");
        return;
    }
    PadHost::Linkfun("openui_getmarry_4", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void SMarrySelectAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySelectAwdHandler__action_Void__Delegate", this);
    BaseAction();
}

void SMarrySelectAwdHandler::BaseAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySelectAwdHandler__BaseAction_Void__Delegate", this);
    if (!_msg) return;
    switch (_msg->result()) {
        case kNormal: DoType0(); break;
        case kOtherSelected:
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(common::GameTexts::Language("Marry", "OtherIsSelect"),
                                        UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
            break;
        case kFailed: FailAciton(); break;
        case kDouble: {
            // The order matters: DoType2 takes hold of the result, DoType3 adds the reward to that
            // same message, and DoType4 posts it. With DoType4 earlier, the panel would be posted
            // before the merge.
            DoType2();
            const auto* rewards = LoadConfigManager::CommonRewardContainer;
            // Without a reward table or row this passes null and DoType3 returns at once, so the
            // end panel still opens with the plain result.
            DoType3(rewards ? rewards->GetReward(MarryConst::MARRY_INSTANCE_SP_AWD_DOUBLE) : nullptr);
            DoType4();
            break;
        }
        // Any other code, 1 included, changes nothing.
        default: break;
    }
}

void SMarrySelectAwdHandler::FailAciton() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySelectAwdHandler__FailAciton_Void__Delegate", nullptr);
    MarryData* marry = MarryData::Get();
    // A late time-out never overwrites the double reward.
    if (!marry || marry->EndState == kDouble) return;
    marry->SendMsg = true;
    CloseCopyGuide();
    // Written before the page is closed and the panel posted, so whatever those events run already
    // reads the failed state.
    marry->EndState = kFailed;
    CloseGetMarry();
    EndFrame();
    EndPanel(marry->EndMsg);
    marry->SendMsg = false;
}

// Works without MarryData too: the flag is skipped, the pads are still closed, and EndPanel logs
// the missing result. EndState is left as it was.
void SMarrySelectAwdHandler::DoType0() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySelectAwdHandler__DoType0_Void__Delegate", nullptr);
    SetSendMsg(true);
    CloseCopyGuide();
    CloseGetMarry();
    EndFrame();
    EndPanel(KeptResult());
    SetSendMsg(false);
}

// The first half of the double reward: it raises SendMsg and fills endHolder_, and leaves the
// marriage page open. DoType4 has to follow to close the page, spend the holder and lower the
// flag.
void SMarrySelectAwdHandler::DoType2() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySelectAwdHandler__DoType2_Void__Delegate", nullptr);
    SetSendMsg(true);
    EndFrame();
    CloseCopyGuide();
    endHolder_ = KeptResult();
}

// Entries are split at ';' and their fields at ','. If the result holds item 501 x2 and the row
// yields 501 x3 and 502 x1, the drops end as 501 x5 and 502 x1. A second call on the same result
// would add the row again.
void SMarrySelectAwdHandler::DoType3(const ::T_base_common_reward* reward) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySelectAwdHandler__DoType3_T_base_common_reward_Void__Delegate",
                     nullptr, reward);
    if (!reward || reward->REWARD.empty()) return;
    BattleResult kept = KeptResult();
    // The presence check comes first because mutable_resultmsg would otherwise create an empty
    // sub-message in the kept result.
    if (!kept || !kept->has_resultmsg()) {
        engine::LogError("SMarrySelectAwdHandler: the double reward has no kept result to merge into");
        return;
    }
    auto* drops = kept->mutable_resultmsg()->mutable_insdroplist();
    for (const std::string& entry : config::SplitKeep(reward->REWARD, ';')) {
        if (entry.empty()) continue;
        BagItemPtr item = ClanData::GetBagItem(config::SplitKeep(entry, ','), false);
        if (!item) continue;
        // Copied out before Release, after which the item must no longer be read.
        const int32_t itemId = item->ItemId, num = item->Num;
        BagItemEntity::Release(item);
        bool merged = false;
        // Only the first drop with this id is raised. Drops added for earlier entries are searched
        // too, so two entries of the same new item end up in one drop.
        for (auto& drop : *drops)
            if (drop.itemid() == itemId) {
                drop.set_num(drop.num() + num);
                merged = true;
                break;
            }
        if (!merged) {
            auto* added = drops->Add();
            added->set_itemid(itemId);
            added->set_num(num);
        }
    }
}

void SMarrySelectAwdHandler::DoType4() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySelectAwdHandler__DoType4_Void__Delegate", nullptr);
    // Set before the page closes and the panel opens. From here on FailAciton returns early, so a
    // time-out cannot replace this ending.
    if (MarryData* marry = MarryData::Get()) marry->EndState = kDouble;
    CloseGetMarry();
    // The exchange empties the static holder, so it neither keeps the message alive nor offers it
    // to a later ending. An empty holder ends in EndPanel's error log.
    EndPanel(std::exchange(endHolder_, nullptr));
    SetSendMsg(false);
}

void SCopyMapCntHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCopyMapCntHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (MarryData* marry = MarryData::Get())
        marry->RefreshCopymapCnt(*_msg);
    else
        engine::LogError("SCopyMapCntHandler: no Pad_MarryData; the reply is dropped");
}

namespace {

// Each row ties a message id to the function that makes its handler. The handler's message type
// must be the one sent under that id.
constexpr HandlerEntry kEntries[] = {
    {8921, "SMarryInsInfoHandler", &MakeHandler<SMarryInsInfoHandler>},
    {8922, "SMarrySynInsTimesHandler", &MakeHandler<SMarrySynInsTimesHandler>},
    {8924, "SMarryEnterInsHandler", &MakeHandler<SMarryEnterInsHandler>},
    {8925, "SMarrySynBossHpHandler", &MakeHandler<SMarrySynBossHpHandler>},
    {8926, "SMarryInsSeqHandler", &MakeHandler<SMarryInsSeqHandler>},
    {8949, "SMarryInstanceAwdStarHandler", &MakeHandler<SMarryInstanceAwdStarHandler>},
    {8951, "SMarrySelectAwdHandler", &MakeHandler<SMarrySelectAwdHandler>},
    {8953, "SCopyMapCntHandler", &MakeHandler<SCopyMapCntHandler>},
};

}  // namespace

// The span points into a table with static lifetime, so callers may keep it.
std::span<const HandlerEntry> CoupleInstanceHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation from the same table the function above returns, so a row
// added there reaches both.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
