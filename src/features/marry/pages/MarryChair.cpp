#include "features/marry/pages/MarryChair.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(MarryChair, engine::Behaviour);

