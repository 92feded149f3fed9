#include "features/arena/ToolPvpMate.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(ToolPvpMate, engine::Behaviour);
