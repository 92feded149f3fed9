/*
 * Registers the popup layer's object, title and close button references under their member names;
 * it holds no behaviour, so code that uses the layer works on these references directly.
 */
#include "features/transform/panel/TransSecondControl.h"

#include "engine/object/TypeRegistry.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(TransSecondControl, engine::Behaviour, Field("MiddleObj", &TransSecondControl::MiddleObj),
          Field("SmallObj", &TransSecondControl::SmallObj), Field("ResetTalenObj", &TransSecondControl::ResetTalenObj),
          Field("HasMasteryObj", &TransSecondControl::HasMasteryObj),
          Field("MiddleTtile", &TransSecondControl::MiddleTtile), Field("MiddleClose", &TransSecondControl::MiddleClose),
          Field("SmallTtile", &TransSecondControl::SmallTtile), Field("SmallClose", &TransSecondControl::SmallClose));
