#pragma once
// The tip showing one partner in full: owner, name, type, battle value, qualities, skills, level
// and a turnable model, with a small information panel of a name and a description. The tip
// manager holds it (field ToolShowPartner). Opening and filling it are left to the script layer:
// the built-in code closes it, fills the information panel and turns the model.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiModelBag;
class UIDragRotation;
class UILabel;
class UISprite;
class UITexture;
struct T_base_partner;
namespace engine {
class GameObject;
}

class UIToolShowPartner : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickCloseBtn();
    void CloseShowInfoPanel(engine::Ref<engine::GameObject> go);
    void OpenShowInfoPanel(engine::Ref<engine::GameObject> go);
    void SetInfoPanel(const std::string& name, const std::string& des);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    void ClearSkillData();

    std::vector<engine::Ref<engine::GameObject>> Stars;
    engine::Ref<GuiModelBag> ModelParent;
    engine::Ref<UILabel> PlayerName;
    engine::Ref<UILabel> PartnerName;
    engine::Ref<UISprite> TypeSprite;
    engine::Ref<UILabel> TypeLabel;
    engine::Ref<UILabel> FightNum;
    std::vector<engine::Ref<UILabel>> Qual;
    engine::Ref<engine::GameObject> ShowInfoPanel;
    engine::Ref<engine::GameObject> ShowInfoPanelBg;
    engine::Ref<UILabel> ShowInfoName;
    engine::Ref<UILabel> ShowInfoDes;
    std::vector<engine::Ref<engine::GameObject>> Skills;
    engine::Ref<UILabel> Level;
    engine::Ref<UITexture> ModelBg;
    engine::Ref<UILabel> QualificLevel;
    // The tip's close button (its click closes the tip).
    engine::Ref<engine::GameObject> CloseBtn;
    engine::Ref<UIDragRotation> _dragRotate;
    const T_base_partner* CurPartner = nullptr;
};
