#pragma once
// A small pop-up list of skills to switch to: each pooled entry shows a skill's icon and a
// text; a click hands the entry's skill to the opener's callback and closes the list. Only
// the hot-fix scripts open it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
}  // namespace engine
class UIGrid;
class UISprite;
class UILabel;
class UIEventListener;
struct skillsInfo;

using OnclickChangeSkill = std::function<void(const skillsInfo& skill)>;

class SkillChangeInfo : public engine::Behaviour {
public:
    engine::Ref<UISprite> sprite;
    engine::Ref<UILabel> label;
    engine::Ref<UIEventListener> listener;
    std::function<void()> ondisable;
    int skillid = 0;

    void Initial(const skillsInfo& skill, const std::string& spritename, const std::string& labeltxt,
                 OnclickChangeSkill onclick);
    void Reset();
    // Hiding an entry does nothing of its own (the list frees it on a click or a close); a fix
    // may fill the slot.
    void OnDisable() override { CORV_HOTFIX_HOOK(void, "__SkillChangeInfo__OnDisable_Void__Delegate", this); }
};

struct ChangeSkill {
    bool isFree = true;
    engine::Ref<engine::GameObject> SkillBtn;
    engine::Ref<SkillChangeInfo> info;
};

class SkillChangeController : public engine::Behaviour {
public:
    engine::Ref<UIGrid> grid;
    engine::Ref<engine::GameObject> skillItem;  // the entry's object template (kept inactive)
    engine::Ref<engine::GameObject> PanelSkillChange;
    std::vector<ChangeSkill> changeskills;

    static SkillChangeController* Instance() {
        CORV_HOTFIX_HOOK(SkillChangeController*,
                         "__SkillChangeController__get_Instance_SkillChangeController__Delegate", nullptr);
        return _instance;
    }

    void Awake() override;
    void OnDestroy() override;
    void OpenChangeSKill(const std::vector<const skillsInfo*>& skils, OnclickChangeSkill onclick);
    void AddCanChangeSkill(const skillsInfo& skill, const std::string& spriteName, const std::string& statename,
                           OnclickChangeSkill onclick);
    void CloseChangeSkillPanel();
    void OnClose();
    void OnDistroy() { CORV_HOTFIX_HOOK(void, "__SkillChangeController__OnDistroy_Void__Delegate", this); }

private:
    inline static SkillChangeController* _instance = nullptr;
};
