#include "features/activity/ToolActivityTip.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(ToolActivityTip, engine::Behaviour);
