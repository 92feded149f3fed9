#include "features/partner/pages/MarryPartnerPage.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(MarryPartnerPage, PageBase);

void MarryPartnerPage::SetInfo() {}
void MarryPartnerPage::UpDateRight(const PartnerDataExtend&) {}
void MarryPartnerPage::RefreshGoldAndItem() {}
