#pragma once
// The bag link tip (strengthen, inlay, soul); its close button is the tips layer's tap outside a tip. Partial:
// its feature completes it; the tips layer holds it and calls none of its operations.
#include "engine/object/Behaviour.h"

class UIToolLinkBag : public engine::Behaviour {};
