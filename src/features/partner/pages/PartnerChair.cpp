/*
 * Shows one partner record and passes its selection on to the page. The owner sets partnerPage,
 * then calls InitData to store the record and SetInfo to draw it. A click and the automatic
 * selection both go through OnClickSeleftPartner, which tells the page before moving the marker.
 * Entries are refilled for other partners, so drawing has to reset what an earlier record left
 * behind.
 */
#include "features/partner/pages/PartnerChair.h"

#include <string>

#include "common/GameTexts.h"
#include "config/tables/T_base_partner.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/partner/PartnerDataExtend.h"
#include "features/partner/pages/MarryPartnerPage.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(PartnerChair, engine::Behaviour, Field("partnerPage", &PartnerChair::partnerPage),
          Field("FathetSelectObj", &PartnerChair::FathetSelectObj), Field("SelectPos", &PartnerChair::SelectPos),
          Field("Bg", &PartnerChair::Bg), Field("IconSprite", &PartnerChair::IconSprite),
          Field("PartnerName", &PartnerChair::PartnerName), Field("LevelLab", &PartnerChair::LevelLab),
          Field("StarObj", &PartnerChair::StarObj), Field("Desc", &PartnerChair::Desc),
          Field("LockObj", &PartnerChair::LockObj), Field("RedObj", &PartnerChair::RedObj));

void PartnerChair::Awake() {
    CORV_HOTFIX_HOOK(void, "__PartnerChair__Awake_Void__Delegate", this);
    // The handler captures a Ref and tests it before the call, where a raw pointer could not tell
    // whether the entry still exists.
    engine::Ref<PartnerChair> self(this);
    UIEventListener::Get(gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnClickSeleftPartner();
    };
}

void PartnerChair::InitData(std::shared_ptr<PartnerDataExtend> record, bool refresh) {
    CORV_HOTFIX_HOOK(void, "__PartnerChair__InitData_PartnerDataExtend_Boolean_Void__Delegate", this, record.get(),
                     refresh);
    (void)refresh;
    // A missing record leaves the previous one in place.
    if (!record) return;
    partnerData = std::move(record);
    // partnerPage must be set before InitData, or the automatic selection is skipped. With the
    // flag on, level 3 of 10 selects this entry, while level 10 of 10 leaves the flag for a later
    // one.
    if (partnerPage && partnerPage->SetSelectDetail && partnerData->Level < partnerData->MaxLevel) Select();
}

void PartnerChair::Select() {
    CORV_HOTFIX_HOOK(void, "__PartnerChair__Select_Void__Delegate", this);
    if (!partnerData) return;
    UIUtility::SetSelectPos(SelectPos, FathetSelectObj);
    OnClickSeleftPartner();
    if (partnerPage) {
        // Clearing the request here makes the first suitable entry in fill order win.
        partnerPage->SetSelectDetail = false;
        partnerPage->SetSelectTog = true;
    }
}

void PartnerChair::OnClickSeleftPartner() {
    CORV_HOTFIX_HOOK(void, "__PartnerChair__OnClickSeleftPartner_Void__Delegate", this);
    // Until InitData has stored a record, a click does nothing, so the page is never given an
    // entry without data.
    if (!partnerData) return;
    if (partnerPage) partnerPage->SetCentreLeftPartnerInfo(engine::Ref<PartnerChair>(this));
    UIUtility::SetSelectPos(SelectPos, FathetSelectObj);
    MarryPartnerPage::ClickSound();
}

void PartnerChair::SetInfo() {
    CORV_HOTFIX_HOOK(void, "__PartnerChair__SetInfo_Void__Delegate", this);
    if (Desc) Desc->SetText("");
    if (!partnerData) return;
    // Level 0 means locked: grey icon, lock shown, no star and no level text. From level 1 on,
    // each of these is reversed.
    const bool locked = partnerData->Level < 1;
    // Without a config row the icon keeps its previous sprite.
    if (IconSprite && partnerData->partnerData) IconSprite->SetSpriteName(partnerData->partnerData->ICON);
    if (PartnerName)
        PartnerName->SetText(common::GameTexts::Language("PartnerName", std::to_string(partnerData->PartnerID)));
    if (StarObj) StarObj->SetActive(partnerData->Level > 0);
    // Called with false as well as true, so a reused entry loses the grey of a locked partner
    // shown before.
    if (Bg) Bg->SetGray(locked);
    if (IconSprite) IconSprite->SetGray(locked);
    if (LockObj) LockObj->SetActive(locked);
    if (locked) {
        if (PartnerName) UIUtility::TransfromFont(PartnerName.get(), &UIConst::Font_A3());
        if (Desc) UIUtility::TransfromFont(Desc.get(), &UIConst::Font_A3());
        if (LevelLab) LevelLab->SetText("");
    } else {
        // The unlocked font has to be set again too, because the label may still carry the locked
        // one.
        if (PartnerName) UIUtility::TransfromFont(PartnerName.get(), &UIConst::Font_A26());
        if (LevelLab)
            LevelLab->SetText(std::to_string(partnerData->Level) + common::GameTexts::Language("common", "Grade"));
    }
}

void PartnerChair::SetRed(bool show) {
    CORV_HOTFIX_HOOK(void, "__PartnerChair__SetRed_Boolean_Void__Delegate", this, show);
    if (RedObj) RedObj->SetActive(show);
}
