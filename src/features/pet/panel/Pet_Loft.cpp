#include "features/pet/panel/Pet_Loft.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/panel/Pet_Loft_Control.h"
#include "features/pet/panel/Pet_Loft_UpLevel.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

using T = Pet_Loft;
CORV_TYPE(Pet_Loft, PageBase, engine::Field("UpLevelPanel", &T::UpLevelPanel), engine::Field("HelpBtn", &T::HelpBtn), engine::Field("UplevelBtn", &T::UplevelBtn), engine::Field("UpLevelLab", &T::UpLevelLab), engine::Field("HomePetCount", &T::HomePetCount), engine::Field("TempLeftItem", &T::TempLeftItem), engine::Field("TempBoxItem", &T::TempBoxItem), engine::Field("TempBagitem", &T::TempBagitem), engine::Field("BagPanel", &T::BagPanel), engine::Field("AttPanel", &T::AttPanel), engine::Field("NoPetObj", &T::NoPetObj), engine::Field("NoPetLab", &T::NoPetLab), engine::Field("BoxItemSelectObj", &T::BoxItemSelectObj), engine::Field("LeftSelectObj", &T::LeftSelectObj), engine::Field("LeftScrollView", &T::LeftScrollView), engine::Field("LeftGrid", &T::LeftGrid), engine::Field("RightScrollView", &T::RightScrollView), engine::Field("RightGrid", &T::RightGrid), engine::Field("BagGrid", &T::BagGrid), engine::Field("Fixed_CurPetAt", &T::Fixed_CurPetAt), engine::Field("Fixed_AllPetAt", &T::Fixed_AllPetAt), engine::Field("CurAttIcons", &T::CurAttIcons), engine::Field("CurAttlab", &T::CurAttlab), engine::Field("AllAttIcons", &T::AllAttIcons), engine::Field("AllAttlab", &T::AllAttlab), engine::Field("Fixed_Tip", &T::Fixed_Tip), engine::Field("Fixed_Tip2", &T::Fixed_Tip2), engine::Field("Fixed_BagTitle", &T::Fixed_BagTitle), engine::Field("UpLoftRed", &T::UpLoftRed));

Pet_Loft::Pet_Loft() = default;
Pet_Loft::~Pet_Loft() = default;

void Pet_Loft::Init() {}
void Pet_Loft::SetLoft(bool reset) {}
void Pet_Loft::SetRightPet(const std::vector<PlayerPetPtr>& petInfos, int32_t openCount, bool isMax) {}
void Pet_Loft::SetLeftPet(const std::vector<PlayerPetPtr>& petInfos) {}
void Pet_Loft::SetInfo(const PetLoftAllInfo* homeInfo, const PlayerPetPtr& petInfo) {}
void Pet_Loft::SetAttObj(bool show) {}
void Pet_Loft::SetAtt(const pet::AttMap* att, const std::vector<engine::Ref<UISprite>>& attIcon,
                const std::vector<engine::Ref<UILabel>>& attLab) {}
void Pet_Loft::ShowPetBag(bool show) {}
std::vector<BagItemPtr> Pet_Loft::GetShowBagItems() { return {}; }
void Pet_Loft::CheckLocalLoftOpenRed() {}
void Pet_Loft::RefreshOpenBoxRed(bool flag) {}
void Pet_Loft::SetRightSelectIcon(int32_t id, bool setSecrollView) {}
void Pet_Loft::SetSelectLeftControl(int32_t id, bool setSecrollView) {}
void Pet_Loft::OnClickSelectPet(engine::Ref<BoxItem> box) {}
void Pet_Loft::OnClickOpenPetBag(engine::Ref<BoxItem> box) {}
void Pet_Loft::OnClickGreyPetBag(engine::Ref<BoxItem> box) {}
void Pet_Loft::OnClickSelectLeftControl(int32_t id) {}
void Pet_Loft::OnClickSelectBagItem(GuiBagItem& item) {}
void Pet_Loft::OnClickUpLevel() {}
void Pet_Loft::OnClickHelpTip() {}
float Pet_Loft::ScrollAmount(int32_t index, int32_t count, int32_t window) { return {}; }
