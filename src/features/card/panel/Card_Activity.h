#pragma once
// The card panel's activity page: a plain page of the template with no state of its own.
#include "engine/object/Behaviour.h"

class Card_Activity : public engine::Behaviour {};
