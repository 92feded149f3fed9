/*
 * Announces a newly opened skill, pauses, then flies it to a button of the skill pad and asks for
 * it to be put there. PlayEffect chooses the skill through GetConfig, fills the window and starts
 * a timer; the timer runs PlayAnimPos, which picks the slot and starts the tweens; the end of the
 * position tween leads to OnFlyFinished. The steps pass their results on through ZDConfig or
 * FZConfig, _skillid, _pos and done, so they depend on running in this order.
 */
#include "world/skills/ToolOpenNewSkill.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "ui/FeaturePadCalls.h"
#include "ui/GUIManager.h"
#include "config/tables/T_base_skill_release.h"
#include "ui/MainGuiEvents.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/CServicesSkill.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/skillsInfo.h"

// PlayAnimPos gives OnFlyFinished to its EventDelegate as a string, so the name registered here
// must stay the same as that string.
CORV_TYPE(ToolOpenNewSkill, engine::Behaviour, engine::Field("Title", &ToolOpenNewSkill::Title),
          engine::Field("Des", &ToolOpenNewSkill::Des), engine::Field("Icon", &ToolOpenNewSkill::Icon),
          engine::Field("tempTrans", &ToolOpenNewSkill::tempTrans), engine::Field("AnimPos", &ToolOpenNewSkill::AnimPos),
          engine::Field("AnimScale", &ToolOpenNewSkill::AnimScale), engine::Field("Star", &ToolOpenNewSkill::Star),
          engine::Method("OnFlyFinished", &ToolOpenNewSkill::OnFlyFinished));

namespace {

constexpr auto kSetSkillReleaseTime = MainGuiEvents::SetSkillReleaseTime;
constexpr auto kShowUnLockEffect = MainGuiEvents::ShowUnLockEffect;

// A row with CAREER 0 suits every player. While there is no role, only such rows pass.
template <class Row>
bool OfPlayer(const Row& row) {
    const RoleInfo* role = PlayerManager::characterInfo;
    return row.CAREER == 0 || (role && row.CAREER == role->CAREER);
}

}  // namespace

void ToolOpenNewSkill::Start() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenNewSkill__Start_Void__Delegate", this);
    // The title is the same for each skill, so it is set once here; PlayEffect changes only the
    // name and the icon.
    if (Title) Title->SetText(common::GameTexts::Language("tooltip", "getnewskill"));
}

// Takes the first id in the string that has a row for the player. For "11_12", where 11 belongs to
// another career and 12 to the player's, 12 is chosen. Both pointers are cleared first, so exactly
// one is set after true and neither after false; the later steps tell the two kinds of skill apart
// by that.
bool ToolOpenNewSkill::GetConfig(const std::string& skillIds) {
    CORV_HOTFIX_HOOK(bool, "__ToolOpenNewSkill__GetConfig_String_Boolean__Delegate", this, skillIds);
    ZDConfig = nullptr;
    FZConfig = nullptr;
    const auto* zd = LoadConfigManager::ZdSkillContainer;
    const auto* fz = LoadConfigManager::FzSkillContainer;
    for (const std::string& piece : ExtensionMethods::StringSplit(skillIds, "_")) {
        const int32_t id = ExtensionMethods::ToInt(piece);
        if (const T_base_zd_skill* r = zd ? zd->dict.Get(id) : nullptr; r && OfPlayer(*r)) {
            ZDConfig = r;
            _skillid = id;
            return true;
        }
        // Reached also when the id has a row in the first table but for another career, so both
        // tables are tried before the next id.
        if (const T_base_fz_skill* r = fz ? fz->dict.Get(id) : nullptr; r && OfPlayer(*r)) {
            FZConfig = r;
            _skillid = id;
            return true;
        }
    }
    return false;
}

void ToolOpenNewSkill::PlayEffect(const std::string& skillIds, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__ToolOpenNewSkill__PlayEffect_String_Action_Void__Delegate", this, skillIds, &doneAct);
    if (!GetConfig(skillIds)) {
        // The tutorial waits for done: a skill list naming none of the player's skills must
        // not leave it waiting.
        engine::LogErrorF("new-skill window: no skill of the player's career among \"{}\"", skillIds);
        if (doneAct) doneAct();
        return;
    }
    done = std::move(doneAct);
    if (Star) Star->SetActive(true);
    gameObject()->SetActive(true);
    // GetConfig returned true, so FZConfig is set whenever ZDConfig is null.
    const int32_t base = ZDConfig ? ZDConfig->BASE_SKILL_ID : FZConfig->BASE_SKILL_ID;
    if (Des) Des->SetText(common::GameTexts::Language("skillname", std::to_string(base)));
    const auto* releases = LoadConfigManager::SkillReleaseContainer;
    // Without a release row the icon from the previous announcement stays on the sprite.
    if (const T_base_skill_release* row = releases ? releases->GetSkillRelease(base) : nullptr; row && Icon) {
        if (GUIManager* ui = GUIManager::Instance()) ui->LoadIconTexture(row->ICON, Icon, true, "AllIcon_Atlas2");
        else Icon->SetSpriteName(row->ICON);
    }
    // Puts the picture back at its start for the pause. PlayAnimPos only plays forward, so without
    // this a second announcement would begin where the last flight ended.
    for (UITweener* tw : {static_cast<UITweener*>(AnimPos.get()), static_cast<UITweener*>(AnimScale.get())})
        if (tw) tw->ResetToBeginning();
    // Only the position tween may end the flight, so the scale tween keeps no finish callback.
    if (AnimScale) AnimScale->onFinished.clear();
    PostUi(kSetSkillReleaseTime);
    // The timer fires 1.8 seconds later, when the window may be gone, so the callback holds a Ref
    // and tests it instead of using this.
    engine::Ref<ToolOpenNewSkill> self(this);
    TimerManager::Main().doOnce(kFlyDelayMs, common::Action([self] {
        if (self) self->PlayAnimPos();
    }));
}

engine::Ref<engine::Transform> ToolOpenNewSkill::PadButton(int32_t slot) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__ToolOpenNewSkill__PadButton_Int32_Object__Delegate", nullptr,
                     slot);
    // The pad ("SkillPad") sits somewhere under the main screen's root.
    std::vector<engine::Ref<engine::Transform>> todo;
    for (const auto& root : engine::AllRootObjects())
        if (root) todo.push_back(root->transform());
    // Walks the object trees with an explicit stack instead of recursion. The first object named
    // "SkillPad" settles the answer, even if the button is not found beneath it.
    while (!todo.empty()) {
        engine::Ref<engine::Transform> t = todo.back();
        todo.pop_back();
        if (!t) continue;
        if (t->gameObject()->name() == "SkillPad") {
            // A button lies on the pad or in its group the main screen parks while idle.
            engine::Ref<engine::Transform> root = t->FindDeep("skill" + std::to_string(slot));
            // For slot 3 this is the child "btn_skill" of the object "skill3".
            return root ? root->Find("btn_skill") : engine::Ref<engine::Transform>();
        }
        for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
    }
    return {};
}

void ToolOpenNewSkill::PlayAnimPos() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenNewSkill__PlayAnimPos_Void__Delegate", this);
    NewSkillsData* data = NewSkillsData::Instance();
    int32_t target = SkillConst::NORMAL_SKILL_POS.front();
    if (FZConfig) {
        // A skill from the FZ table goes to the critical slot without a test for whether that slot
        // is empty.
        _pos = target = SkillConst::NORMAL_SKILL_CRI_POS;
    } else {
        // The first of the pad's buttons 1 to 4 that shows no skill: a slot the equipped list
        // names with a skill not learned yet is such a button too.
        GUIManager* ui = GUIManager::Instance();
        SkillPadCalls* pad = ui ? ui->SkillPad() : nullptr;
        for (int32_t pos : SkillConst::NORMAL_SKILL_POS) {
            // The pad itself is asked when it exists; otherwise a position missing from the
            // equipped list counts as empty. If buttons 1 and 2 show skills and 3 returns 0, slot
            // 3 is taken and 4 is not asked.
            const bool empty = pad ? pad->GetSkillIdByPos(pos) == 0 : data && !data->EqpSkillDic.count(pos);
            if (empty) {
                _pos = target = pos;
                break;
            }
        }
    }
    engine::Ref<engine::Transform> button = PadButton(target);
    // With nothing to fly to, or nothing to fly with, the end step is called directly, so done
    // still runs and the request is still sent.
    if (!button || !AnimPos || !tempTrans) {
        OnFlyFinished();
        return;
    }
    // Placing tempTrans at the button's world position and reading back its local one converts the
    // target into the window's space. tempTrans must therefore share the local space of the object
    // AnimPos moves.
    tempTrans->SetPosition(button->position());
    const engine::Vector3 local = tempTrans->localPosition();
    AnimPos->from = engine::Vector3(0, 0, 0);
    AnimPos->to = engine::Vector3(local.x, local.y, 0);
    AnimPos->SetOnFinished(EventDelegate(engine::Ref<engine::Behaviour>(this), "OnFlyFinished"));
    for (UITweener* tw : {static_cast<UITweener*>(AnimPos.get()), static_cast<UITweener*>(AnimScale.get())})
        if (tw) {
            // OnFlyFinished disables both tweens, so each flight has to enable them again.
            tw->SetEnabled(true);
            tw->PlayForward();
        }
}

void ToolOpenNewSkill::OnFlyFinished() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenNewSkill__OnFlyFinished_Void__Delegate", this);
    if (Star) Star->SetActive(false);
    if (AnimPos) {
        // Dropping the callback keeps this finished flight from being reported again; PlayAnimPos
        // sets it anew for the next one.
        AnimPos->onFinished.clear();
        AnimPos->SetEnabled(false);
    }
    if (AnimScale) AnimScale->SetEnabled(false);
    gameObject()->SetActive(false);
    if (done) done();
    CServicesSkill::SendPutOnSkillPos(_pos, _skillid, 1);
    // The effect is posted for the same _pos the request names, so both concern one button.
    PostUi(kShowUnLockEffect, _pos);
}
