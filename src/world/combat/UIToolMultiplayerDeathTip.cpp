#include "world/combat/UIToolMultiplayerDeathTip.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(UIToolMultiplayerDeathTip, engine::Behaviour);
