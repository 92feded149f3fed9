#pragma once
// The left half of the transformation panel: the selected transformation's name, combat power,
// turnable model, the equip button, the buttons of the attribute popup, the talent list and the
// proficiency panel, the active-skill cells and the proficiency bar with its red dot.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiModelBag;
class Pad_Transform;
class UIButton;
class UIDragRotation;
class UILabel;
class UISlider;
class UITexture;
class tempTransformZDSkill;
struct T_base_transform;
namespace engine {
class GameObject;
}

class TransfromModelUI : public PageBase {
public:
    // Settings key of the last opening of the proficiency panel; {0} is the player's fighter id.
    static constexpr const char* kShulianRedKey = "{0}__shulianRed";
    static constexpr int32_t kTalentOpenLevelUnset = -1;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;

    void SetInfo();
    void SetPropertySlider();
    void UpdateZDSkillUpLvl(int32_t baseId);

    void OnClickEquipTransfrom();
    void OnClickOpenAtt();
    void OnClickOpenTalent();
    void OnClickOpenMastery();
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);

    // The digit tokens of a combat power: 1205 -> (sq1)(sq2)(sq0)(sq5).
    static std::string GetCombpt(int32_t combpt);
    // The panel's selection; null while the panel is not set or nothing is selected.
    const T_base_transform* _curSelectItem() const;

    using PageBase::SetName;
    void SetName();
    void SetBtnIcon();
    void SetCombpt();
    void SetModel();
    void SetWidget();
    void SetEquipBtn(bool show);
    void SetShowIcon(bool show);
    void SetZdSkills(bool show);
    void OnModelBuilt(engine::Ref<engine::GameObject> model);

    // ---- set by the template ----
    engine::Ref<Pad_Transform> Father;
    engine::Ref<GuiModelBag> ModelBag;
    engine::Ref<UILabel> CombptLab;
    engine::Ref<UILabel> TransfromName;
    engine::Ref<UIButton> OpenAttBtn;
    engine::Ref<UIButton> OpenTalentBtn;
    engine::Ref<UILabel> OpenTalentLab;
    engine::Ref<engine::GameObject> TaletRed;
    engine::Ref<engine::GameObject> ZdSkillObjs;
    std::vector<engine::Ref<tempTransformZDSkill>> ZdSkills;
    engine::Ref<UISlider> PropertySlider;
    engine::Ref<UILabel> SliderLab;
    engine::Ref<UIButton> OpenMasteryBtn;
    engine::Ref<UITexture> OpenMasteryTexture;
    engine::Ref<UIButton> EquipBtn;
    engine::Ref<UILabel> EquipLab;
    engine::Ref<engine::GameObject> ShulianRed;

    // ---- page state ----
    int32_t _laseModelId = 0;
    engine::Ref<UIDragRotation> _dragRotate;
};
