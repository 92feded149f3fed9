#include "features/partner/UIToolShowPartner.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(UIToolShowPartner, engine::Behaviour);
