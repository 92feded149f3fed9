// Placeholders of the item tip's equipment sections, buttons and actions until their own
// files arrive; each does nothing.
#include "ui/UIToolTipBase.h"

void UIToolTipBase::SetCenterPanel(BagItemPtr, bool) {}
void UIToolTipBase::SetAllButton() {}
void UIToolTipBase::SetFashionBtns() {}
void UIToolTipBase::SetShowOrigion() {}
void UIToolTipBase::ShowOtherButton() {}
void UIToolTipBase::OnClickSale() {}
void UIToolTipBase::OnClickShowOrigion() {}
void UIToolTipBase::OnClickUse() {}
void UIToolTipBase::OnClickPutOnEquipment() {}
void UIToolTipBase::OnClickChaiJie() {}
void UIToolTipBase::OnClickChaiFen() {}
void UIToolTipBase::OnClickFenJie() {}
void UIToolTipBase::OnClickGhuaBtn() {}
void UIToolTipBase::OnClickPlayerShop() {}
void UIToolTipBase::OnClickBtnInner() {}
void UIToolTipBase::OnClickBtnComp() {}
void UIToolTipBase::OnClickStrengthenBtn() {}
void UIToolTipBase::OnClickJiHuo() {}
void UIToolTipBase::OnClickChuGui() {}
void UIToolTipBase::OnClickGouMai() {}
void UIToolTipBase::OnClickBuyTips() {}
void UIToolTipBase::OnClickDiscount() {}
