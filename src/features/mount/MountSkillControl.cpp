/*
 * Drives one row of the mount skill list. SetSkillInfo stores the skill, fills the widgets and
 * works out CanUp and ErrTip, which also drive the row's red dot. A press on the skill button then
 * either hands an active skill to the page's upgrade panel or asks at once for the activation of
 * an inactive one. Folding is shared with the page: a tapped header makes the page fold the other
 * rows. The static CheckSkill holds the rules that the page's own check uses as well.
 */
#include "features/mount/MountSkillControl.h"

#include "features/pet/PetSkillContral.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/mount/CServicesMount.h"
#include "features/mount/MountSkill.h"
#include "features/pet/PetSkillDescInfo.h"
#include "features/pet/PetGrowParts.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using C = MountSkillControl;
// The click handlers are found under these names, so the strings that Init passes must match the
// registered ones.
CORV_TYPE(MountSkillControl, engine::Behaviour, Field("Father", &C::Father), Field("ControlBtn", &C::ControlBtn),
          Field("SelectPos", &C::SelectPos), Field("SkillIcon", &C::SkillIcon), Field("SkillIconBg", &C::SkillIconBg),
          Field("SkillName", &C::SkillName), Field("SkillLevelLab", &C::SkillLevelLab),
          Field("SkillTypeLab", &C::SkillTypeLab), Field("SkillDesc", &C::SkillDesc),
          Field("UnActiveSp", &C::UnActiveSp), Field("NextSkillDesc", &C::NextSkillDesc),
          Field("SkillGetTip", &C::SkillGetTip), Field("NotAcitveObj", &C::NotAcitveObj),
          Field("AcitiveLab", &C::AcitiveLab), Field("NeedItem", &C::NeedItem), Field("NeedItemLab", &C::NeedItemLab),
          Field("SkillBtn", &C::SkillBtn), Field("SkillBtnLab", &C::SkillBtnLab), Field("ChildScale", &C::ChildScale),
          Field("Tween", &C::Tween), Field("Red", &C::Red), Method("OnClickBtn", &C::OnClickBtn),
          Method("OnClickBtnSelf", &C::OnClickBtnSelf), Method("ResetTable", &C::ResetTable));

namespace {
constexpr int32_t kMountInnateSkillType = 3;
constexpr int32_t kMountSlotSkillType = 4;
constexpr int32_t kUpgradeInnate = 4, kUpgradeOther = 5;

std::string PetText(std::string_view key) { return common::GameTexts::Language("Pet", key); }

int32_t RiddenMount() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->UseMountId : 0;
}
}  // namespace

void MountSkillControl::Init() {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__Init_Void__Delegate", this);
    // Rows are filled again on each refresh, while their buttons need binding only once.
    if (!_first) return;
    _first = false;
    const engine::Ref<engine::Behaviour> self(this);
    if (SkillBtn) EventDelegate::Set(SkillBtn->onClick, EventDelegate(self, "OnClickBtn"));
    if (ControlBtn) EventDelegate::Set(ControlBtn->onClick, EventDelegate(self, "OnClickBtnSelf"));
}

void MountSkillControl::SetSkillInfo(std::shared_ptr<PetSkillDescInfo> info, int index, bool reset) {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__SetSkillInfo_PetSkillDescInfo_Int32_Boolean_Void__Delegate", this,
                     info, index, reset);
    // Stored before anything is drawn, since the click handlers read CurInfo. A null skill is
    // stored too, which makes OnClickBtn do nothing, and the widgets are left untouched.
    CurInfo = std::move(info);
    Init();
    if (!CurInfo) return;
    const PetSkillDescInfo& cur = *CurInfo;
    SetSkillIcon(cur.SkillIcon, cur.IsActive);
    SetSkillName(cur.SkillName);
    SetSkillLevel(MountSkill::LevelText(cur.SkillLevel));
    SetSkillType(cur.SkillTypeName, cur.SkillIsType);
    // Must come before SetSkillIsActive, which takes the result to decide whether to show where
    // the skill comes from.
    CanUp = CanUpSkill(cur, !cur.IsActive, ErrTip);
    if (Red) Red->SetActive(CanUp);
    SetSkillIsActive(cur.IsActive, CanUp, cur.OriginTxt, cur.NeedActiveItems.get());
    SetLab(SkillDesc, cur.CurSkillDesc);
    // An inactive skill has its next-level text cleared, so a reused row does not keep that of an
    // earlier skill.
    SetLab(NextSkillDesc, cur.IsActive ? cur.NextSkillDesc : std::string());
    // For an inactive skill SetSkillIsActive has already written this label, so it is overwritten
    // only for an active one.
    if (cur.IsActive) SetLab(SkillGetTip, cur.SkillTip);
    // On a reset row 0 opens and the others fold; an ordinary refresh leaves the player's choice
    // alone.
    if (reset) Fold(index == 0);
}

void MountSkillControl::SetSkillIcon(const std::string& iconName, bool isActive) {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__SetSkillIcon_String_Boolean_Void__Delegate", this, iconName,
                     isActive);
    if (SkillIcon) {
        // Without the interface manager or the preloaded atlas the icon keeps its present atlas,
        // and only the sprite name changes.
        if (GUIManager* ui = GUIManager::Instance())
            if (std::shared_ptr<UIAtlas> atlas = ui->GetPreloadedAtlas(kIconAtlas)) SkillIcon->SetAtlas(atlas);
        SkillIcon->SetSpriteName(iconName);
    }
    SetIconGrey(!isActive);
}

void MountSkillControl::SetIconGrey(bool showGrey) {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__SetIconGrey_Boolean_Void__Delegate", this, showGrey);
    if (SkillIcon) ExtensionMethods::SetGray(engine::Ref<UIWidget>(SkillIcon.get()), showGrey);
    if (SkillIconBg) ExtensionMethods::SetGray(engine::Ref<UIWidget>(SkillIconBg.get()), showGrey);
}

void MountSkillControl::SetSkillName(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__SetSkillName_String_Void__Delegate", this, text);
    SetLab(SkillName, text);
}

void MountSkillControl::SetSkillLevel(const std::string& level) {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__SetSkillLevel_String_Void__Delegate", this, level);
    SetLab(SkillLevelLab, level);
}

void MountSkillControl::SetLab(engine::Ref<UILabel> label, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__SetLab_Object_String_Void__Delegate", nullptr, label, text);
    if (label) label->SetText(text);
}

void MountSkillControl::SetSkillType(const std::string& text, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__SetSkillType_String_Int32_Void__Delegate", this, text, type);
    if (!SkillTypeLab) return;
    // Only types 3 and 4 have a colour of their own. For another type, or a colour text that does
    // not parse, the label keeps the colour it had, but its text is still set.
    const char* hex = type == kMountInnateSkillType ? kInnateColour
                      : type == kMountSlotSkillType ? kSlotColour
                                                    : nullptr;
    if (hex)
        if (std::optional<engine::Color> colour = UIUtility::HexToColor(hex)) SkillTypeLab->SetColor(*colour);
    SkillTypeLab->SetText(text);
}

void MountSkillControl::SetSkillIsActive(bool isActive, bool canActive, const std::string& originTip,
                                         const BaseItemInfo* needItem) {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__SetSkillIsActive_Boolean_Boolean_String_BaseItemInfo_Void__Delegate",
                     this, isActive, canActive, originTip, needItem);
    if (UnActiveSp) UnActiveSp->SetActive(!isActive);
    if (isActive) {
        SetLab(SkillBtnLab, PetText("SkillUpGrade"));
        // Hides the activation block, which may still be showing from when the skill was inactive.
        SetNeedItem(nullptr);
        return;
    }
    SetLab(SkillBtnLab, PetText("SkillAcitve"));
    // The hint on how to get the skill gives way to an empty text once activation is possible, and
    // otherwise shows the origin.
    SetLab(SkillGetTip, canActive ? std::string() : originTip);
    SetNeedItem(needItem);
}

void MountSkillControl::SetNeedItem(const BaseItemInfo* needItem) {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__SetNeedItem_BaseItemInfo_Void__Delegate", this, needItem);
    // The block follows the item: null hides it, and the labels inside are then left as they were.
    if (NotAcitveObj) NotAcitveObj->SetActive(needItem != nullptr);
    if (!needItem) return;
    const int32_t id = int32_t(needItem->tpid);
    SetLab(AcitiveLab, PetText("SkillNeedItem") + ":");
    SetLab(NeedItemLab, common::GameTexts::Language("ItemName", std::to_string(id)));
    if (NeedItem) {
        NeedItem->SetIntValue(id);
        // The effect marks a shortage, so it is on exactly when the player has fewer than needed.
        NeedItem->SetClickEffect(!UIUtility::HasEngouchItem(id, int64_t(needItem->cnt)));
    }
}

void MountSkillControl::Fold(bool open) {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__Fold_Boolean_Void__Delegate", this, open);
    PetSkillContral::FoldDetail(ChildScale, open);
}

void MountSkillControl::CloseSelfTweenPlay() {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__CloseSelfTweenPlay_Void__Delegate", this);
    // The vertical scale tells whether the row is open. One at or below kFoldedBelow counts as
    // folded already and is not folded a second time.
    if (ChildScale && ChildScale->transform()->localScale().y > kFoldedBelow) Fold(false);
}

void MountSkillControl::ResetTable() {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__ResetTable_Void__Delegate", this);
    if (Father) Father->ResetTable();
}

void MountSkillControl::MoveSelection() {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__MoveSelection_Void__Delegate", this);
    // One marker, owned by the page, serves all rows and is moved to the tapped one, so no row has
    // to clear another's.
    if (Father && Father->SelectSp && SelectPos) UIUtility::SetSelectPos(SelectPos, Father->SelectSp);
}

void MountSkillControl::OnClickBtnSelf() {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__OnClickBtnSelf_Void__Delegate", this);
    MoveSelection();
    // The row's own expansion comes from the header's play-tween.
    if (Father) Father->CloseOtherTween(gameObject());
}

void MountSkillControl::OnClickBtn() {
    CORV_HOTFIX_HOOK(void, "__MountSkillControl__OnClickBtn_Void__Delegate", this);
    if (!CurInfo) return;
    MoveSelection();
    if (CurInfo->IsActive) {
        // Checked afresh, because the items or the gold may have changed since the row was filled.
        CanUp = CanUpSkill(*CurInfo, false, ErrTip);
        if (!Father) {
            engine::LogError("mount skill row: no page");
            return;
        }
        // The selection has to be in place before ShowUpGradePanel, which fills nothing without
        // it. The page shares the skill record with this row.
        Father->SelectContral = CurInfo;
        Father->CanUp = CanUp;
        Father->ErrTip = ErrTip;
        Father->ShowUpGradePanel(true);
        return;
    }
    // Activation skips the panel and relies on the result of the last fill, so rows have to be
    // refreshed when the bag or the gold changes, as RefreshGoldAndItem does.
    if (CanUp)
        CServicesMount::SendMountSkillUp(UpgradeRequestType(CurInfo->SkillIsType), RiddenMount(), CurInfo->SkillId);
    else
        pet::grow::MiddleMessage(ErrTip);
}

bool MountSkillControl::CanDrag() const {
    CORV_HOTFIX_HOOK(bool, "__MountSkillControl__CanDrag_Boolean__Delegate", this);
    // Only skills of type 4 that are already active qualify, so a type 3 skill cannot be dragged
    // even when it is active.
    return CurInfo && CurInfo->IsActive && CurInfo->SkillIsType == kMountSlotSkillType;
}

int32_t MountSkillControl::UpgradeRequestType(int32_t skillType) {
    CORV_HOTFIX_HOOK(int32_t, "__MountSkillControl__UpgradeRequestType_Int32_Int32__Delegate", nullptr, skillType);
    // Skill types and request types are separate numberings: skill type 3 gives request 4, while
    // type 4 and the rest give request 5.
    return skillType == kMountInnateSkillType ? kUpgradeInnate : kUpgradeOther;
}

bool MountSkillControl::CheckSkill(const PetSkillDescInfo& info, bool itemsOk, const std::string& itemTip,
                                   std::string& errTip) {
    CORV_HOTFIX_HOOK(bool, "__MountSkillControl__CheckSkill_Object_Boolean_String_String_Boolean__Delegate", nullptr,
                     &info, itemsOk, itemTip, errTip);
    // Cleared first, so that a passing check does not leave the reason of an earlier one behind.
    errTip.clear();
    // At the top level no other reason matters, so the remaining conditions are not looked at.
    if (info.IsMax) {
        errTip = PetText("SkillIsMax");
        return false;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role, level and gold count as 0 and a demanded career or transfer level fails,
    // while a skill with no demands and no price can still pass.
    const int64_t level = role ? int64_t(role->level) : 0;
    // The transfer level must match exactly, not reach.
    const struct {
        bool ok;
        std::string tip;
    } checks[] = {
        {itemsOk, itemTip},
        {info.StduyLevel < 0 || level >= info.StduyLevel, PetText("SkillNoStudyLevel")},
        {info.Carr < 1 || (role && role->CAREER == info.Carr), PetText("SkillNoCarr")},
        {info.Zzlevel < 1 || (role && role->ZzLevel == info.Zzlevel), PetText("SkillNoZzlevel")},
        {(role ? role->gold : 0) >= int64_t(info.Money), PetText("SkillNoMoney")},
    };
    bool all = true;
    // There is no early exit, so the last failing check supplies the message. At level 25 of 30
    // with 100 gold of 500, both fail and the money text is the one returned; reordering the table
    // changes what players read.
    for (const auto& c : checks) {
        if (c.ok) continue;
        all = false;
        errTip = c.tip;
    }
    return all;
}

bool MountSkillControl::CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip) {
    CORV_HOTFIX_HOOK(bool, "__MountSkillControl__CanUpSkill_PetSkillDescInfo_Boolean_String_Boolean__Delegate",
                     nullptr, info, needActive, errTip);
    int32_t missing = 0;
    bool items = true;
    if (needActive) {
        const BaseItemInfo* need = info.NeedActiveItems.get();
        // A missing activation record counts as a lack, and the id then stays 0 for the text
        // below.
        items = need && UIUtility::HasEngouchItem(int32_t(need->tpid), int64_t(need->cnt));
        if (!items) missing = need ? int32_t(need->tpid) : 0;
    } else if (info.UpGradeCostItems) {
        std::vector<BaseItemInfo*> costs;
        for (const auto& c : *info.UpGradeCostItems) costs.push_back(c.get());
        // The helper reports the id of a lacking item, which the message names. A skill without a
        // cost list never gets here and keeps items true.
        items = UIUtility::HasEngouchItem(&costs, &missing);
    }
    // Built even when nothing is lacking; CheckSkill uses it only if the item test failed.
    const std::string itemTip = common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                                                             UIUtility::GetItemNameByItemId(missing));
    return CheckSkill(info, items, itemTip, errTip);
}
