#pragma once
// A marker component: it only tags the object it sits on and has no state or operations.
#include "engine/object/Behaviour.h"

class TemCardCtr : public engine::Behaviour {};
