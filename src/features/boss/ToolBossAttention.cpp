#include "features/boss/ToolBossAttention.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(ToolBossAttention, engine::Behaviour);
