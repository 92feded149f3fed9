#pragma once
// The new-skill unlock display. Partial: its feature completes it; the tips layer holds it and calls none of its
// operations.
#include "engine/object/Behaviour.h"

class ToolOpenNewSkill : public engine::Behaviour {};
