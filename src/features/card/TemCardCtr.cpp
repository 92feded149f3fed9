#include "features/card/TemCardCtr.h"

#include "engine/object/TypeRegistry.h"

// Registers the marker with engine::Behaviour as its base type.
CORV_TYPE(TemCardCtr, engine::Behaviour);
