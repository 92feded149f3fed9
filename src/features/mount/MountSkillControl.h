#pragma once
// One row of the mount skill page: the skill's icon, name, level, type and effects, what
// activating it needs, one button that activates it or opens its upgrade panel, and a header
// that selects the row and folds the others. Its icon may be dragged onto a slot when the
// skill is a learned slot skill.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BaseItemInfo;
class GuiBagItem;
class MountSkill;
class PetSkillDescInfo;
class TweenScale;
class UIButton;
class UILabel;
class UIPlayTween;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MountSkillControl : public engine::Behaviour {
public:
    static constexpr const char* kIconAtlas = "AllIcon_Atlas2";
    static constexpr const char* kInnateColour = "D42B09FF";
    static constexpr const char* kSlotColour = "288D2DFF";
    // Height scale of a folded detail part; above kFoldedBelow it counts as open.
    static constexpr float kFoldedScale = 0.01f;
    static constexpr float kFoldedBelow = 0.3f;

    // Binds the two buttons, once.
    void Init();
    void SetSkillInfo(std::shared_ptr<PetSkillDescInfo> info, int index, bool reset);
    void SetSkillIcon(const std::string& iconName, bool isActive);
    void SetSkillName(const std::string& text);
    // The level with its suffix (MountSkill::LevelText).
    void SetSkillLevel(const std::string& level);
    void SetSkillType(const std::string& text, int32_t type);
    // Button text, the not-active mark, how the skill is gained (none when it can be activated
    // now) and the activation item block.
    void SetSkillIsActive(bool isActive, bool canActive, const std::string& originTip, const BaseItemInfo* needItem);
    // The activation item block: hidden without an item.
    void SetNeedItem(const BaseItemInfo* needItem);
    static void SetLab(engine::Ref<UILabel> label, const std::string& text);
    // Icon and frame drawn without colour.
    void SetIconGrey(bool showGrey);
    // Folds an open detail part.
    void CloseSelfTweenPlay();
    // Has the page lay its rows out again: the header's play-tween calls it when it has opened the row.
    void ResetTable();
    void OnClickBtnSelf();
    void OnClickBtn();

    // A learned skill of type 4 (the mount slot skills) may be dragged.
    bool CanDrag() const;

    // Activation (needActive) or upgrade is possible now; errTip names the missing item first and
    // is then replaced by each later failing check (level, career, transfer level, gold).
    static bool CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip);
    // The checks after the item test, shared with the page's own check: at the top level false
    // with "SkillIsMax" at once; else each failure overwrites errTip, the last one remains.
    static bool CheckSkill(const PetSkillDescInfo& info, bool itemsOk, const std::string& itemTip,
                           std::string& errTip);
    // Activation and upgrade request type: 4 for the innate skill (type 3), 5 for every other.
    static int32_t UpgradeRequestType(int32_t skillType);

    // ---- set by the template ----
    engine::Ref<MountSkill> Father;
    engine::Ref<UIButton> ControlBtn;
    engine::Ref<engine::Transform> SelectPos;
    engine::Ref<UISprite> SkillIcon, SkillIconBg;
    engine::Ref<UILabel> SkillName, SkillLevelLab, SkillTypeLab, SkillDesc;
    engine::Ref<engine::GameObject> UnActiveSp;
    engine::Ref<UILabel> NextSkillDesc, SkillGetTip;
    engine::Ref<engine::GameObject> NotAcitveObj;
    engine::Ref<UILabel> AcitiveLab;
    engine::Ref<GuiBagItem> NeedItem;
    engine::Ref<UILabel> NeedItemLab;
    engine::Ref<UIButton> SkillBtn;
    engine::Ref<UILabel> SkillBtnLab;
    engine::Ref<TweenScale> ChildScale;
    engine::Ref<UIPlayTween> Tween;
    engine::Ref<engine::GameObject> Red;

    // ---- row state ----
    bool CanUp = false;
    std::string ErrTip;
    bool _first = true;
    std::shared_ptr<PetSkillDescInfo> CurInfo;

private:
    void Fold(bool open);
    void MoveSelection();
};
