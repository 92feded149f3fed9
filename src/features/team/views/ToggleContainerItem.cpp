/*
 * Shows one team target as either its name or the level that opens it, and lets it be clicked only
 * in the first case. SetData stores the target and UpdataCardData redraws from the stored values,
 * so the entry can be redrawn on its own when the player's level changes. A toggle change goes
 * through Container to the group's TeamTargetList.
 */
#include "features/team/views/ToggleContainerItem.h"

#include <string>

#include "config/tables/T_base_team_src.h"
#include "engine/object/TypeRegistry.h"
#include "features/team/views/TeamViewTools.h"
#include "features/team/views/ToggleContainer.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace teamviews;

CORV_TYPE(ToggleContainerItem, engine::Behaviour, Field("NameLab", &ToggleContainerItem::NameLab),
          Method("OnToggleChanged", &ToggleContainerItem::OnToggleChanged));

void ToggleContainerItem::SetData(int32_t srcid_, const T_base_team_src* row) {
    CORV_HOTFIX_HOOK(void, "__ToggleContainerItem__SetData_Int32_T_base_team_src_Void__Delegate", this, srcid_, row);
    srcid = srcid_;
    // The row is held by pointer, not copied, so it must outlive every later UpdataCardData. A
    // null row leaves the label and the clickable state as they were.
    item = row;
    UpdataCardData();
}

void ToggleContainerItem::UpdataCardData() {
    CORV_HOTFIX_HOOK(void, "__ToggleContainerItem__UpdataCardData_Void__Delegate", this);
    if (!item) return;
    // A negative LEVEL never locks. With LEVEL 30, a player of level 29 sees "30级开启" and cannot
    // click; at level 30 the name appears.
    const bool locked = item->LEVEL >= 0 && PlayerLevel() < item->LEVEL;
    SetLabel(NameLab, locked ? std::to_string(item->LEVEL) + "级开启" : SrcName(srcid));
    SetClickable(gameObject(), !locked);
}

void ToggleContainerItem::OnToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__ToggleContainerItem__OnToggleChanged_Void__Delegate", this);
    if (!Container) return;
    if (TeamTargetList* list = Container->List()) list->LeftItemToggleChanged();
}
