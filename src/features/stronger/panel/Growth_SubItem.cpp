/*
 * Shows the name of one sub-category and, on a click, passes its rows to the owner panel. InitData
 * stores the row pointer and the page type that OnClickThis later hands to
 * Pad_Stronger::ShowContent, so it must run first. The rows are not copied and have to outlive the
 * entry.
 */
#include "features/stronger/panel/Growth_SubItem.h"

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_stronger.h"
#include "engine/object/TypeRegistry.h"
#include "features/stronger/panel/GrowthEntryLook.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using PageType = Pad_Stronger::CategroyPageType;

CORV_TYPE(Growth_SubItem, engine::Behaviour, Field("Owner", &Growth_SubItem::Owner),
          Field("SubtypeName", &Growth_SubItem::SubtypeName), Method("OnClickThis", &Growth_SubItem::OnClickThis),
          Method("SetClickColor", &Growth_SubItem::SetClickColor));

void Growth_SubItem::InitData(int32_t subType, const Pad_Stronger::StrongerRows* data) {
    CORV_HOTFIX_HOOK(void, "__Growth_SubItem__InitData_Int32_List_Void__Delegate", this, subType, data);
    nowSubtype = subType;
    info = data;
    if (SubtypeName)
        SubtypeName->SetText(
            common::GameTexts::Language("padStronger", common::StringFormat::Format("StrongerSubtype_{0}", subType)));
    // The first row speaks for the whole list. With an empty list or a null first row the page
    // type stays as it was, which is Singlepage on a new entry.
    if (info && !info->empty() && info->front())
        pageType = info->front()->PAGE_TYPE != 0 ? PageType::Multipage : PageType::Singlepage;
}

void Growth_SubItem::OnClickThis() {
    CORV_HOTFIX_HOOK(void, "__Growth_SubItem__OnClickThis_Void__Delegate", this);
    if (Owner) Owner->ShowContent(pageType, info);
    GrowthEntryLook::PlayClick();
}

void Growth_SubItem::SetClickColor() {
    CORV_HOTFIX_HOOK(void, "__Growth_SubItem__SetClickColor_Void__Delegate", this);
    const UIToggle* changing = UIToggle::current;
    if (!changing || !SubtypeName) return;
    // Orange marks the entry whose toggle is on, green one whose toggle is off.
    SubtypeName->SetColor(changing->value() ? GrowthEntryLook::Rgb(222, 118, 7) : GrowthEntryLook::Rgb(95, 171, 53));
    SubtypeName->SetEffectColor(engine::Color::white());
}
