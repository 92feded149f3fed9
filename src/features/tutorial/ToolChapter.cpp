#include "features/tutorial/ToolChapter.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(ToolChapter, engine::Behaviour);
