/*
 * Shows two skill windows that scripts open by skill id: a short animated display of an opened
 * skill, and a tip with the skill's name and effect text. A script call enters through one of the
 * Script functions, which looks up the skill record, fetches the window through Window and calls
 * its member. Both windows draw the icon with LoadIcon and the name with NameOf. The loaded
 * windows are kept between calls, and the opened-skill display also keeps the id of its pending
 * hide timer.
 */
#include "world/skills/UIToolOpenSkill.h"

#include <string>

#include "common/GameTexts.h"
#include "common/TimerHeap.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_release.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITweener.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/skillsInfo.h"

using engine::Field;
using Tavik::Util::TimerHeap;

namespace {

// ---- the doors of the downloaded scripts (only they open these windows) ----

// The window of the template, loaded under the UI root on first use and kept.
template <class T>
T* Window(const char* templateName) {
    // Each window type has its own static, so the two windows are kept apart. The cache goes by
    // type and not by templateName, so a type must always be asked for with the same name. A
    // failed load leaves it empty, and the next call tries again.
    static engine::Ref<T> window;
    if (!window) {
        GUIManager* ui = GUIManager::Instance();
        if (!ui) {
            engine::LogError(std::string(templateName) + ": no UI manager to load the window");
            return nullptr;
        }
        window = ui->LoadPrefeb<T>(templateName);
        if (!window) engine::LogError(std::string(templateName) + ": the window template did not load");
    }
    return window.get();
}

// The player's record of a skill id; logged when the skill data has none.
const skillsInfo* Skill(const char* who, int32_t skillId) {
    // Missing skill data and an unknown id both end in null with the same log line; the callers
    // then return before loading a window.
    NewSkillsData* data = NewSkillsData::Instance();
    const skillsInfo* s = data ? data->GetSkill(skillId) : nullptr;
    if (!s) engine::LogError(std::string(who) + ": no skill " + std::to_string(skillId) + " in the skill data");
    return s;
}

// The skill is looked up even when isShow is false, although Show then does nothing. Hiding goes
// through ScriptCloseOpenSkill.
void ScriptShowOpenSkill(int32_t skillId, bool isShow) {
    const skillsInfo* s = Skill("UIToolOpenSkill", skillId);
    if (!s) return;
    if (UIToolOpenSkill* w = Window<UIToolOpenSkill>("UIToolOpenSkill")) w->Show(s, isShow);
}

void ScriptCloseOpenSkill() {
    if (UIToolOpenSkill* w = Window<UIToolOpenSkill>("UIToolOpenSkill")) w->Close();
}

void ScriptShowSkilltip(int32_t skillId, bool isShow, bool showAttributes) {
    // Hiding needs no record, so the lookup is skipped and any id will do. Showing an unknown id
    // returns here and leaves a tip that is already open as it was.
    const skillsInfo* s = isShow ? Skill("UIToolSkilltip", skillId) : nullptr;
    if (isShow && !s) return;
    if (UIToolSkilltip* w = Window<UIToolSkilltip>("UIToolSkilltip")) w->Show(s, isShow, showAttributes);
}

}  // namespace

// Scripts reach the windows by skill id through the static-call door.
CORV_TYPE(UIToolOpenSkill, engine::Behaviour, Field("uispriteIcon", &UIToolOpenSkill::uispriteIcon),
          Field("uilabelTitle", &UIToolOpenSkill::uilabelTitle), Field("twPos", &UIToolOpenSkill::twPos),
          Field("twScl", &UIToolOpenSkill::twScl), Field("allChld", &UIToolOpenSkill::allChld),
          engine::StaticMethod("Show", &ScriptShowOpenSkill), engine::StaticMethod("Close", &ScriptCloseOpenSkill));
// The Show registered here is the script function that takes an id, not the member of the same
// name, which takes a skill record.
CORV_TYPE(UIToolSkilltip, engine::Behaviour, Field("uispriteIcon", &UIToolSkilltip::uispriteIcon),
          Field("uilabelTitle", &UIToolSkilltip::uilabelTitle), Field("uiexplain", &UIToolSkilltip::uiexplain),
          engine::StaticMethod("Show", &ScriptShowSkilltip));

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
    // Without the UI manager only the sprite name is set, and kIconAtlas plays no part.
    if (GUIManager* ui = GUIManager::Instance()) ui->LoadIconTexture(icon, sprite, false, kIconAtlas);
    else sprite->SetSpriteName(icon);
}

// The skill's name, or its base id while the language table has none.
std::string NameOf(const skillsInfo& s) {
    std::string name = s.GetSkillName();
    // A missing language entry comes back as a text containing "no group,key", not only as an
    // empty one, so both are tested. A skill with BaseSkillId 1203 and no name is then shown as
    // "1203".
    if (name.empty() || name.find("no group,key") != std::string::npos) return std::to_string(s.BaseSkillId);
    return name;
}

}  // namespace

// ---- the opened-skill display ----

void UIToolOpenSkill::Show(const skillsInfo* skill, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenSkill__Show_skillsInfo_Boolean_Void__Delegate", this, skill, isShow);
    // A false isShow is ignored and does not hide the window; Close does that.
    if (!isShow) return;
    if (allChld) allChld->SetActive(true);
    gameObject()->SetActive(true);
    for (const engine::Ref<UITweener>& tw : {twPos, twScl})
        if (tw) {
            // Rewinding before playing makes a second Show start the animation over, even while
            // the first is still running.
            tw->ResetToBeginning();
            tw->PlayForward();
        }
    // Without a skill the icon is looked up for base id 0, and the title keeps its earlier text.
    LoadIcon(uispriteIcon, skill ? skill->BaseSkillId : 0);
    if (uilabelTitle && skill) uilabelTitle->SetText(NameOf(*skill));
    // The timer of an earlier Show must go first. If the window is shown again after 700 ms, the
    // old timer would hide the parts only 300 ms into the second showing.
    if (hideTimer_ != 0) TimerHeap::DelTimer(hideTimer_);
    engine::Ref<UIToolOpenSkill> self(this);
    // The parts hide after a second; the window itself stays until Close.
    hideTimer_ = TimerHeap::AddTimer(kPartsShowMs, 0, [self] {
        if (!self) return;
        // Zero means that no timer is pending, so a later Show or OnDestroy does not try to delete
        // one that has already fired.
        self->hideTimer_ = 0;
        if (self->allChld) self->allChld->SetActive(false);
    });
}

// A pending timer is left to run. It only hides parts inside a window that is already hidden, and
// the next Show turns them on again.
void UIToolOpenSkill::Close() {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenSkill__Close_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void UIToolOpenSkill::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenSkill__OnDestroy_Void__Delegate", this);
    // Removes the pending callback along with the window; the Ref test inside the callback covers
    // the same case a second time.
    if (hideTimer_ != 0) TimerHeap::DelTimer(hideTimer_);
    hideTimer_ = 0;
}

// ---- the skill tip window ----

void UIToolSkilltip::Show(const skillsInfo* skill, bool isShow, bool showAttributes) {
    CORV_HOTFIX_HOOK(void, "__UIToolSkilltip__Show_skillsInfo_Boolean_Boolean_Void__Delegate", this, skill, isShow,
                     showAttributes);
    shown = isShow;
    gameObject()->SetActive(isShow);
    // Hiding leaves the old texts in place, since the next showing fills the panel again.
    if (isShow) SetPanel(skill, showAttributes);
}

void UIToolSkilltip::SetPanel(const skillsInfo* skill, bool showAttributes) {
    CORV_HOTFIX_HOOK(void, "__UIToolSkilltip__SetPanel_skillsInfo_Boolean_Void__Delegate", this, skill, showAttributes);
    // Without a skill both texts are emptied, but the icon is not touched.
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
        // The fallback pattern keeps the level visible when the language table has no entry for
        // it.
        if (level.empty() || level.find("no group,key") != std::string::npos) level = "Lv.%s";
        // Only the first "%s" is replaced, and a pattern without one is shown unchanged. With
        // "Lv.%s", level 3 and the effect text "Burns", the panel reads "Lv.3" with "Burns" on the
        // next line.
        if (size_t at = level.find("%s"); at != std::string::npos) level.replace(at, 2, std::to_string(skill->SkLvl));
        // The line break is added only when there is an effect text, so a skill without one shows
        // the level alone with no blank line after it.
        text = level + (text.empty() ? "" : "\n" + text);
    }
    if (uiexplain) uiexplain->SetText(text);
}
