/*
 * Drives one photo caption entry, showing its text, whether it is locked or usable, and whether it
 * is the selected one. SetInfoData stores the table row and fans out to IsHaveWenyi for the
 * backgrounds and IsSelect for the highlight. A tap then reads the lock background's state to
 * decide on the tip.
 */
#include "features/role/PhotoTitleInfo.h"

#include "common/GameTexts.h"
#include "config/tables/T_base_photograph_info.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/photo/Pad_PhotoData.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;

CORV_TYPE(PhotoTitleInfo, engine::Behaviour, Field("selectBg", &PhotoTitleInfo::selectBg),
          Field("lockBg", &PhotoTitleInfo::lockBg), Field("useBg", &PhotoTitleInfo::useBg),
          Field("des", &PhotoTitleInfo::des), Field("btnLabel", &PhotoTitleInfo::btnLabel),
          Method("OnClickLock", &PhotoTitleInfo::OnClickLock));

void PhotoTitleInfo::Awake() {
    CORV_HOTFIX_HOOK(void, "__PhotoTitleInfo__Awake_Void__Delegate", this);
    if (btnLabel) btnLabel->SetText(common::GameTexts::Language("Photo", "other_0"));
}

void PhotoTitleInfo::SetInfoData(const T_base_photograph_info* T_base_photo, bool isHave, int selectID) {
    CORV_HOTFIX_HOOK(void, "__PhotoTitleInfo__SetInfoData_T_base_photograph_info_Boolean_Int32_Void__Delegate", this,
                     T_base_photo, isHave, selectID);
    // Stored before the null check, so after a null row IsSelect turns the highlight off for every
    // id. Text and backgrounds keep their earlier state in that case.
    photoInfo = T_base_photo;
    _isHave = isHave;
    if (!photoInfo) return;
    if (des) des->SetText(Pad_PhotoData::DeleteStr(photoInfo->ID));
    IsHaveWenyi(isHave);
    IsSelect(selectID);
}

void PhotoTitleInfo::IsHaveWenyi(bool isHave) {
    CORV_HOTFIX_HOOK(void, "__PhotoTitleInfo__IsHaveWenyi_Boolean_Void__Delegate", this, isHave);
    if (lockBg) lockBg->SetActive(!isHave);
    if (useBg) useBg->SetActive(isHave);
}

void PhotoTitleInfo::IsSelect(int id) {
    CORV_HOTFIX_HOOK(void, "__PhotoTitleInfo__IsSelect_Int32_Void__Delegate", this, id);
    if (selectBg) selectBg->SetActive(photoInfo && id == photoInfo->ID);
}

void PhotoTitleInfo::OnClickLock() {
    CORV_HOTFIX_HOOK(void, "__PhotoTitleInfo__OnClickLock_Void__Delegate", this);
    // The visible lock background, last switched by IsHaveWenyi, is the locked test here, so a tap
    // on a usable caption ends silently.
    if (!lockBg || !lockBg->activeSelf()) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(kLockedText, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}
