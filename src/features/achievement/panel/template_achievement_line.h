#pragma once
// A line of the achievement page: the description formatted with the progress, the reward icons
// from the row's reward entries, the claim with a click sound.
#include <vector>

#include "features/achievement/panel/AchievementLine.h"

class template_achievement_line : public AchievementLine {
public:
    void OnClickGet() override;

protected:
    void ShowRow(const std::string& target) override;
    void ShowProgress(int32_t current, int32_t target) override;

public:
    std::vector<engine::Ref<engine::GameObject>> _itemList;
};
