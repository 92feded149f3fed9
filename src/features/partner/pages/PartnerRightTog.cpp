#include "features/partner/pages/PartnerRightTog.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(PartnerRightTog, engine::Behaviour);

