/*
 * Applies the server's replies about the role's daily data, VIP time, beds and name. Each handler
 * that changes the role fetches it through MainRole, writes the new values and then posts UI
 * messages or calls RoleLinks hooks for the parts above this layer. The two daily-data messages
 * share RefreshDaily and differ only in the day-change flag. The table at the end ties message
 * numbers to the handler factories.
 */
#include "features/role/RoleDailyHandlers.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "features/shop/CServicesVip.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

using namespace Com::Message;

namespace {

// The settings panel's name messages (PadSystemEvents of the panel above this layer).
constexpr uint16_t kUpdateCharacterName = 40138;
constexpr uint16_t kChangeCharacterNameSuccessed = 40139;
// The platform report a rename makes.
constexpr int32_t kRenameReport = 5;

// Both daily-data messages hand their record to the system manager's daily refresh.
void RefreshDaily(const char* message, bool present, const PlayerDailyDataMsg& record, bool zeroclock) {
    // Protobuf returns a default record for an absent submessage, so without this test empty
    // counters would be stored as if the server had sent them.
    if (!present) {
        engine::LogWarningF("{} without its record, nothing stored", message);
        return;
    }
    // Two cases reach the fallback below: the hook is not set, or it returns false. The zeroclock
    // flag matters only to the hook, as ApplyDailyData does not take it.
    if (const auto& refresh = RoleLinks::links().refreshDailyData; refresh && refresh(record, zeroclock)) return;
    // Without a system manager (as the login data does) only the role's share is kept.
    engine::LogWarningF("{}: no system manager, only the role's counters are stored", message);
    if (RoleInfo* r = MainRole(message)) r->ApplyDailyData(record);
}

}  // namespace

void SSynPlayerDailyDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerDailyDataHandler__action_Void__Delegate", this);
    RefreshDaily("S_SYN_PLAYER_DAILY_DATA", _msg->has_dailydatamsg(), _msg->dailydatamsg(), false);
}

void SReqDailyDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqDailyDataHandler__action_Void__Delegate", this);
    RefreshDaily("S_REQ_DAILY_DATA", _msg->has_dailydatamsg(), _msg->dailydatamsg(), true);
}

void SSynPlayerDailyDataResetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerDailyDataResetHandler__action_Void__Delegate", this);
    if (RoleInfo* r = MainRole("SSynPlayerDailyDataResetHandler")) r->ResetDailyTasks();
}

void SSynOtherProperty::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynOtherProperty__action_Void__Delegate", this);
}

void SVipBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SVipBuyHandler__action_Void__Delegate", this);
    RoleInfo* r = MainRole("SVipBuyHandler");
    if (!r) return;
    // The end time is written before the buff message and the name display, both of which follow
    // from it.
    r->vipEndTime = _msg->vipendtime();
    PostUi(MainGuiEvents::UpdateBuffCount);
    // The name display takes the end time's low 32 bits.
    if (const auto& vipName = RoleLinks::links().setMainVipName) vipName(uint32_t(uint64_t(r->vipEndTime)), !r->isVip());
    // Runs on every purchase reply while vipFlag is still 0, not just on the first one.
    if (r->vipFlag == 0) CServicesVip::SendVipReceiveFirst();
}

void SSBedHandler::ChangeBenList(int32_t bedId, int32_t groupId, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSBedHandler__ChangeBenList_Int32_Int32_Int32_Void__Delegate", this,
                     bedId, groupId, type);
    // Lookups take the group's first entry.
    if (RoleInfo* r = MainRole("SSBedHandler")) r->BedList.push_back({groupId, bedId});
}

void SSBedHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSBedHandler__action_Void__Delegate", this);
    const int32_t bedId = _msg->bedid(), group = _msg->subtype(), type = _msg->type();
    // The bed list comes first, then the prestige data, and the UI messages last, so that their
    // receivers find the new state.
    ChangeBenList(bedId, group, type);
    Pad_PrestigeData& prestige = Pad_PrestigeData::Instance();
    prestige.RefreshShowBedTogData(bedId, group, type);
    prestige.RefreshAllBed(bedId);
    prestige.RefreshShowBedTog(group, bedId);
    PostUi(Pad_PrestigeData::kRefreshBed, bedId);
    // The 2 marks a bed effect; SWuxunUplevelHandler posts the same message with 1 for its own
    // step up.
    PostUi(Pad_PrestigeData::kShowPrestigeUpLvLEffect, 2, bedId);
}

void SSelectBedHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBedHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (RoleInfo* r = MainRole("SSelectBedHandler")) r->UseBedId = _msg->bedid();
    // Posted even when there is no role data; only the stored bed id is skipped then.
    PostUi(Pad_PrestigeData::kRefreshBed, _msg->bedid());
}

void SChangeRoleNameHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SChangeRoleNameHandler__action_Void__Delegate", this);
    RoleInfo* r = MainRole("SChangeRoleNameHandler");
    if (!r) return;
    // The name has to be stored before the messages and the redraw below, which tell the displays
    // to show it again.
    r->name = _msg->name();
    PostUi(MainGuiEvents::SetCharacterInfo);
    PostUi(kUpdateCharacterName);
    if (const auto& redraw = RoleLinks::links().redrawMainHeadDisplay) redraw();
    PostUi(kChangeCharacterNameSuccessed);
    // The report is the last step, so a missing hook costs only the report: the name is stored and
    // the UI has been told by then.
    if (const auto& report = RoleLinks::links().sendPlayerInfoPoint)
        report(kRenameReport, r->cid, 0, std::string(), std::string());
    else
        engine::LogError("SChangeRoleNameHandler: no system manager, the rename is not reported to the platform");
}

namespace {

// Each row gives the message number, the handler's name and the factory that makes it. A new
// handler in this file needs a row here, and the number must match the protocol's.
constexpr HandlerEntry kEntries[] = {
    {3575, "SSelectBedHandler", &MakeHandler<SSelectBedHandler>},
    {4003, "SSynOtherProperty", &MakeHandler<SSynOtherProperty>},
    {4011, "SSynPlayerDailyDataHandler", &MakeHandler<SSynPlayerDailyDataHandler>},
    {4012, "SSynPlayerDailyDataResetHandler", &MakeHandler<SSynPlayerDailyDataResetHandler>},
    {7204, "SSBedHandler", &MakeHandler<SSBedHandler>},
    {7429, "SChangeRoleNameHandler", &MakeHandler<SChangeRoleNameHandler>},
    {8802, "SVipBuyHandler", &MakeHandler<SVipBuyHandler>},
    {13105, "SReqDailyDataHandler", &MakeHandler<SReqDailyDataHandler>},
};

// Built with the program's static objects, without a call from this file. The table is constexpr
// and so is ready before any dynamic initialisation, whatever order the source files are
// initialised in.
const HandlerEntryList kRegistered{kEntries};

}  // namespace

// The span points at the static table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const HandlerEntry> RoleDailyHandlerEntries() { return kEntries; }

}  // namespace NetSocket::Handler
