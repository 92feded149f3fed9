#pragma once
// The daily-activity tip window; entering a map closes it. Partial: its feature completes it; the tips layer
// holds it and calls none of its operations.
#include "engine/object/Behaviour.h"

class ToolActivityTip : public engine::Behaviour {};
