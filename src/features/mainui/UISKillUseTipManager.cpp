#include "features/mainui/UISKillUseTipManager.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(UISKillUseTipManager, engine::Behaviour);
