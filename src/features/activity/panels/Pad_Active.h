/*
 * Declares the class behind a panel that lists activity rows and target rows page by page and has
 * reward boxes to tap. The overrides of PadBase are the entry points from the panel framework,
 * while the remaining methods handle taps, switch pages, fill lists and look after the boxes. They
 * share the state kept at the end of the class: widget references, the row lists for the current
 * page, the activity rows split by state, and a map of reward status. Config rows are held through
 * pointers to const, so the panel reads the tables without altering them.
 */
#pragma once
// The liveness panel: the recommended and limited-time activity tabs (today's activities, what
// can be joined now first) and the daily and weekly liveness target tabs; above them today's or
// this week's points with the bar and the reward boxes, a claimable box claimed by a tap.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

// Forward declarations are enough because the header uses these types only through references,
// pointers and Ref; a source file that touches their members needs the full definitions.
class GuiBagItem;
class TweenScale;
class UILabel;
class UIProgressBar;
class UITweener;
struct T_base_activ_reward;
struct T_base_activity_target;
struct T_base_daily_activity;
namespace engine {
class GameObject;
}

class Pad_Active : public PadBase {
public:
    static constexpr int kToggleGroup = 36;
    // The role's level that opens the weekly tab.
    static constexpr int kWeekLevel = 50;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void Awake() override;
    void OnEnable() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    // Declaring this override hides any other ShowPad overloads of the base class, so the using
    // line after it has to stay for them to remain callable on this type.
    void ShowPad(bool isShow) override;
    using PadBase::ShowPad;

    void OnToggleValueChanged();
    void OnClickDontOpen();
    void OnPassActiveBox(engine::Ref<engine::GameObject> go, bool pass);
    void OnClickActiveBox(engine::Ref<engine::GameObject> go);
    void OpenActiveCalendar();
    void Close();
    void OnCloseTips();
    void SetOpenActiveMap(int activeid);
    // Static, so it can be asked about a row without a panel instance.
    static bool IsSpecialAct(const T_base_daily_activity& _baa);

    void CheckTihsRedPoint();
    void UpDateActive();
    void SetBg(int page);
    void SetCurrnActivePageData(int page);
    void UpdateList(int count, engine::Ref<engine::GameObject> parent, engine::Ref<engine::GameObject> obj);
    void SortActive();
    bool SelectOpen(const T_base_daily_activity& row);
    bool SelectOutTimeOpen(const T_base_daily_activity& row);
    int GetActiveState(int id) const;
    void UpdateGetBoxRewd();
    void SetActiveBoxData(const T_base_activ_reward& cof);
    void ShowAwardItem(const std::string& reward);
    void ResetScroll(engine::Ref<engine::GameObject> list);

    // A second ordering of the target rows (the panel's own steps sort by state).
    void TargetSort();
    int TargetGetMax(int maxLen, std::vector<const T_base_activity_target*>& lst) const;
    // The list is a non-const reference to pointers to const rows: the caller's own vector can be
    // reordered through it, but the config rows can't be edited.
    std::vector<const T_base_activity_target*>& TargetHeapSort(int maxIdx, std::vector<const T_base_activity_target*>& lst);
    void TargetSwap(int maxIdx, int idx, std::vector<const T_base_activity_target*>& lst);

    engine::Ref<engine::GameObject> NormalBg, DailyBg;
    engine::Ref<engine::GameObject> XianShiRed, DailyRed, DailyBoxRed, WeekBoxRed;
    engine::Ref<TweenScale> OpenTweenScale;
    engine::Ref<engine::GameObject> ZhouChangOpen;
    engine::Ref<engine::GameObject> DailyTopPanle;
    engine::Ref<UILabel> DailyActiveNum, DailyActiveName;
    engine::Ref<engine::GameObject> WeekTopPanle;
    engine::Ref<UILabel> WeekActiveNum, WeekActiveName;
    engine::Ref<UILabel> CalendarBtnLab;
    engine::Ref<engine::GameObject> ActiveItem, ActiveTargetItem;
    engine::Ref<UIProgressBar> DailyActiveProgress, WeekActiveProgress;
    std::vector<engine::Ref<engine::GameObject>> ActiveAllBoxObj, ActiveBoxGet;
    std::vector<engine::Ref<UITweener>> ActiveBoxTween;
    std::vector<engine::Ref<engine::GameObject>> ActiveBoxRed;
    std::vector<engine::Ref<UILabel>> AllBoxLab;
    engine::Ref<engine::GameObject> ActiveList, DailyList, WeekList;
    engine::Ref<engine::GameObject> NoActiveObj;
    engine::Ref<UILabel> ActiveBoxDes;
    engine::Ref<engine::GameObject> RewdItems, ActiveBoxTips, ActiveBoxTipsBg;
    engine::Ref<UILabel> BoxTipsTitle;
    engine::Ref<engine::GameObject> MapPanle;
    int32_t _MaxActiveNum = 0, _MaxWeekActiveNum = 0;
    std::vector<engine::Ref<GuiBagItem>> award_items;
    // These vectors don't own their rows. Clearing one frees nothing, and the rows must outlive
    // each list that points at them.
    std::vector<const T_base_daily_activity*> _curnPageActiveCof;
    std::vector<const T_base_activity_target*> _curnActiveTargetCof;
    // Reading a missing key with operator[] would insert it with the value 0; use find where a
    // lookup must not add an entry.
    std::map<int32_t, int32_t> _rawardStatus;
    std::vector<const T_base_daily_activity*> _openInActive, _noOpenActive, _overActive, _outTimenActive;
    int32_t START_HOUR = 0, START_MIN = 0, END_HOUR = 0, END_MIN = 0;
    engine::Ref<engine::GameObject> ActiveCalendar;
};
