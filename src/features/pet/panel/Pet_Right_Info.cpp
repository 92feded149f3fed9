#include "features/pet/panel/Pet_Right_Info.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/panel/Pet_RightListControl.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(Pet_Right_Info, engine::Behaviour, Field("FatherControl", &Pet_Right_Info::FatherControl),
          Field("PetIcon", &Pet_Right_Info::PetIcon), Field("LevelObj", &Pet_Right_Info::LevelObj),
          Field("PetLevelLab", &Pet_Right_Info::PetLevelLab), Field("PetName", &Pet_Right_Info::PetName),
          Field("UpStarObj", &Pet_Right_Info::UpStarObj), Field("UpStarLab", &Pet_Right_Info::UpStarLab),
          Field("UpStarTip", &Pet_Right_Info::UpStarTip), Field("SelectPos", &Pet_Right_Info::SelectPos),
          Field("EquipPos", &Pet_Right_Info::EquipPos), Field("Red", &Pet_Right_Info::Red),
          Field("SelectBtn", &Pet_Right_Info::SelectBtn));

void Pet_Right_Info::SetInfo(PlayerPetPtr petInfo, bool showstar) {
    CurPetInfo = std::move(petInfo);
    _showStar = showstar;
}
void Pet_Right_Info::RefreshInfo(const PlayerPetPtr&) {}
void Pet_Right_Info::SetRed(bool) {}
void Pet_Right_Info::SetEquip(engine::Ref<engine::Transform>) {}
void Pet_Right_Info::SetSelectBg(engine::Ref<engine::Transform>) {}
void Pet_Right_Info::OnClickSelect() {}
