#pragma once
// One button of the skill pad as the pad and the auto-fight see it: its widgets, its slot, the
// skill level in it and its display state. The pad builds one per slot; the player controller
// and the auto-play receive the pad's auto-fight lists of them.
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class SkillUIButton;
class UISprite;
class UILabel;
class UISpriteAnimation;

enum class eSkillBtnType : int { Normal = 0, Skill = 1, Combo = 2, Hide = 3, PartnerSkill = 4 };
enum class SkillBtnState : int { Locked = 1, ReadyToUnlock = 2, Unlocked = 3 };
enum class eSkillPadMode : int { Normal = 0, Combo = 1, MakeUp = 2, SkillBuff = 3 };
enum class eSkillPosType : int { NormalSkill = 0, ComboSkill = 1, MakeUpSkill = 2 };

struct SkillBtnData {
    SkillBtnState skillbtnState = SkillBtnState::Locked;
    bool isInCd = false;
    bool isDelay = false;
    float LeftCdTime = 0;
    std::string IconName;
    bool IsBtnShow = false;
    bool IsShieldClick = false;
};

class SkillBtnContainer {
public:
    virtual ~SkillBtnContainer() = default;
    engine::Ref<engine::GameObject> skillGo;
    engine::Ref<SkillUIButton> skillbtn;
    engine::Ref<UISprite> skillicon;
    engine::Ref<engine::GameObject> skillLock;
    engine::Ref<engine::GameObject> UnLockEffect;
    engine::Ref<UILabel> locklable;
    engine::Ref<UISprite> CoolImage;
    engine::Ref<UISprite> DelayImage;
    engine::Ref<UISprite> skilltoblack;
    engine::Ref<UILabel> CoolTimeShow;
    engine::Ref<UISpriteAnimation> uieffect;
    int skillPos = 0;
    int skillId = 0;
    eSkillBtnType skillbtnType = eSkillBtnType::Normal;
    SkillBtnData btndata;
};

// The partner's button: the same record, a type of its own.
class PartnerSkillBtnContainer : public SkillBtnContainer {};

// What the auto-fight may press (the pad's lists, handed by reference).
using SkillBtnList = std::vector<SkillBtnContainer*>;
