/*
 * Keeps the pet an entry stands for next to the widgets that show it. SetInfo has to come first,
 * since it binds the click and sets the star choice; RefreshInfo, SetRed, SetEquip and SetSelectBg
 * then update single aspects.
 */
#pragma once
// One entry of the pet side list: icon, name, level and either the star level or the order text.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pet/PlayerPetInfo.h"
#include "hotfix/Hook.h"

class Pet_RightListControl;
class UIButton;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}

class Pet_Right_Info : public engine::Behaviour {
public:
    void SetInfo(PlayerPetPtr petInfo, bool showstar);
    void RefreshInfo(const PlayerPetPtr& petInfo);
    bool HasPlayerPetInfo() const {
        CORV_HOTFIX_HOOK(bool, "__Pet_Right_Info__HasPlayerPetInfo_Boolean__Delegate", this);
        return CurPetInfo != nullptr;
    }
    void SetRed(bool on);
    void SetEquip(engine::Ref<engine::Transform> marker);
    void SetSelectBg(engine::Ref<engine::Transform> frame);
    void OnClickSelect();

    engine::Ref<Pet_RightListControl> FatherControl;
    engine::Ref<UISprite> PetIcon;
    engine::Ref<engine::GameObject> LevelObj;
    engine::Ref<UILabel> PetLevelLab;
    engine::Ref<UILabel> PetName;
    engine::Ref<engine::GameObject> UpStarObj;
    engine::Ref<UILabel> UpStarLab;
    engine::Ref<UILabel> UpStarTip;
    engine::Ref<engine::Transform> SelectPos;
    engine::Ref<engine::Transform> EquipPos;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<UIButton> SelectBtn;
    // True until the first SetInfo has bound the click.
    bool _first = true;
    PlayerPetPtr CurPetInfo;
    // Set by SetInfo and read by each RefreshInfo: true shows the star level, false the order
    // text.
    bool _showStar = false;
};
