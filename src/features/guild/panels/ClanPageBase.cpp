/*
 * Registers ClanPageBase in the type registry with PageBase as parent.
 */
#include "features/guild/panels/ClanPageBase.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(ClanPageBase, PageBase);
