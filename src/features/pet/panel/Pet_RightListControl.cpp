#include "features/pet/panel/Pet_RightListControl.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/panel/Pet_Right_Info.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITexture.h"

using engine::Field;

CORV_TYPE(Pet_RightListControl, engine::Behaviour, Field("FatherPad", &Pet_RightListControl::FatherPad),
          Field("Temp", &Pet_RightListControl::Temp), Field("NoPetLab", &Pet_RightListControl::NoPetLab),
          Field("ScrollView", &Pet_RightListControl::ScrollView), Field("EquipTexture", &Pet_RightListControl::EquipTexture),
          Field("SelectBg", &Pet_RightListControl::SelectBg), Field("Grid", &Pet_RightListControl::Grid));

void Pet_RightListControl::Init() {}
bool Pet_RightListControl::SetPetInfo(bool, DevelopEnum) { return false; }
void Pet_RightListControl::SetPrefa(const std::vector<PlayerPetPtr>&) {}
void Pet_RightListControl::SelectDefault() {}
void Pet_RightListControl::RefreshDefault(const PlayerPetPtr&) {}
void Pet_RightListControl::RefreshAllRed(DevelopEnum) {}
void Pet_RightListControl::SetSelect(Pet_Right_Info&) {}
Pad_Pet* Pet_RightListControl::Father() { return FatherPad.get(); }
void Pet_RightListControl::CollectEntries() {}
void Pet_RightListControl::SetRed(Pet_Right_Info&, DevelopEnum, bool) {}
