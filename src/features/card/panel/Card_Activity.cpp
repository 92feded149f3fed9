/*
 * Registers the activity page as a plain Behaviour, with no fields or methods.
 */
#include "features/card/panel/Card_Activity.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(Card_Activity, engine::Behaviour);
