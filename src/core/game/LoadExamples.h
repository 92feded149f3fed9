#pragma once
// A test-control component: a button loads the named scene at once, outside the loading flow.
#include <string>

#include "engine/object/Behaviour.h"

class LoadExamples : public engine::Behaviour {
public:
    // False (with a logged error) when no scene of that name can be loaded.
    bool LoadExample(const std::string& level);
};
