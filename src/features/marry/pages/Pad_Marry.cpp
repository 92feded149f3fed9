#include "features/marry/pages/Pad_Marry.h"

#include "engine/object/TypeRegistry.h"
#include "features/marry/pages/MarryBox.h"
#include "features/marry/pages/MarryChairPage.h"
#include "features/marry/pages/MarryCopyMap.h"
#include "features/marry/pages/MarryInfoPage.h"
#include "features/marry/pages/MarryLockPage.h"
#include "features/marry/pages/MarryTitles.h"
#include "features/partner/pages/MarryPartnerPage.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using K = Pad_Marry;
CORV_TYPE(Pad_Marry, PadBase, Field("Bg", &K::Bg), Field("InfoPage", &K::InfoPage), Field("LockPage", &K::LockPage),
          Field("ChariPage", &K::ChariPage), Field("PartnerPage", &K::PartnerPage),
          Field("CopyMapPage", &K::CopyMapPage), Field("BoxPage", &K::BoxPage), Field("SecondPanel", &K::SecondPanel),
          Field("TitlePage", &K::TitlePage), Field("CloseButton", &K::CloseButton));

Pad_Marry* Pad_Marry::Instance() { return nullptr; }
void Pad_Marry::ProcessEvent(CorvEventFrame::MsgBase& msg) { PadBase::ProcessEvent(msg); }
void Pad_Marry::HandleDisable() { PadBase::HandleDisable(); }
void Pad_Marry::InitGameObject() { PadBase::InitGameObject(); }
void Pad_Marry::InitLanguage() { PadBase::InitLanguage(); }
void Pad_Marry::InitUiEvents() { PadBase::InitUiEvents(); }
void Pad_Marry::Awake() { PadBase::Awake(); }
void Pad_Marry::OnEnable() { PadBase::OnEnable(); }
void Pad_Marry::OnDestroy() { PadBase::OnDestroy(); }
void Pad_Marry::ShowPad(bool isShow) { PadBase::ShowPad(isShow); }
void Pad_Marry::RefreshCurPadGoldAndItem() {}
void Pad_Marry::CheckAllRed() {}
void Pad_Marry::OpenPage(MarryEnum) {}
void Pad_Marry::SetBg(const std::string&) {}
void Pad_Marry::OpenTitlePage(bool) {}
void Pad_Marry::SetLeftTog(bool) {}
bool Pad_Marry::OnBeforeProcessEvent(CorvEventFrame::MsgBase&) { return true; }
void Pad_Marry::OnClickClose() { ShowPad(false); }
