#include "world/skills/UIToolOpenSkill.h"

#include <string>

#include "common/GameTexts.h"
#include "common/TimerHeap.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_release.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITweener.h"
#include "world/skills/skillsInfo.h"

using engine::Field;
using Tavik::Util::TimerHeap;

CORV_TYPE(UIToolOpenSkill, engine::Behaviour, Field("uispriteIcon", &UIToolOpenSkill::uispriteIcon),
          Field("uilabelTitle", &UIToolOpenSkill::uilabelTitle), Field("twPos", &UIToolOpenSkill::twPos),
          Field("twScl", &UIToolOpenSkill::twScl), Field("allChld", &UIToolOpenSkill::allChld));
CORV_TYPE(UIToolSkilltip, engine::Behaviour, Field("uispriteIcon", &UIToolSkilltip::uispriteIcon),
          Field("uilabelTitle", &UIToolSkilltip::uilabelTitle), Field("uiexplain", &UIToolSkilltip::uiexplain));

namespace {

constexpr const char* kIconAtlas = "AllIcon_Atlas2";

// The release row's icon of a base skill, "" without a row.
std::string IconOf(int32_t baseId) {
    const auto* releases = LoadConfigManager::SkillReleaseContainer;
    const T_base_skill_release* row = releases ? releases->GetSkillRelease(baseId) : nullptr;
    return row ? row->ICON : std::string();
}

void LoadIcon(const engine::Ref<UISprite>& sprite, int32_t baseId) {
    if (!sprite) return;
    const std::string icon = IconOf(baseId);
    if (GUIManager* ui = GUIManager::Instance()) ui->LoadIconTexture(icon, sprite, false, kIconAtlas);
    else sprite->SetSpriteName(icon);
}

// The skill's name, or its base id while the language table has none.
std::string NameOf(const skillsInfo& s) {
    std::string name = s.GetSkillName();
    if (name.empty() || name.find("no group,key") != std::string::npos) return std::to_string(s.BaseSkillId);
    return name;
}

}  // namespace

// ---- the opened-skill display ----

void UIToolOpenSkill::Show(const skillsInfo* skill, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenSkill__Show_skillsInfo_Boolean_Void__Delegate", this, skill, isShow);
    if (!isShow) return;
    if (allChld) allChld->SetActive(true);
    gameObject()->SetActive(true);
    for (const engine::Ref<UITweener>& tw : {twPos, twScl})
        if (tw) {
            tw->ResetToBeginning();
            tw->PlayForward();
        }
    LoadIcon(uispriteIcon, skill ? skill->BaseSkillId : 0);
    if (uilabelTitle && skill) uilabelTitle->SetText(NameOf(*skill));
    if (hideTimer_ != 0) TimerHeap::DelTimer(hideTimer_);
    engine::Ref<UIToolOpenSkill> self(this);
    // The parts hide after a second; the window itself stays until Close.
    hideTimer_ = TimerHeap::AddTimer(kPartsShowMs, 0, [self] {
        if (!self) return;
        self->hideTimer_ = 0;
        if (self->allChld) self->allChld->SetActive(false);
    });
}

void UIToolOpenSkill::Close() {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenSkill__Close_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void UIToolOpenSkill::OnDestroy() {
    if (hideTimer_ != 0) TimerHeap::DelTimer(hideTimer_);
    hideTimer_ = 0;
}

// ---- the skill tip window ----

void UIToolSkilltip::Show(const skillsInfo* skill, bool isShow, bool showAttributes) {
    CORV_HOTFIX_HOOK(void, "__UIToolSkilltip__Show_skillsInfo_Boolean_Boolean_Void__Delegate", this, skill, isShow,
                     showAttributes);
    shown = isShow;
    gameObject()->SetActive(isShow);
    if (isShow) SetPanel(skill, showAttributes);
}

void UIToolSkilltip::SetPanel(const skillsInfo* skill, bool showAttributes) {
    CORV_HOTFIX_HOOK(void, "__UIToolSkilltip__SetPanel_skillsInfo_Boolean_Void__Delegate", this, skill, showAttributes);
    if (!skill) {
        if (uilabelTitle) uilabelTitle->SetText("");
        if (uiexplain) uiexplain->SetText("");
        return;
    }
    LoadIcon(uispriteIcon, skill->BaseSkillId);
    if (uilabelTitle) uilabelTitle->SetText(NameOf(*skill));
    std::string text = skill->DamageEffect;
    if (showAttributes) {
        std::string level = common::GameTexts::Language("Skillpanel", "Level");
        if (level.empty() || level.find("no group,key") != std::string::npos) level = "Lv.%s";
        if (size_t at = level.find("%s"); at != std::string::npos) level.replace(at, 2, std::to_string(skill->SkLvl));
        text = level + (text.empty() ? "" : "\n" + text);
    }
    if (uiexplain) uiexplain->SetText(text);
}
