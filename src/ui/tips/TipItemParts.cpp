/*
 * Fills the building blocks of an item tip: text rows, the frame around them and a clickable NPC
 * entry. The two row types only write the texts they are given into their labels. The frame is
 * reset for each item by InitReferenceData, which makes either the main or the bottom table the
 * controlling one, depending on whether the item is equipment. The NPC entry works in two steps:
 * show stores an action, and the click hides the tips and runs it.
 */
#include "ui/tips/TipItemParts.h"

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/TipServices.h"
#include "ui/widgets/ItemTable.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"
#include "uikit/UIWidget.h"

CORV_TYPE(TipItem_lableTemp, engine::Behaviour, engine::Field("ProTitleName", &TipItem_lableTemp::ProTitleName),
          engine::Field("ProLab", &TipItem_lableTemp::ProLab), engine::Field("ProMid", &TipItem_lableTemp::ProMid));
CORV_TYPE(TipItem_lableTemp2, engine::Behaviour, engine::Field("TitleLab", &TipItem_lableTemp2::TitleLab),
          engine::Field("OtherInfoLab", &TipItem_lableTemp2::OtherInfoLab));
CORV_TYPE(TipItemReference, engine::Behaviour, engine::Field("Owner", &TipItemReference::Owner),
          engine::Field("IsMine", &TipItemReference::IsMine), engine::Field("mask", &TipItemReference::mask),
          engine::Field("BtnList", &TipItemReference::BtnList), engine::Field("mainTable", &TipItemReference::mainTable),
          engine::Field("bottomTable", &TipItemReference::bottomTable), engine::Field("LinkObj", &TipItemReference::LinkObj),
          engine::Field("BottomLine", &TipItemReference::BottomLine),
          engine::Field("CenterPanelScrollView", &TipItemReference::CenterPanelScrollView));
CORV_TYPE(ItemNpcInfo, engine::Behaviour, engine::Method("OnClickDoAction", &ItemNpcInfo::OnClickDoAction));

void TipItem_lableTemp::SetData(const std::string& titleInfo, const std::string& prodata, const std::string& mid) {
    CORV_HOTFIX_HOOK(void, "__TipItem_lableTemp__SetData_String_String_String_Void__Delegate", this, titleInfo, prodata, mid);
    if (ProTitleName) ProTitleName->SetText(titleInfo);
    if (ProLab) ProLab->SetText(prodata);
    if (ProMid) ProMid->SetText(mid);
    // A value that wraps over several lines makes the row taller.
    if (auto w = GetComponent<UIWidget>(); w && ProLab) {
        // Read after the new text is set: a label 40 high gives a row of 45. The collider is
        // updated next so that it follows the new height.
        w->SetHeight(ProLab->height() + 5);
        UITools::UpdateWidgetCollider(gameObject());
    }
}

void TipItem_lableTemp2::SetData(const std::string& title, const std::string& OtherData) {
    CORV_HOTFIX_HOOK(void, "__TipItem_lableTemp2__SetData_String_String_Void__Delegate", this, title, OtherData);
    if (TitleLab) TitleLab->SetText(title);
    if (OtherInfoLab) OtherInfoLab->SetText(OtherData);
}

void TipItemReference::InitReferenceData(BagItemPtr bagItem) {
    CORV_HOTFIX_HOOK(void, "__TipItemReference__InitReferenceData_BagItem_Void__Delegate", this, bagItem);
    const TipServices& s = TipServices::Get();
    // The service is optional; when it is not set, the bag counts as closed and the "IsMine" text
    // is used.
    const bool bagOpen = s.bagPanelShown && s.bagPanelShown();
    if (IsMine) IsMine->SetText(common::GameTexts::Language("ToopTip", bagOpen ? "IsEqp" : "IsMine"));
    // Assigned rather than added, so filling the tip again does not stack handlers. The manager is
    // looked up at click time.
    if (mask)
        mask->onClick = [](engine::Ref<engine::GameObject>) {
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->OnClick();
        };
    // Both start hidden so that nothing stays visible from the item before; only equipment turns
    // BottomLine on again below.
    if (LinkObj) LinkObj->SetActive(false);
    if (BottomLine) BottomLine->SetActive(false);
    if (CenterPanelScrollView)
        if (auto sv = CenterPanelScrollView->gameObject()->GetComponent<UIScrollView>()) sv->ResetPosition();
    // A null item counts as not equipment, which leaves the bottom table in control.
    bool equip = bagItem && UIToolTipBase::CheckShowType(bagItem->ItemConfig) == ShowTipsType::Equip;
    if (mainTable) mainTable->isControlPanel = equip;
    if (bottomTable) bottomTable->isControlPanel = !equip;
    if (equip && BottomLine) BottomLine->SetActive(true);
    // The tables are laid out last, once the control flags and the line's visibility are settled.
    if (bottomTable) bottomTable->Reposition();
    if (mainTable) mainTable->Reposition();
}

void ItemNpcInfo::show(const npcFunctionItem* info) {
    CORV_HOTFIX_HOOK(void, "__ItemNpcInfo__show_npcFunctionItem_Void__Delegate", this, info);
    if (!info) {
        engine::LogError("传入参数错误");
        return;
    }
    gameObject()->SetActive(true);
    if (auto lab = GetComponent<UILabel>()) lab->SetText(info->name);
    // Cleared first, so an entry shown again runs only its latest action; an info without an
    // action leaves the list empty.
    ActionOnClick.clear();
    if (info->ActionOnClick) ActionOnClick.push_back(info->ActionOnClick);
}

void ItemNpcInfo::OnClickDoAction() {
    CORV_HOTFIX_HOOK(void, "__ItemNpcInfo__OnClickDoAction_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
    // Runs over a copy, because an action may call show on this entry again, which changes the
    // list during the loop.
    std::vector<std::function<void()>> run = ActionOnClick;
    for (auto& f : run)
        if (f) f();
    if (PadHost::PlayUISound) PadHost::PlayUISound();
    // The joystick returns only when no pad is active, checked after the actions because one of
    // them may have opened a pad.
    if (PadBase::ActivePads().empty() && PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
}
