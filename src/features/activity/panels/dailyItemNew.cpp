/*
 * Shows one target row from its config record: names, icon, rewards, progress, and which of the
 * go-to button, claim button and done mark is visible. SetInfo stores the record in _baa, fills
 * the fixed parts, reads the count and ends with UpdateInfo, which settles progress and buttons.
 * SetReward and UpdateInfo can also be called on their own to refresh a row, since both work from
 * _baa and return when it is null.
 */
#include "features/activity/panels/dailyItemNew.h"

#include <algorithm>
#include <string>

#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_activity_exp_reward.h"
#include "config/tables/T_base_activity_target.h"
#include "config/tables/T_base_link.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/panels/ActivePanelText.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(dailyItemNew, engine::Behaviour, Field("Icon", &dailyItemNew::Icon),
          Field("ActiveName", &dailyItemNew::ActiveName), Field("ActiveDes", &dailyItemNew::ActiveDes),
          Field("RewardGrid", &dailyItemNew::RewardGrid), Field("LinkName", &dailyItemNew::LinkName),
          Field("JiangLisNum", &dailyItemNew::JiangLisNum), Field("LingQu", &dailyItemNew::LingQu),
          Field("BagItem", &dailyItemNew::BagItem), Field("GoToButton", &dailyItemNew::GoToButton),
          Field("GetRewardBtn", &dailyItemNew::GetRewardBtn), Field("SucTex", &dailyItemNew::SucTex),
          Method("OnClickBtn", &dailyItemNew::OnClickBtn), Method("GetReward", &dailyItemNew::GetReward));

namespace ap = activepanel;

void dailyItemNew::Start() {
    CORV_HOTFIX_HOOK(void, "__dailyItemNew__Start_Void__Delegate", this);
    ap::SetText(LingQu, ap::Text("common", "receive"));
    // The claim button gets its handler here in code. The handler tests its reference before
    // calling GetReward, so a tap that finds the row gone does nothing.
    if (GetRewardBtn) {
        engine::Ref<dailyItemNew> self(this);
        UIEventListener::Get(GetRewardBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->GetReward();
        };
    }
}

void dailyItemNew::SetInfo(const T_base_activity_target* data) {
    CORV_HOTFIX_HOOK(void, "__dailyItemNew__SetInfo_T_base_activity_target_Void__Delegate", this, data);
    _baa = data;
    if (!data) return;
    const std::string id = std::to_string(data->ACTIVITY_ID);
    SetTargetName(ap::Text("DailyActivityTargeCategory", id));
    SetIconBg(data->ICON);
    SetLinkName(data->LINK);
    SetDes(ap::Text("DailyActivityTargetName", id));
    SetReward();
    // Set to 0 first, so that without activity data the row shows no progress instead of the
    // previous record's count.
    activeCount = 0;
    const Pad_ActiveData* d = ap::Data();
    // TIME_TYPE 1 is the daily kind: it hides the weekly label and passes false as the last
    // argument of GetAwardStatus. Other kinds show REQUIREMENT_WEEK and pass true.
    const bool daily = data->TIME_TYPE == 1;
    if (JiangLisNum) {
        JiangLisNum->gameObject()->SetActive(!daily);
        if (!daily)
            JiangLisNum->SetText(
                common::StringFormat::Format(ap::Text("activeitem", "weekactivenum"), data->REQUIREMENT_WEEK));
    }
    if (d) {
        _activeItemData = d->GetAwardStatus(data->ACTIVITY_ID, false, !daily);
        activeCount = _activeItemData.value();
    }
    // Last, because it writes the description again with the progress appended; a later SetDes
    // with the plain text would remove it.
    UpdateInfo(activeCount);
}

void dailyItemNew::SetTargetName(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__dailyItemNew__SetTargetName_String_Void__Delegate", this, name);
    ap::SetText(ActiveName, name);
}

void dailyItemNew::SetIconBg(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__dailyItemNew__SetIconBg_String_Void__Delegate", this, name);
    if (!Icon) return;
    // The sprite has to be chosen first, as MakePixelPerfect takes the size from the current one.
    Icon->SetSpriteName(name);
    Icon->MakePixelPerfect();
}

void dailyItemNew::SetLinkName(int id) {
    CORV_HOTFIX_HOOK(void, "__dailyItemNew__SetLinkName_Int32_Void__Delegate", this, id);
    const auto* links = LoadConfigManager::LinkContainer;
    const T_base_link* link = links ? links->Dic.Get(int32_t(id)) : nullptr;
    // An id without a link record leaves the label's text as it was.
    if (LinkName && link) LinkName->SetText(ap::Text("LinkName", std::to_string(link->LINL_ID)) + link->LINK);
}

void dailyItemNew::SetDes(const std::string& des) {
    CORV_HOTFIX_HOOK(void, "__dailyItemNew__SetDes_String_Void__Delegate", this, des);
    ap::SetText(ActiveDes, des);
}

void dailyItemNew::SetReward() {
    CORV_HOTFIX_HOOK(void, "__dailyItemNew__SetReward_Void__Delegate", this);
    if (!_baa) return;
    expMultiple = _baa->MULTIPLE_EXP;
    award = _baa->REWARD_INFO;
    red.clear();
    if (expMultiple > 0) {
        const int64_t level = ap::RoleLevel();
        // Looks for the row of exactly the role's level. With a multiplier of 3 and ACTIVITY_EXP
        // 1000 the text begins "0,2,3000;" and the target's own rewards follow the semicolon. The
        // product is taken in 64 bits so that large experience values don't overflow. If no row
        // matches, only the target's rewards are added.
        if (const auto* table = LoadConfigManager::ActivityExpRewardContainer)
            for (const T_base_activity_exp_reward& row : table->list)
                if (row.LEVEL == level) {
                    // An experience reward (kind 0, id 2) before the target's own.
                    red = "0,2," + std::to_string(int64_t(expMultiple) * row.ACTIVITY_EXP) + ";";
                    break;
                }
        red += award;
    }
    if (RewardGrid) UtilityTools::AddRewardToGrid(BagItem, red, RewardGrid, true, false, "", false);
}

void dailyItemNew::UpdateInfo(int count) {
    CORV_HOTFIX_HOOK(void, "__dailyItemNew__UpdateInfo_Int32_Void__Delegate", this, count);
    if (!_baa) return;
    const int need = _baa->REQUIRE_VALUE;
    // Capped for display and for the tests below: 7 of 5 reads "(5/5)".
    count = std::min(count, need);
    const std::string progress = "(" + std::to_string(count) + "/" + std::to_string(need) + ")";
    // AwardStatus is itself a callable that may not be set, so it is tested before the call, and
    // its result may be null as well.
    const Pad_ActiveData::ActiveMap* status = Pad_ActiveData::AwardStatus ? Pad_ActiveData::AwardStatus() : nullptr;
    auto it = status ? status->find(_baa->ACTIVITY_ID) : Pad_ActiveData::ActiveMap::const_iterator();
    // The null test must stand first: without a map, the iterator above is only a default one and
    // can't be compared with end().
    const bool has = status && it != status->end();
    // An entry with value 1 can be claimed, and one with another value shows the done mark. With
    // no entry neither is shown.
    const bool claimable = has && it->second.value() == 1;
    if (GetRewardBtn) GetRewardBtn->SetActive(claimable);
    if (SucTex) SucTex->SetActive(has && !claimable);
    // Goes by the count, not the claim status: visible at 4 of 5, hidden at 5 of 5.
    if (GoToButton) GoToButton->SetActive(count < need);
    // Must follow the general rule for SucTex above, which would otherwise hide the mark again: a
    // TIME_TYPE 2 target that reached its count shows it even without a status entry.
    if (count >= need && _baa->TIME_TYPE == 2 && SucTex) SucTex->SetActive(true);
    SetDes(ap::Text("DailyActivityTargetName", std::to_string(_baa->ACTIVITY_ID)) + progress);
}

void dailyItemNew::OnClickBtn() {
    CORV_HOTFIX_HOOK(void, "__dailyItemNew__OnClickBtn_Void__Delegate", this);
    if (RoleInfo* role = PlayerManager::characterInfo) role->AutoUseTreasureMap(false);
    ap::ClickSound();
}

// Sends the claim by the target's id and leaves the row as it is. The button stays until
// UpdateInfo runs and finds a status other than 1.
void dailyItemNew::GetReward() {
    CORV_HOTFIX_HOOK(void, "__dailyItemNew__GetReward_Void__Delegate", this);
    if (!_baa) return;
    CServicesWelfareHall::SendActiveEarnedBox(_baa->ACTIVITY_ID);
    PlatformSdkManager::SDKEventPoint("custom_active", "weekly_copy", "1");
}
