#include "features/pet/panel/Pet_HandBook.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/panel/Pet_HandBookList.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using T = Pet_HandBook;
CORV_TYPE(Pet_HandBook, engine::Behaviour, engine::Field("FatherPad", &T::FatherPad), engine::Field("Bg", &T::Bg), engine::Field("Icon", &T::Icon), engine::Field("ClickFunBtn", &T::ClickFunBtn), engine::Field("LockTexture", &T::LockTexture), engine::Field("SelectPos", &T::SelectPos), engine::Field("PetName", &T::PetName), engine::Field("LinkBtn", &T::LinkBtn), engine::Field("LinkLab", &T::LinkLab), engine::Field("GreenBtn", &T::GreenBtn), engine::Field("GreenLab", &T::GreenLab), engine::Field("StarLevel", &T::StarLevel));

int32_t Pet_HandBook::GetState(const PetHandBookInfo& link) { return {}; }
void Pet_HandBook::SetInfo(const PetHandBookInfo& link) {}
void Pet_HandBook::SelectBook(engine::Ref<engine::GameObject> frame) {}
void Pet_HandBook::OnClickSelf() {}
void Pet_HandBook::OnClickAcitveBook() {}
void Pet_HandBook::OnClickUpBookLevel() {}
void Pet_HandBook::OnClickGreen() {}
