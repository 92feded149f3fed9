#include "world/skills/ToolOpenNewSkill.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(ToolOpenNewSkill, engine::Behaviour);
