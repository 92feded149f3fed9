/*
 * Shows the talent tree of the selected glove and a panel for one skill, from which the skill is
 * upgraded or the glove's talents are reset. OnEnable lays out one TempSkill cell per config row
 * and then fills in points and levels. A cell's plus button calls OpenSkillPanel, which stores the
 * skill in _base and has CheckCondition put the first unmet requirement into NotEnoughItem.
 * OnClickPlus relies on both: an empty NotEnoughItem lets the request go out, otherwise its text
 * is shown as a tip.
 */
#include "features/glove/panel/Glove_Talent.h"

#include <string_view>
#include <utility>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_quantao_skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/glove/Pad_GloveData.h"
#include "features/glove/panel/GlovePageKit.h"
#include "features/glove/panel/GlovePageTools.h"
#include "features/glove/panel/Pad_Glove.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/CServicesSkill.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using GT = Glove_Talent;

// UpdateData is registered beside the click handlers, so it can be called by name as well as from
// OnEnable.
CORV_TYPE(Glove_Talent, engine::Behaviour, Field("Parent", &GT::Parent), Field("Tex", &GT::Tex),
          Field("SkillParent", &GT::SkillParent), Field("tempSkill", &GT::tempSkill), Field("LeftPoint", &GT::LeftPoint),
          Field("SkillPanel", &GT::SkillPanel), Field("SkillIcon", &GT::SkillIcon), Field("SkillName", &GT::SkillName),
          Field("SkillLvl", &GT::SkillLvl), Field("Condition", &GT::Condition), Field("CurEffect", &GT::CurEffect),
          Field("NextEffect", &GT::NextEffect), Field("SkillMaxPic", &GT::SkillMaxPic), Field("tipBtn", &GT::tipBtn),
          Field("TipPanel", &GT::TipPanel), Field("TipMask", &GT::TipMask), Field("ResetBtnLab", &GT::ResetBtnLab),
          Field("CurEffectLab", &GT::CurEffectLab), Field("NextEffectLab", &GT::NextEffectLab),
          Field("PlusBtnLab", &GT::PlusBtnLab), Field("SkillTitleLab", &GT::SkillTitleLab), Field("TipLab", &GT::TipLab),
          Method("OnClickPlus", &GT::OnClickPlus), Method("OnClickResetBtn", &GT::OnClickResetBtn),
          Method("OnClickTips", &GT::OnClickTips), Method("UpdateData", &GT::UpdateData));

namespace {

using Kit = GlovePageKit;
using glovepage::SetShown;

std::string Text(std::string_view key) { return Kit::Text("glove_talent", key); }
std::string TalentName(int32_t baseid) { return Kit::Text("skillname", std::to_string(baseid)); }
// Used wherever a requirement is printed: Font_C7 when it is met, Font_C17 when it isn't.
std::string Colour(bool met) { return std::string(met ? UIConst::Font_C7 : UIConst::Font_C17); }

// Gives null while there is no GUIManager, so callers may end up with an icon that has no atlas
// yet.
std::shared_ptr<UIAtlas> IconAtlas() {
    GUIManager* ui = GUIManager::Instance();
    return ui ? ui->GetPreloadedAtlas("AllIcon_Atlas2") : nullptr;
}

// With no pad the selection falls back to glove 0.
int32_t Selected(const Ref<Pad_Glove>& pad) { return pad ? pad->CurSelectGlove : 0; }

}  // namespace

Glove_Talent::TempSkill::TempSkill(Ref<engine::GameObject> go, Glove_Talent* parent)
    : Go(go), Name(glovepage::ChildComp<UILabel>(go, "name")), Icon(glovepage::ChildComp<UISprite>(go, "icon")),
      Arrow(glovepage::ChildComp<UISprite>(go, "arrow")), Plus(glovepage::ChildComp<UIButton>(go, "plus")),
      Parent(parent) {
    if (Icon) Icon->SetAtlas(IconAtlas());
}

// Binds the cell to a config row. It runs again on the same cell at each opening and may bring
// another skill, so whatever depends on the row is written anew.
void Glove_Talent::TempSkill::SetInfo(const T_base_quantao_skill& row) {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent_TempSkill__SetInfo_T_base_quantao_skill_Void__Delegate", this, &row);
    _base = row.BASESKILLID;
    if (Icon) Icon->SetSpriteName(LoadConfigManager::GetSkillIcon(_base));
    // Columns are 345 apart and rows 134 apart, with rows going downward. Column 1, row 1 lands at
    // x 68, y 43.
    if (Go)
        Go->transform()->SetLocalPosition(
            {float(row.COLUMN * 345 - 277), float(177 - row.ROW * 134), 0.0f});
    // The arrow is as long as the row's LINE_LEN; a length of 0 hides it.
    if (Arrow) {
        Arrow->SetHeight(row.LINE_LEN);
        Arrow->gameObject()->SetActive(row.LINE_LEN > 0);
    }
    if (Plus) {
        // The old handler has to go first, or each reopening would add one more and a single tap
        // would open the panel several times. The new one captures the skill id by value and the
        // page by Ref, not the cell.
        Plus->onClick.clear();
        Ref<Glove_Talent> page = Parent;
        const int32_t base = _base;
        Plus->onClick.emplace_back([page, base] {
            if (!page) return;
            page->OpenSkillPanel(base);
            Kit::PlayClick();
        });
    }
    UpdateData();
}

// Level and maximum go behind the name, as in name(2/5). A skill not yet learnt shows level 0.
void Glove_Talent::TempSkill::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent_TempSkill__UpdateData_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    const T_base_bd_skill* cur = data ? data->GetCurSkill(_base) : nullptr;
    const int32_t max = data ? data->GetSkillMaxLvl(_base) : 0;
    Kit::SetText(Name, TalentName(_base) + "(" + std::to_string(cur ? cur->SKILL_LEVEL : 0) + "/" + std::to_string(max) + ")");
}

// The description text belongs to the base skill and is shared by its levels; the numbers put into
// it come from this level's CONTENT_PARAM, split at the commas.
std::string Glove_Talent::EffectText(const T_base_bd_skill& row) {
    CORV_HOTFIX_HOOK(std::string, "__Glove_Talent__EffectText_Object_String__Delegate", nullptr, &row);
    const std::vector<std::string> params = ExtensionMethods::StringSplit(row.CONTENT_PARAM, ",");
    return UIUtility::GetPrintfString(UIUtility::GetSkillDescCludeParam(uint32_t(row.BASE_SKILL_ID)), params);
}

// CurEffectLab gets its usual caption here, but OpenSkillPanel rewrites it because it differs for
// a skill not yet learnt.
void Glove_Talent::Awake() {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent__Awake_Void__Delegate", this);
    const std::pair<Ref<UILabel>, const char*> captions[] = {
        {ResetBtnLab, "resetbtn"},   {CurEffectLab, "CurEffectLab"},   {NextEffectLab, "NextEffectLab"},
        {PlusBtnLab, "PlusBtnLab"}, {SkillTitleLab, "SkillTitleLab"}, {TipLab, "tip"}};
    for (const auto& [lab, key] : captions) Kit::SetText(lab, Text(key));
    if (Tex) {
        std::vector<Ref<UIWidget>> bg{Ref<UIWidget>(Tex.get())};
        UIUtility::AdjustBg({}, &bg);
    }
    if (TipMask) {
        Ref<Glove_Talent> self(this);
        UIEventListener::Get(TipMask)->onClick = [self](Ref<engine::GameObject>) {
            if (self) SetShown(self->TipPanel, false);
        };
    }
}

// InitData binds the cells to the selected glove's skills first; UpdateData then refreshes the
// cells in view.
void Glove_Talent::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent__OnEnable_Void__Delegate", this);
    InitData();
    UpdateData();
}

void Glove_Talent::InitData() {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent__InitData_Void__Delegate", this);
    Pad_GloveData* data = Kit::Data();
    if (!data) return;
    // A copy: the data's shared list is refilled by the next caller.
    const std::vector<const T_base_quantao_skill*> rows = data->GetSkillsShowData(Selected(Parent));
    // Cells are kept for reuse between gloves. If one glove has 9 skills and the next 7, the last
    // two cells are hidden, and a null row hides its cell too.
    while (_skillList.size() < rows.size() && tempSkill && SkillParent) {
        Ref<engine::GameObject> go = UITools::AddChild(SkillParent->gameObject(), tempSkill);
        if (!go) break;
        _skillList.push_back(std::make_unique<TempSkill>(go, this));
    }
    for (size_t i = 0; i < _skillList.size(); ++i) {
        const bool shown = i < rows.size() && rows[i];
        SetShown(_skillList[i]->Go, shown);
        if (shown) _skillList[i]->SetInfo(*rows[i]);
    }
}

// Refreshes numbers without laying the tree out again. Hidden cells are skipped, as they may still
// be bound to a skill of another glove. An open panel is filled again for the same _base, which
// also renews NotEnoughItem.
void Glove_Talent::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent__UpdateData_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    Kit::SetText(LeftPoint, common::StringFormat::Format(Text("leftpoint"), data ? data->GetGloveTalent(Selected(Parent)) : 0));
    for (const auto& cell : _skillList)
        if (cell->Go && cell->Go->activeSelf()) cell->UpdateData();
    if (SkillPanel && SkillPanel->activeSelf()) OpenSkillPanel(_base);
}

// Fills the panel for one of three states: learnt with a next level, learnt at the top level, or
// not learnt. With neither a current nor a next row just the icon and name are set.
void Glove_Talent::OpenSkillPanel(int32_t baseid) {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent__OpenSkillPanel_Int32_Void__Delegate", this, baseid);
    SetShown(SkillPanel, true);
    _base = baseid;
    // CheckCondition writes this text when something is missing but never clears it, so a reason
    // left by another skill has to be removed first.
    NotEnoughItem.clear();
    if (SkillIcon) {
        // A second chance for the atlas, in case it wasn't available at an earlier opening.
        if (!SkillIcon->atlas()) SkillIcon->SetAtlas(IconAtlas());
        SkillIcon->SetSpriteName(LoadConfigManager::GetSkillIcon(baseid));
    }
    Kit::SetText(SkillName, TalentName(baseid));
    const Pad_GloveData* data = Kit::Data();
    if (!data) return;
    const int32_t max = data->GetSkillMaxLvl(baseid);
    const T_base_bd_skill* cur = data->GetCurSkill(baseid);
    const T_base_bd_skill* next = data->GetNextSkill(baseid);
    const Ref<engine::GameObject> nextCaption = NextEffectLab ? NextEffectLab->gameObject() : Ref<engine::GameObject>();
    if (cur) {
        Kit::SetText(SkillLvl, common::StringFormat::Format(Text("skilllvl"), cur->SKILL_LEVEL,
                                                       std::to_string(cur->SKILL_LEVEL) + "/" + std::to_string(max)));
        // Puts back the usual caption, which a skill not yet learnt may have replaced with
        // MaxEffectLab.
        Kit::SetText(CurEffectLab, Text("CurEffectLab"));
        Kit::SetText(CurEffect, EffectText(*cur));
        SetShown(nextCaption, next != nullptr);
        SetShown(SkillMaxPic, next == nullptr);
        // At the top level there is nothing to require, so the condition line is emptied and
        // CheckCondition, which needs a next row, is skipped.
        if (!next) {
            Kit::SetText(Condition, "");
            return;
        }
    } else {
        // Not learnt: the level reads 0/max, and the current effect is replaced by a preview of
        // the top level's effect under its own caption.
        if (!next) return;
        Kit::SetText(SkillLvl, common::StringFormat::Format(Text("skilllvl"), 0, "0/" + std::to_string(max)));
        Kit::SetText(CurEffectLab, Text("MaxEffectLab"));
        if (const T_base_bd_skill* last = data->GetSkillMaxSkill(baseid)) Kit::SetText(CurEffect, EffectText(*last));
        SetShown(nextCaption, true);
        SetShown(SkillMaxPic, false);
    }
    Kit::SetText(NextEffect, EffectText(*next));
    CheckCondition(*next);
}

// Compares the next level's requirements with the player's state and prints them together, each in
// its own colour. The data must exist, which OpenSkillPanel has checked before calling.
// NotEnoughItem gets just the first shortfall, in the order prerequisite, points, wuxun.
void Glove_Talent::CheckCondition(const T_base_bd_skill& next) {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent__CheckCondition_Object_Void__Delegate", this, &next);
    const Pad_GloveData* data = Kit::Data();
    const int32_t g = Selected(Parent);
    // Points spent are the glove's level less the points still free: level 30 with 12 free makes
    // 18 spent, enough for a threshold of 18 but not 19.
    const int32_t spent = data->GetGloveLevel(g) - data->GetGloveTalent(g);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a character the value is 0, so any positive requirement counts as unmet.
    const int32_t wuxun = role ? role->wuxun : 0;
    const bool pointsMet = spent >= next.SKILL_RANDOM;
    const bool wuxunMet = wuxun >= next.COST_LILIAN;
    const std::string pointsCol = Colour(pointsMet), wuxunCol = Colour(wuxunMet);
    const auto* skills = LoadConfigManager::BdSkillContainer;
    const T_base_bd_skill* pre = skills ? skills->dict.Get(next.BEFORE_SKILL_ID) : nullptr;
    if (pre) {
        // The prerequisite is one level row of another skill. It is met by that level or a higher
        // one: with level 3 needed, a learnt level 2 fails and 4 passes; not learnt counts as 0.
        const T_base_bd_skill* learnt = data->GetCurSkill(pre->BASE_SKILL_ID);
        const int32_t need = pre->SKILL_LEVEL, have = learnt ? learnt->SKILL_LEVEL : 0;
        const std::string preName = TalentName(pre->BASE_SKILL_ID), preCol = Colour(have >= need);
        if (have < need)
            NotEnoughItem = common::StringFormat::Format(Text("lvlcol"), preName, need, preCol);
        else if (!pointsMet)
            NotEnoughItem = common::StringFormat::Format(Text("allincol"), pointsCol, next.SKILL_RANDOM);
        else if (!wuxunMet)
            NotEnoughItem = common::StringFormat::Format(Text("wuxuncol"), wuxunCol, next.COST_LILIAN);
        Kit::SetText(Condition, common::StringFormat::Format(Text("condition"), preName, need, next.SKILL_RANDOM,
                                                        next.COST_LILIAN, preCol, pointsCol, wuxunCol));
        return;
    }
    if (!pointsMet)
        NotEnoughItem = common::StringFormat::Format(Text("allincol"), pointsCol, next.SKILL_RANDOM);
    else if (!wuxunMet)
        NotEnoughItem = common::StringFormat::Format(Text("wuxuncol"), wuxunCol, next.COST_LILIAN);
    // Without a prerequisite row a different text is used, with places for points and wuxun alone.
    Kit::SetText(Condition, common::StringFormat::Format(Text("condition1"), next.SKILL_RANDOM, next.COST_LILIAN, pointsCol,
                                                    wuxunCol));
}

// Acts on the skill last opened in the panel. A glove without free points is turned away first,
// whatever NotEnoughItem says.
void Glove_Talent::OnClickPlus() {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent__OnClickPlus_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    if (!data || data->GetGloveTalent(Selected(Parent)) < 1) {
        glovepage::Tip(Kit::Text("Trans", "SkillCanNotUp"));
    } else if (NotEnoughItem.empty()) {
        if (const T_base_bd_skill* cur = data->GetCurSkill(_base)) {
            // A learnt skill is sent by the id of its current level, not the next one; a skill not
            // yet learnt is sent by the first row of its base skill.
            CServicesSkill::SendBdSkillUpgrade(cur->SKILL_ID);
        } else if (const auto* rows = data->GetSkills(_base); rows && !rows->empty() && rows->front()) {
            CServicesSkill::SendBdSkillUpgrade(rows->front()->SKILL_ID);
        }
    } else {
        glovepage::Tip(NotEnoughItem);
    }
    Kit::PlayClick();
}

void Glove_Talent::OnClickResetBtn() {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent__OnClickResetBtn_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        // The glove is fixed when the dialog opens, so confirming resets that glove even if the
        // selection has changed meanwhile.
        const int32_t type = Selected(Parent) + Pad_GloveData::kResetTypeBase;
        tips->ShowDialogTip(Text("resetconfirm"), [type] { CServicesSkill::SendSkillReset(type); }, [] {}, false, true);
    }
    Kit::PlayClick();
}

// The panel opened here is closed again by a tap on TipMask, set up in Awake.
void Glove_Talent::OnClickTips() {
    CORV_HOTFIX_HOOK(void, "__Glove_Talent__OnClickTips_Void__Delegate", this);
    SetShown(TipPanel, true);
    Kit::PlayClick();
}
