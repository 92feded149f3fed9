#include "features/marry/pages/MarryBox.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(MarryBox, PageBase);

void MarryBox::SetInfo() {}
