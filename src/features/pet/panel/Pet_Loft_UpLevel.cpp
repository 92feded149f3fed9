#include "features/pet/panel/Pet_Loft_UpLevel.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/panel/Pet_Loft.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using T = Pet_Loft_UpLevel;
CORV_TYPE(Pet_Loft_UpLevel, PageBase, engine::Field("Father", &T::Father), engine::Field("FatherPanel", &T::FatherPanel), engine::Field("TempBagitem", &T::TempBagitem), engine::Field("Grid", &T::Grid), engine::Field("Ttile", &T::Ttile), engine::Field("LevelTsm", &T::LevelTsm), engine::Field("Curlevel", &T::Curlevel), engine::Field("NextLevel", &T::NextLevel), engine::Field("NeedPetLevel", &T::NeedPetLevel), engine::Field("CenterLab", &T::CenterLab), engine::Field("CenterLab2", &T::CenterLab2), engine::Field("UpLevelObj", &T::UpLevelObj), engine::Field("OpenBoxObj", &T::OpenBoxObj), engine::Field("OpenBoxBtn", &T::OpenBoxBtn), engine::Field("OpenBoxBtnLab", &T::OpenBoxBtnLab), engine::Field("Tip", &T::Tip), engine::Field("CloseBtn", &T::CloseBtn), engine::Field("UpLevelBtn", &T::UpLevelBtn), engine::Field("UpLevelLab", &T::UpLevelLab), engine::Field("LevelLab", &T::LevelLab), engine::Field("OpenTip", &T::OpenTip));

void Pet_Loft_UpLevel::Init() {}
void Pet_Loft_UpLevel::SetInfo(std::shared_ptr<PetLoftAllInfo> info, bool fromBagItem) {}
void Pet_Loft_UpLevel::SetNeedItem(const std::vector<engine::Ref<GuiBagItem>>& guiBagItems, const pet::ItemList& items,
                     engine::Ref<UIGrid> grid) {}
void Pet_Loft_UpLevel::OnClickUpLevel() {}
void Pet_Loft_UpLevel::OnClickClose() {}
void Pet_Loft_UpLevel::OnClickOpenBox() {}
bool Pet_Loft_UpLevel::CanUpgrade(const PetLoftAllInfo& info) { return {}; }
