#include "features/shop/UIToolPublicSale.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(UIToolPublicSale, engine::Behaviour);
