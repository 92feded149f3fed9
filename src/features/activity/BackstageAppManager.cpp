/*
 * Drives the row of activity icons from the lists sent with the SetBackStageApp event. SetData
 * creates the icons with its first call and lays each list over them by position; until there are
 * icons, FixedUpdate does nothing. TimePass then asks each icon whether it can show, so visibility
 * follows the icon's answer and not the arrival of a list. Red dots come from BackStageAppData
 * through GetRedData, and Refresh starts a coroutine that requests the festival data anew.
 */
#include "features/activity/BackstageAppManager.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/activity/TimeAppIcon.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "world/entity/PlayerManager.h"

using engine::Field;

CORV_TYPE(BackstageAppManager, engine::Behaviour, Field("TimeAppPrefab", &BackstageAppManager::TimeAppPrefab),
          Field("Grid", &BackstageAppManager::Grid));

namespace {
// A handle: a destroyed row reads as none.
engine::Ref<BackstageAppManager> s_instance;

constexpr auto kCheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;
constexpr float kDailyRefreshDelay = 10.0f;

// The two groups do not overlap, and SetData lets each of them fill at most one icon per list.
bool FestivalGroup(int32_t app) { return (app >= 5 && app <= 16) || (app >= 21 && app <= 34); }
bool FlashSaleGroup(int32_t app) { return app >= 17 && app <= 20; }

GameCallBack<const BackStageAppData::AppList*> Listener(BackstageAppManager* row) {
    // OnEnable and OnDisable both bind through here, so the removal names the same method and row
    // as the registration.
    return GameCallBack<const BackStageAppData::AppList*>::Bind<&BackstageAppManager::SetData>(row);
}
}  // namespace

BackstageAppManager* BackstageAppManager::Instance() {
    CORV_HOTFIX_HOOK(BackstageAppManager*, "__BackstageAppManager__get_Instance_BackstageAppManager__Delegate",
                     nullptr);
    return s_instance.get();
}

void BackstageAppManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__BackstageAppManager__Awake_Void__Delegate", this);
    // The last row to wake becomes the instance, even while an older one still lives.
    s_instance = engine::Ref<BackstageAppManager>(this);
}

// The row listens while enabled, so a row that is hidden and shown again keeps receiving lists.
void BackstageAppManager::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__BackstageAppManager__OnEnable_Void__Delegate", this);
    GameEvents::AddGameEvent(eGameEventTypes::SetBackStageApp, Listener(this));
}

void BackstageAppManager::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__BackstageAppManager__OnDisable_Void__Delegate", this);
    GameEvents::RemoveGameEvent(eGameEventTypes::SetBackStageApp, Listener(this));
}

// Entry i goes to icon i. A null list as the first call still builds the row from the grid's
// present children, then leaves the icons' data untouched.
void BackstageAppManager::SetData(const BackStageAppData::AppList* msgs) {
    CORV_HOTFIX_HOOK(void, "__BackstageAppManager__SetData_List_Void__Delegate", this, msgs);
    if (_first) {
        if (Grid) {
            // Children already under the grid count too: 2 of them and a list of 5 entries ask for
            // 7.
            const int32_t want = Grid->transform()->childCount() + int32_t(msgs ? msgs->size() : 0);
            UIUtility::GeneratePrefab(want, TimeAppPrefab, Grid->transform(), Grid.get(), true);
            _appIcons.clear();
            // Collected after the prefabs are made, so the new icons are among those SetData and
            // TimePass walk.
            for (auto& icon : Grid->gameObject()->GetComponentsInChildren<TimeAppIcon>(false)) _appIcons.push_back(icon);
            Grid->Reposition();
        }
        _first = false;
    }
    if (!msgs) return;
    // Each list gives the festival and flash-sale icons out anew.
    _showFestival = true;
    _showFlashSale = true;
    for (size_t i = 0; i < _appIcons.size(); ++i) {
        TimeAppIcon* icon = _appIcons[i].get();
        // A destroyed icon still uses up its index, so its entry is passed over and the later ones
        // keep their places.
        if (!icon) continue;
        if (i >= msgs->size()) {
            // An icon the newest list gives no entry keeps nothing of an older one.
            icon->Data.reset();
            continue;
        }
        const BackStageAppData::AppEntry& e = (*msgs)[i];
        const int32_t app = e->appid();
        bool take = true;
        // The first entry of a group takes the group's icon. With apps 5, 17, 7, 18 the first two
        // icons get data, while the icons of 7 and 18 are emptied. Apps outside both groups are
        // taken each time.
        if (FestivalGroup(app)) {
            take = _showFestival;
            _showFestival = false;
        } else if (FlashSaleGroup(app)) {
            take = _showFlashSale;
            _showFlashSale = false;
        }
        if (take) icon->SetData(e);
        else icon->Data.reset();
    }
}

// Hides the icon but leaves it in _appIcons, so later passes ask it again and can bring it back.
void BackstageAppManager::RemoveApp(TimeAppIcon& app) {
    CORV_HOTFIX_HOOK(void, "__BackstageAppManager__RemoveApp_TimeAppIcon_Void__Delegate", this, &app);
    app.needReReqMsg = true;
    app.gameObject()->SetActive(false);
}

void BackstageAppManager::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__BackstageAppManager__FixedUpdate_Void__Delegate", this);
    if (_appIcons.empty()) return;
    const float now = engine::Time().realtimeSinceStartup();
    // A pass at 10 s stores 11, so this test lets the next one through from 12 s on.
    if (now - tm < 1.0f) return;
    TimePass();
    // The next pass is due a second after this one's mark: passes run 2 s apart.
    tm = engine::Time().realtimeSinceStartup() + 1.0f;
}

void BackstageAppManager::TimePass() {
    CORV_HOTFIX_HOOK(void, "__BackstageAppManager__TimePass_Void__Delegate", this);
    // Read once, so the timers set in one pass share the same server time.
    const int32_t curTm = TimerManager::Main().GetServerSeconds();
    int32_t shown = 0;
    for (auto& ref : _appIcons) {
        TimeAppIcon* icon = ref.get();
        if (!icon) continue;
        const bool isShow = icon->CanShow();
        icon->Show(isShow);
        if (isShow) {
            ++shown;
            if (icon->NeedShowTimer()) icon->SetTimer(curTm);
        } else {
            RemoveApp(*icon);
        }
    }
    // cnt starts at -1, so the first pass lays the grid out even when no icon shows; after that
    // only a changed count does.
    if (shown != cnt) {
        cnt = shown;
        if (Grid) Grid->Reposition();
    }
}

void BackstageAppManager::CheckAllSingleRed() {
    CORV_HOTFIX_HOOK(void, "__BackstageAppManager__CheckAllSingleRed_Void__Delegate", this);
    // SetData may have emptied an icon's Data, so the app id is read only after CanShow has
    // agreed.
    for (auto& ref : _appIcons)
        if (TimeAppIcon* icon = ref.get(); icon && icon->CanShow()) icon->SetRed(GetRedData(icon->Data->appid()));
}

// Ids without a case here have no dot, and neither has any id while there is no activity data.
bool BackstageAppManager::GetRedData(int32_t type) {
    CORV_HOTFIX_HOOK(bool, "__BackstageAppManager__GetRedData_BackStageAppId_Boolean__Delegate", nullptr, type);
    const BackStageAppData* data = BackStageAppData::Get();
    if (!data) return false;
    switch (type) {
        case 1: return data->CheckLotterySingleRed();
        case 3: return data->CheckLuckyEggSingleRed();
        case 4: return data->CheckFireworkSingleRed();
        case 5: return data->CheckFestivalRed();
        default: return false;
    }
}

void BackstageAppManager::Refresh() {
    CORV_HOTFIX_HOOK(void, "__BackstageAppManager__Refresh_Void__Delegate", this);
    StartCoroutine(dailyRefresh(engine::Ref<BackstageAppManager>(this)));
}

// Static and given a handle, because the row can be destroyed during the wait. The day's paid
// diamonds are zeroed at once; the requests follow ten seconds later, and if the row is gone by
// then neither they nor the UI event are sent.
engine::Routine BackstageAppManager::dailyRefresh(engine::Ref<BackstageAppManager> self) {
    if (RoleInfo* role = PlayerManager::characterInfo) role->TodayPayDiamond = 0;
    co_await engine::WaitForSeconds{kDailyRefreshDelay};
    if (!self) co_return;
    CServicesBackStageApp::SendGetLoginAwdInfo();
    CServicesBackStageApp::SendGetContinuousRechargeInfo();
    // These ids and those of the cost loop below all lie in the first festival range, 5 to 16.
    for (int32_t app : {7, 11, 12, 13}) CServicesBackStageApp::SendGetTotalRechargeInfo(app);
    for (int32_t app : {8, 14, 15, 16}) CServicesBackStageApp::SendGetCommonCostInfo(app);
    CServicesBackStageApp::SendGetCommonComposeInfo();
    PostUi(kCheckLevelOrMission);
}
