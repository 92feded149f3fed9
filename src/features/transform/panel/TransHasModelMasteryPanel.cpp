/*
 * Shows the mastery skill of an owned transformation together with its proficiency and the reward
 * for filling it. UpdateSkillDetail(id) opens the popup and its dark layer, then fills everything
 * from the config row of the current star, ending with the picture or model in SetShowcase. The id
 * is kept in _id for the overload without arguments and for the reward request. Enabling the popup
 * hides the panel's own model and disabling it brings the model back, so visibility must go
 * through SetActive.
 */
#include "features/transform/panel/TransHasModelMasteryPanel.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_transform.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransformPageTools.h"
#include "features/transform/panel/TransfromModelUI.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "ui/GuiModelBag.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISlider.h"
#include "uikit/UITable.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using P = TransHasModelMasteryPanel;
CORV_TYPE(TransHasModelMasteryPanel, PageBase, Field("Father", &P::Father), Field("Title", &P::Title),
          Field("Close", &P::Close), Field("MaskBtn", &P::MaskBtn), Field("Table", &P::Table), Field("Desc", &P::Desc),
          Field("ScrollView", &P::ScrollView), Field("LeftLabel", &P::LeftLabel), Field("MasteryLab", &P::MasteryLab),
          Field("Slider", &P::Slider), Field("SliderLab", &P::SliderLab), Field("HelpTip", &P::HelpTip),
          Field("SkillTex", &P::SkillTex), Field("Model", &P::Model), Field("NotFull", &P::NotFull),
          Field("HaveFull", &P::HaveFull), Field("HaveReceive", &P::HaveReceive), Field("NotReceive", &P::NotReceive),
          Field("RewardGrid", &P::RewardGrid), Field("ReceiveBtnLab", &P::ReceiveBtnLab), Field("BigBg", &P::BigBg),
          Field("SmallBg", &P::SmallBg), Field("Right", &P::Right), Method("OnClickClose", &P::OnClickClose),
          Method("OnClickReceiveFullReward", &P::OnClickReceiveFullReward));

using namespace transformpages;

namespace {
const std::string kC7(UIConst::Font_C7);

}  // namespace

void TransHasModelMasteryPanel::Init() {
    CORV_HOTFIX_HOOK(void, "__TransHasModelMasteryPanel__Init_Void__Delegate", this);
    // UpdateSkillDetail calls this on each refresh; the flag keeps the buttons from being bound
    // again.
    if (!_firstSet) return;
    engine::Ref<engine::Behaviour> self(this);
    Bind(Close, self, "OnClickClose");
    Bind(MaskBtn, self, "OnClickClose");
    SetText(MasteryLab, std::string(UIConst::Font_C2) + Trans("SkillProLab"));
    SetText(ReceiveBtnLab, Trans("ReceiveBtnLab"));
    _firstSet = false;
}

void TransHasModelMasteryPanel::UpdateSkillDetail() {
    CORV_HOTFIX_HOOK(void, "__TransHasModelMasteryPanel__UpdateSkillDetail_Void__Delegate", this);
    UpdateSkillDetail(_id);
}

void TransHasModelMasteryPanel::UpdateSkillDetail(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__TransHasModelMasteryPanel__UpdateSkillDetail_Int32_Void__Delegate", this, id);
    Init();
    gameObject()->SetActive(true);
    if (Father) Father->ShowSecond(true);
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = data ? data->GetTransData(id) : nullptr;
    if (trans) {
        // Stored after the lookup succeeded, so an unknown id leaves the earlier one in place for
        // later refreshes and the reward request.
        _id = id;
        const T_base_transform* cur = trans->GetStarData(trans->GetCurStar());
        const int32_t top = trans->GetMaxStar();
        const T_base_transform* topRow = trans->GetStarData(top);
        if (cur) {
            SetText(Title, Lang("TransName", cur->SPECIAL_NAME));
            SetText(LeftLabel, Trans(cur->TRANSFORM_LEFT));
            // The arguments are, in order, the current row's TRANSFORM_EXP, the highest star and
            // that star's TRANSFORM_EXP. Without a row for the highest star the last one reads 0.
            SetText(HelpTip, std::string(UIConst::Font_C17) +
                                  common::StringFormat::Format(Trans("SkillDownDes2"),
                                                               kC7 + std::to_string(cur->TRANSFORM_EXP),
                                                               kC7 + std::to_string(top),
                                                               kC7 + std::to_string(topRow ? topRow->TRANSFORM_EXP : 0)));
            const std::vector<std::string> pieces = transpanel::Split(cur->TRANSFORM_DESC, '|');
            // The labels are a fixed set and the text decides how many are used. With three labels
            // and "a|b" the first two are shown and the third is hidden; pieces beyond the last
            // label are dropped.
            for (size_t i = 0; i < Desc.size(); ++i) {
                if (!Desc[i]) continue;
                Desc[i]->gameObject()->SetActive(i < pieces.size());
                if (i < pieces.size()) {
                    Desc[i]->SetText(Trans(pieces[i]));
                    // The collider follows the label's size, so it is adjusted after the new text
                    // is set.
                    Desc[i]->ResizeCollider();
                }
            }
            // Laid out after the loop, because both the texts and the number of visible labels may
            // have changed the heights.
            if (Table) Table->Reposition();

            const int32_t proficiency = trans->GetProficiency();
            const int32_t maxExp = cur->MAX_EXP;
            // The test avoids dividing by zero and leaves the bar empty in that case. With
            // proficiency 50 and MAX_EXP 200 the bar stands at 0.25 and the label reads "50/200".
            if (Slider) Slider->SetValue(maxExp != 0 ? float(proficiency) / float(maxExp) : 0.0f);
            SetText(SliderLab, std::to_string(proficiency) + "/" + std::to_string(maxExp));
            // Reaching the maximum is enough: 200 of 200 is full, 199 is not. The reward part
            // below is filled just for a full bar.
            const bool full = proficiency >= maxExp;
            Show(HaveFull, full);
            Show(NotFull, !full);
            if (full) {
                const bool taken = trans->GetProficiReceiveState();
                Show(HaveReceive, taken);
                Show(NotReceive, !taken);
                if (!taken) {
                    // The cell is created once, kept inactive and reused by later refreshes. If
                    // GuiBagItemTools is not available it stays empty, and the next refresh tries
                    // again.
                    if (!_rewardTemplate) {
                        if (GuiBagItemTools* tools = GuiBagItemTools::instance()) {
                            engine::Ref<GuiBagItem> cell = tools->CreateGuiBagItem(transform());
                            if (cell) {
                                _rewardTemplate = cell->gameObject();
                                _rewardTemplate->SetActive(false);
                            }
                        }
                    }
                    UtilityTools::AddRewardToGrid(_rewardTemplate, trans->GetProficiReward(), RewardGrid, false, false,
                                                  "", false);
                }
            }
            SetShowcase(cur->SPECIAL_SHOW);
        }
    }
    // Returns the view to its start on each call, also when no transformation was found, so a new
    // text is not opened halfway down.
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}

// Expects "kind,value". "0,12" spawns the model of row 12, "1,name" loads that texture, and kind 2
// just switches to the small layout. Text that does not split into exactly two parts leaves the
// showcase unchanged.
void TransHasModelMasteryPanel::SetShowcase(const std::string& specialShow) {
    CORV_HOTFIX_HOOK(void, "__TransHasModelMasteryPanel__SetShowcase_String_Void__Delegate", this, specialShow);
    const std::vector<std::string> parts = transpanel::Split(specialShow, ',');
    if (parts.size() != 2) return;
    if (parts[0] == "0" || parts[0] == "1") {
        // Kinds 0 and 1 share the big background; the position is set again each time because kind
        // 2 may have moved Right to the left.
        if (Right) Right->SetLocalPosition(engine::Vector3(13, 16, 0));
        Show(BigBg, true);
        Show(SmallBg, false);
    }
    if (parts[0] == "0") {
        Show(Model, true);
        Show(SkillTex, false);
        const auto* shows = LoadConfigManager::ModelShowContainer;
        // Without a matching row the model object is shown but nothing is spawned into it.
        const T_base_modelshow* show = shows ? shows->dic.Get(ExtensionMethods::ToInt(parts[1])) : nullptr;
        if (show && Model)
            Model->SpawnNuiModel(Model->transform(), show->ID, float(show->UISCALE), float(show->BOSS_ROT), {},
                                 float(show->BOSS_HEIGHT), float(show->BOSS_WITDH), {});
    } else if (parts[0] == "1") {
        Show(SkillTex, true);
        Show(Model, false);
        if (SkillTex) LoadTextureUi(SkillTex, parts[1], false, {});
    } else if (parts[0] == "2") {
        // The value part is not read for this kind, yet it must be there to pass the size test
        // above.
        if (Right) Right->SetLocalPosition(engine::Vector3(-241, 16, 0));
        Show(BigBg, false);
        Show(SmallBg, true);
    }
}

void TransHasModelMasteryPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__TransHasModelMasteryPanel__OnClickClose_Void__Delegate", this);
    if (Father) Father->ShowSecond(false);
    // Deactivating runs OnDisable, which shows the panel's model again before the red dots and the
    // proficiency bar are refreshed.
    gameObject()->SetActive(false);
    if (Father) {
        Father->CheckThisRedPoint();
        if (Father->ModelUiControl) Father->ModelUiControl->SetPropertySlider();
    }
    Click();
}

void TransHasModelMasteryPanel::OnClickReceiveFullReward() {
    CORV_HOTFIX_HOOK(void, "__TransHasModelMasteryPanel__OnClickReceiveFullReward_Void__Delegate", this);
    // Sends the request for the id shown last and changes nothing on screen. Whether the reward
    // counts as taken is read from the data at the next UpdateSkillDetail.
    CServicesTransform::SendBianshenShulianGetAwd(_id);
    Click();
}

void TransHasModelMasteryPanel::ShowModelView(bool show) {
    CORV_HOTFIX_HOOK(void, "__TransHasModelMasteryPanel__ShowModelView_Boolean_Void__Delegate", this, show);
    // Each link is tested because the popup can be enabled before the panel or its model exists.
    if (Father && Father->ModelUiControl && Father->ModelUiControl->ModelBag)
        Father->ModelUiControl->ModelBag->gameObject()->SetActive(show);
}

void TransHasModelMasteryPanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__TransHasModelMasteryPanel__OnEnable_Void__Delegate", this);
    PageBase::OnEnable();
    ShowModelView(false);
}

void TransHasModelMasteryPanel::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__TransHasModelMasteryPanel__OnDisable_Void__Delegate", this);
    PageBase::OnDisable();
    // Tied to disabling and not to the close button, so the model also comes back when the popup
    // vanishes along with its parent.
    ShowModelView(true);
}
