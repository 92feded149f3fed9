/*
 * Connects the tips and the number keypad to live game data by filling the shared TipServices
 * table and the keypad hook of the widget services. The handlers read the role, bag, activity and
 * map state when called, so they may be installed before login. Until that data exists they answer
 * with zero, false, an empty list or a default value. The installer ends by creating the tips
 * layer, which the keypad hook needs before it can show anything.
 */
#include <vector>

#include "common/WidgetServices.h"
#include "common/DateTime.h"
#include "common/TimerManager.h"
#include "core/data/GameDataManager.h"
#include "core/game/StartupServices.h"
#include "core/system/APP.h"
#include "features/instance/LevelData.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/bag/BagPacks.h"
#include "features/equip/EquipConst.h"
#include "features/equip/CServicesEquipment.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/Pad_WelFareData.h"
#include "ui/PadDataManager.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/TipServices.h"
#include "ui/tips/ToolNumKeyBoard.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

void StartupServices::InstallTips() {
    TipServices& s = TipServices::Get();
    s.roleLevel = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int(role->level) : 0;
    };
    s.combatPower = []() -> int64_t {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? role->combpt : 0;
    };
    s.isChangingMap = [] { return SystemManager::IsChangingMap; };
    s.selfStateIds = [] {
        std::vector<int> ids;
        const RoleInfo* role = PlayerManager::characterInfo;
        // The state list is optional even when the role is there. The ids are copied, so the
        // result stays usable when the states change later.
        if (role && role->_selfStates)
            for (const msg_state_par& st : *role->_selfStates) ids.push_back(int(st.id));
        return ids;
    };
    s.equipSvrPos = [](int subType, bool suit) {
        return suit ? EquipConst::GetSuitEquipSvrPosBySubType(subType) : EquipConst::GetEquipSvrPosBySubType(subType);
    };
    s.equipPosBySvrPos = [](int svrPos) { return EquipConst::GetEquipPosBySvrPos(svrPos); };
    // Today's activities, rebuilt by the activity data while the list is empty.
    s.currentDayActive = []() -> const std::vector<int>& {
        // The result is a reference, so the empty fallback has to be static: a local vector would
        // be gone when the caller reads it.
        static const std::vector<int> none;
        auto* data = PadDataManager::Get<Pad_ActiveData>("_activeData");
        if (!data) return none;
        // Only an empty list triggers the rebuild, so on a day without activities it is tried
        // again on each call.
        if (data->CurrentDayActive.empty()) data->GetCurrentDayActive();
        return data->CurrentDayActive;
    };
    s.hasOffLineAward = [] {
        auto* data = PadDataManager::Get<Pad_WelFareData>("WelfareData");
        return data && data->HasOffLineAward();
    };
    s.vipLevel = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int(role->VipLevel) : 0;
    };
    s.bagPanelShown = [] {
        GUIManager* ui = GUIManager::Instance();
        return ui && ui->pad_Bag && ui->pad_Bag->IsShow();
    };
    s.inLevel = [] { return GameDataManager::levelData && GameDataManager::levelData->InLevel; };
    s.openServiceDays = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int(role->OpenServiceDays) : 0;
    };
    s.serverTime = []() -> TipServices::ServerTime {
        APP* app = APP::Instance();
        if (!app || !app->timer) return {};
        // The time is read once and then split. Six separate reads around 23:59:59 could mix the
        // old day with the new hour.
        const common::DateTime t = app->timer->GetServerTime();
        return {t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()};
    };
    s.bagHasItem = [](int backpackId) { return BagPacks::Instance().GetHaveItem(backpackId); };
    s.equipPutOn = [](int backpackId, int slot, int putOnType) {
        CServicesEquipment::SendEquipmentPutOn(backpackId, slot, putOnType);
    };
    common::WidgetServices::SetNumKeyBoard(
        [](engine::Ref<UILabel> lab, int min, int max, std::function<void()> action, int posx, int posy) {
            UIToolTipManager* tips = UIToolTipManager::Instance();
            // The layer can exist before its keypad does, so both are tested. On failure the
            // request is logged and dropped, and action is not called.
            if (!tips || !tips->ToolNumKeyBoard) {
                engine::LogError("the number keypad is asked for before the tips layer exists");
                return;
            }
            tips->ToolNumKeyBoard->Show(lab, min, max, std::move(action), posx, posy);
        });
    // Before the login step, so the login, network and game-manager tips have their layer.
    UIToolTipManager::CreateLayer();
}
