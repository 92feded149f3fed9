/*
 * Has the panel's card-equipment page load its resources; when the page is not set, nothing is
 * loaded and the counter stays unchanged.
 */
#include "features/card/Pad_Card.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"

CORV_TYPE(Pad_Card, PadBase, engine::Field("cardEquipPage", &Pad_Card::cardEquipPage));

void Pad_Card::InitResource() {
    CORV_HOTFIX_HOOK(void, "__Pad_Card__InitResource_Void__Delegate", this);
    PageBase* page = cardEquipPage.get();
    if (!page) return;
    ++initResourceCount;
    page->LoadResource({});
}
