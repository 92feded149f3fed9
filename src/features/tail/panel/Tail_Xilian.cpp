/*
 * Shows the tail skills and sends the refine and save requests. OnEnable runs UpdateData, which
 * reads both skill lists from the shared Pad_TailData, fills the rows through ShowSkills, arranges
 * the page and ends with the cost. Whether NewSkills is empty is the one switch: it sets the
 * layout, the row width and whether a refine asks first. The button handlers only send and touch
 * neither data nor rows, so a new result shows once UpdateData runs again.
 */
#include "features/tail/panel/Tail_Xilian.h"

#include <string>

#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/tail/CServicesTail.h"
#include "features/tail/Pad_TailData.h"
#include "features/tail/panel/Pad_Tail.h"
#include "features/tail/panel/TailCostCells.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// The click handlers are registered by name beside the fields, so renaming one means changing its
// string too. The two row lists are not registered; ShowSkills fills them at run time.
CORV_TYPE(Tail_Xilian, engine::Behaviour, Field("Parent", &Tail_Xilian::Parent), Field("tempSkill", &Tail_Xilian::tempSkill),
          Field("CurGo", &Tail_Xilian::CurGo), Field("NewGo", &Tail_Xilian::NewGo),
          Field("XilianBtn", &Tail_Xilian::XilianBtn), Field("SaveBtn", &Tail_Xilian::SaveBtn),
          Field("CurGrid", &Tail_Xilian::CurGrid), Field("NewGrid", &Tail_Xilian::NewGrid),
          Field("CostGrid", &Tail_Xilian::CostGrid), Field("SkillProLab", &Tail_Xilian::SkillProLab),
          Field("XilianCostLab", &Tail_Xilian::XilianCostLab), Field("XilianBtnLab", &Tail_Xilian::XilianBtnLab),
          Field("SaveBtnLab", &Tail_Xilian::SaveBtnLab), Method("OnClickXilianBtn", &Tail_Xilian::OnClickXilianBtn),
          Method("OnClickSaveBtn", &Tail_Xilian::OnClickSaveBtn));

namespace {

std::string Text(std::string_view key) { return common::GameTexts::Language("tail", key); }
Pad_TailData* Data() { return PadDataManager::Get<Pad_TailData>("TailData"); }

// Gives an empty Ref when go is empty or no child has that name, so callers test the result before
// using it.
template <class T>
Ref<T> ChildComp(const Ref<engine::GameObject>& go, std::string_view name) {
    Ref<engine::GameObject> c = go ? Extensions::FindChildByName(go, name) : Ref<engine::GameObject>();
    return c ? c->GetComponent<T>() : Ref<T>();
}

// A table that is not loaded and a key without a row both give an empty string, so the caller
// cannot tell them apart.
std::string ExtValue(int32_t key) {
    const auto* t = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = t ? t->Dic.Get(key) : nullptr;
    return row ? row->VALUE : std::string();
}

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

}  // namespace

// The background sprite sits on the row's root object, while icon, name and level are looked up
// among its children.
Tail_Xilian::TempSkill::TempSkill(Ref<engine::GameObject> go)
    : Go(go), Bg(go ? go->GetComponent<UISprite>() : Ref<UISprite>()), Icon(ChildComp<UISprite>(go, "icon")),
      Name(ChildComp<UILabel>(go, "name")), Lvl(ChildComp<UILabel>(go, "lvl")) {
    // Only a sprite without an atlas gets one here; an atlas already set on the template is kept.
    if (Icon && !Icon->atlas() && GUIManager::Instance())
        Icon->SetAtlas(GUIManager::Instance()->GetPreloadedAtlas("AllIcon_Atlas2"));
}

void Tail_Xilian::TempSkill::SetInfo(int32_t baseid, int32_t lvl, bool isshort) {
    CORV_HOTFIX_HOOK(void, "__Tail_Xilian_TempSkill__SetInfo_Int32_Int32_Boolean_Void__Delegate", this, baseid, lvl, isshort);
    if (Icon) Icon->SetSpriteName(LoadConfigManager::GetSkillIcon(baseid));
    if (Name) Name->SetText(common::GameTexts::Language("skillname", std::to_string(baseid)));
    // Two levels share a colour through the integer division: levels 1 and 2 use lvlcolor1, 3 and
    // 4 use lvlcolor2, 5 gives lvlcolor3.
    if (Lvl)
        Lvl->SetText(Text("lvlcolor" + std::to_string((lvl + 1) / 2)) +
                     common::StringFormat::Format(Text("skillplus"), lvl));
    // The narrow width is for two lists side by side. It is set on each call because rows are
    // reused in both layouts.
    if (Bg) Bg->SetWidth(isshort ? 192 : 252);
}

void Tail_Xilian::Awake() {
    CORV_HOTFIX_HOOK(void, "__Tail_Xilian__Awake_Void__Delegate", this);
    InitLanguage();
}

void Tail_Xilian::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Tail_Xilian__OnEnable_Void__Delegate", this);
    UpdateData();
}

void Tail_Xilian::CheckRed() {
    CORV_HOTFIX_HOOK(void, "__Tail_Xilian__CheckRed_Void__Delegate", this);
}

void Tail_Xilian::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Tail_Xilian__InitLanguage_Void__Delegate", this);
    // Each text key equals the name of its label field; a label that is not bound is skipped.
    const std::pair<Ref<UILabel>, const char*> labels[] = {
        {SkillProLab, "SkillProLab"}, {XilianCostLab, "XilianCostLab"}, {XilianBtnLab, "XilianBtnLab"}, {SaveBtnLab, "SaveBtnLab"}};
    for (const auto& [lab, key] : labels)
        if (lab) lab->SetText(Text(key));
}

void Tail_Xilian::ShowSkills(const Pad_TailData::SkillList& skills, std::vector<std::unique_ptr<TempSkill>>& rows, const Ref<UIGrid>& grid,
                             bool isshort) {
    CORV_HOTFIX_HOOK(void, "__Tail_Xilian__ShowSkills_List_List_Object_Boolean_Void__Delegate", this, skills, rows,
                     grid, isshort);
    // Rows are only added, never removed: with 3 rows and 5 skills two copies are made. The break
    // matters, since a failed copy would leave the sizes unchanged and the loop running.
    while (rows.size() < skills.size() && tempSkill && grid) {
        Ref<engine::GameObject> go = UITools::AddChild(grid->gameObject(), tempSkill);
        if (!go) break;
        rows.push_back(std::make_unique<TempSkill>(go));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows past the end of skills are hidden and must not reach SetInfo, which would index
        // beyond the list. With 5 rows and 3 skills, rows 3 and 4 are switched off.
        const bool shown = i < skills.size();
        if (rows[i]->Go) rows[i]->Go->SetActive(shown);
        if (shown) rows[i]->SetInfo(skills[i].first, skills[i].second, isshort);
    }
    if (grid) grid->Reposition();
}

void Tail_Xilian::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Tail_Xilian__UpdateData_Void__Delegate", this);
    const Pad_TailData* data = Data();
    // Without data the page stays as it was, cost included.
    if (!data) return;
    const bool isshort = !data->NewSkills.empty();
    ShowSkills(data->NewSkills, _newSkillList, NewGrid, isshort);
    ShowSkills(data->CurSkills, _curSkillList, CurGrid, isshort);
    if (NewGo) NewGo->SetActive(isshort);
    if (SaveBtn) SaveBtn->SetActive(isshort);
    // With a preview the saved list moves left from -125 to -215 and the refine button right from
    // 0 to 100, leaving room for the preview and the save button.
    if (CurGo) CurGo->transform()->SetLocalPosition({isshort ? -215.0f : -125.0f, 88, 0});
    if (XilianBtn) XilianBtn->transform()->SetLocalPosition({isshort ? 100.0f : 0.0f, -110, 0});
    UpdateCost();
}

void Tail_Xilian::UpdateCost() {
    CORV_HOTFIX_HOOK(void, "__Tail_Xilian__UpdateCost_Void__Delegate", this);
    // A text that does not parse as a number counts as 0 gold.
    const int64_t gold = common::NumberFormat::ParseInt64(ExtValue(2)).value_or(0);
    const int32_t energy = LoadConfigManager::GetCommonConstant("1820");
    // Fill comes before Draw because both work on _costList and Draw shows what it holds.
    TailCostCells::Fill(_costList, gold, energy, ExtValue(1));
    TailCostCells::Draw(_costList, _costItems, Parent ? Parent->TempBagitem : Ref<GuiBagItem>(), CostGrid);
}

void Tail_Xilian::OnClickXilianBtn() {
    CORV_HOTFIX_HOOK(void, "__Tail_Xilian__OnClickXilianBtn_Void__Delegate", this);
    PlayClick();
    const Pad_TailData* data = Data();
    // Missing data is treated like an empty preview: the request goes out without a question.
    if (!data || data->NewSkills.empty()) {
        CServicesTail::SendTailSkillXilian();
        return;
    }
    // A pending preview would be replaced, so the request is sent only from the confirm callback;
    // the cancel callback does nothing.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Text("xiliantip"), [] { CServicesTail::SendTailSkillXilian(); }, [] {}, false, false);
}

void Tail_Xilian::OnClickSaveBtn() {
    CORV_HOTFIX_HOOK(void, "__Tail_Xilian__OnClickSaveBtn_Void__Delegate", this);
    PlayClick();
    // The request takes no arguments. UpdateData shows this button only while there is a preview
    // to save.
    CServicesTail::SendTailSkillXilianConfirm();
}
