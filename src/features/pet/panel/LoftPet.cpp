#include "features/pet/panel/LoftPet.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/panel/PetLoft.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using T = LoftPet;
CORV_TYPE(LoftPet, engine::Behaviour, engine::Field("PetTexture", &T::PetTexture), engine::Field("PetName", &T::PetName), engine::Field("Loft", &T::Loft), engine::Field("ClickBtn", &T::ClickBtn));

void LoftPet::SetTexture(const std::string& name) {}
void LoftPet::SetPetName(const std::string& text) {}
void LoftPet::SetTexturePos(bool isEven) {}
void LoftPet::OnClickShowCenter() {}
void LoftPet::OnClickLofePet() {}
void LoftPet::OnClickCenter() {}
