#pragma once
// The level from which log lines reach stderr (what --log-level or the environment set).
#include "engine/Log.h"

namespace engine {
LogLevel StderrLevel();
}
