#include "features/mainui/UIToolOpenFunction.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(UIToolOpenFunction, engine::Behaviour);
