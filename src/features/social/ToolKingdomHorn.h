#pragma once
// The horn message display. Partial: its feature completes it; the tips layer holds it and calls none of its
// operations.
#include "engine/object/Behaviour.h"

class ToolKingdomHorn : public engine::Behaviour {};
