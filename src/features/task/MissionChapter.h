#pragma once
// The chapter banner above the main screen's task track. Partial: the task screens complete it
// (the chapter's progress and rewards); the main screen only asks it to refresh.
#include "engine/object/Behaviour.h"

class MissionChapter : public engine::Behaviour {
public:
    virtual void Updata();
};
