#include "features/bag/UIToolLinkBag.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(UIToolLinkBag, engine::Behaviour);
