/*
 * Receives the messages of the timed instances and passes them on by one of three routes. The
 * QZBG, JHPD, HLDZ, XLZD and WLXZ handlers hold only their patch slot, so without a patch their
 * messages change nothing. JiaoFei and most MSZC messages go to callbacks in TimedInstanceLinks,
 * which are set from outside and may be empty. The MSZC monster count and the SLZD messages become
 * UI events, and quitting SLZD also asks for a PK mode and stores a time in the role data. The
 * table at the end maps message ids to these handlers.
 */
#include "features/activity/TimedInstanceHandlers.h"

#include <functional>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "world/entity/PlayerManager.h"

namespace {
// The in-instance guide's and the main screen's messages of the timed instances.
constexpr uint16_t kShowPadCopyGuide = 39052, kOnEnterSlzd = 39701, kOnSynMonstCount = 39700;
// These ids come from MainGuiEvents and follow any change made there, while the three above are
// written out as numbers and must be kept in step by hand. The auto keeps the type MainGuiEvents
// declares.
constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;
constexpr auto kShowUpAppObj = MainGuiEvents::ShowUpAppObj;
constexpr auto kShowMainGuiParts = MainGuiEvents::ShowMainGuiParts;
}  // namespace

namespace NetSocket::Handler {

// The patch slot is the whole body, here and in the handlers down to SWLXZOverHandler. They still
// have table entries, so their ids have a handler, but no role data, event or link is touched.
void SEnterQZBGHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterQZBGHandler__action_Void__Delegate", this);
}

void SOpenQZBGBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOpenQZBGBoxHandler__action_Void__Delegate", this);
}

void SQZBGBoxOpenedHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQZBGBoxOpenedHandler__action_Void__Delegate", this);
}

void SQZBGBoxRefreshHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQZBGBoxRefreshHandler__action_Void__Delegate", this);
}

void SQZBGActOverHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQZBGActOverHandler__action_Void__Delegate", this);
}

void SStartOpenQZBGBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartOpenQZBGBoxHandler__action_Void__Delegate", this);
}

void SEnterJHPDHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterJHPDHandler__action_Void__Delegate", this);
}

void SSynJHPDBossHpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynJHPDBossHpHandler__action_Void__Delegate", this);
}

void SJHPDActOverHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SJHPDActOverHandler__action_Void__Delegate", this);
}

void SSynJHPDGetExpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynJHPDGetExpHandler__action_Void__Delegate", this);
}

void SEnterHLDZHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterHLDZHandler__action_Void__Delegate", this);
}

void SHLDZActOverHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SHLDZActOverHandler__action_Void__Delegate", this);
}

void SEnterXLZDHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterXLZDHandler__action_Void__Delegate", this);
}

void SSynXLZDKillMonsHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynXLZDKillMonsHandler__action_Void__Delegate", this);
}

void SRefNextXLZDMonsNoticeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefNextXLZDMonsNoticeHandler__action_Void__Delegate", this);
}

void SXLZDActOverHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SXLZDActOverHandler__action_Void__Delegate", this);
}

void SEnterWLXZHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterWLXZHandler__action_Void__Delegate", this);
}

void SSynWLXZStepHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynWLXZStepHandler__action_Void__Delegate", this);
}

void SReqWlxzDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqWlxzDataHandler__action_Void__Delegate", this);
}

void SWLXZOverHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWLXZOverHandler__action_Void__Delegate", this);
}

// The map side supplies the callback, which keeps this layer free of a dependency on the NPC code.
// With no callback set, the message is dropped without a log line.
void SJiaoFeiStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SJiaoFeiStateHandler__action_Void__Delegate", this);
    if (TimedInstanceLinks::jiaoFeiNpcState) TimedInstanceLinks::jiaoFeiNpcState(*_msg);
}

// Same pattern as the bandit state: the whole message is passed by reference, and the callback
// decides what to do with it. A callback that needs the data after it returns should copy it.
void SEnterMszcHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterMszcHandler__action_Void__Delegate", this);
    if (TimedInstanceLinks::enterMszc) TimedInstanceLinks::enterMszc(*_msg);
}

void SSynMszcStepHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynMszcStepHandler__action_Void__Delegate", this);
    if (TimedInstanceLinks::synMszcStep) TimedInstanceLinks::synMszcStep(*_msg);
}

// Uses a link of its own, separate from enterMszc, so the waiting room and the instance proper can
// be connected independently.
void SEnterMszcWaitRoomHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterMszcWaitRoomHandler__action_Void__Delegate", this);
    if (TimedInstanceLinks::enterMszcWaitRoom) TimedInstanceLinks::enterMszcWaitRoom(*_msg);
}

void SSynMszcMonsterNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynMszcMonsterNumHandler__action_Void__Delegate", this);
    // Unlike the other MSZC messages this one needs no link, since only a number goes to the UI.
    // The explicit int32_t fixes the payload type whatever integer type the message field has.
    PostUi<int32_t>(kOnSynMonstCount, _msg->monsternum());
}

void SEnterSlzdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterSlzdHandler__action_Void__Delegate", this);
    // Made once and reused: the guide opens the SLZD page once it is shown.
    static const std::function<void()> onShown = [] { PostUi(kOnEnterSlzd); };
    // The page event is not posted here but from the callback, so the page opens only after the
    // guide is up. The callback captures nothing, so it stays valid after this handler is gone.
    PostUi(kShowPadCopyGuide, true, false, onShown);
}

// Undoes the entry in steps: stops the auto game, closes the guide, brings the main screen's parts
// back, asks for PK mode 0 and stores the time. A missing link or missing role skips only its own
// step; the others still run.
void SQuitSlzdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuitSlzdHandler__action_Void__Delegate", this);
    PostUi(kStopAutoGame);
    // The same event as on entry, with false to close. The empty function keeps the argument types
    // equal to those of the opening post: two bools and a std::function<void()>.
    PostUi(kShowPadCopyGuide, false, false, std::function<void()>());
    PostUi<bool>(kShowUpAppObj, true);
    // The types are spelled out because a bare nullptr would be deduced as std::nullptr_t instead
    // of a pointer to a vector.
    PostUi<bool, const std::vector<int>*>(kShowMainGuiParts, true, nullptr);
    // A missing link is logged as an error here, while the forwarding handlers above skip theirs
    // silently: without it the role would stay in the PK mode it had.
    if (TimedInstanceLinks::changePkMode)
        TimedInstanceLinks::changePkMode(0);
    else
        engine::LogError("SLZD quit: nothing asks for the peace PK mode");
    // Without role data only the time is lost, as the screen changes above have already been
    // posted.
    if (RoleInfo* role = PlayerManager::characterInfo) role->slzdTime = _msg->continetime();
}

namespace {

// One row per handler: message id, class name as text, and maker. The ids rise with gaps, for
// example 3351 is followed by 3353, so a row's position says nothing about its id. A new message
// needs a class in the header, an action above and a row here.
constexpr HandlerEntry kEntries[] = {
    {3351, "SEnterQZBGHandler", &MakeHandler<SEnterQZBGHandler>},
    {3353, "SOpenQZBGBoxHandler", &MakeHandler<SOpenQZBGBoxHandler>},
    {3354, "SQZBGBoxOpenedHandler", &MakeHandler<SQZBGBoxOpenedHandler>},
    {3355, "SQZBGBoxRefreshHandler", &MakeHandler<SQZBGBoxRefreshHandler>},
    {3356, "SQZBGActOverHandler", &MakeHandler<SQZBGActOverHandler>},
    {3358, "SStartOpenQZBGBoxHandler", &MakeHandler<SStartOpenQZBGBoxHandler>},
    {3371, "SEnterJHPDHandler", &MakeHandler<SEnterJHPDHandler>},
    {3372, "SSynJHPDBossHpHandler", &MakeHandler<SSynJHPDBossHpHandler>},
    {3373, "SJHPDActOverHandler", &MakeHandler<SJHPDActOverHandler>},
    {3374, "SSynJHPDGetExpHandler", &MakeHandler<SSynJHPDGetExpHandler>},
    {3391, "SEnterHLDZHandler", &MakeHandler<SEnterHLDZHandler>},
    {3393, "SHLDZActOverHandler", &MakeHandler<SHLDZActOverHandler>},
    {3411, "SEnterXLZDHandler", &MakeHandler<SEnterXLZDHandler>},
    {3412, "SSynXLZDKillMonsHandler", &MakeHandler<SSynXLZDKillMonsHandler>},
    {3413, "SRefNextXLZDMonsNoticeHandler", &MakeHandler<SRefNextXLZDMonsNoticeHandler>},
    {3414, "SXLZDActOverHandler", &MakeHandler<SXLZDActOverHandler>},
    {3481, "SEnterWLXZHandler", &MakeHandler<SEnterWLXZHandler>},
    {3482, "SSynWLXZStepHandler", &MakeHandler<SSynWLXZStepHandler>},
    {3484, "SReqWlxzDataHandler", &MakeHandler<SReqWlxzDataHandler>},
    {3485, "SWLXZOverHandler", &MakeHandler<SWLXZOverHandler>},
    {3487, "SJiaoFeiStateHandler", &MakeHandler<SJiaoFeiStateHandler>},
    {3491, "SEnterMszcHandler", &MakeHandler<SEnterMszcHandler>},
    {3492, "SSynMszcStepHandler", &MakeHandler<SSynMszcStepHandler>},
    {3494, "SEnterMszcWaitRoomHandler", &MakeHandler<SEnterMszcWaitRoomHandler>},
    {3495, "SSynMszcMonsterNumHandler", &MakeHandler<SSynMszcMonsterNumHandler>},
    {3601, "SEnterSlzdHandler", &MakeHandler<SEnterSlzdHandler>},
    {3603, "SQuitSlzdHandler", &MakeHandler<SQuitSlzdHandler>},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and the caller must
// not expect a copy of its own.
std::span<const HandlerEntry> TimedInstanceHandlerEntries() { return kEntries; }

namespace {
// Takes the table during static initialisation, so no start-up code in this file has to be called
// for it.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
