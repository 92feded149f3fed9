/*
 * Draws one entry of the bed group list and answers clicks on it. BedPage calls SetTog for each
 * group on a list build; that wires the buttons once, keeps a copy of the group and sets the
 * captions, the lock look and the red dot. A click goes the other way: OnClickTog looks the group
 * up in the shared prestige data and hands its current bed to the page, which in turn calls
 * SetSelect on its entries.
 */
#include "features/prestige/panel/BedLeftTog.h"

#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/prestige/panel/BedPage.h"
#include "features/prestige/panel/PrestigePanelTools.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace prestigepanel;

CORV_TYPE(BedLeftTog, engine::Behaviour, Field("Page", &BedLeftTog::Page), Field("TitelLabel", &BedLeftTog::TitelLabel),
          Field("GreyLabel", &BedLeftTog::GreyLabel), Field("UnLockTips", &BedLeftTog::UnLockTips),
          Field("No", &BedLeftTog::No), Field("LockObj", &BedLeftTog::LockObj),
          Field("SelectObj", &BedLeftTog::SelectObj), Field("NotSelectObj", &BedLeftTog::NotSelectObj),
          Field("Red", &BedLeftTog::Red), Field("UnLockBtn", &BedLeftTog::UnLockBtn), Field("Btn", &BedLeftTog::Btn),
          Method("OnClickTog", &BedLeftTog::OnClickTog), Method("OnClickLock", &BedLeftTog::OnClickLock));

void BedLeftTog::InitEvent() {
    CORV_HOTFIX_HOOK(void, "__BedLeftTog__InitEvent_Void__Delegate", this);
    // SetTog runs on each list build, but the buttons need wiring only once.
    if (!_first) return;
    _first = false;
    engine::Ref<engine::Behaviour> self(this);
    if (UnLockBtn) EventDelegate::Set(UnLockBtn->onClick, EventDelegate(self, "OnClickLock"));
    if (Btn) EventDelegate::Set(Btn->onClick, EventDelegate(self, "OnClickTog"));
}

void BedLeftTog::SetSelect(bool show) {
    CORV_HOTFIX_HOOK(void, "__BedLeftTog__SetSelect_Boolean_Void__Delegate", this, show);
    SetVisible(NotSelectObj, !show);
    SetVisible(SelectObj, show);
}

void BedLeftTog::SetTog(const PrestigeBedGooup* group, int index, bool reset) {
    CORV_HOTFIX_HOOK(void, "__BedLeftTog__SetTog_PrestigeBedGooup_Int32_Boolean_Void__Delegate", this, group, index,
                     reset);
    InitEvent();
    // Config holds its own copy, which BedPage later compares with the selected bed to style the
    // captions; a null group leaves it empty.
    Config.reset();
    if (group) Config.emplace(*group);
    if (group) {
        BedGroupId = group->BedGroupId;
        // A reset build selects the first entry and deselects the rest; a plain refresh keeps the
        // player's selection.
        if (reset) SetSelect(index == 0);
        SetLabel(TitelLabel, group->BedGroupName);
        SetVisible(LockObj, group->IsLock);
        // A locked group shows its name in the grey label and blanks the normal one; an open group
        // does the reverse.
        if (group->IsLock) {
            SetLabel(TitelLabel, "");
            SetLabel(GreyLabel, group->BedGroupName);
            SetLabel(UnLockTips, group->UnlockCondition);
        } else {
            SetLabel(GreyLabel, "");
            SetLabel(UnLockTips, "");
        }
        // A locked group the player can activate now: its cost is in hand and its realm reached.
        bool red = false;
        const Pad_PrestigeData* data = Data();
        const RoleInfo* role = Role();
        // Null for an id without detail data, and the dot then stays off.
        const PrestigeBedDetailData* bed = data ? data->AllBedData.Find(group->CurBedId) : nullptr;
        if (group->IsLock && bed && role) {
            const auto* beds = LoadConfigManager::BedContainer;
            const T_base_bed* row = beds ? beds->dict.Get(group->CurBedId) : nullptr;
            // Each test is inclusive: with CostNum 5, five items in the bag are enough, four are
            // not.
            red = BagPacks::Instance().GetItemCount(bed->CostItem) >= bed->CostNum && role->gold >= bed->NeedGold &&
                  row && role->wuxunId >= row->REALM_ID;
        }
        SetVisible(Red, red);
    }
    SetLabel(No, std::to_string(index + 1));
}

void BedLeftTog::OnClickTog() {
    CORV_HOTFIX_HOOK(void, "__BedLeftTog__OnClickTog_Void__Delegate", this);
    const Pad_PrestigeData* data = Data();
    const PrestigeBedGooup* group = data ? data->ShowBedData.Find(BedGroupId) : nullptr;
    if (BedPage* page = Page.get(); page && group) {
        const int32_t b = group->CurBedId;
        if (const PrestigeBedDetailData* bed = b > 0 ? data->AllBedData.Find(b) : nullptr) {
            // Fills the detail side first; ShowTog then moves the selection look to this entry.
            page->SetBedInfo(*bed);
            page->ShowTog(BedGroupId);
        }
    }
    PlayClick();
}

void BedLeftTog::OnClickLock() {
    CORV_HOTFIX_HOOK(void, "__BedLeftTog__OnClickLock_Void__Delegate", this);
    Float(Text("Prestige", "LockedTip"));
}
