#include "features/partner/pages/PartnerChair.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(PartnerChair, engine::Behaviour);

