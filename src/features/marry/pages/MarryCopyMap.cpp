#include "features/marry/pages/MarryCopyMap.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(MarryCopyMap, PageBase);

void MarryCopyMap::SetInfo(bool) {}
