/*
 * Registers BagOtherPage with the type registry under its base PageBase.
 */
#include "features/bag/BagOtherPage.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(BagOtherPage, PageBase);
