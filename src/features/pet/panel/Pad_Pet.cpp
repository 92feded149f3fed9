#include "features/pet/panel/Pad_Pet.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/panel/Pet_RightListControl.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;

CORV_TYPE(Pad_Pet, PadBase, Field("ModelBag", &Pad_Pet::ModelBag), Field("CloseBtn", &Pad_Pet::CloseBtn),
          Field("Combpt", &Pad_Pet::Combpt), Field("PetName", &Pad_Pet::PetName), Field("EquipBtn", &Pad_Pet::EquipBtn),
          Field("Fixed_EquipLab", &Pad_Pet::Fixed_EquipLab), Field("LinkBtn", &Pad_Pet::LinkBtn),
          Field("Fixed_LinkBtnLab", &Pad_Pet::Fixed_LinkBtnLab), Field("FamilyBtn", &Pad_Pet::FamilyBtn),
          Field("Bg", &Pad_Pet::Bg), Field("SpeicalBg", &Pad_Pet::SpeicalBg), Field("SecondPanel", &Pad_Pet::SecondPanel),
          Field("RightControl", &Pad_Pet::RightControl), Field("BookEnterBtn", &Pad_Pet::BookEnterBtn),
          Field("BookEnterBtnLab", &Pad_Pet::BookEnterBtnLab), Field("HelpBtn", &Pad_Pet::HelpBtn),
          Field("HelpRed", &Pad_Pet::HelpRed), Field("HelpBtnLab", &Pad_Pet::HelpBtnLab),
          Field("HandBookRed", &Pad_Pet::HandBookRed), Field("bg", &Pad_Pet::bg),
          Method("LeftTogValueChange", &Pad_Pet::LeftTogValueChange), Method("OnClickEquip", &Pad_Pet::OnClickEquip),
          Method("OnClickShowBook", &Pad_Pet::OnClickShowBook), Method("OnClickShowPetBook", &Pad_Pet::OnClickShowPetBook),
          Method("OnClickHelpWar", &Pad_Pet::OnClickHelpWar), Method("OnClickClose", &Pad_Pet::OnClickClose),
          Method("OnClickFamily", &Pad_Pet::OnClickFamily));

void Pad_Pet::ProcessEvent(CorvEventFrame::MsgBase& msg) { PadBase::ProcessEvent(msg); }
void Pad_Pet::OnDisable() { PadBase::OnDisable(); }
void Pad_Pet::InitGameObject() { PadBase::InitGameObject(); }
void Pad_Pet::InitLanguage() { PadBase::InitLanguage(); }
void Pad_Pet::InitUiEvents() { PadBase::InitUiEvents(); }
void Pad_Pet::Awake() { PadBase::Awake(); }
void Pad_Pet::Start() { PadBase::Start(); }
void Pad_Pet::OnEnable() { PadBase::OnEnable(); }
void Pad_Pet::ShowPad(bool isShow) { PadBase::ShowPad(isShow); }
void Pad_Pet::RefreshCurPadGoldAndItem() {}
void Pad_Pet::SelectPet(PlayerPetPtr pet) { SelectInfo = std::move(pet); }
void Pad_Pet::CloseSecondPanel() {}
void Pad_Pet::OpenEvoOne(const FeedOrEvoPetInfo&) {}
void Pad_Pet::OpenEvoTwo(const FeedOrEvoPetInfo&) {}
void Pad_Pet::OpenPage(DevelopEnum) {}
bool Pad_Pet::OnBeforeProcessEvent(CorvEventFrame::MsgBase&) { return true; }
void Pad_Pet::LeftTogValueChange() {}
void Pad_Pet::ShowPetInfo(const PlayerPetPtr&) {}
void Pad_Pet::SetSpecial(bool) {}
void Pad_Pet::SetPetModel(int32_t) {}
void Pad_Pet::OnDragObject(engine::Ref<engine::GameObject>, float, float) {}
void Pad_Pet::CheckThisRedPoint() {}
void Pad_Pet::RefreshFeed(const PlayerPetPtr&) {}
void Pad_Pet::RefreshUplevel(const PlayerPetPtr&) {}
void Pad_Pet::RefreshUpStar(const PlayerPetPtr&) {}
void Pad_Pet::RefreshHomeList() {}
void Pad_Pet::RefreshHandBook() {}
void Pad_Pet::RefreshCombt(const PlayerPetPtr&) {}
void Pad_Pet::RefreshRightPetInfo(const PlayerPetPtr&) {}
void Pad_Pet::RefreshEquip() {}
void Pad_Pet::OnClickEquip() {}
void Pad_Pet::OnClickShowBook() {}
void Pad_Pet::OnClickShowPetBook() {}
void Pad_Pet::OnClickHelpWar() {}
void Pad_Pet::OnClickClose() { ShowPad(false); }
void Pad_Pet::OnClickFamily() {}
