#include "features/marry/pages/MarryChairPage.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(MarryChairPage, PageBase);

void MarryChairPage::SetInfo(bool) {}
void MarryChairPage::RefreshGoldAndItem() {}
