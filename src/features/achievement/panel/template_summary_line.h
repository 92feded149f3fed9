#pragma once
// A line of the summary page: the plain description, the progress in brackets (none for rows
// not shown with progress) and the rewards from the row's reward text.
#include "features/achievement/panel/AchievementLine.h"

class template_summary_line : public AchievementLine {
protected:
    void ShowRow(const std::string& target) override;
    void AfterStatus() override;
};
