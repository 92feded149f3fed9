#pragma once
// Hit points and the two shields of a world object, pushed to the head bars, the main
// player's role values, the boss bar and the escorted cart's display whenever they change.
#include <string>

#include "hotfix/Hook.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/WorldObjectTypes.h"

// What a monster's record says for its bars (its info record fills it).
struct MonsterHealthRecord {
    eMonsterType MonsterType = eMonsterType::None;
    std::string name, IconName, ownerFighterId;
    int level = 0, hpNumber = 0, CurrentFhValue = 0, BiaocheDeadNum = 0;
};

// The displays the values go to: the head texts, the main screen and its boss bar, sounds and
// tips. Set at start-up by their owners; without it nothing is shown.
class HealthDisplays {
public:
    virtual ~HealthDisplays() = default;
    virtual bool HasHeadTexts() const = 0;
    virtual bool HasHeadHud(const std::string& fighterId) const = 0;
    virtual void AddHeadHudText(BaseController& bc) = 0;
    virtual void UpdateHpShow(const std::string& id, int hp, int maxHp, int hd, int maxHd, int hpOffset) = 0;
    virtual void UpdateFhShow(const std::string& id, int fh, int maxFh) = 0;
    virtual void UpdateHpPlusLab(const std::string& id, const std::string& text) = 0;
    virtual bool HasMainPanel() const = 0;
    virtual void SetBossHpData(const std::string& id, const std::string& name, const std::string& icon, int hp,
                               int maxHp, int level, int hpNumber) = 0;
    virtual void ShowBossHp(const std::string& id, bool show, int hp, int maxHp) = 0;
    virtual void UpdateBossHp(const std::string& id, int hp, int maxHp) = 0;
    virtual void ShowBossFhValue(bool show, int fh, int maxFh) = 0;
    virtual void UpdateRoleValue() = 0;
    virtual void UpdateBiaoCheHp(int hp, int maxHp) = 0;
    virtual void PlaySound(const std::string& name) = 0;
    virtual void ShowMidTip(const std::string& group, const std::string& key) = 0;
};

class Health : public ComponentBase {
public:
    using ComponentBase::ComponentBase;
    void Clear() override {
        CORV_HOTFIX_HOOK(void, "__Health__Clear_Void__Delegate", this);
        controller = nullptr;
    }
    bool IsDead() const {
        CORV_HOTFIX_HOOK(bool, "__Health__IsDead_Boolean__Delegate", this);
        return currenthp < 1;
    }
    void UpdateUI(int hpoffset);
    static void UpdateBossBlood(BaseController* bc, const std::string& guid, bool remove, const std::string& name,
                                const std::string& icon, int hp, int maxHp, int level, int hpNumber, int fh, int maxFh);

    int maxHp = 200, maxHd = 100, minHp = 0, currenthp = 200, currenthd = 100, maxFh = 0, currentFh = 0;
    static inline bool IsBossBloodShow = false;
    static inline std::string CurrentBossBloodGuid;
    static inline BaseController* CurrentBoss = nullptr;
    static inline HealthDisplays* Displays = nullptr;

private:
    void EnsureHeadHud(BaseController& bc);
};
