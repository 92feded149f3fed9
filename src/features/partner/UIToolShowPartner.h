#pragma once
// The partner display. Partial: its feature completes it; the tips layer holds it and calls none of its
// operations.
#include "engine/object/Behaviour.h"

class UIToolShowPartner : public engine::Behaviour {};
