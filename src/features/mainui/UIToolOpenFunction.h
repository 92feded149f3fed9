#pragma once
// The feature-opening animation. Partial: its feature completes it; the tips layer holds it and calls none of
// its operations.
#include "engine/object/Behaviour.h"

class UIToolOpenFunction : public engine::Behaviour {};
