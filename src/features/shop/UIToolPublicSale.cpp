#include "features/shop/UIToolPublicSale.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"

CORV_TYPE(UIToolPublicSale, engine::Behaviour);

void UIToolPublicSale::ShowPanel(bool isShow) {
    if (gameObject()) gameObject()->SetActive(isShow);
}
