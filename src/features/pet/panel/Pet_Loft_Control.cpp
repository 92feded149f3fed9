#include "features/pet/panel/Pet_Loft_Control.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/panel/Pet_Loft.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using T = Pet_Loft_Control;
CORV_TYPE(Pet_Loft_Control, engine::Behaviour, engine::Field("Father", &T::Father), engine::Field("PetIcon", &T::PetIcon), engine::Field("PetNameLab", &T::PetNameLab), engine::Field("CombtTexture", &T::CombtTexture), engine::Field("CombtLab", &T::CombtLab), engine::Field("AttIcons", &T::AttIcons), engine::Field("Attlab", &T::Attlab), engine::Field("SelectBtn", &T::SelectBtn), engine::Field("FunBtn", &T::FunBtn), engine::Field("FunBtnLab", &T::FunBtnLab), engine::Field("SelectPos", &T::SelectPos), engine::Field("ScrollView", &T::ScrollView));

void Pet_Loft_Control::Init() {}
void Pet_Loft_Control::SetInfo(const PlayerPetPtr& petInfo, int32_t permillage) {}
void Pet_Loft_Control::SetIcon(const PlayerPetPtr& petInfo) {}
void Pet_Loft_Control::SetAtt(const pet::AttMap* att, const std::vector<engine::Ref<UISprite>>& attIcon,
                const std::vector<engine::Ref<UILabel>>& attLab) {}
void Pet_Loft_Control::SetSelectPos(engine::Ref<engine::GameObject> pos) {}
void Pet_Loft_Control::OnClickSelect() {}
void Pet_Loft_Control::OnClickPickoff() {}
