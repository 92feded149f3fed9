#pragma once
// The combat-power display. Partial: its feature completes it; the tips layer holds it and calls none of its
// operations.
#include "engine/object/Behaviour.h"

class ShowPowerAndAdd : public engine::Behaviour {};
