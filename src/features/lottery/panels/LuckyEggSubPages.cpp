/*
 * Fills the help, log and count-award pages, the last two from the lucky egg data behind
 * OperatorAppCalls. The shared ShowPage sets a page up once, switches its root on, lets the page
 * refill itself and then rewinds the scroll. The log page grows a pool of rows as needed, while
 * the count page makes its rows in InitGameObject and refreshes them on each show. A claim tap
 * notes the count in the shared data and sends the request; the button's look is worked out again
 * from that data at the next SetInfo.
 */
#include "features/lottery/panels/LuckyEggSubPages.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/PadLuckyEggEvents.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"

using engine::Field;
using engine::Ref;

// The concrete pages below name this type as their base and list just their own fields, so the
// frame's four references are registered once.
CORV_TYPE(LuckyEggSubPage, PageBase, Field("Father", &LuckyEggSubPage::Father), Field("Title", &LuckyEggSubPage::Title),
          Field("ScrollView", &LuckyEggSubPage::ScrollView), Field("CloseBtn", &LuckyEggSubPage::CloseBtn));
CORV_TYPE(LuckyEggHelpPage, LuckyEggSubPage, Field("ExplanationContent", &LuckyEggHelpPage::ExplanationContent));
CORV_TYPE(LuckyEggLogInfo, engine::Behaviour, Field("day", &LuckyEggLogInfo::day), Field("des", &LuckyEggLogInfo::des));
// logInfos is left out because its rows are made at run time from Temp.
CORV_TYPE(LuckyEggLogPage, LuckyEggSubPage, Field("Grid", &LuckyEggLogPage::Grid), Field("Temp", &LuckyEggLogPage::Temp));
CORV_TYPE(LuckyEggTotalAwdInfo, engine::Behaviour, Field("CntDesc", &LuckyEggTotalAwdInfo::CntDesc),
          Field("Grid", &LuckyEggTotalAwdInfo::Grid), Field("Items", &LuckyEggTotalAwdInfo::Items),
          Field("GetBtn", &LuckyEggTotalAwdInfo::GetBtn), Field("BtnLab", &LuckyEggTotalAwdInfo::BtnLab));
CORV_TYPE(LuckyEggTotalAwdPage, LuckyEggSubPage, Field("Grid", &LuckyEggTotalAwdPage::Grid),
          Field("Temp", &LuckyEggTotalAwdPage::Temp));

namespace {
std::string EggPageText(std::string_view key) { return common::GameTexts::Language("LuckyEgg", key); }
}  // namespace

// ShowPage calls this on every show; the flag keeps the base set-up to a single run for each page
// object.
void LuckyEggSubPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggSubPage__InitPage_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    PageBase::InitPage();
}

void LuckyEggSubPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggSubPage__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    lotteryclicks::OnTap(CloseBtn, this, &LuckyEggSubPage::OnClickClose);
}

void LuckyEggSubPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggSubPage__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    // TitleKey is virtual, so this one method titles every sub-page: the log page, for example,
    // supplies "LogTog".
    if (Title) Title->SetText(EggPageText(TitleKey()));
}

void LuckyEggSubPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggSubPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    if (Father) Father->SetActive(true);
    // The root is switched on first, then the rows are refilled, and the scroll is rewound last so
    // that its start is worked out from the new content and not from the previous one.
    Refill();
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}

void LuckyEggSubPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggSubPage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (Father) Father->SetActive(false);
    // Posted last, when the page is already hidden and its root is off.
    PostUi(PadLuckyEggEvents::CloseToggles);
}

// The help text doesn't depend on game data, so it is set with the language and the page keeps the
// empty Refill of its base.
void LuckyEggHelpPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggHelpPage__InitLanguage_Void__Delegate", this);
    LuckyEggSubPage::InitLanguage();
    if (ExplanationContent) ExplanationContent->SetText(EggPageText("HelpContent"));
}

// Rows are pooled. With 3 logs on the first show, 5 on the second and 2 on the third, it makes 3
// rows, then 2 more, then makes none and hides the last three.
void LuckyEggLogPage::SetLogs() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggLogPage__SetLogs_Void__Delegate", this);
    // Stands in when the lucky egg data is absent: the loop then does nothing and the rows already
    // made are hidden.
    static const std::vector<Com::Message::GoldenEggsLogMsg> kNone;
    const OperatorLuckyEggCalls* eggs = OperatorAppCalls::LuckyEgg();
    const auto& logs = eggs ? eggs->GetEggsLogList() : kNone;
    for (size_t k = 0; k < logs.size(); ++k) {
        if (logInfos.size() < k + 1) {
            // Without a template or a grid no row can be made, so filling stops at the rows that
            // exist.
            if (!Temp || !Grid) break;
            logInfos.push_back(UIUtility::GenerateOneActivePrefab<LuckyEggLogInfo>(Temp->gameObject(), Grid->transform()));
        }
        const Ref<LuckyEggLogInfo>& row = logInfos[k];
        if (!row) continue;
        // A reused row may have been hidden by an earlier, shorter log.
        row->gameObject()->SetActive(true);
        if (row->day)
            row->day->SetText(TimerManager::Main().ConvertIntDateTime(logs[k].time()).Format("yyyy.MM.dd  HH:mm"));
        std::string name;
        if (!logs[k].itemawd().empty()) {
            const std::vector<std::string> parts = ExtensionMethods::StringSplit(logs[k].itemawd(), ",");
            // The second comma-separated part is the item id: "1,2001,5" looks up the name of
            // 2001. With fewer than two parts the name stays empty and the description is still
            // written.
            if (parts.size() > 1) name = common::GameTexts::Language("ItemName", parts[1]);
        }
        if (row->des) row->des->SetText(DebugTrace::Printf(EggPageText("LogDesc"), name));
    }
    for (size_t k = logs.size(); k < logInfos.size(); ++k)
        if (logInfos[k]) logInfos[k]->gameObject()->SetActive(false);
    // Laid out after rows have been shown and hidden, so the grid works from the final set.
    if (Grid) Grid->Reposition();
}

void LuckyEggTotalAwdInfo::SetInfo(const Com::Message::GoldenEggsCntAwdMsg& data) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggTotalAwdInfo__SetInfo_GoldenEggsCntAwdMsg_Void__Delegate", this, &data);
    // SetInfo runs again on every refresh, so the tap handler is attached on the first call alone.
    if (_first && GetBtn) {
        // The handler outlives this call, so it holds a Ref and tests it when the tap comes
        // instead of relying on a raw this pointer.
        Ref<LuckyEggTotalAwdInfo> self(this);
        UIEventListener::Get(GetBtn->gameObject())->onClick = [self](Ref<engine::GameObject>) {
            if (self) self->OnClickGet();
        };
    }
    _first = false;
    // Kept as a copy because data belongs to the caller, while OnClickGet needs the count at some
    // later tap.
    currData = data;
    SetCntDesc(data.cnt());
    SetItem(data.reward());
    SetBtn(data.cnt());
}

// Progress is capped at the target: 12 smashes against a target of 10 read as 10 of 10, and 3 read
// as 3 of 10. Without the lucky egg data the progress is 0.
void LuckyEggTotalAwdInfo::SetCntDesc(int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggTotalAwdInfo__SetCntDesc_Int32_Void__Delegate", this, cnt);
    const OperatorLuckyEggCalls* eggs = OperatorAppCalls::LuckyEgg();
    const int32_t done = eggs ? eggs->DoEggsCnt : 0;
    if (CntDesc)
        CntDesc->SetText(DebugTrace::Printf(EggPageText("CntDesc"), std::to_string(std::min(done, cnt)), std::to_string(cnt)));
}

void LuckyEggTotalAwdInfo::SetItem(const std::string& reward) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggTotalAwdInfo__SetItem_String_Void__Delegate", this, reward);
    const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(reward);
    UIUtility::SetItem(&items, Items, Grid.get(), nullptr, true, false);
}

// Sorts the award into one of three states. For a target of 10, 7 smashes give "notreceive"; 10
// smashes with no claim give "receive", the one state where _canGet is true; 10 smashes with the
// claim recorded give "havereceive".
void LuckyEggTotalAwdInfo::SetBtn(int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggTotalAwdInfo__SetBtn_Int32_Void__Delegate", this, cnt);
    const OperatorLuckyEggCalls* eggs = OperatorAppCalls::LuckyEgg();
    const int32_t done = eggs ? eggs->DoEggsCnt : 0;
    // Presence under the target count marks the award as claimed, so the counts have to differ
    // between awards for their states to stay apart.
    const bool claimed = eggs && eggs->eggsCntAwdState.contains(cnt);
    _canGet = done >= cnt && !claimed;
    if (GetBtn) GetBtn->SetNormalSprite(_canGet ? "加价未选中按钮" : "加价选中按钮");
    if (BtnLab) {
        BtnLab->SetText(common::GameTexts::Language("common", _canGet ? "receive" : done < cnt ? "notreceive" : "havereceive"));
        UIUtility::ChangeFontStyle(*BtnLab, _canGet ? "yellowbtn" : "greenbtn");
    }
    // The flag is passed on every call, true or false, because the row may show another award than
    // before. An award not reached yet isn't greyed.
    if (GetBtn) ExtensionMethods::SetBtnGrey(GetBtn, done >= cnt && claimed, true);
}

void LuckyEggTotalAwdInfo::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggTotalAwdInfo__OnClickGet_Void__Delegate", this);
    // The look of the button doesn't decide whether a tap counts; _canGet from the last SetBtn
    // does.
    if (!_canGet) return;
    // Noted before the request goes out, so it is in place whenever the answer arrives.
    if (OperatorLuckyEggCalls* eggs = OperatorAppCalls::LuckyEgg()) eggs->eggsCurrCntAwdState = currData.cnt();
    CServicesBackStageApp::SendDoGoldenEggs(3, {}, currData.cnt());
}

// Makes the rows from the award list as it stands at this moment and collects them; SetItem later
// fills these rows and makes no new ones.
void LuckyEggTotalAwdPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggTotalAwdPage__InitGameObject_Void__Delegate", this);
    LuckyEggSubPage::InitGameObject();
    static const std::vector<Com::Message::GoldenEggsCntAwdMsg> kNone;
    const OperatorLuckyEggCalls* eggs = OperatorAppCalls::LuckyEgg();
    const auto& list = eggs ? eggs->GetGoldenEggsCntAwdList() : kNone;
    if (!Grid) return;
    UIUtility::GeneratePrefab(int32_t(list.size()), Temp, Grid->transform(), Grid.get(), true);
    LuckyEggTotalAwdInfos = Grid->gameObject()->GetComponentsInChildren<LuckyEggTotalAwdInfo>(true);
}

void LuckyEggTotalAwdPage::SetItem() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggTotalAwdPage__SetItem_Void__Delegate", this);
    static const std::vector<Com::Message::GoldenEggsCntAwdMsg> kNone;
    const OperatorLuckyEggCalls* eggs = OperatorAppCalls::LuckyEgg();
    const auto& list = eggs ? eggs->GetGoldenEggsCntAwdList() : kNone;
    for (size_t i = 0; i < LuckyEggTotalAwdInfos.size(); ++i) {
        if (!LuckyEggTotalAwdInfos[i]) continue;
        // Rows past the end of the list are hidden and skip SetInfo, since list[i] would be out of
        // range: with 4 rows and 3 awards the last row goes dark.
        LuckyEggTotalAwdInfos[i]->gameObject()->SetActive(i < list.size());
        if (i < list.size()) LuckyEggTotalAwdInfos[i]->SetInfo(list[i]);
    }
    if (Grid) Grid->Reposition();
}
