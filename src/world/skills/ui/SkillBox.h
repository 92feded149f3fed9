#pragma once
// The skill-icon widget of the skill pages and of other features' skill panels: frame, icon,
// lock overlay, selection frame, corner add/remove button, an optional can-equip label, a red
// dot and a pulsing plus marker (both made on first need); clicks go to its owner's actions.
// The key it shows (a base skill id, "normal" for an empty slot, "comdicon=<sprite>" for a
// plain sprite) is also written on its key label, which the screen dump reads.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIButton;
class UILabel;
class UISprite;
class TweenAlpha;
namespace engine {
class BoxCollider;
}

enum class SkillBoxSize : int32_t { NORMAL = 0, SMALL = 1, XINFA = 2 };

class SkillBox : public engine::Behaviour {
public:
    // Frame and icon sizes by box size (width, height).
    static constexpr std::array<int, 2> NORMAL_SKILL_BG_SIZE = {92, 92};
    static constexpr std::array<int, 2> NORMAL_SKILL_ICOM_SIZE = {76, 76};
    static constexpr std::array<int, 2> SMALL_SKILL_BG_SIZE = {76, 76};
    static constexpr std::array<int, 2> SMALL_SKILL_ICOM_SIZE = {65, 65};
    static constexpr std::array<int, 2> SMALL_SKILL_XINFA_ICOM_SIZE = {85, 83};

    engine::Ref<UISprite> IconBg;
    engine::Ref<UISprite> IconSp;
    engine::Ref<UISprite> LockBg;
    engine::Ref<UISprite> SelectEffect;
    engine::Ref<UISprite> AddSp;
    engine::Ref<UIButton> OnClickBtn;
    engine::Ref<UIButton> AddBtn;
    engine::Ref<UILabel> CanEqp;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<UISprite> PlusSp;
    engine::Ref<TweenAlpha> PlusTween;
    engine::Ref<UILabel> NameLab;  // the name an owner gives the box
    bool IsLocked = false;
    std::function<void()> ClickAct;
    std::function<void()> AddClickAct;
    std::function<void(engine::Ref<engine::GameObject>)> ClickActObj;

    // What the pages read back.
    int32_t BaseId = 0;
    std::string key;
    bool grey = false;
    bool selecting = false;

    // The standard set-up: size, unlocked, no selection, not grey, the key's icon, no corner
    // button, the icon button enabled; clickAct replaces ClickAct only when given.
    void SetSkillBox(SkillBoxSize size, const std::string& baseId, std::function<void()> clickAct = nullptr);
    void SetSize(SkillBoxSize size);
    void SetIconInfo(const std::string& k);
    void SetSkillIcon(const std::string& baseId);
    static void SetSp(const engine::Ref<UISprite>& sprite, const std::string& name);
    void SetLock();
    void SetSkillAdd(const std::string& spriteName, std::function<void()> addAct = nullptr);
    void SetGrey(bool isGrey);
    void CloseClickBtn(bool close);
    void Select(bool show, std::function<void()> clickAct);
    void DoSelectFin();
    void SetRed(bool show);
    void SetEffect(bool show);
    void OnClickIcon();
    void OnClickAddfun();

    // The talent and equip pages' short forms: a base skill with its name, a key, the lock
    // state, the take-off corner button (none clears it).
    void SetSkillBox(int32_t baseId, const std::string& name);
    void SetKey(const std::string& k);
    void SetLock(bool isLock);
    void SetMinus(std::function<void()> action);

private:
    void FirstSet();
    bool firstSet_ = true;
    std::function<void()> selectFin_;
    engine::Ref<engine::BoxCollider> iconCollider_;
};
