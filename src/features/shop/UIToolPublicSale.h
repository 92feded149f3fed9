#pragma once
// The boss auction panel. Partial: its feature completes it; the tips layer holds it and calls none of its
// operations.
#include "engine/object/Behaviour.h"

class UIToolPublicSale : public engine::Behaviour {};
