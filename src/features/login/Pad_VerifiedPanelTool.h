#pragma once
// The real-name registration panel; the tips layer only shows and hides its object. Partial: its feature
// completes it; the tips layer holds it and calls none of its operations.
#include "engine/object/Behaviour.h"

class Pad_VerifiedPanelTool : public engine::Behaviour {};
