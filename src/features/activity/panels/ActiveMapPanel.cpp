/*
 * Drives a page that presents one map activity and sends the request to enter it. ShowPad stores
 * the row, InitAll writes the common texts and picks the map for the role's level, and InitData
 * sets up the part that depends on the type. For the MISHIZHICHENG type, Update then keeps
 * rewriting the time label until closing time. OnClickEnterMap works from the stored type and map
 * id, so both stem from the last row shown.
 */
#include "features/activity/panels/ActiveMapPanel.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesSlzd.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/panels/ActivePanelText.h"
#include "features/instance/CServicesInstance.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "features/trial/Pad_HeroTestData.h"
#include "hotfix/Hook.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;

CORV_TYPE(ActiveMapPanel, PageBase, Field("TexteBg", &ActiveMapPanel::TexteBg),
          Field("TitleName", &ActiveMapPanel::TitleName), Field("ActiveName", &ActiveMapPanel::ActiveName),
          Field("ActiveDes", &ActiveMapPanel::ActiveDes), Field("ActiveMsg", &ActiveMapPanel::ActiveMsg),
          Field("ActiveMsgData", &ActiveMapPanel::ActiveMsgData), Field("ActiveTime", &ActiveMapPanel::ActiveTime),
          Field("AwdGrid", &ActiveMapPanel::AwdGrid), Field("EnterBtn", &ActiveMapPanel::EnterBtn),
          Field("SingeEnterBtn", &ActiveMapPanel::SingeEnterBtn),
          Field("DoubleEnterBtn", &ActiveMapPanel::DoubleEnterBtn), Field("TempBagItem", &ActiveMapPanel::TempBagItem),
          Field("LabDes", &ActiveMapPanel::LabDes), Method("OnClickEnterMap", &ActiveMapPanel::OnClickEnterMap),
          Method("OnClose", &ActiveMapPanel::OnClose));

namespace ap = activepanel;

namespace activemap {

// Common constants: the trial ground's seconds a day, the hero-trial entries it needs first.
constexpr std::string_view kShiLianSeconds = "1500", kHeroTrialEntries = "1308";

std::string Item(std::string_view key) { return ap::Text("activeitem", key); }

void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// The result is the configured allotment minus what the role has used: 3600 configured and 600
// used leave 3000. kShiLianSeconds is the lookup key, not the amount. Without a role nothing is
// subtracted. An overspent role gives a negative result, which both callers treat like zero.
int ShiLianLeft() {
    const RoleInfo* role = ap::Role();
    return LoadConfigManager::GetCommonConstant(kShiLianSeconds) - (role ? role->slzdTime : 0);
}

}  // namespace activemap

namespace am = activemap;

void ActiveMapPanel::Start() {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__Start_Void__Delegate", this);
    for (size_t i = 0; i < LabDes.size(); ++i) ap::SetText(LabDes[i], am::Item("mappanlebtnname_" + std::to_string(i)));
    LoadTextureUi(TexteBg, "active_dixiachengbao", true, {});
}

void ActiveMapPanel::ShowPad(const T_base_daily_activity* data, const std::string& msgData) {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__ShowPad_T_base_daily_activity_String_Void__Delegate", this, data, msgData);
    gameObject()->SetActive(true);
    _msgData = msgData;
    // The fields are stored before the Init calls because InitAll takes the row and the message
    // from them, not from arguments.
    _curCof = data;
    if (!data) return;
    _curType = data->TYPE;
    InitAll();
    InitData(_curType);
}

// Later pairs overwrite earlier ones, so the pairs have to stand in ascending level order. With
// "1,501;40,502" a role of level 39 gets 501 and one of level 40 gets 502; written as
// "40,502;1,501", level 50 would end at 501. Pairs with fewer than two parts are skipped, and 0
// comes back when no pair fits.
int ActiveMapPanel::MapForLevel(const std::string& levelMap, int64_t level) {
    CORV_HOTFIX_HOOK(int, "__ActiveMapPanel__MapForLevel_String_Int64_Int32__Delegate", nullptr, levelMap, level);
    int map = 0;
    for (const std::string& pair : config::SplitKeep(levelMap, ';')) {
        const std::vector<std::string> f = config::SplitKeep(pair, ',');
        if (f.size() < 2) continue;
        const int need = ExtensionMethods::ToInt(f[0]);
        if (need < 0 || level >= need) map = ExtensionMethods::ToInt(f[1]);
    }
    return map;
}

void ActiveMapPanel::InitAll() {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__InitAll_Void__Delegate", this);
    if (!_curCof) return;
    const std::string id = std::to_string(_curCof->ACTIVITY_ID);
    ap::SetText(TitleName, ap::Text("DailyActivityName", id));
    ap::SetText(ActiveName, ap::Text("DailyActivityName", id));
    ap::SetText(ActiveDes, ap::Text("DailyActivityDesc", id));
    ap::SetText(ActiveMsg, am::Item("mappanlemsg"));
    ap::SetText(ActiveMsgData, _msgData);
    // Fixed at this moment: a level gained while the page is open does not change the map until
    // the page is shown again.
    _curMapid = MapForLevel(_curCof->LEVEL_MAP, ap::RoleLevel());
    if (AwdGrid) UtilityTools::AddRewardToGrid(TempBagItem, _curCof->REWARD_INFO, AwdGrid, false, false, "", false);
}

// Two types share one setup. A type outside these four leaves the buttons and the time label as
// they were.
void ActiveMapPanel::InitData(int type) {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__InitData_Int32_Void__Delegate", this, type);
    if (type == QISHIGUANGCHANG || type == DIXIACHENGBAO) InitQiShiGuangChang();
    else if (type == MISHIZHICHENG) InitMiShi();
    else if (type == SHILIANZHIDI) InitShiLian();
}

namespace activemap {
void OneEnterButton(ActiveMapPanel& p) {
    if (p.EnterBtn) p.EnterBtn->SetActive(true);
    if (p.SingeEnterBtn) p.SingeEnterBtn->SetActive(false);
    if (p.DoubleEnterBtn) p.DoubleEnterBtn->SetActive(false);
}
}  // namespace activemap

void ActiveMapPanel::InitQiShiGuangChang() {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__InitQiShiGuangChang_Void__Delegate", this);
    am::OneEnterButton(*this);
}

void ActiveMapPanel::InitMiShi() {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__InitMiShi_Void__Delegate", this);
    am::OneEnterButton(*this);
    // Lifts the latch that SetEnterTime sets at closing time; without this, a page shown again
    // after such a close would keep its old time text.
    isTimeOver = false;
}

void ActiveMapPanel::InitShiLian() {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__InitShiLian_Void__Delegate", this);
    am::OneEnterButton(*this);
    const int left = am::ShiLianLeft();
    // Written once per showing, unlike the running countdown of SetEnterTime. At 0 seconds or
    // below, the no-time text takes the place of the duration.
    const std::string value = left < 1 ? am::Item("mappanlenotime") : UtilityTools::ConvertIntToTimeFormat(left, 1);
    ap::SetText(ActiveTime, common::StringFormat::Format(am::Item("mappanletime"), value));
}

void ActiveMapPanel::Update() {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__Update_Void__Delegate", this);
    if (_curType == MISHIZHICHENG && _curCof) SetEnterTime();
}

void ActiveMapPanel::SetEnterTime() {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__SetEnterTime_Void__Delegate", this);
    if (isTimeOver || !_curCof) return;
    const common::DateTime now = TimerManager::Main().GetServerTime();
    const T_base_daily_activity& row = *_curCof;
    // On a weekday the row does not list, the label names the open days instead. A DATE of "1,3"
    // asks ToWeekDay for 0 and 2 and joins the two names with the separator.
    if (!Pad_ActiveData::ListsWeekday(row, Pad_ActiveData::Weekday(now))) {
        std::string days;
        for (const std::string& d : config::SplitKeep(row.DATE, ',')) {
            if (!days.empty()) days += "、";
            days += ExtensionMethods::ToWeekDay(ExtensionMethods::ToInt(d) - 1);
        }
        ap::SetText(ActiveTime, common::StringFormat::Format(ap::Text("Pvp", "PvpMultipItemOpenTime"), days));
        return;
    }
    const std::string closed = common::StringFormat::Format(am::Item("mappanleclosetime"), am::Item("mappanleclose"));
    const int second = Pad_ActiveData::NowSecond(now);
    // Times are compared as seconds of the day. An opening at 12:30 is 45000 and a closing at
    // 13:00 is 46800, so at 46000 the label counts down from 800. The opening second already
    // counts as open, the closing second as closed.
    if (second < row.START_HOUR * 3600 + row.START_MIN * 60) return ap::SetText(ActiveTime, closed);
    const int left = row.END_HOUR * 3600 + row.END_MIN * 60 - second;
    if (left <= 0) {
        // The latch is set at closing time only. The branch before the opening leaves it down, so
        // the countdown can begin while the page stays open.
        isTimeOver = true;
        return ap::SetText(ActiveTime, closed);
    }
    ap::SetText(ActiveTime, common::StringFormat::Format(am::Item("mappanleclosetime"),
                                                         UtilityTools::ConvertIntToTimeFormat(left, 1)));
}

void ActiveMapPanel::OnClickEnterMap() {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__OnClickEnterMap_Void__Delegate", this);
    // The page goes first, whatever follows: a tap never leaves it standing.
    OnClose();
    if (!SectionUpdateManager::isContainsMapRes(kEnterMapRes)) return;
    if (_curType == QISHIGUANGCHANG || _curType == DIXIACHENGBAO) {
        CServicesInstance::SendEnterInstance(_curMapid, 0);
    } else if (_curType == MISHIZHICHENG) {
        const auto* team = PadDataManager::Get<Pad_TeamData>("_teamData");
        // Missing team data counts as having no team, so the request goes out; a role in a team
        // gets the tip instead.
        if (team && team->SelfHasTeam()) {
            am::Tip(ap::Text("common", "actievteam"));
        } else {
            CServicesSlzd::SendEnterMszcWaitRoom(_curMapid);
        }
    } else if (_curType == SHILIANZHIDI) {
        const Pad_HeroTestData* hero = Pad_HeroTestData::Get();
        // The entry count is tested before the time left, so a role short of both gets the entries
        // tip. Missing trial data counts as 0 entries.
        if ((hero ? hero->EnterCnt : 0) < LoadConfigManager::GetCommonConstant(am::kHeroTrialEntries)) {
            am::Tip(ap::Text("hero", "mysterytip"));
        } else if (am::ShiLianLeft() > 0) {
            CServicesSlzd::SendEnterSlzdAuction(_curMapid);
        } else {
            am::Tip(am::Item("mappanlenotimetips"));
        }
    }
}

void ActiveMapPanel::OnClose() {
    CORV_HOTFIX_HOOK(void, "__ActiveMapPanel__OnClose_Void__Delegate", this);
    gameObject()->SetActive(false);
}
