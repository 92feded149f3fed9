// The operator activities' registry: the kept entries of the newest list, their data requests,
// the once-a-day panel reports and the double-drop question.
#include "features/activity/BackStageAppData.h"

#include <string>
#include <string_view>

#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {
// The same name is looked up by Get(), so the two strings have to change together.
const PadDataManager::Registration<BackStageAppData> kRegistration("BackStageAppData");

// This number is sent with the report, and the key below repeats it as text.
constexpr int32_t kCountPanelType = 152;
constexpr std::string_view kCountPanelKey = "CountPanelInfo_152";
}  // namespace

BackStageAppData::BackStageAppData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {
    // A new object knows no free draw until the wheel arrives (the red rule needs the wheel too).
    FreeLotteryTm = 0;
}

BackStageAppData::~BackStageAppData() = default;

BackStageAppData* BackStageAppData::Get() {
    CORV_HOTFIX_HOOK(BackStageAppData*, "__BackStageAppData__Get_BackStageAppData__Delegate", nullptr);
    return PadDataManager::Get<BackStageAppData>("BackStageAppData");
}

// The window is half-open. An entry with start 100 and end 200 runs at 100 and at 199, but no
// longer at 200.
bool BackStageAppData::CanShow(const Com::Message::AppTimesMsg& data) {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__CanShow_AppTimesMsg_Boolean__Delegate", nullptr, &data);
    const int32_t now = TimerManager::Main().GetServerSeconds();
    return data.start() <= now && now < data.end();
}

// True only before the start, so for one moment in time CanShow and CanAdd cannot both hold.
bool BackStageAppData::CanAdd(const Com::Message::AppTimesMsg& data) {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__CanAdd_AppTimesMsg_Boolean__Delegate", nullptr, &data);
    return TimerManager::Main().GetServerSeconds() < data.start();
}

// Replaces the whole registry and then announces it; a null message leaves the old list in place.
// Clearing drops the registry's share of each entry, so raw pointers taken earlier from
// FirstActive or LastActive must not be used after this call.
void BackStageAppData::SetData(const Com::Message::S_GET_APP_TIMES* msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__SetData_S_GET_APP_TIMES_Void__Delegate", this, msg);
    if (!msg) return;
    cacheAppMsg.clear();
    SelectUsefulData(*msg);
    // The event carries the address of the member list and not a copy, so a receiver that keeps
    // the pointer sees later changes.
    const AppList* list = &cacheAppMsg;
    GameEvents::TriggerCheckEvent<const AppList*>(eGameEventTypes::SetBackStageApp, list);
}

// Appends only, and relies on SetData having emptied the list first.
void BackStageAppData::SelectUsefulData(const Com::Message::S_GET_APP_TIMES& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__SelectUsefulData_S_GET_APP_TIMES_Void__Delegate", this, msg);
    cacheAppMsg.reserve(size_t(msg.apptimesarray_size()));
    for (const Com::Message::AppTimesMsg& entry : msg.apptimesarray()) {
        // Running and coming entries stay, ended ones are dropped. At time 200 an entry ending at
        // 200 goes, while one starting at 300 is kept.
        if (!CanShow(entry) && !CanAdd(entry)) continue;
        cacheAppMsg.push_back(std::make_shared<const Com::Message::AppTimesMsg>(entry));
        // Also runs for entries that have not started, so their data is requested ahead of time.
        InitMsg(entry);
    }
}

// Only sends requests and stores nothing itself. Ids that share a case use one request and pass
// their own id along, while app 1 asks once for each of its three types.
void BackStageAppData::InitMsg(const Com::Message::AppTimesMsg& appData) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__InitMsg_AppTimesMsg_Void__Delegate", this, appData);
    const int32_t app = appData.appid();
    switch (app) {
        case 1:
            for (int type = 1; type <= 3; ++type) CServicesBackStageApp::SendGetLuckDrawInfoMsg(type, 0);
            break;
        case 2:
            CServicesBackStageApp::GetRichManInfo(1, false);
            CServicesBackStageApp::GetRichManInfo(2, false);
            break;
        case 3: CServicesBackStageApp::SendGetAppGoldenEggsInfo(); break;
        case 4: CServicesBackStageApp::SendGetAppFireworksInfo(); break;
        case 5: CServicesBackStageApp::SendGetLoginAwdInfo(); break;
        case 6: CServicesBackStageApp::SendGetContinuousRechargeInfo(); break;
        case 7: case 11: case 12: case 13: CServicesBackStageApp::SendGetTotalRechargeInfo(app); break;
        case 8: case 14: case 15: case 16: CServicesBackStageApp::SendGetCommonCostInfo(app); break;
        case 10: CServicesBackStageApp::SendGetCommonComposeInfo(); break;
        case 17: case 18: case 19: case 20: CServicesBackStageApp::SendGetBuyItemInfo(app); break;
        default: break;  // 9, the double events and unknown ids load nothing
    }
}

// Matches by address, not by content, so the pointer must come from this registry; an equal copy
// removes nothing. After the erase the pointer may dangle unless someone else still holds the
// shared entry.
void BackStageAppData::RemoveApp(const Com::Message::AppTimesMsg* appData) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__RemoveApp_AppTimesMsg_Void__Delegate", this, appData);
    if (!appData) return;
    for (auto it = cacheAppMsg.begin(); it != cacheAppMsg.end(); ++it) {
        if (it->get() == appData) {
            cacheAppMsg.erase(it);
            return;
        }
    }
}

// Reports a panel opening once per stamp. With param 3 the key is "CountPanelInfo_1523", and
// server 5, role 77 and day 40 give the stamp "5_77_40"; while the stored text equals it, nothing
// is sent.
void BackStageAppData::DailyFirstOpen(int32_t param) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__DailyFirstOpen_Int32_Void__Delegate", this, param);
    const std::string key = std::string(kCountPanelKey) + std::to_string(param);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int day = TimerManager::Main().ConvertIntDateTime(TimerManager::Main().GetServerSeconds()).DayOfYear();
    // The key carries no role: another role on this device overwrites the stamp, and this
    // role's next opening that day is reported again.
    const std::string stamp = std::to_string(LoginSession::sid) + "_" + std::to_string(role ? role->cid : 0) + "_" +
                              std::to_string(day);
    if (engine::Settings::GetString(key) == stamp) return;
    // Stored before the report goes out, so a second opening on that day stays silent whatever
    // became of the first.
    engine::Settings::SetString(key, stamp);
    CServicesBackStageApp::SendCountPanelInfo(kCountPanelType, param, 1, "");
}

// Asks whether a running entry with an id from 28 to 34 names this type in its params, a list
// separated by semicolons.
bool BackStageAppData::IsDoubleDrop(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__IsDoubleDrop_Int32_Boolean__Delegate", this, type);
    const int32_t now = TimerManager::Main().GetServerSeconds();
    const std::string want = std::to_string(type);
    for (const AppEntry& e : cacheAppMsg) {
        if (e->appid() < 28 || e->appid() > 34 || e->start() > now || now >= e->end()) continue;
        std::string_view rest = e->params();
        while (true) {
            const size_t cut = rest.find(';');
            // Whole pieces are compared, so type 1 is not found in "12;3". When no semicolon is
            // left, cut is npos and substr yields the entire rest, which lets the last piece be
            // tested before the loop ends.
            if (rest.substr(0, cut) == want) return true;
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
    }
    return false;
}

// The registry keeps ownership of the result; null means that no entry of this app is running now.
const Com::Message::AppTimesMsg* BackStageAppData::FirstActive(int32_t appId) const {
    CORV_HOTFIX_HOOK(const Com::Message::AppTimesMsg*, "__BackStageAppData__FirstActive_Int32_AppTimesMsg__Delegate",
                     this, appId);
    for (const AppEntry& e : cacheAppMsg)
        if (e->appid() == appId && CanShow(*e)) return e.get();
    return nullptr;
}

const Com::Message::AppTimesMsg* BackStageAppData::LastActive(int32_t appId) const {
    CORV_HOTFIX_HOOK(const Com::Message::AppTimesMsg*, "__BackStageAppData__LastActive_Int32_AppTimesMsg__Delegate",
                     this, appId);
    const Com::Message::AppTimesMsg* last = nullptr;
    // There is no early exit, so of two running entries with the same id the one later in the list
    // wins.
    for (const AppEntry& e : cacheAppMsg)
        if (e->appid() == appId && CanShow(*e)) last = e.get();
    return last;
}
