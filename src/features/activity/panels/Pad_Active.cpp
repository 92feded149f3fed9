/*
 * Runs a tabbed activity page: two tabs of activity rows, a daily and a weekly target tab,
 * progress bars and reward boxes. Showing the pad draws what the data object holds and then
 * requests the activity info; update events lead back into the same redraw, from UpDateActive
 * through SetCurrnActivePageData to UpdateList, which reuses row objects. CurrentToggleIndex (0 to
 * 3) picks the lists, the box map and the tip's texts, so it has to be set before a redraw. A tap
 * on a box claims its reward or opens a tip, depending on the box's state.
 */
#include "features/activity/panels/Pad_Active.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_activ_reward.h"
#include "config/tables/T_base_activity_target.h"
#include "config/tables/T_base_daily_activity.h"
#include "engine/Log.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/panels/ActivePanelText.h"
#include "features/activity/panels/activeItem.h"
#include "features/activity/panels/dailyItemNew.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"
#include "uikit/UITweener.h"

using engine::Field;
using engine::Method;

CORV_TYPE(Pad_Active, PadBase, Field("NormalBg", &Pad_Active::NormalBg), Field("DailyBg", &Pad_Active::DailyBg),
          Field("XianShiRed", &Pad_Active::XianShiRed), Field("DailyRed", &Pad_Active::DailyRed),
          Field("DailyBoxRed", &Pad_Active::DailyBoxRed), Field("WeekBoxRed", &Pad_Active::WeekBoxRed),
          Field("OpenTweenScale", &Pad_Active::OpenTweenScale), Field("ZhouChangOpen", &Pad_Active::ZhouChangOpen),
          Field("DailyTopPanle", &Pad_Active::DailyTopPanle), Field("DailyActiveNum", &Pad_Active::DailyActiveNum),
          Field("DailyActiveName", &Pad_Active::DailyActiveName), Field("WeekTopPanle", &Pad_Active::WeekTopPanle),
          Field("WeekActiveNum", &Pad_Active::WeekActiveNum), Field("WeekActiveName", &Pad_Active::WeekActiveName),
          Field("CalendarBtnLab", &Pad_Active::CalendarBtnLab), Field("ActiveItem", &Pad_Active::ActiveItem),
          Field("ActiveTargetItem", &Pad_Active::ActiveTargetItem),
          Field("DailyActiveProgress", &Pad_Active::DailyActiveProgress),
          Field("WeekActiveProgress", &Pad_Active::WeekActiveProgress),
          Field("ActiveAllBoxObj", &Pad_Active::ActiveAllBoxObj), Field("ActiveBoxGet", &Pad_Active::ActiveBoxGet),
          Field("ActiveBoxTween", &Pad_Active::ActiveBoxTween), Field("ActiveBoxRed", &Pad_Active::ActiveBoxRed),
          Field("AllBoxLab", &Pad_Active::AllBoxLab), Field("ActiveList", &Pad_Active::ActiveList),
          Field("DailyList", &Pad_Active::DailyList), Field("WeekList", &Pad_Active::WeekList),
          Field("NoActiveObj", &Pad_Active::NoActiveObj), Field("ActiveBoxDes", &Pad_Active::ActiveBoxDes),
          Field("RewdItems", &Pad_Active::RewdItems), Field("ActiveBoxTips", &Pad_Active::ActiveBoxTips),
          Field("ActiveBoxTipsBg", &Pad_Active::ActiveBoxTipsBg), Field("BoxTipsTitle", &Pad_Active::BoxTipsTitle),
          Field("MapPanle", &Pad_Active::MapPanle), Field("_MaxActiveNum", &Pad_Active::_MaxActiveNum),
          Field("_MaxWeekActiveNum", &Pad_Active::_MaxWeekActiveNum), Field("ActiveCalendar", &Pad_Active::ActiveCalendar),
          Method("OnToggleValueChanged", &Pad_Active::OnToggleValueChanged),
          Method("OnClickDontOpen", &Pad_Active::OnClickDontOpen),
          Method("OpenActiveCalendar", &Pad_Active::OpenActiveCalendar), Method("Close", &Pad_Active::Close));

namespace ap = activepanel;

namespace activepad {

// Day boxes are the first five of the reward table, week boxes follow.
constexpr int kDayBoxes = 5;
// The wait between switching the tab for a SetToggle message and looking for the activity's row in
// the list.
constexpr int kSetToggleDelayMs = 300;
constexpr int kScrollResetFrames = 3;

// Box ids start at 1: 1 to 5 are the day boxes and 6 onwards the week boxes. The result is null
// when the table is not loaded or has no such id, so callers test it.
const T_base_activ_reward* BoxRow(int id) {
    const auto* table = LoadConfigManager::ActivityRewardContainer;
    return table ? table->dict.Get(int32_t(id)) : nullptr;
}

// Returns an empty ref for a missing parent, an index past the last child or a child without the
// component, so callers can test the result alone. A negative index is not checked for.
template <class T>
engine::Ref<T> ChildComponent(const engine::Ref<engine::GameObject>& parent, int index) {
    if (!parent || index >= parent->transformRef().childCount()) return {};
    engine::Ref<engine::Transform> t = parent->transformRef().GetChild(index);
    return t ? t->gameObject()->GetComponent<T>() : engine::Ref<T>();
}

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

// The box tip's screen-wide backdrop closes the tip at a tap beside it. While a finger holds a box
// the tip it shows lies over the box, so the backdrop takes no touch then: the finger's release
// still meets the box and its tap goes through.
void BackdropTakesTouch(const engine::Ref<engine::GameObject>& backdrop, bool takes) {
    if (!backdrop) return;
    if (engine::Ref<engine::BoxCollider> c = backdrop->GetComponent<engine::BoxCollider>()) c->SetEnabled(takes);
}

// State 1 means the reward can be claimed and 2 that it has been taken, as UpdateGetBoxRewd and
// OnClickActiveBox use them. A missing map or id reads as 0, the same as a box not reached yet.
int BoxState(const Pad_ActiveData::ActiveMap* map, int id) {
    if (!map) return 0;
    auto it = map->find(id);
    return it == map->end() ? 0 : it->second.value();
}

}  // namespace activepad

namespace apd = activepad;

void Pad_Active::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_active";
    // The callbacks capture this ref and test it when they run, instead of relying on a bare this
    // pointer.
    engine::Ref<Pad_Active> self(this);
    for (const engine::Ref<UIToggle>& tog : Toggles)
        if (tog)
            EventDelegate::Add(tog->onChange, EventDelegate([self] { if (self) self->OnToggleValueChanged(); }, this,
                                                            "OnToggleValueChanged"));
    InitUiEvents();
}

void Pad_Active::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadActiveEvents>();
}

// The handlers are assigned, not added, so running this again replaces them and a tap is still
// handled once.
void Pad_Active::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<Pad_Active> self(this);
    if (ActiveBoxTipsBg)
        UIEventListener::Get(ActiveBoxTipsBg)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnCloseTips();
        };
    for (const engine::Ref<engine::GameObject>& box : ActiveAllBoxObj) {
        if (!box) continue;
        engine::Ref<UIEventListener> l = UIEventListener::Get(box);
        l->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickActiveBox(go);
        };
        // Press and release arrive through the same handler; pass is true when the finger goes
        // down and false when it lifts.
        l->onPress = [self](engine::Ref<engine::GameObject> go, bool pass) {
            if (self) self->OnPassActiveBox(go, pass);
        };
    }
}

void Pad_Active::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__InitLanguage_Void__Delegate", this);
    for (size_t i = 0; i < Toggles.size(); ++i) {
        // A tab's children are used by position: child 2 carries the caption here, and child 0 is
        // the part OnToggleValueChanged hides on the selected tab. Reordering a tab's children
        // breaks both.
        if (!Toggles[i] || Toggles[i]->owner()->transformRef().childCount() < 3) continue;
        engine::Ref<engine::Transform> lab = Toggles[i]->owner()->transformRef().GetChild(2);
        if (engine::Ref<UILabel> l = lab ? lab->gameObject()->GetComponent<UILabel>() : engine::Ref<UILabel>())
            l->SetText(ap::Text("activepanel", "togglename_" + std::to_string(i)));
    }
    if (ZhouChangOpen && ZhouChangOpen->transformRef().childCount() >= 2)
        if (engine::Ref<UILabel> l = ZhouChangOpen->transformRef().GetChild(1)->gameObject()->GetComponent<UILabel>())
            l->SetText(ap::Text("activepanel", "togglename_3"));
    // Label index and box id differ by one: label 0 shows the points of box 1, and label 5 those
    // of box 6, the first week box.
    for (size_t i = 0; i < AllBoxLab.size(); ++i)
        if (const T_base_activ_reward* row = apd::BoxRow(int(i) + 1)) ap::SetText(AllBoxLab[i], std::to_string(row->ACTIVE_NUM));
    ap::SetText(DailyActiveName, ap::Text("activepanel", "daybox_0"));
    ap::SetText(WeekActiveName, ap::Text("activepanel", "weekbox_0"));
    ap::SetText(BoxTipsTitle, ap::Text("activeitem", "activedatatitle"));
    ap::SetText(CalendarBtnLab, ap::Text("active", "allactive"));
}

void Pad_Active::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    // Below kWeekLevel the grayed ZhouChangOpen object is shown; from that level on it is hidden.
    // OnClickDontOpen tests the same limit, so the two have to change together.
    const bool weekOpen = ap::RoleLevel() >= kWeekLevel;
    apd::Show(ZhouChangOpen, !weekOpen);
    if (!weekOpen && ZhouChangOpen)
        if (engine::Ref<UIButton> b = ZhouChangOpen->GetComponent<UIButton>()) ExtensionMethods::SetGray(b, true);
    // The pad first draws from the data already held and sends the info request last. An
    // UpDateActive event later runs the same two calls again, so the page is not blank while it
    // waits.
    CheckTihsRedPoint();
    UpDateActive();
    if (OpenTweenScale) {
        OpenTweenScale->ResetToBeginning();
        OpenTweenScale->PlayForward();
    }
    CServicesWelfareHall::SendActiveInfo();
}

void Pad_Active::OnClickDontOpen() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__OnClickDontOpen_Void__Delegate", this);
    if (ap::RoleLevel() >= kWeekLevel) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::StringFormat::Format(ap::Text("textmsg", "text37"), kWeekLevel),
                                PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void Pad_Active::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (PadActiveEvents(msg.msgId)) {
        case PadActiveEvents::UpDateActive:
            CheckTihsRedPoint();
            UpDateActive();
            break;
        case PadActiveEvents::UpDateDailyReward:
            // Refreshes the reward part of the daily rows in place, without sorting or rebuilding
            // the list, so rows keep their positions. On the other tabs there is nothing to do,
            // since these rows belong to the daily list.
            if (CurrentToggleIndex == 2)
                for (size_t i = 0; i < _curnActiveTargetCof.size(); ++i)
                    if (engine::Ref<dailyItemNew> row = apd::ChildComponent<dailyItemNew>(DailyList, int(i)))
                        row->UpDateReward();
            break;
        case PadActiveEvents::SetToggle: {
            // The message has to carry exactly two int32 values, the tab index and then the
            // activity id. With other parameter types the cast gives null, and the message is
            // logged and dropped.
            auto* two = dynamic_cast<MsgParams<int32_t, int32_t>*>(&msg);
            if (!two) {
                engine::LogError("Pad_Active: a tab message without its tab and activity");
                break;
            }
            // Copied out of the message now, because the delayed callback runs after this handler
            // has returned.
            const int activity = two->DataTwo();
            CheckTihsRedPoint();
            SetCurrentToggle(two->Data());
            engine::Ref<Pad_Active> self(this);
            TimerManager::Main().doOnce(apd::kSetToggleDelayMs, [self, activity] {
                if (self) self->SetOpenActiveMap(activity);
            });
            break;
        }
        default:
            break;
    }
}

void Pad_Active::OnToggleValueChanged() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__OnToggleValueChanged_Void__Delegate", this);
    // UIToggle::current is the toggle whose change is being reported, and it is set only during
    // that callback. Called from elsewhere, this method finds null and does nothing.
    UIToggle* tog = UIToggle::current;
    if (!tog) return;
    engine::Ref<engine::Transform> first =
        tog->owner()->transformRef().childCount() > 0 ? tog->owner()->transformRef().GetChild(0) : engine::Ref<engine::Transform>();
    // A tab switch reports twice, once for the tab that goes off and once for the one that comes
    // on. The one going off merely gets its child 0 back; the page is rebuilt for the other.
    if (!tog->value() || tog->group != kToggleGroup) {
        if (first) first->gameObject()->SetActive(true);
        return;
    }
    const std::string name = tog->gameObject()->name();
    const bool activity = name == "TuiJianToggle" || name == "XianShiToggle";
    // The tab is recognised by its object name, so renaming one of these four objects cuts it off
    // from its page. A toggle of the group with another name leaves CurrentToggleIndex alone and
    // redraws the current page.
    if (activity || name == "RiChangToggle" || name == "ZhouChangToggle") {
        apd::Show(DailyTopPanle, activity);
        apd::Show(ActiveList, activity);
        apd::Show(DailyList, name == "RiChangToggle");
        apd::Show(WeekTopPanle, name == "ZhouChangToggle");
        apd::Show(WeekList, name == "ZhouChangToggle");
        CurrentToggleIndex = name == "TuiJianToggle" ? 0 : name == "XianShiToggle" ? 1 : name == "RiChangToggle" ? 2 : 3;
    }
    if (first) first->gameObject()->SetActive(false);
    ExtensionMethods::SetActiveRightToggleTextColor(Toggles);
    // Has to follow the assignment of CurrentToggleIndex above, or the page of the previous tab
    // would be drawn.
    SetCurrnActivePageData(CurrentToggleIndex);
    ResetScroll(ActiveList);
    ap::ClickSound();
}

// Looks for the scroll view on the list itself and then among its parents. The reset waits three
// frames, so grid layouts done in the current frame are in place before the view jumps back to its
// start.
void Pad_Active::ResetScroll(engine::Ref<engine::GameObject> list) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__ResetScroll_GameObject_Void__Delegate", this, list);
    if (!list) return;
    engine::Ref<UIScrollView> sv = list->GetComponent<UIScrollView>();
    if (!sv) sv = list->GetComponentInParent<UIScrollView>();
    if (!sv) return;
    DelayAction(apd::kScrollResetFrames, [sv] {
        if (sv) sv->ResetPosition();
    });
}

// The page is counted from 1 here while CurrentToggleIndex counts from 0: the caller passes index
// 2 as 3, which selects the daily background.
void Pad_Active::SetBg(int page) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__SetBg_Int32_Void__Delegate", this, page);
    apd::Show(DailyBg, page == 3);
    apd::Show(NormalBg, page != 3);
}

// Pages 0 and 1 show activities, 2 and 3 show targets. The data object numbers its lists from 1,
// hence page + 1 in both calls. Without a data object only the background changes.
void Pad_Active::SetCurrnActivePageData(int page) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__SetCurrnActivePageData_Int32_Void__Delegate", this, page);
    SetBg(page + 1);
    Pad_ActiveData* d = ap::Data();
    if (!d) return;
    if (page == 0 || page == 1) {
        _curnPageActiveCof = d->GetActiveList(page + 1);
        UpdateList(int(_curnPageActiveCof.size()), ActiveList, ActiveItem);
        // Sorting rearranges _curnPageActiveCof without changing its length, so the row count set
        // just before stays right. It must come before the loop below, which pairs row i with
        // entry i.
        SortActive();
        for (size_t i = 0; i < _curnPageActiveCof.size(); ++i)
            if (engine::Ref<activeItem> row = apd::ChildComponent<activeItem>(ActiveList, int(i))) {
                row->gameObject()->SetActive(true);
                row->Parent = engine::Ref<Pad_Active>(this);
                row->SetInfo(_curnPageActiveCof[i]);
            }
    } else if (page == 2 || page == 3) {
        _curnActiveTargetCof = d->GetActiveTargetList(page + 1);
        engine::Ref<engine::GameObject> list = page == 2 ? DailyList : WeekList;
        if (page == 2) {
            // Takes a snapshot of the states for the daily page only; it is emptied first so
            // targets of an earlier list do not linger.
            _rawardStatus.clear();
            for (const T_base_activity_target* t : _curnActiveTargetCof) _rawardStatus[t->ACTIVITY_ID] = GetActiveState(t->ACTIVITY_ID);
        }
        // Lower states come first, and within one state the higher ACTIVITY_SORT leads, the
        // reverse of the ascending SORT used for activities. State 0 with sort 9 precedes state 0
        // with sort 5, and both precede state 1 with sort 20. Full ties keep the order of the
        // data.
        std::stable_sort(_curnActiveTargetCof.begin(), _curnActiveTargetCof.end(),
                         [this](const T_base_activity_target* a, const T_base_activity_target* b) {
                             const int sa = GetActiveState(a->ACTIVITY_ID), sb = GetActiveState(b->ACTIVITY_ID);
                             return sa != sb ? sa < sb : a->ACTIVITY_SORT > b->ACTIVITY_SORT;
                         });
        UpdateList(int(_curnActiveTargetCof.size()), list, ActiveTargetItem);
        const int children = list ? list->transformRef().childCount() : 0;
        // Runs over the children, not over the entries, so rows hidden by an earlier, shorter list
        // are switched on again. With 8 children and 5 entries, rows 0 to 4 are shown and filled
        // and rows 5 to 7 are hidden.
        for (int i = 0; i < children; ++i) {
            engine::Ref<engine::Transform> c = list->transformRef().GetChild(i);
            if (!c) continue;
            const bool used = i < int(_curnActiveTargetCof.size());
            c->gameObject()->SetActive(used);
            if (used)
                if (engine::Ref<dailyItemNew> row = c->gameObject()->GetComponent<dailyItemNew>())
                    row->SetInfo(_curnActiveTargetCof[size_t(i)]);
        }
    }
    // UpdateList laid out the grid before the loop above switched rows on, so the activity grid is
    // laid out again with its final set of rows.
    if (ActiveList)
        if (engine::Ref<UIGrid> grid = ActiveList->GetComponent<UIGrid>()) grid->Reposition();
    ResetScroll(ActiveList);
}

// Row objects are reused and not destroyed. With 3 children and a count of 5, two copies are made;
// with 8 children, rows 5 to 7 are hidden. Rows hidden earlier are not shown again here: the
// caller does that while filling them.
void Pad_Active::UpdateList(int count, engine::Ref<engine::GameObject> parent, engine::Ref<engine::GameObject> obj) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__UpdateList_Int32_GameObject_GameObject_Void__Delegate", this, count, parent,
                     obj);
    if (!parent) return;
    engine::Transform& tf = parent->transformRef();
    if (tf.childCount() > count) {
        for (int i = count; i < tf.childCount(); ++i)
            if (engine::Ref<engine::Transform> c = tf.GetChild(i)) c->gameObject()->SetActive(false);
    } else if (obj) {
        while (tf.childCount() < count) {
            engine::Ref<engine::GameObject> row = engine::Instantiate(obj, parent->transform());
            // Without this exit a failed copy would leave the child count unchanged and the loop
            // would not end.
            if (!row) break;
            row->transformRef().SetLocalScale(engine::Vector3::one());
            row->transformRef().SetLocalPosition(engine::Vector3::zero());
            row->SetActive(true);
        }
    }
    if (engine::Ref<UIGrid> grid = parent->GetComponent<UIGrid>()) grid->Reposition();
    ResetScroll(parent);
}

bool Pad_Active::IsSpecialAct(const T_base_daily_activity& _baa) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Active__IsSpecialAct_Object_Boolean__Delegate", nullptr, &_baa);
    return _baa.TYPE == 230;
}

// Besides answering, this copies the row's hours and minutes into the pad's fields, so after
// SortActive they hold the times of the last row tested here. Without a data object a row counts
// as not open.
bool Pad_Active::SelectOpen(const T_base_daily_activity& row) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Active__SelectOpen_Object_Boolean__Delegate", this, &row);
    START_HOUR = row.START_HOUR;
    START_MIN = row.START_MIN;
    END_HOUR = row.END_HOUR;
    END_MIN = row.END_MIN;
    const Pad_ActiveData* d = ap::Data();
    return d && d->IsOpenNow(row, true);
}

// True for an activity that would have been open today but whose time is over: weekday, open day
// and level have to fit first. With a start of 43200 and an end of 46800, second 46800 is not yet
// past and 46801 is. A negative start or end makes the answer false.
bool Pad_Active::SelectOutTimeOpen(const T_base_daily_activity& row) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Active__SelectOutTimeOpen_Object_Boolean__Delegate", this, &row);
    const common::DateTime now = TimerManager::Main().GetServerTime();
    if (!Pad_ActiveData::ListsWeekday(row, Pad_ActiveData::Weekday(now)) || !Pad_ActiveData::OpenDayReached(row) ||
        !Pad_ActiveData::LevelFits(row))
        return false;
    const int start = Pad_ActiveData::DaySecond(row.START_HOUR, row.START_MIN, row.ACTIVITY_ID);
    const int end = Pad_ActiveData::DaySecond(row.END_HOUR, row.END_MIN, row.ACTIVITY_ID);
    const int second = Pad_ActiveData::NowSecond(now);
    return start >= 0 && end >= 0 && second >= start && second > end;
}

// Puts each row in one of four buckets by the first test that holds, then rebuilds the list as
// open, not open, done, past. Being done is tested first, so a row with 3 of 3 runs goes to the
// done bucket even while it is open. Rows with TIMES 0 count as done at once.
void Pad_Active::SortActive() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__SortActive_Void__Delegate", this);
    _openInActive.clear();
    _noOpenActive.clear();
    _overActive.clear();
    _outTimenActive.clear();
    const Pad_ActiveData* d = ap::Data();
    for (const T_base_daily_activity* row : _curnPageActiveCof) {
        const int count = d ? d->GetAwardStatus(row->ACTIVITY_ID, false, false).value() : 0;
        if (count >= row->TIMES) _overActive.push_back(row);
        else if (SelectOpen(*row)) _openInActive.push_back(row);
        else if (SelectOutTimeOpen(*row)) _outTimenActive.push_back(row);
        else _noOpenActive.push_back(row);
    }
    const auto bySort = [](const T_base_daily_activity* a, const T_base_daily_activity* b) { return a->SORT < b->SORT; };
    // The buckets already hold the row pointers, so the list can be emptied and refilled from
    // them. Within a bucket the lower SORT comes first, and equal values keep their earlier order.
    _curnPageActiveCof.clear();
    for (auto* bucket : {&_openInActive, &_noOpenActive, &_overActive, &_outTimenActive}) {
        std::stable_sort(bucket->begin(), bucket->end(), bySort);
        _curnPageActiveCof.insert(_curnPageActiveCof.end(), bucket->begin(), bucket->end());
    }
}

// Gives the key that orders the target rows. A reported status wins over the table, and a reported
// 2 becomes 3 so that it sorts behind the 2 given out below.
int Pad_Active::GetActiveState(int id) const {
    CORV_HOTFIX_HOOK(int, "__Pad_Active__GetActiveState_Int32_Int32__Delegate", this, id);
    const Pad_ActiveData::ActiveMap* status = Pad_ActiveData::AwardStatus ? Pad_ActiveData::AwardStatus() : nullptr;
    if (status)
        if (auto it = status->find(id); it != status->end()) return it->second.value() == 2 ? 3 : it->second.value();
    const auto* table = LoadConfigManager::activityTargetContainer;
    const T_base_activity_target* row = table ? table->dict.Get(int32_t(id)) : nullptr;
    // Targets without a reported status get 0 or 2. With TIME_TYPE 2, a count of 3 against a
    // REQUIRE_VALUE of 5 gives 0 and a count of 5 gives 2; another TIME_TYPE or an unknown id
    // gives 2.
    if (!row) return 2;
    const Pad_ActiveData* d = ap::Data();
    const int week = d ? d->GetAwardStatus(id, false, true).value() : 0;
    return week < row->REQUIRE_VALUE && row->TIME_TYPE == 2 ? 0 : 2;
}

void Pad_Active::UpDateActive() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__UpDateActive_Void__Delegate", this);
    const Pad_ActiveData* d = ap::Data();
    if (!d) return;
    ap::SetText(DailyActiveNum, std::to_string(d->ActiveValue));
    ap::SetText(WeekActiveNum, std::to_string(d->WeekActiveValue));
    float day = 0, week = 0;
    if (const auto* table = LoadConfigManager::ActivityRewardContainer) {
        int p = 0;
        // Walks the table by position, not by id: the first five rows feed the day bar and the
        // rest the week bar. The rows of a bar have to stand in ascending ACTIVE_NUM, because the
        // last one reached sets the value.
        for (const T_base_activ_reward& row : table->list) {
            const bool isDay = p < apd::kDayBoxes;
            const int q = isDay ? p : p - apd::kDayBoxes;
            const int points = isDay ? d->ActiveValue : d->WeekActiveValue;
            float& bar = isDay ? day : week;
            // A box reached is worth a fifth of the bar. With limits 20, 40, 60, 80 and 100, 50
            // points reach the boxes at q 0 and 1, so the bar ends at 0.4. Points below the first
            // limit show a sliver of 0.05, and 0 points show an empty bar.
            if (points >= row.ACTIVE_NUM) bar = float(q) * 0.2f + 0.2f;
            if (q == 0 && points < row.ACTIVE_NUM) bar = 0.05f;
            if (points == 0) bar = 0;
            ++p;
        }
    }
    if (DailyActiveProgress) DailyActiveProgress->SetValue(day);
    if (WeekActiveProgress) WeekActiveProgress->SetValue(week);
    // The bars depend on the points alone, but the list and the boxes have to be redrawn as well,
    // since row order and box states can change with the same update.
    SetCurrnActivePageData(CurrentToggleIndex);
    UpdateGetBoxRewd();
}

void Pad_Active::UpdateGetBoxRewd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__UpdateGetBoxRewd_Void__Delegate", this);
    const Pad_ActiveData* d = ap::Data();
    if (!d) return;
    for (size_t i = 0; i < ActiveBoxGet.size(); ++i) {
        const int id = int(i) + 1;
        // Index 4 is box 5 in the day map and index 5 is box 6 in the week map; ids run on across
        // the two maps and do not restart.
        const int state = apd::BoxState(int(i) >= apd::kDayBoxes ? d->weekBox : d->dayBox, id);
        apd::Show(ActiveBoxGet[i], state == 2);
        // The taken mark shows at state 2; the animation and the red dot run at state 1.
        // ActiveBoxGet sets the number of boxes, and the length checks allow the other two lists
        // to be shorter.
        if (i < ActiveBoxTween.size() && ActiveBoxTween[i]) ActiveBoxTween[i]->SetEnabled(state == 1);
        if (i < ActiveBoxRed.size()) apd::Show(ActiveBoxRed[i], state == 1);
    }
}

void Pad_Active::CheckTihsRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__CheckTihsRedPoint_Void__Delegate", this);
    Pad_ActiveData* d = ap::Data();
    if (!d) return;
    // Called ahead of the reads below, so the dots are set from the flags as this check leaves
    // them.
    d->CheckSingleRed();
    apd::Show(XianShiRed, d->XianShiRed);
    apd::Show(DailyRed, d->Red);
    // One dot stands for two flags: a waiting day box or something on the TuiJian side lights it.
    apd::Show(DailyBoxRed, d->DailyBoxRed || d->TuiJianRed);
    apd::Show(WeekBoxRed, d->WeekBoxRed);
}

void Pad_Active::OnPassActiveBox(engine::Ref<engine::GameObject> go, bool pass) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__OnPassActiveBox_GameObject_Boolean_Void__Delegate", this, go, pass);
    // Lifting the finger hides the tip and gives the backdrop its touch back, whatever the tab or
    // the box, so a tab change during a press cannot leave the tip standing.
    if (!pass) {
        apd::Show(ActiveBoxTips, false);
        return apd::BackdropTakesTouch(ActiveBoxTipsBg, true);
    }
    if (!go || CurrentToggleIndex == 2) return;
    const Pad_ActiveData* d = ap::Data();
    if (!d) return;
    const int id = ExtensionMethods::ToInt(go->name());
    const bool week = CurrentToggleIndex == 3;
    const Pad_ActiveData::ActiveMap* map = week ? d->weekBox : d->dayBox;
    // A claimable box (state 1) gets no tip, because its tap claims the reward. An id missing from
    // the map is treated like state 0 and does get one.
    if (map && map->count(id)) {
        const int state = map->at(id).value();
        if (state != 0 && state != 2) return;
    }
    const T_base_activ_reward* row = apd::BoxRow(id);
    if (!row) {
        engine::LogWarningF("Pad_Active: box {} has no reward row, no tip", id);
        return;
    }
    // Turns the box id into a column from 0: day box 1 and week box 6 both give 0. Columns are 135
    // apart starting at -180, so day box 3 puts the tip at x = 90 and week box 10 at x = 360.
    const int a = week ? id - 6 : id - 1;
    SetActiveBoxData(*row);
    if (ActiveBoxTips) {
        ActiveBoxTips->transformRef().SetLocalPosition(engine::Vector3(float(a * 135 - 180), -59.0f, 0.0f));
        ActiveBoxTips->SetActive(true);
        apd::BackdropTakesTouch(ActiveBoxTipsBg, false);
    }
}

// The object's name is the box id, and the current tab decides which map is searched for it; the
// daily tab has no boxes. State 1 sends the claim, and the picture on screen stays as it is until
// an update event redraws the boxes.
void Pad_Active::OnClickActiveBox(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__OnClickActiveBox_GameObject_Void__Delegate", this, go);
    ap::ClickSound();
    if (!go || CurrentToggleIndex == 2) return;
    const Pad_ActiveData* d = ap::Data();
    if (!d) return;
    const int id = ExtensionMethods::ToInt(go->name());
    const Pad_ActiveData::ActiveMap* map = CurrentToggleIndex == 3 ? d->weekBox : d->dayBox;
    const int state = apd::BoxState(map, id);
    if (state == 1) {
        if (const T_base_activ_reward* row = apd::BoxRow(id)) CServicesWelfareHall::SendActiveReceive(row->ID);
        else engine::LogWarningF("Pad_Active: box {} has no reward row, nothing claimed", id);
    } else if (state == 0 || state == 2) {
        // The tip a tap shows stays until a tap beside it, on its backdrop.
        OnPassActiveBox(go, true);
        // Showing the tip through OnPassActiveBox switched the backdrop's touch off for a held
        // finger. After a tap no finger is down, so it has to be on again or a tap beside the tip
        // could not close it.
        apd::BackdropTakesTouch(ActiveBoxTipsBg, true);
    }
}

void Pad_Active::SetActiveBoxData(const T_base_activ_reward& cof) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__SetActiveBoxData_T_base_activ_reward_Void__Delegate", this, &cof);
    ShowAwardItem(cof.REWARD);
    const bool week = CurrentToggleIndex == 3;
    ap::SetText(ActiveBoxDes, common::StringFormat::Format(ap::Text("activepanel", week ? "weekbox_1" : "daybox_1"),
                                                           cof.ACTIVE_NUM));
}

// Cells are kept between calls and created only when a reward has more entries than before. With 4
// cells and 2 entries, cells 0 and 1 are filled and cells 2 and 3 hidden.
void Pad_Active::ShowAwardItem(const std::string& reward) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__ShowAwardItem_String_Void__Delegate", this, reward);
    const std::vector<std::string> entries = config::SplitKeep(reward, ';');
    GuiBagItemTools* maker = GuiBagItemTools::instance();
    while (award_items.size() < entries.size() && maker && RewdItems) {
        engine::Ref<GuiBagItem> cell = maker->CreateGuiBagItem(RewdItems->transform());
        // Leaves the loop when no cell can be made; award_items would otherwise stop growing and
        // the condition would stay true.
        if (!cell) break;
        award_items.push_back(cell);
    }
    for (size_t i = 0; i < award_items.size(); ++i) {
        if (!award_items[i]) continue;
        if (i >= entries.size()) {
            award_items[i]->gameObject()->SetActive(false);
            continue;
        }
        const std::optional<ItemInfoData> info = LoadConfigManager::GetItemInfoData(entries[i]);
        if (!info) continue;
        award_items[i]->gameObject()->SetActive(true);
        award_items[i]->SetValue(GuiBagItem::Value(info->Id), false);
        award_items[i]->SetBnd(info->IsBnd, false);
        award_items[i]->SetCountLabel(UIUtility::GetSuitBagItemNum(info->Num));
    }
    if (RewdItems)
        if (engine::Ref<UIGrid> grid = RewdItems->GetComponent<UIGrid>()) grid->Reposition();
}

void Pad_Active::OnCloseTips() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__OnCloseTips_Void__Delegate", this);
    apd::Show(ActiveBoxTips, false);
}

void Pad_Active::OpenActiveCalendar() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__OpenActiveCalendar_Void__Delegate", this);
    apd::Show(ActiveCalendar, true);
    ap::ClickSound();
}

void Pad_Active::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__Close_Void__Delegate", this);
    ShowPad(false);
}

// Searches the rows of ActiveList, which are filled on tabs 0 and 1, and opens the map page
// through the row whose id matches. An id that is not among them has no effect.
void Pad_Active::SetOpenActiveMap(int activeid) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__SetOpenActiveMap_Int32_Void__Delegate", this, activeid);
    if (!ActiveList) return;
    engine::Transform& tf = ActiveList->transformRef();
    for (int i = 0; i < tf.childCount(); ++i)
        if (engine::Ref<activeItem> row = apd::ChildComponent<activeItem>(ActiveList, i))
            if (row->ActiveId() == activeid) row->OpenMapPanle(gameObject());
}

// Finds the first of the leading maxLen rows whose count has reached its REQUIRE_VALUE. The result
// is 0 for an empty list, for a reached row 0 and when none is reached, so 0 alone does not tell
// that one was found.
int Pad_Active::TargetGetMax(int maxLen, std::vector<const T_base_activity_target*>& lst) const {
    CORV_HOTFIX_HOOK(int, "__Pad_Active__TargetGetMax_Int32_List_Int32__Delegate", this, maxLen, lst);
    const Pad_ActiveData* d = ap::Data();
    const auto reached = [d](const T_base_activity_target* t) {
        return d && d->GetAwardStatus(t->ACTIVITY_ID, false, false).value() >= t->REQUIRE_VALUE;
    };
    if (lst.empty() || reached(lst[0])) return 0;
    for (int i = 0; i < maxLen && i < int(lst.size()); ++i)
        if (reached(lst[size_t(i)])) return i;
    return 0;
}

// Indices outside the list are ignored, which lets TargetHeapSort pass its values on without
// checks of its own.
void Pad_Active::TargetSwap(int maxIdx, int idx, std::vector<const T_base_activity_target*>& lst) {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__TargetSwap_Int32_Int32_List_Void__Delegate", this, maxIdx, idx, lst);
    if (maxIdx < 0 || idx < 0 || maxIdx >= int(lst.size()) || idx >= int(lst.size())) return;
    std::swap(lst[size_t(maxIdx)], lst[size_t(idx)]);
}

// Moves reached rows to the back, in place, and returns the same list. From the last position down
// it swaps a reached row in, then searches the rows before it for the next. With open, reached,
// open, the first step swaps 1 and 2 and the reached row ends last. Rows of the same kind may
// change places.
std::vector<const T_base_activity_target*>& Pad_Active::TargetHeapSort(int maxIdx,
                                                                         std::vector<const T_base_activity_target*>& lst) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_activity_target*>&,
                     "__Pad_Active__TargetHeapSort_Int32_List_List__Delegate", this, maxIdx, lst);
    for (int idx = int(lst.size()) - 1; idx >= 0; --idx) {
        TargetSwap(maxIdx, idx, lst);
        maxIdx = TargetGetMax(idx, lst);
    }
    return lst;
}

// The first index is searched over the whole list; later searches inside TargetHeapSort cover the
// shrinking front part.
void Pad_Active::TargetSort() {
    CORV_HOTFIX_HOOK(void, "__Pad_Active__TargetSort_Void__Delegate", this);
    TargetHeapSort(TargetGetMax(int(_curnActiveTargetCof.size()), _curnActiveTargetCof), _curnActiveTargetCof);
}
