#pragma once
// The boss-refresh attention tip; entering an instance level closes it. Partial: its feature completes it; the
// tips layer holds it and calls none of its operations.
#include "engine/object/Behaviour.h"

class ToolBossAttention : public engine::Behaviour {};
