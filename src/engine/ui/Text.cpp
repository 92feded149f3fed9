/*
 * Registers the text component's string, font size and colour for serialization.
 */
#include "engine/ui/Text.h"

#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE_NAMED(Text, Behaviour, "UI.Text", Field("m_Text", &Text::text), Field("m_FontSize", &Text::fontSize),
                Field("m_Color", &Text::color));

}  // namespace engine
