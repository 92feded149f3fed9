#include "features/mainui/ShowPowerAndAdd.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(ShowPowerAndAdd, engine::Behaviour);
