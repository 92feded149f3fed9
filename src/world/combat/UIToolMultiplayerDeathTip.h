#pragma once
// The death dialog of multiplayer instances. Partial: its feature completes it; the tips layer holds it and
// calls none of its operations.
#include "engine/object/Behaviour.h"

class UIToolMultiplayerDeathTip : public engine::Behaviour {};
