#pragma once
// The skill-use tips. Partial: its feature completes it; the tips layer holds it and calls none of its
// operations.
#include "engine/object/Behaviour.h"

class UISKillUseTipManager : public engine::Behaviour {};
