/*
 * Fills the role card, the pool bars and the two attribute lists from data kept elsewhere; the
 * page holds no copy of the role. ShowPage drives a refresh through SetRoleInfo, which ends in
 * UpdateHp, and then through SetStrongerShow. The attribute lists take another path: they arrive
 * as ordered maps handed to SetSecondAtt and SetBaseAtt, which fill ready-made rows by position.
 * Both role methods read the global PlayerManager::characterInfo afresh and stop when it is null,
 * so the labels then keep their former text.
 */
#include "features/role/BagAttPage.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RolePosts.h"
#include "features/stronger/Pad_StrongerData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/SelfAdaptionList.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIPopupList.h"
#include "uikit/UISlider.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// Fields and methods are registered under string names. InitUiEvents binds the be-stronger button
// through the name "OnClickBeStronger", so that string has to stay the same in both places.
CORV_TYPE(BagAttPage, PageBase, Field("RoleNameLabel", &BagAttPage::RoleNameLabel),
          Field("RoleLevelLabel", &BagAttPage::RoleLevelLabel), Field("RoleCID", &BagAttPage::RoleCID),
          Field("RoleTransfer", &BagAttPage::RoleTransfer), Field("RoleClan", &BagAttPage::RoleClan),
          Field("RoleCharm", &BagAttPage::RoleCharm), Field("RoleLove", &BagAttPage::RoleLove),
          Field("genderValue", &BagAttPage::genderValue), Field("carrerValue", &BagAttPage::carrerValue),
          Field("RoleTitlePopList", &BagAttPage::RoleTitlePopList), Field("SaveTitleBtn", &BagAttPage::SaveTitleBtn),
          Field("RoleCombptLabel", &BagAttPage::RoleCombptLabel), Field("ExpNameLabel", &BagAttPage::ExpNameLabel),
          Field("ExpValueLabel", &BagAttPage::ExpValueLabel), Field("ExpSlider", &BagAttPage::ExpSlider),
          Field("HpNameLabel", &BagAttPage::HpNameLabel), Field("HpValueLabel", &BagAttPage::HpValueLabel),
          Field("HpSlider", &BagAttPage::HpSlider), Field("ApNameLabel", &BagAttPage::ApNameLabel),
          Field("ApValueLabel", &BagAttPage::ApValueLabel), Field("ApSlider", &BagAttPage::ApSlider),
          Field("BassValueParent", &BagAttPage::BassValueParent),
          Field("DetailedAttributesParent", &BagAttPage::DetailedAttributesParent),
          Field("SelfAdaption", &BagAttPage::SelfAdaption), Field("WanaBeStrong", &BagAttPage::WanaBeStrong),
          Field("WanaBeStrongLab", &BagAttPage::WanaBeStrongLab),
          Field("AttributeTipsPanel", &BagAttPage::AttributeTipsPanel),
          Field("AttributeDes", &BagAttPage::AttributeDes), Field("_leftSpacing", &BagAttPage::_leftSpacing),
          Field("UpLabel", &BagAttPage::UpLabel), Method("OnClickBeStronger", &BagAttPage::OnClickBeStronger));

namespace {

constexpr uint16_t kShowBagModel = 39093;
// The red-name value from which the first row shows red.
constexpr float kRedName = 100;
// The colour the first detailed row returns to when its value is below kRedName.
const engine::Color kPlainValue{46.0f / 255.0f, 91.0f / 255.0f, 144.0f / 255.0f, 1.0f};

// Takes the text by value and moves it on; a label that is not set is skipped, so callers need no
// test of their own.
void SetText(const engine::Ref<UILabel>& lab, std::string text) {
    if (lab) lab->SetText(std::move(text));
}

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// A current/maximum row: "cur/max" and its bar, the current value held within 0..max.
void FillPool(const engine::Ref<UILabel>& lab, const engine::Ref<UISlider>& bar, int32_t cur, int32_t max) {
    // The inner max keeps the upper bound at 0 or more, since std::clamp is undefined when its
    // bounds are reversed. The label prints the clamped current value but the maximum as given:
    // 120 of 100 reads "100/100" with a full bar, and 30 of 0 reads "0/0" with an empty one.
    const int32_t shown = std::clamp(cur, 0, std::max(0, max));
    SetText(lab, std::to_string(shown) + "/" + std::to_string(max));
    // The zero test avoids a division by zero, and the casts to float keep 50 of 200 at 0.25
    // instead of an integer 0.
    if (bar) bar->SetValue(max > 0 ? float(shown) / float(max) : 0.0f);
}

// The n-th label under a row, in tree order.
engine::Ref<UILabel> RowLabel(engine::Transform& row, size_t n) {
    // Returns an empty reference when the row has n labels or fewer, so callers test the result.
    // The index depends on the row's layout: moving a label in the tree changes which one is
    // found.
    const auto labels = row.gameObject()->GetComponentsInChildren<UILabel>(true);
    return n < labels.size() ? labels[n] : engine::Ref<UILabel>();
}

}  // namespace

void BagAttPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
}

void BagAttPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__InitLanguage_Void__Delegate", this);
    SetText(ExpNameLabel, UIUtility::GetBagPadStr("exp"));
    SetText(HpNameLabel, UIUtility::GetBagPadStr("hp"));
    SetText(ApNameLabel, UIUtility::GetBagPadStr("ap"));
    SetText(WanaBeStrongLab, Text("maingui", "StrongerBtnLab"));
    // Captions pair with UpLabel by index, so the labels must be assigned in this same order. The
    // loop ends at the shorter of the two, which leaves further labels as they are.
    static constexpr std::string_view kCaptions[] = {"Lvl", "cid", "Transfer", "Army", "Charm", "Lover", "Gender", "Carrer"};
    for (size_t i = 0; i < UpLabel.size() && i < std::size(kCaptions); ++i) SetText(UpLabel[i], Text("common", kCaptions[i]));
}

void BagAttPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__InitUiEvents_Void__Delegate", this);
    engine::Ref<BagAttPage> self(this);
    if (WanaBeStrong) EventDelegate::Set(WanaBeStrong->onClick, EventDelegate(engine::Ref<engine::Behaviour>(self), "OnClickBeStronger"));
    // A tap on the tips panel itself closes it again. The handler captures a Ref and tests it
    // before the call instead of relying on a bare this pointer.
    if (AttributeTipsPanel)
        UIEventListener::Get(AttributeTipsPanel)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnCloseAttributePanel(go);
        };
    PageBase::InitUiEvents();
}

void BagAttPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Shown or hidden, the bag keeps its role model up beside the card.
    PostUi<bool>(kShowBagModel, true);
    // Runs for hiding as well as for showing; the bars alone are held back then, by the IsShow
    // test in UpdateHp.
    SetRoleInfo();
    SetStrongerShow();
}

void BagAttPage::SetRoleInfo() {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__SetRoleInfo_Void__Delegate", this);
    Pad_RoleInfoData& data = Pad_RoleInfoData::Instance();
    // Both GetAtt calls come before the null test, so they are made even while there is no role
    // record.
    data.GetAtt(true, false);
    data.GetAtt(false, false);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    SetText(RoleNameLabel, role->name);
    SetText(RoleLevelLabel, std::to_string(role->level));
    SetText(RoleCID, std::to_string(role->cid));
    // Below transfer level 1 the row shows the plain career name, the same text as carrerValue.
    // From level 1 on the key is built from transfer career and level: career 3 at level 2 looks
    // up "zzCarrer_3_2".
    SetText(RoleTransfer, role->ZzLevel < 1 ? Text("common", "carrer" + std::to_string(role->CAREER))
                                            : Text("padTransfer", "zzCarrer_" + std::to_string(role->ZzCAREER) + "_" +
                                                                      std::to_string(role->ZzLevel)));
    SetText(RoleClan, role->clanName.empty() ? Text("common", "wuClan") : role->clanName);
    SetText(RoleCharm, std::to_string(role->charm));
    // The spouse is reached through the pad registered as "Pad_MarryData", seen here just as a
    // MateInfoCalls. dynamic_cast gives null for a null or unrelated pad, and then, as with no
    // record or an empty name, the "wu" text is shown.
    const auto* marry = dynamic_cast<const MateInfoCalls*>(PadDataManager::Get("Pad_MarryData"));
    const Com::Message::BasePlayerMsg* mate = marry ? marry->MateRecord() : nullptr;
    SetText(RoleLove, mate && !mate->name().empty() ? mate->name() : Text("common", "wu"));
    SetText(carrerValue, Text("common", "carrer" + std::to_string(role->CAREER)));
    SetText(genderValue, Text("bagpage", "gender_" + std::to_string(role->sex)));
    SetText(RoleCombptLabel, UIUtility::GetHeadWord(role->combpt, "sq"));
    UpdateHp();
}

void BagAttPage::UpdateHp() {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__UpdateHp_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Can be called at any time: without a role or while the page is hidden it changes nothing.
    // ShowPage brings the bars up to date through SetRoleInfo when the page appears.
    if (!role || !IsShow()) return;
    // A zero maximum gives an empty bar instead of a division by zero. With 50 experience, 30 in
    // the pool and a maximum of 100, the bar stands at 0.5 while the label is built from 80 and
    // 100.
    if (ExpSlider) ExpSlider->SetValue(role->max_exp_ != 0 ? float(role->exp) / float(role->max_exp_) : 0.0f);
    // The label counts the experience pool; the bar does not.
    SetText(ExpValueLabel,
            UIUtility::FormatNum2(role->exp + role->exp_pool, 0) + "/" + UIUtility::FormatNum2(role->max_exp_, 0));
    // The card's HP and MP rows show the role record's pools, as the main screen's bars do;
    // left blank at an empty bar they contradicted it.
    FillPool(HpValueLabel, HpSlider, role->HP, role->Max_HP);
    FillPool(ApValueLabel, ApSlider, role->MP, role->Max_MP);
}

void BagAttPage::SetSecondAtt(const AttMap& atts) {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__SetSecondAtt_Dictionary_Void__Delegate", this, atts);
    // The list is given the entry count before any child is looked up. Rows are then matched to
    // entries by position in map order, and entries beyond the number of children are dropped.
    if (SelfAdaption) SelfAdaption->InitList(int(atts.size()), _leftSpacing);
    if (!DetailedAttributesParent) return;
    engine::Ref<BagAttPage> self(this);
    int i = 0;
    for (const auto& [id, value] : atts) {
        if (i >= DetailedAttributesParent->childCount()) break;
        engine::Ref<engine::Transform> row = DetailedAttributesParent->GetChild(i);
        // The row's name carries the attribute id to OnClickAttribute, which looks the description
        // up by it. Renaming a row breaks the tip.
        row->gameObject()->SetName(std::to_string(id));
        // Assigned, not added, so filling the list again does not stack handlers on a row.
        UIEventListener::Get(row->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickAttribute(go);
        };
        if (auto name = RowLabel(*row, 0)) name->SetText(UIUtility::GetAttName(id));
        if (auto val = RowLabel(*row, 1)) {
            val->SetText(common::NumberFormat::ToString(value));
            // Position decides here, not the id: the caller must put the red-name value first in
            // the map. The colour is set both ways on each fill, so a row that was red at 100 goes
            // back to plain at 99.
            if (i == 0) val->SetColor(value >= kRedName ? engine::Color::red() : kPlainValue);
        }
        ++i;
    }
}

void BagAttPage::SetBaseAtt(const AttMap& atts) {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__SetBaseAtt_Dictionary_Void__Delegate", this, atts);
    if (!BassValueParent) return;
    int i = 0;
    for (const auto& [id, value] : atts) {
        if (i >= BassValueParent->childCount()) break;
        // Name and value share the row's first label here, unlike the detailed rows, which use
        // two. Rows past the end of the map keep their old text.
        if (auto lab = RowLabel(*BassValueParent->GetChild(i), 0))
            lab->SetText(UIUtility::GetAttName(id) + " :" + common::NumberFormat::ToString(value));
        ++i;
    }
}

void BagAttPage::SetStrongerShow() {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__SetStrongerShow_Void__Delegate", this);
    Pad_StrongerData* stronger = Pad_StrongerData::Get();
    if (!WanaBeStrong) return;
    // The button is hidden when there is no stronger data or CheckRedCanShow refuses, and the
    // refresh below is then skipped.
    if (!stronger || !stronger->CheckRedCanShow()) {
        WanaBeStrong->gameObject()->SetActive(false);
        return;
    }
    // The fight values are refreshed before CheckSingleRed runs, and ListRed is read after both,
    // so the dot reflects this call and not an earlier one.
    stronger->RefreshAllFightValue();
    stronger->CheckSingleRed();
    WanaBeStrong->gameObject()->SetActive(true);
    if (engine::Ref<engine::Transform> red = WanaBeStrong->transform()->Find("Red"))
        red->gameObject()->SetActive(!stronger->ListRed.empty());
}

void BagAttPage::OnClickAttribute(engine::Ref<engine::GameObject> row) {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__OnClickAttribute_GameObject_Void__Delegate", this, row);
    if (!row) return;
    if (AttributeTipsPanel) AttributeTipsPanel->SetActive(true);
    // The name is the id that SetSecondAtt wrote on the row; a row from elsewhere would have to
    // follow the same rule.
    SetText(AttributeDes, UIUtility::GetAttDes(row->name()));
}

void BagAttPage::OnCloseAttributePanel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__OnCloseAttributePanel_GameObject_Void__Delegate", this, go);
    if (AttributeTipsPanel) AttributeTipsPanel->SetActive(false);
}

void BagAttPage::OnClickBeStronger() {
    CORV_HOTFIX_HOOK(void, "__BagAttPage__OnClickBeStronger_Void__Delegate", this);
    // Linkfun is a replaceable function and may be unset; the click then does nothing.
    if (PadHost::Linkfun) PadHost::Linkfun("openui_padstronger", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
