/*
 * Registers the component's type, with no fields or methods to bind.
 */
#include "features/trial/views/TowerReceiveAwd.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(TowerReceiveAwd, engine::Behaviour);
