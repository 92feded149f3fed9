#pragma once
// The achievement panel: a table of category toggles, each opening its sub-type toggles; the
// points claimed over all points with a bar; the summary page (category 0: one title per other
// category and category 0's lines) or the achievement page (the chosen sub-type's lines), each a
// grid of lines sorted claimable first, then not reached, then claimed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class UIGrid;
class UILabel;
class UIProgressBar;
class UITable;
class UITexture;
class UIToggle;
class template_achievement_line;
class template_summary_line;
struct T_base_achievement;
namespace Com::Message {
class achievementMsg;
}

class Pad_Achievement : public PadBase {
public:
    static constexpr int kChildGroup = 2;
    static constexpr int kCategoryRed = 4, kChildRed = 3;

    void Awake() override;
    void OnEnable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitUiEvents() override;

    void InitGo();
    void UpdateData();
    void UpdateAllLine(bool needcheck);
    void IniteSummaryPage();
    void UpdateSummaryPage();
    void CheckThisRedPoint(int32_t id);
    void UpdateType(const std::string& typekey);
    void UpdateCategory();
    void OnClickCategory();
    void ClickCategory(engine::Ref<engine::GameObject> category);
    void OnToggleChild();
    void UpdateTogLab();
    std::vector<const T_base_achievement*> GetAchivementList(int32_t category, int32_t type) const;
    void UpdateSummaryLine();
    void UpdateAchievementLine(bool needcheck);
    void RePositionGrid(bool needsort);
    void RePositionscroll();
    void OnClickClose();

    // Set by the template.
    engine::Ref<UITexture> Bg;
    engine::Ref<UILabel> totalTitle;
    engine::Ref<UIProgressBar> ProgressBar;
    engine::Ref<UILabel> totalValue;
    engine::Ref<engine::GameObject> summaryPage;
    engine::Ref<engine::GameObject> achievementPage;
    engine::Ref<engine::GameObject> template_toggle_am_category;
    engine::Ref<engine::GameObject> template_toggle_am_child;
    engine::Ref<engine::GameObject> summaryTitleParent;
    engine::Ref<UIGrid> summaryParent;
    engine::Ref<UIGrid> achievementParent;
    engine::Ref<UITable> categoryParent;
    engine::Ref<template_achievement_line> _template_achievement_line;
    engine::Ref<template_summary_line> _template_summary_line;
    engine::Ref<engine::GameObject> template_summary_title;

    std::optional<common::OrderedMap<int32_t, engine::Ref<engine::GameObject>>> categoryDict;
    common::OrderedMap<std::string, engine::Ref<engine::GameObject>> childDict;
    std::string currentCategory;
    std::string currentType;
    int32_t totalPoint = 0, totalGetPoint = 0;
    common::OrderedMap<int32_t, int32_t> categoryPoint, categoryGetPoint;
    std::vector<engine::Ref<template_achievement_line>> achievement_line;
    std::vector<engine::Ref<template_summary_line>> summary_line;
    common::OrderedMap<int32_t, engine::Ref<UILabel>> summaryValue;
    std::vector<const T_base_achievement*> tempAchievement;
    std::string updateTypeString;
    std::vector<const T_base_achievement*> temp;
    std::vector<int32_t> initTypes;

private:
    const std::string& TypeKey(int32_t largeType, int32_t category);
    // The sub-type toggles under a category, in child order.
    std::vector<engine::Ref<UIToggle>> ChildToggles(const engine::Ref<engine::GameObject>& category) const;
    void OpenCategory(const engine::Ref<engine::GameObject>& category);
    bool SwitchToNextClaimable();
    template <class Line>
    void FillLines(const std::vector<const T_base_achievement*>& rows, const engine::Ref<UIGrid>& grid,
                   const engine::Ref<Line>& templ, std::vector<engine::Ref<Line>>& pool);
};
