/*
 * Fills one entry of the left column and reacts to its click. InitData decides between a single
 * page, which keeps a pointer to its rows, and a multi-page entry, which clones one Growth_SubItem
 * for each sub-category with an open row. OnClickThis then either hands the rows to the owner
 * panel or folds and unfolds the child table. The rows stay in the config table and are only
 * pointed at, so InitData has to run before a click can show them.
 */
#include "features/stronger/panel/Growth_Categroy.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_stronger.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/stronger/panel/Growth_SubItem.h"
#include "features/stronger/panel/GrowthEntryLook.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UITable.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using PageType = Pad_Stronger::CategroyPageType;

CORV_TYPE(Growth_Categroy, engine::Behaviour, Field("Owner", &Growth_Categroy::Owner),
          Field("ChildTable", &Growth_Categroy::ChildTable), Field("TypeName", &Growth_Categroy::TypeName),
          Field("TypeArrow", &Growth_Categroy::TypeArrow), Field("tempSubitem", &Growth_Categroy::tempSubitem),
          Method("OnClickThis", &Growth_Categroy::OnClickThis), Method("SetClickColor", &Growth_Categroy::SetClickColor));

// A missing list and null entries count as closed, so a sub-category made up of those gets no
// entry.
bool Growth_Categroy::CheckCanShow(const Pad_Stronger::StrongerRows* rows) {
    CORV_HOTFIX_HOOK(bool, "__Growth_Categroy__CheckCanShow_List_Boolean__Delegate", nullptr, rows);
    if (!rows) return false;
    for (const T_base_stronger* row : *rows)
        if (row && Pad_Stronger::IsOpen(*row)) return true;
    return false;
}

void Growth_Categroy::InitData(int32_t Type, const Pad_Stronger::StrongerInfo* data) {
    CORV_HOTFIX_HOOK(void, "__Growth_Categroy__InitData_Int32_Dictionary_Void__Delegate", this, Type, data);
    nowType = Type;
    info = data;
    if (TypeName)
        TypeName->SetText(
            common::GameTexts::Language("padStronger", common::StringFormat::Format("StrongerType_{0}", Type)));
    AllSubItemList.clear();
    SinglePageData = nullptr;
    // The first row of the first sub-category decides for the whole category: a PAGE_TYPE other
    // than 0 makes it multi-page. A category whose first group is empty is treated as a single
    // page.
    const bool multi = info && !info->empty() && !info->begin()->second.empty() &&
                       info->begin()->second.front()->PAGE_TYPE != 0;
    if (multi) {
        for (const auto& [subType, rows] : *info) {
            if (!CheckCanShow(&rows)) continue;
            if (!tempSubitem || !ChildTable) {
                engine::LogError("Growth_Categroy: the sub-category template or its table is missing");
                break;
            }
            Ref<engine::GameObject> go = UITools::AddChild(ChildTable->gameObject(), tempSubitem->gameObject());
            go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            go->SetName(std::to_string(subType));
            go->SetActive(true);
            Ref<Growth_SubItem> sub = go->GetComponent<Growth_SubItem>();
            if (!sub) continue;
            sub->InitData(subType, &rows);
            AllSubItemList.push_back(sub);
        }
        if (ChildTable) ChildTable->gameObject()->SetActive(false);
        pageType = PageType::Multipage;
    } else {
        if (info && !info->empty()) SinglePageData = &info->begin()->second;
        pageType = PageType::Singlepage;
    }
    if (TypeArrow) TypeArrow->SetActive(pageType == PageType::Multipage);
}

void Growth_Categroy::OnClickThis() {
    CORV_HOTFIX_HOOK(void, "__Growth_Categroy__OnClickThis_Void__Delegate", this);
    // Folds the other categories and records this one as selected. The match goes by object name,
    // which InitLeftPanel sets to the TYPE number, so renaming the object would break the
    // selection.
    if (Owner) Owner->DeActiveAllToggle(gameObject()->name());
    if (pageType == PageType::Multipage) {
        Ref<UIPlayTween> tween = gameObject()->GetComponent<UIPlayTween>();
        // Only a vertical scale of exactly 1 counts as unfolded: a click while the scale is 0.6
        // takes the unfolding branch again.
        const bool unfolded = ChildTable && ChildTable->transform()->localScale().y == 1.0f;
        if (!unfolded) {
            if (tween) {
                tween->SetEnabled(true);
                tween->Play(true);
            }
            if (!AllSubItemList.empty() && AllSubItemList.front()) {
                // Marks the first sub-item and shows its rows at once, so that unfolding does not
                // leave the rows of the previous category in the grid.
                if (Ref<UIToggle> tog = AllSubItemList.front()->gameObject()->GetComponent<UIToggle>()) tog->Set(true);
                AllSubItemList.front()->OnClickThis();
            }
        } else if (tween) {
            tween->Play(false);
            tween->SetEnabled(false);
        }
    } else if (Owner) {
        Owner->ShowContent(PageType::Singlepage, SinglePageData);
    }
    GrowthEntryLook::PlayClick();
}

void Growth_Categroy::SetClickColor() {
    CORV_HOTFIX_HOOK(void, "__Growth_Categroy__SetClickColor_Void__Delegate", this);
    // The method takes its state from the toggle that is changing right now, so it has an effect
    // only during a toggle's change callback.
    const UIToggle* changing = UIToggle::current;
    if (!changing || !TypeName) return;
    if (changing->value()) {
        TypeName->SetColor(GrowthEntryLook::Rgb(77, 149, 77));
        TypeName->SetEffectColor(engine::Color::white());
    } else {
        TypeName->SetColor(engine::Color::white());
        TypeName->SetEffectColor(GrowthEntryLook::Rgb(33, 149, 87));
    }
}
