/*
 * Builds one group of a target list from table rows and passes its taps on to the list that owns
 * it. SetData stores the rows, sets the lock and, for two or more rows, creates an entry for each;
 * UpdataCardData later refreshes the locks without creating anything. The object names carry ids:
 * the type id on a group with entries, the target id on a single-target group and on each entry.
 * Toggle changes and header taps go through Owner, so they reach a list only once Owner is set.
 */
#include "features/team/views/ToggleContainer.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/tables/T_base_team_src.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/team/views/TeamViewTools.h"
#include "features/team/views/ToggleContainerItem.h"
#include "hotfix/Hook.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace teamviews;

// The strings are the names under which templates reach these members, so renaming one here breaks
// its binding. Owner, items and _ItemToggles are not registered and have to be filled by code.
CORV_TYPE(ToggleContainer, engine::Behaviour, Field("NameLab", &ToggleContainer::NameLab),
          Field("LineParent", &ToggleContainer::LineParent), Field("ContainerItem", &ToggleContainer::ContainerItem),
          Field("Arrow", &ToggleContainer::Arrow), Field("NowSlect", &ToggleContainer::NowSlect),
          Field("NowSlectLab", &ToggleContainer::NowSlectLab), Field("Tween", &ToggleContainer::Tween),
          Method("OnToggleChanged", &ToggleContainer::OnToggleChanged),
          Method("OnClickHeader", &ToggleContainer::OnClickHeader));

namespace {
// A locked row: its opening level is set and above the player's.
bool Locked(const T_base_team_src& row) { return row.LEVEL >= 0 && PlayerLevel() < row.LEVEL; }
}  // namespace

void ToggleContainer::Start() {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__Start_Void__Delegate", this);
    SetLabel(NowSlectLab, TeamText("nowselectlab"));
}

engine::Ref<UIToggle> ToggleContainer::Toggle() const {
    CORV_HOTFIX_HOOK(engine::Ref<UIToggle>, "__ToggleContainer__Toggle_Object__Delegate", this);
    return gameObject()->GetComponent<UIToggle>();
}

TeamTargetList* ToggleContainer::List() const {
    CORV_HOTFIX_HOOK(TeamTargetList*, "__ToggleContainer__List_Object__Delegate", this);
    // TeamTargetList is not a Behaviour, so this casts across to the owner's other base, as in
    // SelectFb. An unset owner, or one that is no target list, gives null and the callers drop the
    // event.
    return Owner ? dynamic_cast<TeamTargetList*>(Owner.get()) : nullptr;
}

void ToggleContainer::SetData(int32_t typeid_, const std::vector<const T_base_team_src*>& rows) {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__SetData_Int32_List_Void__Delegate", this, typeid_, rows);
    // The type id and rows must be stored before UpdateLock, which reads both. The vector is
    // copied but its rows are not, so the table rows must outlive the group.
    _typeId = typeid_;
    items = rows;
    UpdateLock();
    if (items.size() > 1) {
        gameObject()->SetName(std::to_string(typeid_));
        creatContainerItem();
        SetVisible(Arrow, true);
    } else {
        // A single target needs no entries, so the header itself takes the target id as its name.
        // With no rows the object keeps the name it had.
        if (!items.empty() && items[0]) gameObject()->SetName(std::to_string(items[0]->SRC_ID));
        SetVisible(Arrow, false);
    }
}

void ToggleContainer::UpdateLock() {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__UpdateLock_Void__Delegate", this);
    if (items.empty() || !items[0]) return;
    // The first row decides for the whole group. With LEVEL 30, a level 25 player sees "30级开启" and
    // cannot tap the header; at level 30 the type name returns and taps work. A negative LEVEL
    // never locks.
    const bool locked = Locked(*items[0]);
    SetLabel(NameLab, locked ? std::to_string(items[0]->LEVEL) + "级开启"
                             : TeamText("team_typeid_" + std::to_string(_typeId)));
    SetClickable(gameObject(), !locked);
}

void ToggleContainer::creatContainerItem() {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__creatContainerItem_Void__Delegate", this);
    if (!ContainerItem || !LineParent) {
        engine::LogError("ToggleContainer: no entry template or entry parent; the group lists no targets");
        return;
    }
    // Entries are appended below LineParent and to _ItemToggles with nothing cleared first, so
    // fill a group only once.
    for (const T_base_team_src* row : items) {
        if (!row) continue;
        engine::Ref<engine::GameObject> go = UITools::AddChild(LineParent->gameObject(), ContainerItem->gameObject());
        go->transformRef().SetLocalPosition({0, 0, 0});
        go->transformRef().SetLocalScale({1, 1, 1});
        go->SetName(std::to_string(row->SRC_ID));
        if (engine::Ref<UIToggle> t = go->GetComponent<UIToggle>()) _ItemToggles.push_back(t);
        if (engine::Ref<ToggleContainerItem> it = go->GetComponent<ToggleContainerItem>()) {
            // The group is set before SetData so that the entry already has it while it fills
            // itself.
            it->Container = engine::Ref<ToggleContainer>(this);
            it->SetData(row->SRC_ID, row);
        }
        // Activated last, so the entry is filled before it shows, even if the template is
        // inactive.
        go->SetActive(true);
    }
}

void ToggleContainer::UpdataCardData() {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__UpdataCardData_Void__Delegate", this);
    if (items.empty()) return;
    UpdateLock();
    // Groups of one target made no entries, so their header lock is all there is to refresh.
    if (items.size() > 1 && LineParent)
        for (int i = 0; i < LineParent->childCount(); ++i)
            if (auto it = LineParent->GetChild(i)->gameObject()->GetComponent<ToggleContainerItem>()) it->UpdataCardData();
}

void ToggleContainer::SetArrow(bool isSlect) {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__SetArrow_Boolean_Void__Delegate", this, isSlect);
    if (Arrow) Arrow->SetFlip(isSlect ? UIBasicSprite::Flip::Nothing : UIBasicSprite::Flip::Vertically);
}

void ToggleContainer::SetSelectState(bool isSlect) {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__SetSelectState_Boolean_Void__Delegate", this, isSlect);
    SetVisible(NowSlect, isSlect);
}

void ToggleContainer::SetItemTextColor() {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__SetItemTextColor_Void__Delegate", this);
    ExtensionMethods::SetLeftTableTextColor(_ItemToggles);
}

void ToggleContainer::SetSelectItemTextColor() {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__SetSelectItemTextColor_Void__Delegate", this);
    ExtensionMethods::SetLeftTeamSelectTextColor(_ItemToggles);
}

void ToggleContainer::OnToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__OnToggleChanged_Void__Delegate", this);
    if (TeamTargetList* list = List()) list->LeftOptionValueChanged(engine::Ref<ToggleContainer>(this), Tween);
}

void ToggleContainer::OnClickHeader() {
    CORV_HOTFIX_HOOK(void, "__ToggleContainer__OnClickHeader_Void__Delegate", this);
    if (TeamTargetList* list = List()) list->OnClickLeft(engine::Ref<ToggleContainer>(this), Tween);
}
