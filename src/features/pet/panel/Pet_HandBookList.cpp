#include "features/pet/panel/Pet_HandBookList.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/panel/Pet_HandBook.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using T = Pet_HandBookList;
CORV_TYPE(Pet_HandBookList, PageBase, engine::Field("Title", &T::Title), engine::Field("Tips", &T::Tips), engine::Field("Close", &T::Close), engine::Field("Father", &T::Father), engine::Field("SelectBg", &T::SelectBg), engine::Field("BookGrid", &T::BookGrid), engine::Field("TempBook", &T::TempBook), engine::Field("Grid", &T::Grid), engine::Field("AttIcons", &T::AttIcons), engine::Field("AttLabs", &T::AttLabs));

void Pet_HandBookList::InitUiEvents() {}
void Pet_HandBookList::InitLanguage() {}
void Pet_HandBookList::InitGameObject() {}
void Pet_HandBookList::Init() {}
void Pet_HandBookList::ShowPetInfo(const PlayerPetPtr& pet, bool reset) {}
void Pet_HandBookList::SelectPet(const PetHandBookInfo* link) {}
void Pet_HandBookList::SetAtt(const pet::AttMap* atts, const std::vector<engine::Ref<UISprite>>& icons,
                const std::vector<engine::Ref<UILabel>>& labels, engine::Ref<UIGrid> grid) {}
void Pet_HandBookList::SetAttNull(const std::vector<engine::Ref<UISprite>>& icons) {}
void Pet_HandBookList::OnClickClose() {}
