#pragma once
// The chapter banner. Partial: its feature completes it; the tips layer holds it and calls none of its
// operations.
#include "engine/object/Behaviour.h"

class ToolChapter : public engine::Behaviour {};
