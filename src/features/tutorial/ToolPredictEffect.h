#pragma once
// The result-prediction effects. Partial: its feature completes it; the tips layer holds it and calls none of
// its operations.
#include "engine/object/Behaviour.h"

class ToolPredictEffect : public engine::Behaviour {};
