/*
 * Registers the class, which adds no behaviour to the toolkit's list.
 */
#include "ui/widgets/UIPopupListExt.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(UIPopupListExt, UIPopupList);
