/*
 * Runs the booking page from its first show to the sent request. The first show builds one row per
 * entry of the schedule-time table and selects the first; every show then marks each row free or
 * taken from the server's clock and the booking data, provided the couple's gift is found. Row i
 * means the same slot in the row vectors, in the table and in the server's day list, so these
 * orders must stay aligned. A tap stores the row number, and the booking button checks that number
 * before it sends the matching schedule id.
 */
#include "features/marry/pages/SelectMarryModelPage.h"

#include <algorithm>

#include "common/DateTime.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_betrothal_gifts.h"
#include "config/tables/T_base_marry_schedule_time.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "hotfix/Hook.h"
#include "protocol/proto/marry_records.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(SelectMarryModelPage, PageBase, Field("Father", &SelectMarryModelPage::Father),
          Field("TitleLab", &SelectMarryModelPage::TitleLab), Field("CloseBtn", &SelectMarryModelPage::CloseBtn),
          Field("MiddleTitleLab", &SelectMarryModelPage::MiddleTitleLab),
          Field("ModelDesc", &SelectMarryModelPage::ModelDesc),
          Field("ModelSelectPos", &SelectMarryModelPage::ModelSelectPos),
          Field("SelectSp", &SelectMarryModelPage::SelectSp), Field("RightTitle", &SelectMarryModelPage::RightTitle),
          Field("RightTemplate", &SelectMarryModelPage::RightTemplate),
          Field("RightSelectSp", &SelectMarryModelPage::RightSelectSp),
          Field("RightGrid", &SelectMarryModelPage::RightGrid), Field("AppointBtn", &SelectMarryModelPage::AppointBtn),
          Field("AppointBtnLab", &SelectMarryModelPage::AppointBtnLab));

using namespace marrypage;

namespace {
// Gives a pointer into the loaded table, not a copy, and null while the table is not loaded, so
// callers test it before use.
const std::vector<T_base_marry_schedule_time>* Slots() {
    const auto* t = LoadConfigManager::MarryScheduleTimeContainer;
    return t ? &t->list : nullptr;
}
}  // namespace

void SelectMarryModelPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__InitPage_Void__Delegate", this);
    // The widgets, texts and handlers are set up once for the page's life. The flag drops before
    // the base call, so a nested call returns at once.
    if (!first) return;
    first = false;
    PageBase::InitPage();
    // Selecting a row here lets the player book without tapping a row first. With no rows,
    // _curRightIndex stays -1 and OnClickAppoint asks for a choice.
    if (!_rightList.empty()) OnClickSelectTm(_rightList[0]);
}

void SelectMarryModelPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__InitGameObject_Void__Delegate", this);
    const auto* slots = Slots();
    // Without the grid, the template or the table the row vectors stay empty; the loops and range
    // checks elsewhere then find nothing to do.
    if (!RightGrid || !RightTemplate || !slots) return;
    engine::Ref<engine::Transform> grid = RightGrid->transform();
    UIUtility::GeneratePrefab(int32_t(slots->size()), RightTemplate, grid, RightGrid.get(), true);
    RightGrid->Reposition();
    // Copies go in first among their siblings; the rows are taken in the order of their numbers,
    // the order the grid lays them out in, so row i is the object named i.
    std::vector<engine::Ref<engine::GameObject>> rows;
    // The template can sit under the grid beside its copies. Taking it as a row would shift the
    // later rows away from their slots.
    for (int i = 0; i < grid->childCount(); ++i)
        if (engine::Ref<engine::GameObject> row = grid->GetChild(i)->gameObject(); row != RightTemplate) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return NameNumber(a) < NameNumber(b); });
    for (const engine::Ref<engine::GameObject>& row : rows) {
        engine::Ref<engine::Transform> t = row->transform();
        _rightList.push_back(row);
        // Child 0 carries the label and child 1 the place of the selection marker. A missing child
        // still adds an empty reference, which keeps the row vectors equally long and index i
        // valid in all of them.
        _rightListLabs.push_back(t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<UILabel>()
                                                     : engine::Ref<UILabel>());
        _righSelectPos.push_back(t->childCount() > 1 ? t->GetChild(1) : engine::Ref<engine::Transform>());
        _rightBtns.push_back(row);
        _rightListbgs.push_back(row->GetComponent<UISprite>());
    }
}

void SelectMarryModelPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__InitLanguage_Void__Delegate", this);
    SetLabel(MiddleTitleLab, MarryText("SelectMarryModel"));
    // The text keys run from MarryModel0 to MarryModel2, so a fourth label would get no text and a
    // shorter list is simply filled as far as it goes.
    for (size_t i = 0; i < ModelDesc.size() && i < 3; ++i) SetLabel(ModelDesc[i], MarryText("MarryModel" + std::to_string(i)));
    SetLabel(RightTitle, MarryText("SelectMarryTim"));
    SetLabel(AppointBtnLab, MarryText("MakeAnAppointment"));
}

void SelectMarryModelPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__InitUiEvents_Void__Delegate", this);
    engine::Ref<SelectMarryModelPage> self(this);
    OnClick(AppointBtn, self, [](SelectMarryModelPage& p, auto) { p.OnClickAppoint(); });
    // The rows share one handler; the tapped object is passed on because its name tells which row
    // it is. The handlers go on _rightBtns, so InitGameObject has to run before this.
    for (const auto& btn : _rightBtns)
        OnClick(btn, self, [](SelectMarryModelPage& p, engine::Ref<engine::GameObject> go) { p.OnClickSelectTm(go); });
}

void SelectMarryModelPage::OnClickSelectTm(const engine::Ref<engine::GameObject>& go) {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__OnClickSelectTm_GameObject_Void__Delegate", this, go);
    const int32_t index = NameNumber(go);
    // The marker moves only to a row that exists, yet the number is stored either way.
    // OnClickAppoint therefore repeats the range check before it uses the number.
    if (index >= 0 && size_t(index) < _righSelectPos.size()) UIUtility::SetSelectPos(_righSelectPos[size_t(index)], RightSelectSp);
    _curRightIndex = index;
}

void SelectMarryModelPage::OnClickSelectLeft(const engine::Ref<engine::GameObject>& go) {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__OnClickSelectLeft_GameObject_Void__Delegate", this, go);
    const int32_t index = NameNumber(go);
    if (index >= 0 && size_t(index) < ModelSelectPos.size()) UIUtility::SetSelectPos(ModelSelectPos[size_t(index)], SelectSp);
    _curModelIndex = index;
}

void SelectMarryModelPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (isShow) {
        // The rows must exist before SetInfo below, which fills them in place and creates none.
        InitPage();
        MarryData* marry = Marry();
        if (marry) RefreshMate(marry->GetMateId());
        OnClick(CloseBtn, engine::Ref<SelectMarryModelPage>(this), [](SelectMarryModelPage& p, auto) { p.OnClickClose(); });
        SetLabel(TitleLab, MarryText("GetMarryTitle4"));
        SetInfo(marry ? marry->MyMarryInfo.get() : nullptr);
    }
    if (Father) Father->ShowWhiteBg(isShow);
}

void SelectMarryModelPage::SetInfo(const Com::Message::PlayerMarryMsg* msg) {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__SetInfo_PlayerMarryMsg_Void__Delegate", this, msg);
    const auto* gifts = LoadConfigManager::MarryBetrothalGiftContainer;
    // The gift table is looked up by the gift type written as text. A missing message or table
    // ends the same way as an unknown type: no gift, and the page keeps its present marks.
    const T_base_marry_betrothal_gifts* gift =
        msg && gifts ? gifts->GetGfitData(std::to_string(msg->betrothalgiftstype())) : nullptr;
    if (!gift) return;
    // TYPE counts from 1 and the marker positions from 0, so TYPE 2 selects ModelSelectPos[1].
    _curModelIndex = gift->TYPE - 1;
    if (_curModelIndex >= 0 && size_t(_curModelIndex) < ModelSelectPos.size())
        UIUtility::SetSelectPos(ModelSelectPos[size_t(_curModelIndex)], SelectSp);
    // SetTm appends to this list, so it is emptied before each refill; otherwise ids from earlier
    // shows would pile up.
    _notTm.clear();
    const auto* slots = Slots();
    const MarryData* marry = Marry();
    if (!slots || !marry) return;
    // The loop stops at the shorter of table and rows, since the table could differ in length from
    // the rows built on the first show.
    for (size_t i = 0; i < slots->size() && i < _rightList.size(); ++i) {
        if (_rightList[i]) _rightList[i]->SetActive(true);
        SetTm(_rightListLabs[i], _rightListbgs[i], (*slots)[i], marry->IsAppointed((*slots)[i]));
    }
}

// A slot from 9:05 to 10:30 reads "9:5-10:30".
std::string SelectMarryModelPage::TimeText(const T_base_marry_schedule_time& row) {
    CORV_HOTFIX_HOOK(std::string, "__SelectMarryModelPage__TimeText_Object_String__Delegate", nullptr, &row);
    return std::to_string(row.START_HOUR) + ":" + std::to_string(row.START_MIN) + "-" + std::to_string(row.END_HOUR) + ":" +
           std::to_string(row.END_MIN);
}

void SelectMarryModelPage::SetTm(const engine::Ref<UILabel>& label, const engine::Ref<UISprite>& bg,
                                 const T_base_marry_schedule_time& row, bool appointed) {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__SetTm_Object_Object_Object_Boolean_Void__Delegate", this, label, bg,
                     &row, appointed);
    if (!label || !bg) return;
    TimerManager& timers = TimerManager::Main();
    // The slot's end is a server-zone (UTC+8) time of the server's day, so the day is read in
    // that zone too; the device's date would put a western device's slots a day early.
    const common::DateTime today = TimerManager::StampToDateTime(timers.GetServerSeconds());
    // The slot ends at the full minute, and that second already counts as over: a slot ending at
    // 10:30 can be taken at 10:29:59 but not at 10:30:00.
    const int32_t end = TimerManager::createByYMDHMS(today.Year(), today.Month(), today.Day(), row.END_HOUR, row.END_MIN, 0, 0);
    const bool over = timers.GetServerSeconds() >= end;
    if (over) _notTm.push_back(row.SCHEDULE_TIME_ID);
    // A slot that has ended and one that is booked look the same to the player: same sprite, same
    // text.
    const bool taken = over || appointed;
    bg->SetSpriteName(taken ? kTakenSprite : kFreeSprite);
    label->SetText(TimeText(row) + "   " + MarryText(taken ? "NotTimeCanAppoint" : "CanAppoint"));
}

void SelectMarryModelPage::OnClickAppoint() {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__OnClickAppoint_Void__Delegate", this);
    if (_curRightIndex < 0) {
        Tip("MustSelectTm");
        return;
    }
    const MarryData* marry = Marry();
    const bool over = std::find(_notTm.begin(), _notTm.end(), _curRightIndex) != _notTm.end();
    // The null test comes first because the same condition goes on to call through the pointer.
    if (!marry || marry->IsSelfAppointed(_curRightIndex) || over) {
        Tip("CanNotAppoint");
        return;
    }
    // The row position is the position in the server's day list; a row beyond it sends nothing.
    if (size_t(_curRightIndex) >= marry->CurDayyScheduleInfo.size() || !marry->CurDayyScheduleInfo[size_t(_curRightIndex)]) {
        engine::LogWarningF("wedding booking: row {} is beyond the day's {} slots", _curRightIndex,
                            marry->CurDayyScheduleInfo.size());
        Tip("CanNotAppoint");
        return;
    }
    // What goes out is the id from the server's own entry for this row, not the row number.
    SendBooking(marry->CurDayyScheduleInfo[size_t(_curRightIndex)]->marryscheduleid());
}

void SelectMarryModelPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__SelectMarryModelPage__OnClickClose_Void__Delegate", this);
    // The page hides itself before the panel opens the next one. The procedure page comes back
    // only when the panel's BackToMarryProcedurePage flag is set; otherwise this page just closes.
    ShowPage(false);
    if (Father && Father->BackToMarryProcedurePage) Father->OpenMarryProcedurePage();
}
