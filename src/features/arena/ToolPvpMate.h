#pragma once
// The PvP matching window. Partial: its feature completes it; the tips layer holds it and calls none of its
// operations.
#include "engine/object/Behaviour.h"

class ToolPvpMate : public engine::Behaviour {};
