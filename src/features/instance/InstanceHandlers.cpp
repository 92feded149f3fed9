/*
 * Turns each instance and challenge tower message from the server into a change of the feature's
 * data or a message to the UI. An action() works on the already parsed _msg and passes it on in
 * one of three ways: to the CopyMapData or Pad_CopyBattleData object, to an InstanceLinks
 * callback, or straight to the guide through PostUi. Rules about the values mostly stay in the
 * data objects; the work done here is checking for an absent record and summing the tower sweep's
 * drops. The table at the end ties message numbers to factories, and a static object hands it over
 * at start-up.
 */
#include "features/instance/InstanceHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"

namespace {
// The in-instance guide's progress messages.
constexpr uint16_t kOnSynInsMonsReq = 39712, kOnSynInsMonsKillNum = 39713, kOnSynInsTrack = 39714;
}  // namespace

namespace NetSocket::Handler {

void SReqInstanceDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqInstanceDataHandler__action_Void__Delegate", this);
    CopyMapData::Instance().OnReqInstanceData(*_msg);
}

void SInstanceNpcStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInstanceNpcStateHandler__action_Void__Delegate", this);
    // The callback may be unset, and calling an empty std::function throws, hence the test.
    if (InstanceLinks::instanceNpcState) InstanceLinks::instanceNpcState(*_msg);
}

void SEnterInstanceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterInstanceHandler__action_Void__Delegate", this);
    CopyMapData::Instance().SetInstance(*_msg);
}

void SSynInsMonsReqHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInsMonsReqHandler__action_Void__Delegate", this);
    // Only a bare pointer is posted: the message still belongs to this handler, and nothing is
    // stored in CopyMapData.
    PostUi<const Com::Message::S_SYN_INS_MONS_SEQ*>(kOnSynInsMonsReq, _msg.get());
}

void SSynInsTimesHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInsTimesHandler__action_Void__Delegate", this);
    // Without its record the message carries no counts: nothing to store.
    if (!_msg->has_pitmsg()) return;
    // Reading an unset pitmsg() would give protobuf's default record, so without the check above a
    // record of type 0 would be passed on. False keeps a plain count update from showing the
    // added-entry tip.
    CopyMapData::Instance().UpDataInsTimes(_msg->pitmsg(), false);
}

void SSynInsMonsKillNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInsMonsKillNumHandler__action_Void__Delegate", this);
    PostUi<const Com::Message::S_SYN_INS_MONS_KILL_NUM*>(kOnSynInsMonsKillNum, _msg.get());
}

void SSynInsTrackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInsTrackHandler__action_Void__Delegate", this);
    PostUi<const Com::Message::S_SYN_INS_TRACK*>(kOnSynInsTrack, _msg.get());
}

void SBuyInsTimesHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyInsTimesHandler__action_Void__Delegate", this);
    // Without its record nothing was bought to store or announce.
    if (!_msg->has_pitmsg()) return;
    CopyMapData::Instance().UpDataInsTimes(_msg->pitmsg(), true);
}

void SInstanceSweepHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInstanceSweepHandler__action_Void__Delegate", this);
    // Both panel messages go out before the results are stored, so their receivers can't count on
    // finding this sweep's runs in SaoDangDataList.
    PostUi(PadCopyMapEvents::OnReqInstanceData);
    PostUi(PadBossEvents::OnReqInstanceData);
    CopyMapData::Instance().SetSaoDangData(*_msg);
}

void SGetCopyCardRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCopyCardRewardHandler__action_Void__Delegate", this);
    Pad_CopyBattleData::Instance().HandleGetCarReward(*_msg);
}

void SSynInstanceEffectHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInstanceEffectHandler__action_Void__Delegate", this);
    Pad_CopyBattleData::Instance().OnSynInsEffect(*_msg);
}

void SReliveBossHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReliveBossHandler__action_Void__Delegate", this);
    if (InstanceLinks::reliveBoss) InstanceLinks::reliveBoss(*_msg);
}

void SReqJctDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqJctDataHandler__action_Void__Delegate", this);
    CopyMapData::Instance().OnReqJctData(*_msg);
}

void SSdJctHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSdJctHandler__action_Void__Delegate", this);
    CopyMapData& data = CopyMapData::Instance();
    // The tower sweep shows as one run of drops only.
    common::OrderedMap<int32_t, int32_t> sums;
    // An item listed several times becomes one entry: drops (5, 2), (7, 1), (5, 3) give 5 -> 5 and
    // 7 -> 1.
    for (const Com::Message::DropDetailMsg& drop : _msg->detaillist()) sums.GetOrAdd(drop.id()) += drop.num();
    SaoDangData run;
    run.dropItems = CopyMapData::DropsByQuality(sums);
    // The list is replaced, so it holds exactly one run. It lives in the data object because the
    // tip receives its address, which must outlast this call.
    data.JctSaoDangList.assign(1, std::move(run));
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowJctSaoDangPanelTip(&data.JctSaoDangList, {});
    // Updates the sweep counts if a tower record exists, and posts SetSaoDangCount either way.
    data.OnReqSdJct(*_msg);
}

void SSdJctAwardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSdJctAwardHandler__action_Void__Delegate", this);
    // Failed claims and other reward types also arrive here; OnAwardResult drops them.
    CopyMapData::Instance().OnAwardResult(*_msg);
}

void SReqStopJctHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqStopJctHandler__action_Void__Delegate", this);
    // With a record present, this stores the sweep state and then requests the tower data again;
    // that reply comes back through SReqJctDataHandler and replaces the whole record.
    CopyMapData::Instance().OnReqStopJct(*_msg);
}

void SBuyJctNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyJctNumHandler__action_Void__Delegate", this);
    CopyMapData::Instance().OnReqBuyJct(*_msg);
}

namespace {

// A new handler class needs a row here too. The name is a separate string, so renaming a class
// does not change it.
constexpr HandlerEntry kEntries[] = {
    {3202, "SReqInstanceDataHandler", &MakeHandler<SReqInstanceDataHandler>},
    {3204, "SInstanceNpcStateHandler", &MakeHandler<SInstanceNpcStateHandler>},
    {3212, "SEnterInstanceHandler", &MakeHandler<SEnterInstanceHandler>},
    {3215, "SSynInsMonsReqHandler", &MakeHandler<SSynInsMonsReqHandler>},
    {3216, "SSynInsTimesHandler", &MakeHandler<SSynInsTimesHandler>},
    {3217, "SSynInsMonsKillNumHandler", &MakeHandler<SSynInsMonsKillNumHandler>},
    {3218, "SSynInsTrackHandler", &MakeHandler<SSynInsTrackHandler>},
    {3221, "SBuyInsTimesHandler", &MakeHandler<SBuyInsTimesHandler>},
    {3226, "SInstanceSweepHandler", &MakeHandler<SInstanceSweepHandler>},
    {3228, "SGetCopyCardRewardHandler", &MakeHandler<SGetCopyCardRewardHandler>},
    {3229, "SSynInstanceEffectHandler", &MakeHandler<SSynInstanceEffectHandler>},
    {3235, "SReliveBossHandler", &MakeHandler<SReliveBossHandler>},
    {3302, "SReqJctDataHandler", &MakeHandler<SReqJctDataHandler>},
    {3308, "SSdJctHandler", &MakeHandler<SSdJctHandler>},
    {3312, "SSdJctAwardHandler", &MakeHandler<SSdJctAwardHandler>},
    {3315, "SReqStopJctHandler", &MakeHandler<SReqStopJctHandler>},
    {3317, "SBuyJctNumHandler", &MakeHandler<SBuyJctNumHandler>},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const HandlerEntry> InstanceHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialisation; kEntries is constexpr and therefore complete by then,
// whatever the order of the other static objects.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
