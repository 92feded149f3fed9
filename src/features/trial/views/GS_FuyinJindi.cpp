/*
 * Drives the page from two moments kept in server seconds: the end of the stay and the next
 * refresh. Show takes the land and its end time and fills the boss rows, the energy and the
 * refresh count; Update then works out what is left and lets the horn run. The horn holds one text
 * and one action at a time. The end of the stay goes through it too: StartEnd keeps the result and
 * starts a horn, and HandOver posts that result once the horn is done. Buying time is a side flow
 * whose amount is bounded by the entries left.
 */
#include "features/trial/views/GS_FuyinJindi.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/TempZldtBoss.h"
#include "features/instance/CServicesInstance.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWidget.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// The strings are the names the template binds by, so a member renamed in C++ has to keep its
// string here, or the template has to change with it.
CORV_TYPE(GS_FuyinJindi, PageBase, Field("LeftTogWgt", &GS_FuyinJindi::LeftTogWgt), Field("Info", &GS_FuyinJindi::Info),
          Field("BossGrid", &GS_FuyinJindi::BossGrid), Field("tempZldtBoss", &GS_FuyinJindi::tempZldtBoss),
          Field("EnergyLab", &GS_FuyinJindi::EnergyLab), Field("EnergyPro", &GS_FuyinJindi::EnergyPro),
          Field("TimeLab", &GS_FuyinJindi::TimeLab), Field("RefreshTime", &GS_FuyinJindi::RefreshTime),
          Field("Horn", &GS_FuyinJindi::Horn), Field("HornCont", &GS_FuyinJindi::HornCont), Field("TogGo1", &GS_FuyinJindi::TogGo1),
          Field("TogGo2", &GS_FuyinJindi::TogGo2), Field("TipPanel", &GS_FuyinJindi::TipPanel),
          Field("InputLab", &GS_FuyinJindi::InputLab), Field("TipItem", &GS_FuyinJindi::TipItem),
          Field("TipDiamond", &GS_FuyinJindi::TipDiamond), Field("TogLab1", &GS_FuyinJindi::TogLab1),
          Field("TogLab2", &GS_FuyinJindi::TogLab2), Field("LeaveBtnLab", &GS_FuyinJindi::LeaveBtnLab),
          Field("Tips", &GS_FuyinJindi::Tips), Method("OnClickAddTimeBtn", &GS_FuyinJindi::OnClickAddTimeBtn),
          Method("OnClickMinus", &GS_FuyinJindi::OnClickMinus), Method("OnClickAdd", &GS_FuyinJindi::OnClickAdd),
          Method("OnClickConfirm", &GS_FuyinJindi::OnClickConfirm), Method("OnClickCancel", &GS_FuyinJindi::OnClickCancel),
          Method("OnClickExit", &GS_FuyinJindi::OnClickExit), Method("OnChangeToggleValue", &GS_FuyinJindi::OnChangeToggleValue));

namespace {

// The guide's show request, the end panel's, the main screen's fade and the land's result page.
constexpr uint16_t kShowPadCopyGuide = 39052, kShowPadEndCopy = 39045, kShowFuyinJindiPanel = 39592;
constexpr auto kChangeAlpha = MainGuiEvents::ChangeAlpha;
// Below this many seconds left no time is bought.
constexpr int32_t kLastBuySeconds = 11;
constexpr int kScrollDelay = 3;

std::string FuyinText(const std::string& key) { return common::GameTexts::Language("fuyinjindi", key); }

// The end time and the refresh time are both measured against this clock, so the device's own
// clock plays no part in the countdowns.
int32_t Now() { return TimerManager::Main().GetServerSeconds(); }

}  // namespace

// Division rounded up, so that energy reaches 0 only when no second is left. At 30 seconds per
// point, 600 seconds give 20, 601 give 20 + 1 = 21, and 1 second still gives 1. A stay already
// over is negative and counts as 0.
int32_t GS_FuyinJindi::EnergyOf(int64_t secondsLeft, int32_t secondsPerPoint) {
    CORV_HOTFIX_HOOK(int32_t, "__GS_FuyinJindi__EnergyOf_Int64_Int32_Int32__Delegate", nullptr, secondsLeft,
                     secondsPerPoint);
    if (secondsPerPoint <= 0) return 0;
    const int64_t left = std::max<int64_t>(0, secondsLeft);
    return int32_t(left / secondsPerPoint + (left % secondsPerPoint != 0 ? 1 : 0));
}

void GS_FuyinJindi::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__Awake_Void__Delegate", this);
    PageBase::Awake();
    // The template stays hidden; UpdateData copies it and switches the copies on one by one.
    if (tempZldtBoss) tempZldtBoss->gameObject()->SetActive(false);
    InitLanguage();
}

void GS_FuyinJindi::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__Start_Void__Delegate", this);
    // A notched screen moves the left tabs once.
    if (PadHost::isAppleX && !movedForNotch && LeftTogWgt) {
        // The shift adds to the anchor instead of setting it, so a second run would move the tabs
        // by 200. The flag keeps it to one.
        LeftTogWgt->leftAnchor.absolute += 100;
        movedForNotch = true;
    }
}

void GS_FuyinJindi::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__OnEnable_Void__Delegate", this);
    // A purchase panel left open when the page was hidden must not come back with it.
    trialviews::Show(TipPanel, false);
}

void GS_FuyinJindi::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__InitLanguage_Void__Delegate", this);
    trialviews::SetText(TogLab1, FuyinText("gstog1"));
    trialviews::SetText(TogLab2, FuyinText("gstog2"));
    trialviews::SetText(LeaveBtnLab, FuyinText("gsleave"));
    // The keys count from 0, so the first label takes "Tips0". The size of the bound list decides
    // how many texts are read.
    for (size_t i = 0; i < Tips.size(); ++i) trialviews::SetText(Tips[i], FuyinText("Tips" + std::to_string(i)));
}

// Hiding only switches the object off; the horn, the rows and the end time are left as they are. A
// later showing therefore resets the horn itself before it activates the page.
void GS_FuyinJindi::Show(bool isshow, int32_t mapid, int32_t endtime) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__Show_Boolean_Int32_Int32_Void__Delegate", this, isshow, mapid, endtime);
    if (!isshow) {
        gameObject()->SetActive(false);
        return;
    }
    MapID = mapid;
    _endTime = endtime;
    // Counted now, so the guide does not see the land as over before the first frame.
    _timeOffset = _endTime - Now();
    // A horn left from an earlier showing is dropped without running its action, so an old
    // hand-over cannot fire in the new stay. This differs from ShowHorn, which runs the action it
    // replaces.
    _hornEndTime = 0;
    _hornAction = nullptr;
    trialviews::Show(Horn, false);
    gameObject()->SetActive(true);
    UpdateData();
    UpdateEnergy();
    UpdateRefreshTime();
    if (!BossGrid || !BossGrid->transform()->parent()) return;
    // The list scrolls in the grid's parent. Its reset is put off through the guide panel, and the
    // view is checked again in the callback because it may be gone by then.
    Ref<UIScrollView> view = BossGrid->transform()->parent()->gameObject()->GetComponent<UIScrollView>();
    Ref<PadBase> guide = gameObject()->GetComponentInParent<PadBase>();
    if (view && guide)
        guide->DelayAction(kScrollDelay, [view] {
            if (view) view->ResetPosition();
        });
}

// Rows are pooled: the list grows to the longest land seen and does not shrink, and surplus rows
// are hidden. After a land of 6 bosses, one of 4 reuses rows 0 to 3 and hides 4 and 5. An unknown
// land returns early and leaves the rows as they were.
void GS_FuyinJindi::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__UpdateData_Void__Delegate", this);
    const Pad_BossData::RowList* land = Pad_BossData::Instance().FuyinBossData.Find(MapID);
    if (!land) return;
    const Pad_BossData::RowList& rows = *land;
    while (_bossList.size() < rows.size() && tempZldtBoss && BossGrid) {
        Ref<engine::GameObject> go = engine::Instantiate(tempZldtBoss->gameObject(), BossGrid->transform());
        Ref<TempZldtBoss> row = go ? go->GetComponent<TempZldtBoss>() : Ref<TempZldtBoss>();
        // The break matters: without a new entry in the list the loop condition would stay true
        // and go on making copies.
        if (!row) {
            engine::LogError("Fuyin land page: the boss row template carries no TempZldtBoss");
            break;
        }
        go->SetName("boss" + std::to_string(_bossList.size()));
        row->Parent = Ref<engine::Behaviour>(this);
        _bossList.push_back(row);
    }
    _filledRows = 0;
    for (size_t i = 0; i < _bossList.size(); ++i) {
        const Ref<TempZldtBoss>& row = _bossList[i];
        if (!row) continue;
        const bool used = i < rows.size() && rows[i];
        row->gameObject()->SetActive(used);
        if (!used) continue;
        row->SetInfo(rows[i]->SCENE_MONSTER_ID, int(i));
        // This is one past the last row in use, not a count: an empty entry in the middle is
        // hidden but still lies below the bound.
        _filledRows = i + 1;
    }
    // The layout comes last, after the rows have been shown or hidden for this land.
    if (BossGrid) BossGrid->Reposition();
}

// Acts as if the row at index had been clicked. An index outside the rows filled for the current
// land is ignored, which keeps hidden rows of a longer, earlier land from being chosen.
void GS_FuyinJindi::SearchNextBoss(int index) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__SearchNextBoss_Int32_Void__Delegate", this, index);
    if (index < 0 || size_t(index) >= _filledRows || size_t(index) >= _bossList.size() || !_bossList[size_t(index)]) return;
    _bossList[size_t(index)]->OnClickBoss(_bossList[size_t(index)]->gameObject());
}

void GS_FuyinJindi::UpdateEnergy() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__UpdateEnergy_Void__Delegate", this);
    const int32_t rate = LoadConfigManager::GetCommonConstant(std::string_view("2451"));
    // The rate is read again on each call, and Update calls this each frame; the flag keeps a
    // missing constant from filling the log.
    if (rate <= 0 && !rateMissingLogged) {
        engine::LogError("Fuyin land page: constant 2451 (seconds per energy point) is missing or not positive; energy shows 0");
        rateMissingLogged = true;
    }
    // The old value is needed to tell a fall from a rise. Going from 21 to 20 starts the notice,
    // the next frame compares 20 with 20 and stays quiet, and bought time that lifts the energy
    // shows nothing.
    const int32_t before = _curEnergy;
    _curEnergy = EnergyOf(int64_t(_endTime) - Now(), rate);
    trialviews::SetText(EnergyLab, std::to_string(_curEnergy) + "/" + std::to_string(_maxEnergy));
    if (EnergyPro) EnergyPro->SetValue(float(_curEnergy) / float(_maxEnergy));
    if (_curEnergy < before && _curEnergy == kWillEndEnergy) ShowHorn(FuyinText("willendtip"), kHornSeconds, nullptr);
}

void GS_FuyinJindi::UpdateRefreshTime() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__UpdateRefreshTime_Void__Delegate", this);
    // _isInRefresh goes along with the call and belongs to the time returned: together they decide
    // which text the countdown uses and whether its end is announced.
    _nextCountTime = Pad_BossData::Instance().GetNextTimePoint(MapID, _isInRefresh);
}

void GS_FuyinJindi::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__Update_Void__Delegate", this);
    // The count is over once less than one second is left. It is set to 0 first, then replaced by
    // the next time point.
    if (_nextCountTime > 0 && _nextCountTime - Now() < 1) {
        _nextCountTime = 0;
        // The flag still describes the count that has just ended, so it must be read before
        // UpdateRefreshTime can change it.
        if (!_isInRefresh) ShowHorn(FuyinText("tutengshuaxin"), kHornSeconds, nullptr);
        UpdateRefreshTime();
    }
    // A new time point that is already due meets neither branch: the label keeps its text for this
    // frame and the next Update asks again. With no time point at all the label is emptied once.
    if (_nextCountTime > 0 && _nextCountTime - Now() >= 1) {
        _timeData.SetTime(_nextCountTime - Now());
        trialviews::SetText(RefreshTime, common::StringFormat::Format(FuyinText(_isInRefresh ? "refresh1" : "refresh2"),
                                                                      _timeData.ToFormatString(2, true, true)));
    } else if (_nextCountTime <= 0 && RefreshTime && !RefreshTime->text().empty()) {
        RefreshTime->SetText("");
    }
    // Energy comes before RunHorn, so a notice started here is already on screen in this frame.
    UpdateEnergy();
    _timeOffset = _endTime - Now();
    if (_timeOffset < 1) {
        trialviews::SetText(TimeLab, "00:00");
    } else {
        _timeData.SetTime(_timeOffset);
        trialviews::SetText(TimeLab, _timeData.ToFormatString(2, false, true));
    }
    // Unscaled time keeps the horn running at real speed whatever the game's time scale is.
    RunHorn(engine::Time().unscaledDeltaTime());
}

// Starts a horn of time seconds; RunHorn fills the count into the text and runs the action at the
// end. The time has to be above 0.001, since otherwise nothing is left to count and the action
// waits until another horn replaces this one.
void GS_FuyinJindi::ShowHorn(const std::string& content, float time, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__ShowHorn_String_Single_Action_Void__Delegate", this, content, time, action);
    _content = content;
    if (!common::StringFormat::Formats(_content, 1))
        engine::LogError("Fuyin land page: horn text \"" + _content + "\" does not fit one count; shown unformatted");
    // The thousandth makes the first number right: 5 becomes 4.999, and int(4.999 + 1) shows 5,
    // where a plain 5 would show 6.
    _hornEndTime = time - 0.001f;
    // A horn that replaces another runs the other's action first (the end hand-over among them).
    if (std::function<void()> pending = std::move(_hornAction)) {
        // A moved-from std::function has no specified content, so it is cleared before the old
        // action runs.
        _hornAction = nullptr;
        pending();
    }
    _hornAction = std::move(action);
}

void GS_FuyinJindi::RunHorn(float dt) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__RunHorn_Single_Void__Delegate", this, dt);
    if (_hornEndTime > 0) {
        if (Horn && !Horn->activeSelf()) Horn->SetActive(true);
        // A text whose placeholders do not fit the one count is shown as it is, braces and all.
        trialviews::SetText(HornCont, common::StringFormat::Formats(_content, 1)
                                          ? common::StringFormat::Format(_content, int32_t(_hornEndTime + 1))
                                          : _content);
        _hornEndTime -= dt;
        if (_hornEndTime <= 0) {
            trialviews::Show(Horn, false);
            if (std::function<void()> done = std::move(_hornAction)) {
                // Cleared before the call, so an action that starts a new horn does not find
                // itself still pending and run twice.
                _hornAction = nullptr;
                done();
            }
        }
    } else if (Horn && Horn->activeSelf()) {
        Horn->SetActive(false);
    }
}

void GS_FuyinJindi::StartEnd(const Com::Message::S_BATTLE_RESULT& battle) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__StartEnd_S_BATTLE_RESULT_Void__Delegate", this, &battle);
    // A copy is needed because HandOver reads the result only when the horn ends, after the
    // caller's message may be gone.
    _battle = battle;
    Ref<GS_FuyinJindi> self(this);
    ShowHorn(FuyinText("endtip"), kHornSeconds, [self] {
        if (self) self->HandOver();
    });
}

void GS_FuyinJindi::HandOver() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__HandOver_Void__Delegate", this);
    // A page hidden while the horn was pending hands nothing over.
    if (!gameObject()->activeInHierarchy()) return;
    // Closing comes before the posts, so the end panel asked for below is not among the panels
    // being closed.
    PadBase::CloseAllPanel(true);
    PostUi(kShowPadCopyGuide, false, false, std::function<void()>());
    PostUi<bool>(kShowPadEndCopy, true);
    PostUi<bool>(kChangeAlpha, false);
    // Only the address of _battle is passed on, so the receiver reads this page's copy.
    PostUi<const Com::Message::S_BATTLE_RESULT*>(kShowFuyinJindiPanel, &_battle);
}

// The energy follows at once, but _timeOffset is renewed by the next Update; until then IsFinish
// and the purchase check still use the old end.
void GS_FuyinJindi::SetEndTime(int32_t endtime) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__SetEndTime_Int32_Void__Delegate", this, endtime);
    _endTime = endtime;
    UpdateEnergy();
}

void GS_FuyinJindi::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__SetDisable_Boolean_Void__Delegate", this, dis);
    trialviews::Show(Info, !dis);
}

bool GS_FuyinJindi::IsFinish() {
    CORV_HOTFIX_HOOK(bool, "__GS_FuyinJindi__IsFinish_Boolean__Delegate", this);
    // The value is that of the last Show or Update. Before the first Show it is 0, which reads as
    // finished.
    return _timeOffset < 1;
}

// ---------------------------------------------------------------- buying time

void GS_FuyinJindi::OnClickAddTimeBtn() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__OnClickAddTimeBtn_Void__Delegate", this);
    OpenTipPanel();
}

void GS_FuyinJindi::OpenTipPanel() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__OpenTipPanel_Void__Delegate", this);
    if (Pad_BossData::Instance().GetFuyinLeftEnterTimes(MapID) > 0) {
        trialviews::Show(TipPanel, true);
        // Each opening starts again from one unit; an amount chosen earlier is not kept.
        _buynum = 1;
        UpdateCost();
    } else {
        trialviews::MidTip(FuyinText("notimes"));
    }
}

// Shows the price of _buynum units. With "item,2" in the constant, 3 units need 6 items; holding 4
// leaves 2 missing, and 2 * 50 makes 100 diamonds. Holding enough gives 0, not a negative price.
// The amount label shows 3 * 100 = 300.
void GS_FuyinJindi::UpdateCost() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__UpdateCost_Void__Delegate", this);
    trialviews::SetText(InputLab, std::to_string(int64_t(_buynum) * _buyunit));
    const std::vector<std::string> parts = config::SplitKeep(config::GeneralValues::GetCommonConstantExt(96), ',');
    if (parts.size() < 2) {
        engine::LogWarning("Fuyin land page: extended constant 96 is no item,count pair; the cost lines are kept");
        return;
    }
    const int32_t itemId = ExtensionMethods::ToInt(parts[0]);
    const int64_t needed = int64_t(ExtensionMethods::ToInt(parts[1])) * _buynum;
    const int64_t held = BagPacks::Instance().GetItemNum(itemId);
    if (TipItem) {
        TipItem->SetIntValue(itemId);
        TipItem->SetSpecialNum(std::to_string(needed), false, true, true);
        if (TipItem->CountLabel) UIUtility::ChangeFontStyle(*TipItem->CountLabel, held < needed ? "c17" : "c7");
    }
    trialviews::SetText(TipDiamond, common::StringFormat::Format(FuyinText("diamond"), std::max<int64_t>(0, needed - held) * kItemPrice));
}

void GS_FuyinJindi::OnClickMinus() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__OnClickMinus_Void__Delegate", this);
    if (_buynum - 1 > 0) {
        --_buynum;
        UpdateCost();
    }
}

void GS_FuyinJindi::OnClickAdd() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__OnClickAdd_Void__Delegate", this);
    // The entries left are the upper bound: with 3 left the amount goes from 2 to 3 and stops
    // there. OnClickMinus keeps the lower bound of 1.
    if (Pad_BossData::Instance().GetFuyinLeftEnterTimes(MapID) >= _buynum + 1) {
        ++_buynum;
        UpdateCost();
    }
}

void GS_FuyinJindi::OnClickConfirm() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__OnClickConfirm_Void__Delegate", this);
    // With exactly 11 seconds left the purchase still goes out. The request carries the number of
    // units, not the hundreds shown in the label.
    if (_timeOffset < kLastBuySeconds)
        trialviews::MidTip(FuyinText("cantbuytip"));
    else
        CServicesInstance::SendZldtBuyTime(_buynum);
    trialviews::Show(TipPanel, false);
}

void GS_FuyinJindi::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__OnClickCancel_Void__Delegate", this);
    trialviews::Show(TipPanel, false);
}

void GS_FuyinJindi::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__OnClickExit_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::GameTexts::Language("copybattle", "quitmap"), [] { CServicesMap::SendQuitMap(); },
                            [] {});  // staying is the cancel button's, which only closes the question
}

void GS_FuyinJindi::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindi__OnChangeToggleValue_Void__Delegate", this);
    trialviews::SwitchTabs(kTabGroup, TogGo1, TogGo2, TogLab1, TogLab2);
}
