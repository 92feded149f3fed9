/*
 * Fills one row of the skill list from a shared skill record and acts on the row's button.
 * SetSkillInfo is the entry point: it stores the record, binds the button once, writes the widgets
 * and keeps the verdict of CanUpSkill in CanUp and ErrTip. A later click works from that stored
 * record and verdict, either sending a learn request or asking the page to open its upgrade panel.
 * Widgets are tested before use, so a layout may leave some of them out.
 */
#include "features/pet/PetSkillContral.h"

#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/Extensions.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetSkillDescInfo.h"
#include "features/pet/PetSkillHolder.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/PageBase.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// These names are strings that must match their users: Init binds the button through "OnClickBtn",
// so renaming the method means changing both places.
CORV_TYPE(PetSkillContral, engine::Behaviour, Field("Father", &PetSkillContral::Father),
          Field("SkillIcon", &PetSkillContral::SkillIcon), Field("SkillIconBg", &PetSkillContral::SkillIconBg),
          Field("SkillName", &PetSkillContral::SkillName), Field("SkillLevelLab", &PetSkillContral::SkillLevelLab),
          Field("SkillTypeLab", &PetSkillContral::SkillTypeLab), Field("SkillDesc", &PetSkillContral::SkillDesc),
          Field("UnActiveSp", &PetSkillContral::UnActiveSp), Field("NextSkillDesc", &PetSkillContral::NextSkillDesc),
          Field("SkillGetTip", &PetSkillContral::SkillGetTip), Field("NotAcitveObj", &PetSkillContral::NotAcitveObj),
          Field("AcitiveLab", &PetSkillContral::AcitiveLab), Field("NeedItem", &PetSkillContral::NeedItem),
          Field("NeedItemLab", &PetSkillContral::NeedItemLab), Field("SkillBtn", &PetSkillContral::SkillBtn),
          Field("SkillBtnLab", &PetSkillContral::SkillBtnLab), Field("ChildScale", &PetSkillContral::ChildScale),
          Field("Tween", &PetSkillContral::Tween), Method("OnClickBtn", &PetSkillContral::OnClickBtn));

namespace {

// The two values of SkillIsType that matter here: a learned skill of type 2 can be dragged, and
// type 1 has its own request number for learning. Any other type leaves the label's colour as it
// was.
constexpr int32_t kSlotSkillType = 2;
constexpr int32_t kInnateSkillType = 1;
constexpr const char* kIconAtlas = "AllIcon_Atlas2";
// Type colours of the type label (red, green, blue, alpha).
constexpr const char* kInnateColour = "D42B09FF";
constexpr const char* kSlotColour = "288D2DFF";
// Learn an innate skill, learn another skill (the upgrade is the page's type 3).
constexpr int32_t kLearnInnate = 1, kLearnOther = 2;

std::string Text(std::string_view key) { return common::GameTexts::Language("Pet", key); }

// May be null. CanUpSkill then counts level and gold as 0 and fails any career or transfer demand,
// and a learn request would carry pet id 0.
RoleInfo* Role() { return PlayerManager::characterInfo; }

void Pop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

}  // namespace

void PetSkillContral::Init() {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__Init_Void__Delegate", this);
    // SetSkillInfo calls this on every refresh, so the flag keeps the button from being bound
    // again. It is cleared even when SkillBtn is missing, so a button assigned later is not bound.
    if (!_first) return;
    _first = false;
    if (SkillBtn)
        EventDelegate::Set(SkillBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "OnClickBtn"));
}

void PetSkillContral::SetSkillInfo(std::shared_ptr<PetSkillDescInfo> info, int index, bool reset) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__SetSkillInfo_PetSkillDescInfo_Int32_Boolean_Void__Delegate", this, info,
                     index, reset);
    // Stored before the null test, so a null record also replaces the old one. The labels then
    // keep their last text, while OnClickBtn and CanDrag find no record and do nothing.
    CurInfo = std::move(info);
    Init();
    if (!CurInfo) return;
    const PetSkillDescInfo& cur = *CurInfo;
    SetSkillIcon(cur.SkillIcon, cur.IsActive);
    SetSkillName(cur.SkillName);
    SetSkillLevel(std::to_string(cur.SkillLevel));
    SetSkillType(cur.SkillTypeName, cur.SkillIsType);
    // The verdict is a snapshot: OnClickBtn does not check again, so a change in the bag, gold or
    // level counts only after the next SetSkillInfo. An unlearned skill is checked against its
    // learning item, a learned one against its upgrade costs.
    CanUp = CanUpSkill(cur, !cur.IsActive, ErrTip);
    SetSkillIsActive(cur.IsActive, CanUp, cur.OriginTxt, cur.NeedActiveItems.get());
    // Must come after SetSkillIsActive, which blanks this label through SetNeedItem when an item
    // is needed; this line puts the description back.
    SetLab(SkillDesc, cur.CurSkillDesc);
    SetLab(NextSkillDesc, cur.IsActive ? cur.NextSkillDesc : std::string());
    // For an unlearned skill SetSkillIsActive has already written this label, with the origin text
    // or blank, so it must not be overwritten here.
    if (cur.IsActive) SetLab(SkillGetTip, cur.SkillTip);
    // With reset the first row opens and the others fold. Without it each row keeps its state, so
    // a refresh does not close what the player opened.
    if (reset) Fold(index == 0);
}

void PetSkillContral::Fold(bool open) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__Fold_Boolean_Void__Delegate", this, open);
    FoldDetail(ChildScale, open);
}

void PetSkillContral::FoldDetail(const engine::Ref<TweenScale>& childScale, bool open) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__FoldDetail_Object_Boolean_Void__Delegate", nullptr, childScale, open);
    engine::Ref<engine::GameObject> detail = childScale ? childScale->gameObject() : engine::Ref<engine::GameObject>();
    if (open) {
        if (childScale) {
            childScale->PlayForward();
            // The tween is stopped right after it starts and the full scale is written directly,
            // so the detail does not depend on the animation running to its end.
            childScale->SetEnabled(false);
        }
        if (detail) {
            detail->transform()->SetLocalScale({1, 1, 1});
            detail->SetActive(true);
        }
        return;
    }
    // Stopped first, so that the tween does not go on driving the scale that is written next.
    if (childScale) childScale->SetEnabled(false);
    if (detail) {
        detail->transform()->SetLocalScale({1, 0.01f, 1});
        detail->SetActive(false);
    }
    if (childScale) childScale->ResetToBeginning();
}

void PetSkillContral::SetSkillIcon(const std::string& iconName, bool isActive) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__SetSkillIcon_String_Boolean_Void__Delegate", this, iconName, isActive);
    if (SkillIcon) {
        // Without the GUI manager the name goes straight to the sprite, which then looks it up in
        // the atlas it already has.
        if (GUIManager* ui = GUIManager::Instance())
            ui->LoadIconTexture(iconName, SkillIcon, false, kIconAtlas);
        else
            SkillIcon->SetSpriteName(iconName);
    }
    SetIconGrey(!isActive);
}

void PetSkillContral::SetSkillName(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__SetSkillName_String_Void__Delegate", this, text);
    SetLab(SkillName, text);
}

void PetSkillContral::SetSkillLevel(const std::string& levelText) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__SetSkillLevel_String_Void__Delegate", this, levelText);
    SetLab(SkillLevelLab, levelText + common::GameTexts::Language("common", "level"));
}

void PetSkillContral::SetSkillType(const std::string& text, int type) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__SetSkillType_String_Int32_Void__Delegate", this, text, type);
    if (!SkillTypeLab) return;
    if (type == kInnateSkillType)
        SkillTypeLab->SetColor(Extensions::HexToColor(kInnateColour, true));
    else if (type == kSlotSkillType)
        SkillTypeLab->SetColor(Extensions::HexToColor(kSlotColour, true));
    SkillTypeLab->SetText(text);
}

bool PetSkillContral::CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip) {
    CORV_HOTFIX_HOOK(bool, "__PetSkillContral__CanUpSkill_PetSkillDescInfo_Boolean_String_Boolean__Delegate", nullptr,
                     info, needActive, errTip);
    // Cleared first because the caller's string may still hold the tip of an earlier check. At the
    // top level nothing else is tested, so that tip stands alone.
    errTip.clear();
    if (info.IsMax) {
        errTip = Text("SkillIsMax");
        return false;
    }
    const BagPacks& bag = BagPacks::Instance();
    bool items = true;
    if (needActive) {
        // Learning fails when the record names no item, whereas an upgrade without a cost list
        // passes. Empty slots in that list are skipped.
        items = info.NeedActiveItems &&
                bag.GetItemCount(int32_t(info.NeedActiveItems->tpid)) >= int64_t(info.NeedActiveItems->cnt);
    } else if (info.UpGradeCostItems) {
        for (const auto& cost : *info.UpGradeCostItems)
            if (cost && bag.GetItemCount(int32_t(cost->tpid)) < int64_t(cost->cnt)) items = false;
    }
    const RoleInfo* role = Role();
    const int64_t level = role ? int64_t(role->level) : 0;
    // A negative StduyLevel switches this check off, as a Carr or Zzlevel below 1 does for the
    // next two.
    const bool levelOk = info.StduyLevel < 0 || level >= info.StduyLevel;
    const bool carrOk = info.Carr < 1 || (role && role->CAREER == info.Carr);
    // The transfer level must match exactly, not reach.
    const bool zzOk = info.Zzlevel < 1 || (role && role->ZzLevel == info.Zzlevel);
    const bool goldOk = (role ? role->gold : 0) >= int64_t(info.Money);
    // Each failure in this order replaces the one before: the tip names the last.
    const struct {
        bool ok;
        const char* key;
    } checks[] = {{items, "SkillNoItem"},
                  {levelOk, "SkillNoStudyLevel"},
                  {carrOk, "SkillNoCarr"},
                  {zzOk, "SkillNoZzlevel"},
                  {goldOk, "SkillNoMoney"}};
    bool all = true;
    // Runs through to the end instead of stopping at the first failure. With both items and gold
    // short, SkillNoItem is written first and SkillNoMoney last, so the player reads about the
    // gold.
    for (const auto& c : checks) {
        if (c.ok) continue;
        all = false;
        errTip = Text(c.key);
    }
    return all;
}

void PetSkillContral::SetSkillIsActive(bool isActive, bool canActive, const std::string& originTip,
                                       const BaseItemInfo* needItem) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__SetSkillIsActive_Boolean_Boolean_String_BaseItemInfo_Void__Delegate",
                     this, isActive, canActive, originTip, needItem);
    if (isActive) {
        SetLab(SkillBtnLab, Text("SkillUpGrade"));
        if (NotAcitveObj) NotAcitveObj->SetActive(false);
    } else {
        SetLab(SkillBtnLab, Text("SkillAcitve"));
        if (NotAcitveObj) NotAcitveObj->SetActive(canActive);
        // The origin text shows only while the skill cannot be learned yet; once it can, the label
        // is emptied.
        SetLab(SkillGetTip, canActive ? std::string() : originTip);
    }
    if (UnActiveSp) UnActiveSp->SetActive(!isActive);
    // SetNeedItem has the last word on NotAcitveObj: an unlearned skill with an item shows it
    // whatever canActive says, and without an item it is hidden.
    SetNeedItem(isActive ? nullptr : needItem);
}

void PetSkillContral::SetLab(engine::Ref<UILabel> label, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__SetLab_Object_String_Void__Delegate", nullptr, label, text);
    if (label) label->SetText(text);
}

void PetSkillContral::SetIconGrey(bool grey) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__SetIconGrey_Boolean_Void__Delegate", this, grey);
    if (SkillIcon) ExtensionMethods::SetGray(engine::Ref<UIWidget>(SkillIcon.get()), grey);
    if (SkillIconBg) ExtensionMethods::SetGray(engine::Ref<UIWidget>(SkillIconBg.get()), grey);
}

void PetSkillContral::SetNeedItem(const BaseItemInfo* needItem) {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__SetNeedItem_BaseItemInfo_Void__Delegate", this, needItem);
    if (!needItem) {
        if (NotAcitveObj) NotAcitveObj->SetActive(false);
        return;
    }
    SetLab(SkillDesc, std::string());
    if (NotAcitveObj) NotAcitveObj->SetActive(true);
    SetLab(AcitiveLab, Text("SkillNeedItem") + ":");
    SetLab(NeedItemLab, common::GameTexts::Language("ItemName", std::to_string(needItem->tpid)));
    if (NeedItem) NeedItem->SetIntValue(int32_t(needItem->tpid));
}

void PetSkillContral::OnClickBtn() {
    CORV_HOTFIX_HOOK(void, "__PetSkillContral__OnClickBtn_Void__Delegate", this);
    if (!CurInfo) return;
    if (CurInfo->IsActive) {
        if (!CanUp) {
            Pop(Text("SkillIsMax"));
            return;
        }
        // The page reference is a PageBase and PetSkillHolder a separate interface, so the cast
        // succeeds only for a page that derives from both. A missing page also gives null and ends
        // in the log line.
        if (auto* page = dynamic_cast<PetSkillHolder*>(Father.get()))
            page->OpenUpGrade(CurInfo, CanUp, ErrTip);
        else
            engine::LogError("PetSkillContral: the entry sits on no skill page");
        return;
    }
    if (!CanUp) {
        Pop(ErrTip);
        return;
    }
    const RoleInfo* role = Role();
    // Type 1 sends request 1, and every other type sends 2. The request names the pet in the
    // player's PetUseId, and the row itself is left unchanged here.
    CServicesPet::SendPetSkillUp(CurInfo->SkillIsType == kInnateSkillType ? kLearnInnate : kLearnOther,
                                 role ? role->PetUseId : 0, CurInfo->SkillId);
}

bool PetSkillContral::CanDrag() const {
    CORV_HOTFIX_HOOK(bool, "__PetSkillContral__CanDrag_Boolean__Delegate", this);
    return CurInfo && CurInfo->IsActive && CurInfo->SkillIsType == kSlotSkillType;
}
