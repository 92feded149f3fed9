#include "features/login/Pad_VerifiedPanelTool.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(Pad_VerifiedPanelTool, engine::Behaviour);
