#pragma once
// A component of the challenge tower's reward row. It holds nothing and does nothing of its own; it is
// declared so that a template or a script naming it finds the type.
#include "engine/object/Behaviour.h"

class TowerReceiveAwd : public engine::Behaviour {};
