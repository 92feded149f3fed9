#pragma once
// Base of the layout components that arrange widgets without being one.
#include "engine/object/Behaviour.h"

class UIWidgetContainer : public engine::Behaviour {};
