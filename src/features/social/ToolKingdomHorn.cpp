#include "features/social/ToolKingdomHorn.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(ToolKingdomHorn, engine::Behaviour);
