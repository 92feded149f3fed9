#pragma once
// One fighter's head display: the small HP bar with its trailing shadow bar, the shield bar of
// players, one free text line and a short stack of rising buff messages. Widgets are hidden by
// parking them (they stay active).
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}
class UILabel;
class UIProgressBar;
class UISprite;
enum class eObjectType : int32_t;
enum class eMonsterType : int32_t;

struct MessageLeftTime {
    int Index = 0;
    float LeftTime = 0;
    int State = 0;  // 0 shown, 1 leaving
};

class HeadTextDisplay : public engine::Behaviour {
public:
    HeadTextDisplay();
    ~HeadTextDisplay() override;

    void SetInfo(eObjectType obtype, eMonsterType montype);
    void ShowHideSprite(bool flag);
    bool HDEnable() const;
    void SetHDEnable(bool v);
    bool HpEnable() const;
    void SetHpEnable(bool v);
    void UpdateHp(int hp, int maxhp, int hd, int maxhd, int hpoffset);
    void UpdateHpPlusLab(const std::string& text);
    void ChangePkStateHpSprite(int allianceType);
    void SetHpSprite(int camp, int playercarr);
    void AddPopMsg(const std::string& msg);
    void ShowMsg(int index, bool isExp);
    void PopMsg(int index, bool isExp);
    // The end of a leave (the rise finished): tweens reset and off, label off, record gone.
    void EndLeave(int index);
    // Parks the four bar sprites (also whenever the component is disabled).
    void HideBarSprites();

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::function<void(HeadTextDisplay&)> onUpdateHp;
    engine::Ref<UISprite> hpSprite, hpBgSprite, hp2Sprite, hdSprite;
    engine::Ref<UIProgressBar> hdSlider;
    engine::Ref<UILabel> HpPlusLab;
    engine::Ref<engine::Transform> target;
    eObjectType ObType{};
    eMonsterType MonsterType{};
    std::vector<engine::Ref<UILabel>> BuffLabs;
    std::vector<std::string> cacheBuff;
    std::vector<MessageLeftTime> curShowBuff;
    float showDuration = 3;
    float moveUnit = 25;
    float animDuration = 0.5f;
    float showShadowLength = 0, showShadowSpeed = 0;
    bool isShowShadow = false;

private:
    void StepShadow(float dt);
    void StepMessages();
};
