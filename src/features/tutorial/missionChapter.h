#pragma once
// The main screen's chapter widget above the task track: the name and progress of the chapter
// the player is in, and a red point while a passed chapter's reward is unclaimed.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include <optional>

#include "engine/object/Ref.h"
#include "features/task/PlayerTaskData.h"

class UILabel;
class UISprite;
struct T_base_chapter_reward;

class missionChapter : public engine::Behaviour {
public:
    virtual void Updata();
    void CheckRedPoint();
    bool CheckRedPointShow();
    void SetMiss(const T_base_chapter_reward* row);

    engine::Ref<UILabel> missName, missProgress;
    engine::Ref<UISprite> redPoint;
    // A copy: the task data rebuilds its lists.
    std::optional<PlayerTaskData> currentMainTask;
    int32_t MainTaskID = 0;
};
