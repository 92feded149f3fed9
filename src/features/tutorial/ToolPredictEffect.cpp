#include "features/tutorial/ToolPredictEffect.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(ToolPredictEffect, engine::Behaviour);
