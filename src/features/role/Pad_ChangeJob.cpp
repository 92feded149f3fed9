/*
 * Drives the job change panel from being shown to its closing view. Start fills both sides and the
 * preview lists once from the transfer table, while OnEnable registers the messages, asks the
 * server for the transfer flag and starts loading the effects on each show. Messages then choose
 * the layout, refresh the button caption or switch to the closing view. The player's pick is kept
 * in no variable: SelectSide switches the check buttons on and off, and OnClickGoTo reads that
 * state back. The closing gate works the same way, through the visibility of closeTips.
 */
#include "features/role/Pad_ChangeJob.h"

#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/Util.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_transfer_pro.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "features/role/TransferOverView.h"
#include "features/role/template_changejob_info.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "resources/AssetBundleManager.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/GuiModelBag.h"
#include "ui/Qorx_SpecialRenderersItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// Ties the template's names to members, so a renamed member needs its string kept as the template
// has it; template_ is registered as "template", which C++ reserves as a keyword. The table rows
// left_data and right_data and the loaded effects are absent here because the code fills them at
// run time.
CORV_TYPE(Pad_ChangeJob, PadBase, Field("title", &Pad_ChangeJob::title), Field("job_leftIcon", &Pad_ChangeJob::job_leftIcon),
          Field("btn_job_left_text", &Pad_ChangeJob::btn_job_left_text),
          Field("btn_job_left_text_check", &Pad_ChangeJob::btn_job_left_text_check),
          Field("leftinfoParent", &Pad_ChangeJob::leftinfoParent), Field("leftPlantform", &Pad_ChangeJob::leftPlantform),
          Field("leftPlantformSelect", &Pad_ChangeJob::leftPlantformSelect),
          Field("btn_job_left_info_1", &Pad_ChangeJob::btn_job_left_info_1),
          Field("btn_job_left_info_2", &Pad_ChangeJob::btn_job_left_info_2),
          Field("btn_job_left_info_3", &Pad_ChangeJob::btn_job_left_info_3),
          Field("rightinfoParent", &Pad_ChangeJob::rightinfoParent), Field("rightPlantform", &Pad_ChangeJob::rightPlantform),
          Field("rightPlantformSelect", &Pad_ChangeJob::rightPlantformSelect),
          Field("job_rightIcon", &Pad_ChangeJob::job_rightIcon), Field("btn_job_right_text", &Pad_ChangeJob::btn_job_right_text),
          Field("btn_job_right_text_check", &Pad_ChangeJob::btn_job_right_text_check),
          Field("btn_job_right_info_1", &Pad_ChangeJob::btn_job_right_info_1),
          Field("btn_job_right_info_2", &Pad_ChangeJob::btn_job_right_info_2),
          Field("btn_job_right_info_3", &Pad_ChangeJob::btn_job_right_info_3),
          Field("condtion_text", &Pad_ChangeJob::condtion_text), Field("btn_trans_text", &Pad_ChangeJob::btn_trans_text),
          Field("btn_preview_text", &Pad_ChangeJob::btn_preview_text), Field("btn_trans", &Pad_ChangeJob::btn_trans),
          Field("JobPreview", &Pad_ChangeJob::JobPreview), Field("previewTitle", &Pad_ChangeJob::previewTitle),
          Field("previewdesc", &Pad_ChangeJob::previewdesc), Field("baseJob", &Pad_ChangeJob::baseJob),
          Field("left_listParent", &Pad_ChangeJob::left_listParent), Field("right_listParent", &Pad_ChangeJob::right_listParent),
          Field("template", &Pad_ChangeJob::template_), Field("ScrollView", &Pad_ChangeJob::ScrollView),
          Field("leftModel", &Pad_ChangeJob::leftModel), Field("rightModel", &Pad_ChangeJob::rightModel),
          Field("TransferPanel", &Pad_ChangeJob::TransferPanel), Field("TransferOverPanel", &Pad_ChangeJob::TransferOverPanel),
          Field("ChooseCareerIcon", &Pad_ChangeJob::ChooseCareerIcon), Field("ChooseCareerTips", &Pad_ChangeJob::ChooseCareerTips),
          Field("closeTips", &Pad_ChangeJob::closeTips), Field("changeOverAwd", &Pad_ChangeJob::changeOverAwd),
          Field("changeOverSp", &Pad_ChangeJob::changeOverSp), Field("changeOverlock", &Pad_ChangeJob::changeOverlock),
          Field("changeOverLab", &Pad_ChangeJob::changeOverLab), Field("Mask", &Pad_ChangeJob::Mask),
          Method("OnClickGoTo", &Pad_ChangeJob::OnClickGoTo), Method("OnToggleJob", &Pad_ChangeJob::OnToggleJob),
          Method("OnClickPreview", &Pad_ChangeJob::OnClickPreview),
          Method("OnClickClosePreview", &Pad_ChangeJob::OnClickClosePreview),
          Method("OnClickClose", &Pad_ChangeJob::OnClickClose));

namespace {

// Render layer of UI models and their effects.
constexpr int kUiModelLayer = 23;
constexpr int kSelectAction = 88;
constexpr float kModelScale = 175.0f;
// Local offset the selection effects get once SelectSide hangs them under a model; it replaces the
// (0, 0, 150) they were loaded with.
const engine::Vector3 kEffectOnModel(-12, 0, 300);

// This and the helpers below skip an empty reference, so a template that leaves a member unset
// loses only that element and the callers need no checks of their own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// For components: switches the object that carries them. A plain object reference still goes to
// the overload above, since a non-template function wins over an equally good template.
template <class W>
void SetActive(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
// The parent object of a job button's label: the button itself.
void SetParentActive(const engine::Ref<UILabel>& label, bool on) {
    if (!label) return;
    if (engine::Ref<engine::Transform> p = label->transform()->parent()) p->gameObject()->SetActive(on);
}
void SetText(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
void SetSprite(const engine::Ref<UISprite>& sprite, const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}
std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// May be null, so each caller tests it or falls back to zeros.
RoleInfo* Role() { return PlayerManager::characterInfo; }

// Branches are transfer careers from 11 on; the last digit 1 is the left side.
bool IsBranch(int32_t id) { return id >= 11; }
// 11 and 21 are left; any other last digit, as in 12, counts as right.
bool IsLeft(int32_t id) { return id % 10 == 1; }

void PlaySound(const std::string& name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}

}  // namespace

Pad_ChangeJob::Pad_ChangeJob() = default;

// The mode is stored before the layout is applied because OnToggleJob later tests
// CurrentToggleIndex to decide whether taps on a side count. A message without an int payload is
// logged and changes neither the mode nor the layout.
void Pad_ChangeJob::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (PadChangeJobEvents(msg.msgId)) {
        case PadChangeJobEvents::OpenPanelByType: {
            auto* m = dynamic_cast<MsgOneParam<int>*>(&msg);
            if (!m) {
                engine::LogError("Pad_ChangeJob: OpenPanelByType carries no int mode");
                return;
            }
            CurrentToggleIndex = m->Data();
            OpenPanelByType(m->Data());
            return;
        }
        case PadChangeJobEvents::handleChangeJobOver: HandleChangeJobOver(); return;
        case PadChangeJobEvents::handleCheckChangeJob: HandleCheckChangeJob(); return;
        default: return;
    }
}

void Pad_ChangeJob::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // The routine that would show the hint again ends with the panel: the gate never stays shut.
    if (closeTips && !closeTips->gameObject()->activeSelf()) closeTips->gameObject()->SetActive(true);
}

void Pad_ChangeJob::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    SetText(title, Text("transfer", "makeChoice"));
    SetText(btn_trans_text, Text("transfer", "transferExperience"));
    SetText(btn_preview_text, Text("transfer", "transferPreviewButton"));
    // Only a starting text: HandleCheckChangeJob replaces it once the transfer state is known.
    SetText(condtion_text, Text("transfer", "openLevel"));
    SetText(previewTitle, Text("transferPreview", "title"));
    SetText(previewdesc, Text("transferPreview", "tips"));
    SetText(closeTips, Text("common", "clickclose"));
    // The text keys count from 1 while the labels count from 0, so label 0 takes "changeOverAwd1"
    // and label 3 takes "changeOverAwd4". The size test allows a template with fewer than four
    // labels.
    for (size_t k = 0; k < 4 && k < changeOverLab.size(); ++k)
        SetText(changeOverLab[k], Text("ChangeJob", "changeOverAwd" + std::to_string(k + 1)));
}

void Pad_ChangeJob::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__InitUiEvents_Void__Delegate", this);
    if (!Mask) return;
    engine::Ref<Pad_ChangeJob> self(this);
    // A tap on the mask goes through OnClickClose rather than hiding the panel directly, so the
    // close gate holds for it too.
    Mask->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnClickClose();
    };
}

void Pad_ChangeJob::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_changejob";
    InitUiEvents();
}

void Pad_ChangeJob::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__Start_Void__Delegate", this);
    PadBase::Start();
    // ShowJobPreView adds entries without clearing old ones, so a second run would list every
    // stage twice. The flag limits the filling to one time per panel object.
    if (firstShown_) return;
    firstShown_ = true;
    ShowConfig();
    ShowJobPreView();
}

void Pad_ChangeJob::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Listened to only while shown; the earlier list is dropped first so no id is held twice.
    if (!msgIds().empty()) UnRegistSelf(this, std::vector<uint16_t>(msgIds()));
    RegistMsgId<PadChangeJobEvents>();
    // Each show starts again from the transfer view with the preview closed, whatever was open
    // when the panel was last hidden.
    SetActive(JobPreview, false);
    CServicesPlayer::SendCheckTransferFlag();
    SetActive(TransferPanel, true);
    SetActive(TransferOverPanel, false);
    // The callback hides each effect as soon as it is loaded; it stays hidden until SelectSide
    // attaches it to the chosen model and switches it on.
    DownLoadCharacterEffect(transform(), engine::Vector3(0, 0, 150), 150,
                            [](engine::Ref<engine::GameObject> go) { if (go) go->SetActive(false); });
    DownLoadTransferOverEffect();
}

// Fills one side from a table row: model, icon, both name labels and three description lines. The
// row's address is kept in left_data or right_data, which OnClickGoTo and HandleChangeJobOver read
// much later, so r must be a row that outlives this call, not a temporary copy.
void Pad_ChangeJob::ShowSide(bool left, const T_base_transfer_pro& r) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__ShowSide_Boolean_Object_Void__Delegate", this, left, &r);
    const RoleInfo* role = Role();
    // MODEL_ID holds one part per sex, split by ';', and each part holds comma-separated styles.
    // With "10,20,30;40,50,60" and sex 1, the second part gives ClothStyle 40, RightWeaponStyle 50
    // and ToufaStyle 60. A value with a single part gives no model, but the icon and texts are
    // still set.
    const std::vector<std::string> parts = config::SplitKeep(r.MODEL_ID, ';');
    engine::Ref<GuiModelBag> model = left ? leftModel : rightModel;
    if (parts.size() > 1 && role) {
        const int sex = int(role->sex);
        if (sex >= 0 && size_t(sex) < parts.size()) {
            const std::vector<std::string> styles = config::SplitKeep(parts[size_t(sex)], ',');
            // A style missing from the part becomes 0, so "10,20" still spawns a model, with
            // ToufaStyle 0, and the warning below is logged.
            auto style = [&](size_t i) { return i < styles.size() ? ExtensionMethods::ToInt(styles[i]) : 0; };
            if (styles.size() < 3)
                engine::LogWarningF("transfer row {}: MODEL_ID part '{}' has fewer than three styles", r.TRANSFER_ID,
                                    parts[size_t(sex)]);
            ModelEquipInfo info;
            // The model is built with the player's present career, not the branch's; only the
            // styles come from the branch row.
            info.Job = int32_t(role->CAREER);
            info.Sex = sex;
            info.ClothStyle = style(0);
            info.RightWeaponStyle = style(1);
            info.ToufaStyle = style(2);
            if (model) model->SpawnGuiCharModel(info, kModelScale, {}, 0, 0);
        } else {
            engine::LogWarningF("transfer row {}: MODEL_ID has no part for sex {}; no model", r.TRANSFER_ID, sex);
        }
    }
    SetSprite(left ? job_leftIcon : job_rightIcon, r.ICON);
    SetText(left ? btn_job_left_text : btn_job_right_text, r.NAME);
    SetText(left ? btn_job_left_text_check : btn_job_right_text_check, r.NAME);
    const std::vector<std::string> desc = config::SplitKeep(r.DESC, '|');
    // The three lines are set together or not at all: "a|b" leaves the labels as they were, while
    // "a|b|c|d" shows the first three pieces and ignores the fourth.
    if (desc.size() >= 3) {
        SetText(left ? btn_job_left_info_1 : btn_job_right_info_1, desc[0]);
        SetText(left ? btn_job_left_info_2 : btn_job_right_info_2, desc[1]);
        SetText(left ? btn_job_left_info_3 : btn_job_right_info_3, desc[2]);
    }
    (left ? left_data : right_data) = &r;
}

// Shows the base career's name and then, for each branch, the first row of its level map. The
// career name needs only the role, so it appears even when there is no transfer data.
void Pad_ChangeJob::ShowConfig() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__ShowConfig_Void__Delegate", this);
    if (const RoleInfo* role = Role()) SetText(baseJob, Text("common", "carrer" + std::to_string(role->CAREER)));
    const Pad_TransferData* transfer = Pad_TransferData::Get();
    const auto* branches = transfer ? transfer->NotSelectTransferData() : nullptr;
    if (!branches) return;
    for (const auto& [id, levels] : *branches) {
        // The empty test must come before begin() is dereferenced below. Ids under 11 are not
        // branches and would otherwise be sorted onto a side by their last digit.
        if (!IsBranch(id) || levels.empty()) continue;
        ShowSide(IsLeft(id), *levels.begin()->second);
    }
}

// Makes one list entry per branch and level, in the left or right grid according to the branch id.
// It only adds, so it must not run twice on the same panel; Start sees to that.
void Pad_ChangeJob::ShowJobPreView() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__ShowJobPreView_Void__Delegate", this);
    const Pad_TransferData* transfer = Pad_TransferData::Get();
    const auto* branches = transfer ? transfer->NotSelectTransferData() : nullptr;
    if (!branches) return;
    if (!template_) {
        engine::LogError("Pad_ChangeJob: no preview entry template; the preview lists stay empty");
        return;
    }
    for (const auto& [id, levels] : *branches) {
        if (!IsBranch(id)) continue;
        engine::Ref<UIGrid> grid = IsLeft(id) ? left_listParent : right_listParent;
        // A missing grid drops only its own branch's entries; the other side is still filled.
        if (!grid) continue;
        for (const auto& [level, row] : levels) {
            engine::Ref<template_changejob_info> entry = engine::Instantiate(template_, grid->transform());
            if (!entry) continue;
            // Named by its level, so that a look or a finger finds the row of each stage.
            entry->gameObject()->SetName("level_" + std::to_string(level));
            entry->gameObject()->SetActive(true);
            entry->SetData(row);
        }
    }
    // The grids are laid out once, after the last entry is in, so that every new entry is counted
    // in the arrangement.
    if (left_listParent) left_listParent->Reposition();
    if (right_listParent) right_listParent->Reposition();
}

// Refreshes the condition text and the button caption from the same IsCanTransfer flag that
// OnClickGoTo branches on, so the caption matches what a tap will do: request the transfer, or
// enter the trial.
void Pad_ChangeJob::HandleCheckChangeJob() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__HandleCheckChangeJob_Void__Delegate", this);
    // The true argument lets the search find a label that is inactive at the moment. Without a
    // button the reference stays empty and SetText skips it.
    engine::Ref<UILabel> caption = btn_trans ? btn_trans->gameObject()->GetComponentInChildren<UILabel>(true) : engine::Ref<UILabel>{};
    if (MissionData::Instance().IsCanTransfer) {
        SetText(condtion_text, "");
        SetText(caption, Text("transfer", "transferButton"));
        return;
    }
    const RoleInfo* role = Role();
    const int32_t level = role ? int32_t(role->level) : 0;
    // The threshold is read from the configuration under the key "1750", and reaching it is
    // enough: were it 100, level 100 would show "finishMission" and level 99 "openLevel". Without
    // a role the level counts as 0.
    SetText(condtion_text, Text("transfer", level >= LoadConfigManager::GetCommonConstant("1750") ? "finishMission" : "openLevel"));
    SetText(caption, Text("transfer", "transferExperience"));
}

// Preview mode opens both info blocks and both check buttons and hides the title. Choice mode
// opens the two plain buttons and the title, with no info block and no check button, so nothing
// counts as picked until SelectSide runs. Any other mode leaves the layout as it is.
void Pad_ChangeJob::OpenPanelByType(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__OpenPanelByType_Int32_Void__Delegate", this, type);
    if (type != kModePreview && type != kModeChoice) return;
    const bool preview = type == kModePreview;
    SetActive(leftinfoParent, preview);
    SetActive(rightinfoParent, preview);
    SetActive(leftPlantform, true);
    SetActive(rightPlantform, true);
    SetParentActive(btn_job_left_text, !preview);
    SetParentActive(btn_job_right_text, !preview);
    SetParentActive(btn_job_left_text_check, preview);
    SetParentActive(btn_job_right_text_check, preview);
    SetActive(title, !preview);
}

// Makes one side the picked one. Each side shows either its check button or its plain button,
// never both: with left true, the left check and the right plain button are on and the other two
// are off. SelectedShown reads exactly this state, so the four calls have to stay complementary.
void Pad_ChangeJob::SelectSide(bool left) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__SelectSide_Boolean_Void__Delegate", this, left);
    SetActive(leftinfoParent, left);
    SetActive(rightinfoParent, !left);
    SetActive(leftPlantform, true);
    SetActive(rightPlantform, true);
    SetParentActive(btn_job_left_text_check, left);
    SetParentActive(btn_job_left_text, !left);
    SetParentActive(btn_job_right_text_check, !left);
    SetParentActive(btn_job_right_text, left);
    engine::Ref<GuiModelBag> model = left ? leftModel : rightModel;
    // Without a model the pick itself still stands, since the buttons are already switched; only
    // the action and the effects are left out.
    if (!model) return;
    model->ShowUIAction(kSelectAction);
    // Both sides share this one pair of effects, so picking the other side moves them from the old
    // model to the new one. An effect that is not loaded yet is skipped.
    for (const engine::Ref<engine::GameObject>& fx : {CharacterEffect, CharacterEffect2}) {
        if (!fx) continue;
        fx->transform()->SetParent(model->transform(), false);
        fx->transform()->SetLocalPosition(kEffectOnModel);
        fx->SetActive(true);
    }
}

void Pad_ChangeJob::OnToggleJob() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__OnToggleJob_Void__Delegate", this);
    // Taps count only in choice mode; in preview mode both sides are open together and a pick
    // would close one. UIButton::current is the button whose click is being handled, so this
    // method works only when called from a button's click.
    if (CurrentToggleIndex != kModeChoice || !UIButton::current) return;
    const std::string& name = UIButton::current->gameObject()->name();
    // The sides are told apart by the template's object names, so renaming either button there
    // makes its taps do nothing.
    if (name == "job_left") SelectSide(true);
    else if (name == "job_right") SelectSide(false);
}

// Tells whether a side is picked, by the active flag of its check button. The object's own flag is
// read, so a hidden panel further up does not turn a pick into none. A missing label or parent
// counts as not picked.
bool Pad_ChangeJob::SelectedShown(const engine::Ref<UILabel>& checkLabel) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ChangeJob__SelectedShown_Object_Boolean__Delegate", this, checkLabel);
    if (!checkLabel) return false;
    engine::Ref<engine::Transform> p = checkLabel->transform()->parent();
    return p && p->gameObject()->activeSelf();
}

// The main button has two meanings. With the transfer allowed it sends the picked branch's
// TRANSFER_CARR; otherwise it tries to enter the trial instance.
void Pad_ChangeJob::OnClickGoTo() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__OnClickGoTo_Void__Delegate", this);
    if (MissionData::Instance().IsCanTransfer) {
        const bool left = SelectedShown(btn_job_left_text_check);
        if (left || SelectedShown(btn_job_right_text_check)) {
            const T_base_transfer_pro* row = left ? left_data : right_data;
            if (row) CServicesPlayer::SendTransferFirst(row->TRANSFER_CARR);
            else engine::LogError("Pad_ChangeJob: the chosen branch has no transfer row; nothing sent");
        } else {
            // With no side picked the player gets a tip, and the return skips the button sound at
            // the end.
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(Text("transfer", "pleaseSelectCareer"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                        UIToolTipManager::TYPE_NONE, 0);
            return;
        }
    } else {
        const RoleLinks& links = RoleLinks::links();
        // The link is a callable that may be unset; the id is then 0 and goes through the same row
        // lookup, so nothing is sent unless such a row exists.
        const int32_t id = links.transferInstanceID ? links.transferInstanceID() : 0;
        const T_base_instance* row =
            LoadConfigManager::InstanceContainer ? LoadConfigManager::InstanceContainer->dict.Get(std::to_string(id)) : nullptr;
        if (row) {
            // The map's resources are checked before the request, so the player is not sent into
            // an instance whose map is not on the device.
            if (!SectionUpdateManager::isContainsMapRes(row->MAP_ID)) return;
            // The button waits for the answer (the project's own guard, as on the copy map).
            const engine::Ref<engine::GameObject> button = btn_trans ? btn_trans->gameObject() : nullptr;
            // enterWait is a member because the wait lasts beyond this call, until the entry is
            // answered.
            RoleLinks::SendEnterInstanceWaited(enterWait, button, id, 0);
        } else {
            engine::LogWarningF("Pad_ChangeJob: no instance row for the transfer trial {}; nothing sent", id);
        }
    }
    // Common end of both branches; the early returns above, for no pick and for absent map
    // resources, stay silent.
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Pad_ChangeJob::OnClickPreview() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__OnClickPreview_Void__Delegate", this);
    SetActive(JobPreview, true);
}

void Pad_ChangeJob::OnClickClosePreview() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__OnClickClosePreview_Void__Delegate", this);
    SetActive(JobPreview, false);
}

void Pad_ChangeJob::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__OnClickClose_Void__Delegate", this);
    // The gate is shut while the closing view is up and its hint is still hidden.
    // HandleChangeJobOver hides the hint and ShowCloseTipsLater shows it after 4 s, so a tap at 2
    // s is ignored and one at 5 s closes the panel. Without a closeTips label there is no gate at
    // all.
    const bool gated = TransferOverPanel && TransferOverPanel->activeSelf() && closeTips && !closeTips->gameObject()->activeSelf();
    if (gated) return;
    ShowPad(false);
}

// Starts one load for each of the two selection effects. The scale given applies to the first; the
// second always uses 50.
void Pad_ChangeJob::DownLoadCharacterEffect(engine::Ref<engine::Transform> parent, engine::Vector3 pos, int scale,
                                            EffectCallback callback) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__DownLoadCharacterEffect_Transform_Vector3_Int32_Action_Void__Delegate", this,
                     parent, pos, scale, callback);
    if (CharacterEffect || CharacterEffect2) return;
    StartCoroutine(_DownLoadCharacterEffect(0, parent, pos, scale, callback));
    StartCoroutine(_DownLoadCharacterEffect(1, parent, pos, 50, callback));
}

// Loads one effect and stores it in its slot, index 0 in CharacterEffect and 1 in
// CharacterEffect2. The parameters are taken by value on purpose: the routine is suspended across
// frames, and references to the caller's temporaries would dangle after the first wait.
engine::Routine Pad_ChangeJob::_DownLoadCharacterEffect(int effectIndex, engine::Ref<engine::Transform> parent,
                                                        engine::Vector3 pos, int scale, EffectCallback callback) {
    AssetBundles::AssetBundleManager* bundles = AssetBundles::AssetBundleManager::Instance();
    if (!bundles) co_return;
    const std::string name = effectIndex == 1 ? "zhiyejinjie_eff" : "zhuanzhi_eff";
    // Before the bundles' manifest is loaded nothing can load; the next show asks again.
    if (!AssetBundles::AssetBundleManager::GetManifest(AssetBundles::eAssetbundleType::Normal)) {
        engine::LogInfo("Pad_ChangeJob: no bundle manifest yet; the selection effect " + name + " waits for the next show");
        co_return;
    }
    AssetBundles::ABLoadInfo* load = bundles->CreatParticleAB(name, false, true);
    if (!load) {
        engine::LogErrorF("Pad_ChangeJob: the selection effect {} could not be asked for", name);
        co_return;
    }
    while (!load->IsDone()) co_await engine::NextFrame{};
    // The instance is taken out before the load record is released, and the record is not touched
    // afterwards. The release comes ahead of the failure test so that a failed load gives its
    // record back too.
    engine::Ref<engine::GameObject> go = load->AssetOjbect ? load->AssetOjbect->instance : engine::Ref<engine::GameObject>{};
    AssetBundles::ABLoadInfo::Release(load);
    if (!go) {
        // The bundle manager has logged the failure; the next show asks again.
        engine::LogInfo("Pad_ChangeJob: the selection effect " + name + " did not load");
        co_return;
    }
    engine::Ref<engine::GameObject>& slot = effectIndex == 1 ? CharacterEffect2 : CharacterEffect;
    // The slot is tested after the wait, because another load may have filled it meanwhile. The
    // first to finish keeps the slot, and a later copy is destroyed instead of being left in the
    // scene without an owner.
    if (!slot) {
        slot = go;
        engine::Ref<engine::Transform> t = go->transform();
        t->SetParent(parent, false);
        t->SetLocalPosition(pos);
        // Only the first effect has its inner child adjusted: centred, tilted by -15 degrees about
        // x and shrunk to 0.6. With the scale of 150 set on its parent below, the child ends up at
        // 150 * 0.6 = 90.
        if (effectIndex == 0 && t->childCount() > 0) {
            engine::Ref<engine::Transform> c = t->GetChild(0);
            c->SetLocalPosition(engine::Vector3(0, 0, 0));
            c->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(-15, 0, 0)));
            c->SetLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
        }
        t->SetLocalScale(engine::Vector3(1, 1, 1) * float(scale));
        go->SetLayerRecursively(kUiModelLayer);
        go->SetActive(true);
    } else {
        engine::Destroy(go);
    }
    // Runs whether this load filled the slot or found it taken, and passes the object the slot
    // holds, never the destroyed copy. It must follow SetActive(true) above, or the hiding
    // callback from OnEnable would be undone.
    if (slot && callback) callback(slot);
}

// Passes along changeOverEffect, the same list PlayTransferOverEffect later gives to the slot
// sequence.
void Pad_ChangeJob::DownLoadTransferOverEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__DownLoadTransferOverEffect_Void__Delegate", this);
    TransferOverView::DownLoadEffect(engine::Ref<engine::Behaviour>(this), changeOverAwd, changeOverEffect);
}

// Switches to the closing view, shuts the close gate, starts the reward sequence and then
// announces the new career in chat and on the panel. Without a role, the level and career used for
// the texts are 0.
void Pad_ChangeJob::HandleChangeJobOver() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChangeJob__HandleChangeJobOver_Void__Delegate", this);
    SetActive(TransferPanel, false);
    SetActive(TransferOverPanel, true);
    // Hidden before the timer starts: this is what shuts the gate that OnClickClose tests.
    SetActive(closeTips, false);
    StartCoroutine(ShowCloseTipsLater());
    StartCoroutine(PlayTransferOverEffect());
    const RoleInfo* role = Role();
    const int32_t zzLevel = role ? role->ZzLevel : 0;
    const int32_t zzCareer = role ? role->ZzCAREER : 0;
    if (RoleLinks::links().chatSendMsg)
        RoleLinks::links().chatSendMsg(0, Text("ChangeJob", "changeOverUrl" + std::to_string(zzLevel)), false, false);
    // The left row is chosen only on an exact career match; everything else falls to the right
    // row. With rows for 11 and 12, career 11 takes the left icon, while 12, or 0 when there is no
    // role, takes the right. Either row may be null, hence the test before the icon is set.
    const T_base_transfer_pro* chosen = left_data && zzCareer == left_data->TRANSFER_CARR ? left_data : right_data;
    if (chosen) SetSprite(ChooseCareerIcon, chosen->ICON);
    const int32_t level = right_data ? right_data->LEVEL : 0;
    // The text key joins career and level, so career 11 and level 1 look up "zzCarrer_11_1"; the
    // name found then fills the placeholder in the "transferOverTips" sentence.
    const std::string career =
        Text("padTransfer", common::StringFormat::Format("zzCarrer_{0}_{1}", zzCareer, level));
    SetText(ChooseCareerTips, common::StringFormat::Format(Text("transfer", "transferOverTips"), career));
    PlaySound("levelup");
}

// Opens the close gate by showing the hint after kCloseGate seconds. If the panel is hidden
// earlier, OnDisable shows the hint in its place.
engine::Routine Pad_ChangeJob::ShowCloseTipsLater() {
    co_await engine::WaitForSeconds{kCloseGate};
    SetActive(closeTips, true);
}

// Not a coroutine itself: it hands on the routine made by PlaySlots, and a co_await added here
// would rule out the plain return. The effect list goes by address, so it has to remain a member
// that lives as long as the sequence runs.
engine::Routine Pad_ChangeJob::PlayTransferOverEffect() {
    CORV_HOTFIX_HOOK(engine::Routine, "__Pad_ChangeJob__PlayTransferOverEffect_IEnumerator__Delegate", this);
    return TransferOverView::PlaySlots(changeOverAwd, changeOverSp, changeOverlock, changeOverLab, &changeOverEffect,
                                       kSlotInterval);
}
