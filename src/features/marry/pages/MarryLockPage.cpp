#include "features/marry/pages/MarryLockPage.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(MarryLockPage, PageBase);

void MarryLockPage::SetInfo(bool) {}
void MarryLockPage::PlayAutoAnimiton(int32_t, int32_t, int32_t) {}
void MarryLockPage::RefreshGoldAndItem() {}
