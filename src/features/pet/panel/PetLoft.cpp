#include "features/pet/panel/PetLoft.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/panel/LoftPet.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using T = PetLoft;
CORV_TYPE(PetLoft, PageBase, engine::Field("LeftPetTransform", &T::LeftPetTransform), engine::Field("TextureBg", &T::TextureBg), engine::Field("MiddleTip", &T::MiddleTip), engine::Field("CurTip", &T::CurTip), engine::Field("NextTip", &T::NextTip), engine::Field("CurAtt", &T::CurAtt), engine::Field("NextAtt", &T::NextAtt), engine::Field("UpGradeBtn", &T::UpGradeBtn), engine::Field("BottomTip", &T::BottomTip), engine::Field("PetTextureGrid", &T::PetTextureGrid), engine::Field("PetBagPanel", &T::PetBagPanel), engine::Field("PetBagList", &T::PetBagList), engine::Field("BagPanelTitle", &T::BagPanelTitle), engine::Field("CloseBagBtn", &T::CloseBagBtn), engine::Field("PutOffBtn", &T::PutOffBtn), engine::Field("UpLoftPanel", &T::UpLoftPanel), engine::Field("CloseUpGradeBtn", &T::CloseUpGradeBtn), engine::Field("UpGradeLoftBtn", &T::UpGradeLoftBtn), engine::Field("UpGradeTitleLab", &T::UpGradeTitleLab), engine::Field("LoftLevelLab", &T::LoftLevelLab), engine::Field("LoftLevelToNextLab", &T::LoftLevelToNextLab), engine::Field("NeedIteGrid", &T::NeedIteGrid), engine::Field("NeedPetNumLab", &T::NeedPetNumLab), engine::Field("NextPerLab", &T::NextPerLab));

PetLoft::PetLoft() = default;
PetLoft::~PetLoft() = default;

void PetLoft::InitGameObject() {}
void PetLoft::InitLanguage() {}
void PetLoft::InitUiEvents() {}
void PetLoft::ShowPage(bool isShow) {}
void PetLoft::Refresh() {}
void PetLoft::SetLeftPet(const std::vector<PlayerPetPtr>& petInfos, int32_t openCount) {}
void PetLoft::SetInfo(const PetLoftAllInfo* homeInfo, const PlayerPetPtr& petInfo) {}
void PetLoft::SetSelectIcon(int32_t id) {}
void PetLoft::SetAtt(const pet::AttMap* atts, const std::vector<engine::Ref<UILabel>>& labels) {}
void PetLoft::SetPetTexture(const std::vector<PlayerPetPtr>* petInfos) {}
void PetLoft::MoveTexturePos(int32_t index) {}
void PetLoft::SetNeedItem(const std::vector<engine::Ref<GuiBagItem>>& cells, const pet::ItemList& items,
                     engine::Ref<UIGrid> grid) {}
void PetLoft::ShowPetBag(bool show) {}
std::vector<BagItemPtr> PetLoft::GetShowBagItems() { return {}; }
void PetLoft::OnClickSelectPet(engine::Ref<BoxItem> box) {}
void PetLoft::OnClickSelectPetTexture(int32_t index) {}
void PetLoft::OnClickOpenPetBag(engine::Ref<BoxItem> box) {}
void PetLoft::OnClickSelectBagItem(GuiBagItem& cell) {}
void PetLoft::OnClickPutOff() {}
void PetLoft::OnClickUpLoft() {}
void PetLoft::OnClickCloseUpLoft() {}
void PetLoft::OnClickCloseBag() {}
void PetLoft::OnClickUpLoftLevel() {}
void PetLoft::PutHomePetRes(int32_t id, bool put) {}
