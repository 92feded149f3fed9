/*
 * Shows a list of skills to choose from and reports the chosen one through a callback. Scripts add
 * entries through the static doors, then open the panel; the controller reuses free entries and
 * clones the template only when none is free. A click on an entry runs its callback and closes the
 * panel, which puts all entries back for reuse. The controller keeps the entries and their free
 * flags, while each SkillChangeInfo handles its own widgets and click.
 */
#include "world/combat/SkillChangeController.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/skillsInfo.h"

CORV_TYPE(SkillChangeInfo, engine::Behaviour, engine::Field("sprite", &SkillChangeInfo::sprite),
          engine::Field("label", &SkillChangeInfo::label), engine::Field("listener", &SkillChangeInfo::listener),
          engine::Field("skillid", &SkillChangeInfo::skillid));

namespace {

// Only the downloaded scripts open the list: they reach the one instance through the type's
// static-call door, name each entry's skill by its id in the player's skill data and get the
// chosen skill back through their callback.
SkillChangeController* DoorInstance(const char* op) {
    SkillChangeController* c = SkillChangeController::Instance();
    if (!c) engine::LogError(std::string("SkillChangeController door: no skill change list for ") + op);
    return c;
}

// Scripts know a skill only by its id, so it is resolved here to the record AddCanChangeSkill
// needs. An unknown id is logged and adds no entry; the callback is then dropped without being
// called.
void ScriptAddCanChangeSkill(int32_t skillId, std::string spriteName, std::string statename,
                             OnclickChangeSkill onclick) {
    SkillChangeController* c = DoorInstance("AddCanChangeSkill");
    if (!c) return;
    NewSkillsData* data = NewSkillsData::Instance();
    const skillsInfo* skill = data ? data->GetSkill(skillId) : nullptr;
    if (!skill) {
        engine::LogError("SkillChangeController door: no skill " + std::to_string(skillId) + " in the skill data");
        return;
    }
    c->AddCanChangeSkill(*skill, spriteName, statename, std::move(onclick));
}

// The list and the callback of the open are not used (the entries carry their own), so the door
// takes none.
void ScriptOpenChangeSKill() {
    if (SkillChangeController* c = DoorInstance("OpenChangeSKill")) c->OpenChangeSKill({}, nullptr);
}

void ScriptCloseChangeSkillPanel() {
    if (SkillChangeController* c = DoorInstance("CloseChangeSkillPanel")) c->CloseChangeSkillPanel();
}

}  // namespace

CORV_TYPE(SkillChangeController, engine::Behaviour, engine::Field("grid", &SkillChangeController::grid),
          engine::Field("skillItem", &SkillChangeController::skillItem),
          engine::Field("PanelSkillChange", &SkillChangeController::PanelSkillChange),
          engine::StaticMethod("AddCanChangeSkill", &ScriptAddCanChangeSkill),
          engine::StaticMethod("OpenChangeSKill", &ScriptOpenChangeSKill),
          engine::StaticMethod("CloseChangeSkillPanel", &ScriptCloseChangeSkillPanel));

void SkillChangeInfo::Initial(const skillsInfo& skill, const std::string& spritename, const std::string& labeltxt,
                              OnclickChangeSkill onclick) {
    CORV_HOTFIX_HOOK(void, "__SkillChangeInfo__Initial_skillsInfo_String_String_Action_Void__Delegate", this, skill,
                     spritename, labeltxt, onclick);
    skillid = int(skill.SkId);
    // Icon, text and click are set together or not at all: if one widget is missing, the entry is
    // still shown by the last line but gets none of them.
    if (sprite && label && listener) {
        if (GUIManager* gui = GUIManager::Instance()) gui->LoadIconTexture(spritename, sprite, true, "AllIcon_Atlas2");
        label->SetText(labeltxt);
        listener->onClick = nullptr;
        if (onclick) {
            engine::Ref<SkillChangeInfo> self(this);
            // A copy, since the click comes long after this call and the skill reference may no
            // longer be valid by then. The callback receives the values from the time the entry
            // was added.
            const skillsInfo chosen = skill;
            listener->onClick = [self, chosen, onclick](engine::Ref<engine::GameObject> go) {
                // The callback runs while the panel is still open. Entries it adds are put away
                // again by the close that follows.
                onclick(chosen);
                if (go) go->SetActive(false);
                // The callback may have destroyed the entry, so the reference is tested before its
                // members are touched.
                if (!self) return;
                if (self->listener) self->listener->onClick = nullptr;
                if (self->ondisable) self->ondisable();
                if (SkillChangeController* c = SkillChangeController::Instance()) c->CloseChangeSkillPanel();
            };
        }
    }
    // Needed for reused entries, which OnClose has hidden; it comes last so that the entry appears
    // with its new content.
    gameObject()->SetActive(true);
}

void SkillChangeInfo::Reset() {
    CORV_HOTFIX_HOOK(void, "__SkillChangeInfo__Reset_Void__Delegate", this);
    skillid = 0;
    // A reused entry without a new callback ignores clicks: the last one's action is not kept.
    if (listener) listener->onClick = nullptr;
    if (sprite) sprite->SetSpriteName("");
    if (label) label->SetText("");
}

void SkillChangeController::Awake() {
    CORV_HOTFIX_HOOK(void, "__SkillChangeController__Awake_Void__Delegate", this);
    _instance = this;
}

// Clears the instance only if it is this one. If a newer list has already registered itself in
// Awake, destroying the older one leaves it reachable.
void SkillChangeController::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__SkillChangeController__OnDestroy_Void__Delegate", this);
    if (_instance == this) _instance = nullptr;
}

// Neither argument is read. Entries should be added before this call, because Reposition arranges
// what the grid holds at that moment.
void SkillChangeController::OpenChangeSKill(const std::vector<const skillsInfo*>& skils, OnclickChangeSkill onclick) {
    CORV_HOTFIX_HOOK(void, "__SkillChangeController__OpenChangeSKill_List_OnclickChangeSkill_Void__Delegate", this, skils,
                     onclick);
    if (PanelSkillChange) PanelSkillChange->SetActive(true);
    if (grid) grid->Reposition();
}

void SkillChangeController::AddCanChangeSkill(const skillsInfo& skill, const std::string& spriteName,
                                              const std::string& statename, OnclickChangeSkill onclick) {
    CORV_HOTFIX_HOOK(
        void, "__SkillChangeController__AddCanChangeSkill_skillsInfo_String_String_OnclickChangeSkill_Void__Delegate",
        this, &skill, spriteName, statename, onclick);
    // Starting at the size means "no free entry". With three entries of which the second is free,
    // at becomes 1; with none free it stays 3, which is also the index the new entry will get.
    size_t at = changeskills.size();
    for (size_t i = 0; i < changeskills.size(); ++i)
        if (changeskills[i].isFree) {
            at = i;
            break;
        }
    if (at == changeskills.size()) {
        if (!skillItem) {
            engine::LogError("SkillChangeController: no entry template");
            return;
        }
        ChangeSkill entry;
        entry.isFree = false;
        // Clones go under the grid so that it can lay them out; position and scale are then set
        // explicitly so that the template's own values do not carry over.
        entry.SkillBtn = engine::Instantiate(skillItem, grid ? grid->transform() : engine::Ref<engine::Transform>());
        entry.SkillBtn->transform()->SetLocalPosition({0, 0, 0});
        entry.SkillBtn->transform()->SetLocalScale({1, 1, 1});
        entry.info = entry.SkillBtn->GetComponent<SkillChangeInfo>();
        changeskills.push_back(entry);
        if (entry.info) {
            engine::Ref<SkillChangeController> self(this);
            // Captures the index, not the address of the element, because a later push_back may
            // move the vector's contents. This holds as long as entries are never erased or
            // reordered. The controller may be gone by the time of the call, hence the test of
            // self.
            entry.info->ondisable = [self, at] {
                if (self && at < self->changeskills.size()) self->changeskills[at].isFree = true;
            };
        }
    }
    // Claims the entry before it is filled, for new and reused ones alike, so that the next add
    // picks another.
    changeskills[at].isFree = false;
    if (changeskills[at].info) changeskills[at].info->Initial(skill, spriteName, statename, std::move(onclick));
}

void SkillChangeController::CloseChangeSkillPanel() {
    CORV_HOTFIX_HOOK(void, "__SkillChangeController__CloseChangeSkillPanel_Void__Delegate", this);
    if (PanelSkillChange && PanelSkillChange->activeSelf()) PanelSkillChange->SetActive(false);
    // Runs even if the panel was already hidden, so that entries added without opening it are
    // released too.
    OnClose();
}

void SkillChangeController::OnClose() {
    CORV_HOTFIX_HOOK(void, "__SkillChangeController__OnClose_Void__Delegate", this);
    for (ChangeSkill& e : changeskills) {
        // All entries become free, whether shown or not; the objects stay in the list for reuse.
        // Only those still active need hiding and a Reset.
        e.isFree = true;
        if (e.SkillBtn && e.SkillBtn->activeSelf()) {
            e.SkillBtn->SetActive(false);
            if (e.info) e.info->Reset();
        }
    }
}
