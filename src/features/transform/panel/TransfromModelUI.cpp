/*
 * Draws the model view of the selected transformation: name, combat points, 3D model, mastery
 * icon, equip button and active skills. Father owns the selection, and SetInfo redraws everything
 * from it, so it has to run after each change of selection or data. Ownership is worked out once
 * in SetWidget and decides which buttons and skills appear. The model takes a longer path:
 * SetModel asks ModelBag for it, and OnModelBuilt finishes the work in the callback. _laseModelId
 * and _dragRotate carry the state between these steps and the drag handler.
 */
#include "features/transform/panel/TransfromModelUI.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerHeap.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/T_base_transform_skill.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransAttPanel.h"
#include "features/transform/panel/TransTalentListPanel.h"
#include "features/transform/panel/TransformPageTools.h"
#include "features/transform/panel/tempTransformZDSkill.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UITexture.h"
#include "world/entity/AnimatorDefines.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using P = TransfromModelUI;
// InitUiEvents passes click methods as strings, so renaming one of them means changing the string
// here and there together.
CORV_TYPE(TransfromModelUI, PageBase, Field("Father", &P::Father), Field("ModelBag", &P::ModelBag),
          Field("CombptLab", &P::CombptLab), Field("TransfromName", &P::TransfromName),
          Field("OpenAttBtn", &P::OpenAttBtn), Field("OpenTalentBtn", &P::OpenTalentBtn),
          Field("OpenTalentLab", &P::OpenTalentLab), Field("TaletRed", &P::TaletRed),
          Field("ZdSkillObjs", &P::ZdSkillObjs), Field("ZdSkills", &P::ZdSkills),
          Field("PropertySlider", &P::PropertySlider), Field("SliderLab", &P::SliderLab),
          Field("OpenMasteryBtn", &P::OpenMasteryBtn), Field("OpenMasteryTexture", &P::OpenMasteryTexture),
          Field("EquipBtn", &P::EquipBtn), Field("EquipLab", &P::EquipLab), Field("ShulianRed", &P::ShulianRed),
          Method("OnClickEquipTransfrom", &P::OnClickEquipTransfrom), Method("OnClickOpenAtt", &P::OnClickOpenAtt),
          Method("OnClickOpenTalent", &P::OnClickOpenTalent), Method("OnClickOpenMastery", &P::OnClickOpenMastery));

using namespace transformpages;

// Read from Father on each call and not cached, so the page follows a new selection at once.
// Callers have to handle null, which stands for no Father as well as no selection.
const T_base_transform* TransfromModelUI::_curSelectItem() const {
    CORV_HOTFIX_HOOK(const T_base_transform*, "__TransfromModelUI___curSelectItem_Object__Delegate", this);
    return Father ? Father->CurSelectItem : nullptr;
}

void TransfromModelUI::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    if (!ModelBag) return;
    engine::Ref<engine::Transform> area = ModelBag->transform()->parent();
    if (!area) return;
    engine::Ref<TransfromModelUI> self(this);
    // The listener sits on the parent of ModelBag and not on the model, so it survives when one
    // model is replaced by another. Without a parent the model cannot be turned by dragging.
    UIEventListener::Get(area->gameObject())->onDrag = [self](engine::Ref<engine::GameObject> go,
                                                              engine::Vector2 delta) {
        if (self) self->OnDragObject(go, delta);
    };
}

void TransfromModelUI::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    SetText(EquipLab, Trans("PutOn"));
    SetText(OpenTalentLab, Trans("TalentIconName"));
}

void TransfromModelUI::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Bind(EquipBtn, engine::Ref<engine::Behaviour>(this), "OnClickEquipTransfrom");
    Bind(OpenAttBtn, engine::Ref<engine::Behaviour>(this), "OnClickOpenAtt");
    Bind(OpenMasteryBtn, engine::Ref<engine::Behaviour>(this), "OnClickOpenMastery");
}

// Safe to call repeatedly as a refresh: SetModel leaves the model alone when its id has not
// changed, while the other steps write their widgets anew. Without a selection the page keeps what
// it shows.
void TransfromModelUI::SetInfo() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__SetInfo_Void__Delegate", this);
    if (!_curSelectItem()) return;
    SetName();
    SetBtnIcon();
    SetCombpt();
    SetModel();
    SetWidget();
}

void TransfromModelUI::SetName() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__SetName_Void__Delegate", this);
    if (const T_base_transform* row = _curSelectItem())
        SetText(TransfromName, Lang("TransName", std::to_string(row->TRANSFORM_ID)));
}

void TransfromModelUI::SetBtnIcon() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__SetBtnIcon_Void__Delegate", this);
    const T_base_transform* row = _curSelectItem();
    // A row without a picture keeps the one on show.
    if (row && OpenMasteryTexture && !row->SHULIANDU_ICON.empty())
        LoadTextureUi(OpenMasteryTexture, row->SHULIANDU_ICON, false, {});
}

// Wraps each character of the number in its own "(sq…)" token for the label, so 105 becomes
// "(sq1)(sq0)(sq5)".
std::string TransfromModelUI::GetCombpt(int32_t combpt) {
    CORV_HOTFIX_HOOK(std::string, "__TransfromModelUI__GetCombpt_Int32_String__Delegate", nullptr, combpt);
    std::string out;
    for (char c : std::to_string(combpt)) {
        out += "(sq";
        out += c;
        out += ')';
    }
    return out;
}

void TransfromModelUI::SetCombpt() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__SetCombpt_Void__Delegate", this);
    const T_base_transform* row = _curSelectItem();
    Pad_TransformData* data = Data();
    // Without data for this transformation the label is left untouched and keeps its previous
    // number.
    if (!row || !data || !data->GetTransData(row->TRANSFORM_ID)) return;
    SetText(CombptLab, GetCombpt(data->GetFightValue(row->TRANSFORM_ID)));
}

void TransfromModelUI::SetModel() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__SetModel_Void__Delegate", this);
    const T_base_transform* row = _curSelectItem();
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* show = row && shows ? shows->dic.Get(row->MODEL_SHOW) : nullptr;
    if (!show) return;
    // SetInfo also runs after a skill upgrade. Without this check every such refresh would spawn
    // the same model again and replay its Born action.
    if (show->ID == _laseModelId) return;
    // Set first: a model served from the cache is built inside the spawn call, and its shadow
    // takes this model's height.
    _laseModelId = show->ID;
    if (ModelBag) {
        engine::Ref<TransfromModelUI> self(this);
        ModelBag->SpawnNuiModel(ModelBag->transform(), show->ID, float(show->UISCALE), float(show->BOSS_ROT), {},
                                float(show->BOSS_HEIGHT), float(show->BOSS_WITDH),
                                [self](int, engine::Ref<engine::GameObject> go, const std::string&) {
                                    // The callback may run after the spawn call has returned, so
                                    // the page reference is tested before use.
                                    if (self) self->OnModelBuilt(go);
                                });
    }
}

void TransfromModelUI::OnModelBuilt(engine::Ref<engine::GameObject> model) {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__OnModelBuilt_GameObject_Void__Delegate", this, model);
    // The component belonged to the previous model. Clearing the reference makes the next drag
    // look it up on the new one.
    _dragRotate = {};
    if (model) {
        if (engine::Ref<engine::Animator> anim = model->GetComponentInChildren<engine::Animator>()) {
            anim->SetInteger(AnimatorDefines::ParamHash_Action, AnimatorDefines::AnimatorActionID_Born);
            // Born is set for a short time only: the timer puts the action parameter back to None,
            // so that the animator is not left with the Born request. The animator is tested again
            // when the timer fires.
            Tavik::Util::TimerHeap::AddTimer(100, 0, [anim] {
                if (anim) anim->SetInteger(AnimatorDefines::ParamHash_Action, AnimatorDefines::AnimatorActionID_None);
            });
        }
    }
    if (!ModelBag) return;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    // The callback brings no height, so the row is looked up again through _laseModelId. A missing
    // row gives a height of 0.
    const T_base_modelshow* show = shows ? shows->dic.Get(_laseModelId) : nullptr;
    ModelBag->CreateShadow(2.0f, 45, show ? show->BOSS_HEIGHT : 0, 350, 150);
}

// The rotation component is found or added on the first drag after a model was built and then
// reused. Drags that arrive while ModelBag has no child are ignored, since there is nothing to
// turn yet.
void TransfromModelUI::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    if (!ModelBag || ModelBag->transform()->childCount() < 1) return;
    if (!_dragRotate) {
        engine::Ref<engine::GameObject> model = ModelBag->transform()->GetChild(0)->gameObject();
        _dragRotate = model->GetComponent<UIDragRotation>();
        if (!_dragRotate) _dragRotate = model->AddComponent<UIDragRotation>();
    }
    // Movement is scaled down to a third, so a drag of 30 units turns the model as 10 would.
    if (_dragRotate) _dragRotate->OnDragObject(engine::Vector2(delta.x / 3.0f, delta.y / 3.0f));
}

void TransfromModelUI::SetWidget() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__SetWidget_Void__Delegate", this);
    const T_base_transform* row = _curSelectItem();
    Pad_TransformData* data = Data();
    // A missing row or missing data counts as not owned, which hides the equip button, the
    // attribute button and the skill group.
    const bool owned = row && data && data->CheckIsActive(row->TRANSFORM_ID);
    SetEquipBtn(owned);
    SetShowIcon(owned);
    SetPropertySlider();
    SetZdSkills(owned);
}

// The caption is chosen only for a visible button, by comparing the selected id with
// CurEquipTransformID.
void TransfromModelUI::SetEquipBtn(bool show) {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__SetEquipBtn_Boolean_Void__Delegate", this, show);
    if (show) {
        const T_base_transform* row = _curSelectItem();
        Pad_TransformData* data = Data();
        const bool equipped = row && data && row->TRANSFORM_ID == data->CurEquipTransformID;
        SetText(EquipLab, Trans(equipped ? "PutDown" : "PutOn"));
    }
    Show(EquipBtn, show);
}

void TransfromModelUI::SetShowIcon(bool show) {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__SetShowIcon_Boolean_Void__Delegate", this, show);
    Show(OpenAttBtn, show);
    Show(ZdSkillObjs, show);
    // Unlike the other two, the mastery button does not depend on ownership.
    Show(OpenMasteryBtn, true);
}

void TransfromModelUI::SetPropertySlider() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__SetPropertySlider_Void__Delegate", this);
    const T_base_transform* row = _curSelectItem();
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = row && data ? data->GetTransData(row->TRANSFORM_ID) : nullptr;
    if (!trans) return;
    // The maximum belongs to the current star, so it can change as the star does. Without a star
    // row it is 0.
    const T_base_transform* star = trans->GetStarData(trans->GetCurStar());
    const int32_t maxExp = star ? star->MAX_EXP : 0;
    const int32_t proficiency = trans->GetProficiency();
    if (PropertySlider) {
        // The slider stays hidden and its label empty, yet the value is kept up to date: 30 of 120
        // gives 0.25, and a maximum of 0 gives 0 instead of a division by zero.
        PropertySlider->gameObject()->SetActive(false);
        PropertySlider->SetValue(maxExp != 0 ? float(proficiency) / float(maxExp) : 0.0f);
    }
    SetText(SliderLab, "");
    // The marker lights when proficiency has reached the maximum and GetProficiReceiveState is
    // false, or when the shared shulianRed flag is set, whichever transformation is selected.
    const bool full = proficiency >= maxExp && !trans->GetProficiReceiveState();
    Show(ShulianRed, full || data->Red.shulianRed);
}

void TransfromModelUI::SetZdSkills(bool show) {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__SetZdSkills_Boolean_Void__Delegate", this, show);
    if (!show) return;
    const T_base_transform* row = _curSelectItem();
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = row && data ? data->GetTransData(row->TRANSFORM_ID) : nullptr;
    if (!trans) return;
    // The loop below removes index 1 twice, because each erase moves the rest forward: A, B, C, D
    // becomes A, C, D and then A, D. The size test stops it early, so a list of two keeps its
    // first entry. The list is a local value, and the erasing works on that.
    std::vector<const T_base_transform_skill*> list = trans->GetZDSkillData();
    // The second and third active skills are not shown on the model view.
    for (int n = 0; n < 2 && list.size() > 1; ++n) list.erase(list.begin() + 1);
    for (size_t i = 0; i < ZdSkills.size(); ++i) {
        const engine::Ref<tempTransformZDSkill>& cell = ZdSkills[i];
        if (!cell) continue;
        // Cells beyond the end of the list are hidden, so a transformation with fewer skills does
        // not show those of the one before. Skills beyond the last cell are not shown.
        cell->gameObject()->SetActive(i < list.size());
        if (i < list.size() && list[i]) cell->SetInfo(list[i]);
    }
}

void TransfromModelUI::UpdateZDSkillUpLvl(int32_t baseId) {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__UpdateZDSkillUpLvl_Int32_Void__Delegate", this, baseId);
    // The refresh comes first so that the cells already hold their new rows when they are compared
    // with baseId and handed to Father.
    SetInfo();
    if (!Father) return;
    for (const engine::Ref<tempTransformZDSkill>& cell : ZdSkills)
        if (cell && cell->Config && cell->Config->BASE_SKILL == baseId) Father->SelectZdSkill(cell);
}

void TransfromModelUI::OnClickEquipTransfrom() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__OnClickEquipTransfrom_Void__Delegate", this);
    const T_base_transform* row = _curSelectItem();
    if (!row) return;
    // The same request goes out whether the caption reads PutOn or PutDown. The caption does not
    // change here; it follows CurEquipTransformID at the next SetEquipBtn.
    CServicesTransform::SendBianShenEquip(row->TRANSFORM_ID);
    Click();
}

void TransfromModelUI::OnClickOpenAtt() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__OnClickOpenAtt_Void__Delegate", this);
    const T_base_transform* row = _curSelectItem();
    Pad_TransformData* data = Data();
    if (!row || !data) return;
    // The row id goes along with the properties calculated at this moment, so the panel opens with
    // current values.
    if (Father && Father->AttPanel) Father->AttPanel->UpdateSingleProperty(row->TRANSFORM_ID, data->CalculateAllProperty());
    Click();
}

void TransfromModelUI::OnClickOpenTalent() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__OnClickOpenTalent_Void__Delegate", this);
    const T_base_transform* row = _curSelectItem();
    if (!row) return;
    // The level gate comes from the general values, with kTalentOpenLevelUnset standing in when
    // the entry is absent. A negative value switches the gate off.
    const int32_t openLevel = config::GeneralValues::TryGetInt("transform_talent_open_level").value_or(kTalentOpenLevelUnset);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    // With an open level of 50, level 49 gets the tip and level 50 opens the list. A missing role
    // counts as level 0 and is refused by any gate above 0.
    if (openLevel >= 0 && level < openLevel)
        PopTip(common::StringFormat::Format(Trans("NotOpen"), openLevel));
    else if (Father && Father->TaneltListPanel)
        Father->TaneltListPanel->UpdateTalent(row->TRANSFORM_ID);
    Click();
}

void TransfromModelUI::OnClickOpenMastery() {
    CORV_HOTFIX_HOOK(void, "__TransfromModelUI__OnClickOpenMastery_Void__Delegate", this);
    if (Father) Father->OpenMasteryPanel();
    const RoleInfo* role = PlayerManager::characterInfo;
    const std::string fighter = role ? role->fighterId : std::string();
    // The key contains the fighter id, so characters on one device keep separate times. The value
    // stored is the server time of this click in seconds, replacing the one from the click before.
    const std::string key = common::StringFormat::Format(kShulianRedKey, fighter);
    engine::Settings::SetInt(key, int(TimerManager::Main().GetServerSeconds()));
    Click();
}
