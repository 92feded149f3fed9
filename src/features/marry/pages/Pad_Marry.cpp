/*
 * Drives a tabbed panel in which the tab enum ties together toggle, red dot, page, caption and
 * background. InitGameObject builds the three per-tab maps that the other methods walk, so it must
 * run before captions are set and toggles are wired. A switch runs from the toggle's change
 * notification through OnTogValueChange, which records the tab in _curTogEnum, to OpenPage, which
 * shows one page and hides the others. Result messages come in through ProcessEvent, which updates
 * the red dots and then the page concerned. RefreshCurPadGoldAndItem relies on _curTogEnum to find
 * its page.
 */
#include "features/marry/pages/Pad_Marry.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgIdRanges.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/MarryConst.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryBox.h"
#include "features/marry/pages/MarryChairPage.h"
#include "features/marry/pages/MarryCopyMap.h"
#include "features/marry/pages/MarryInfoPage.h"
#include "features/marry/pages/MarryLockPage.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/MarryTitles.h"
#include "features/partner/PartnerDataExtend.h"
#include "features/partner/PartnerRed.h"
#include "features/partner/pages/MarryPartnerPage.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
// The two Method names are the strings InitUiEvents hands to EventDelegate, so a handler that is
// renamed has to change in both places.
CORV_TYPE(Pad_Marry, PadBase, Field("Bg", &Pad_Marry::Bg), Field("InfoPage", &Pad_Marry::InfoPage),
          Field("LockPage", &Pad_Marry::LockPage), Field("ChariPage", &Pad_Marry::ChariPage),
          Field("PartnerPage", &Pad_Marry::PartnerPage), Field("CopyMapPage", &Pad_Marry::CopyMapPage),
          Field("BoxPage", &Pad_Marry::BoxPage), Field("SecondPanel", &Pad_Marry::SecondPanel),
          Field("TitlePage", &Pad_Marry::TitlePage), Field("CloseButton", &Pad_Marry::CloseButton),
          Method("OnClickClose", &Pad_Marry::OnClickClose), Method("OnTogValueChange", &Pad_Marry::OnTogValueChange));

namespace {

using Tab = Pad_Marry::MarryEnum;
// Listed in enum order, because InitGameObject pairs position i here with Toggles[i], LeftReds[i]
// and the i-th page.
constexpr std::array<Tab, 6> kTabs = {Tab::INFO, Tab::LOCK, Tab::CHAIR, Tab::PARTNER, Tab::COPYMAP, Tab::BOX};

// Per tab: the toggle's object name, the caption key of group "Marry" and the background.
struct TabRow {
    std::string_view togName;
    std::string_view captionKey;
    const char* bg;
};
// Row order must equal the enum values, since Row() indexes by the cast value: COPYMAP is 4 and
// gets the fifth row. The object name and the caption key are separate columns because they differ
// for the last two tabs, as with "MapTpg" and "CopyMapTog".
constexpr std::array<TabRow, 6> kTabRows = {{
    {"InfoTog", "InfoTog", MarryConst::MARRY_BG_1},
    {"LockTog", "LockTog", MarryConst::MARRY_BG_2},
    {"ChairTog", "ChairTog", MarryConst::MARRY_BG_2},
    {"PartnerTog", "PartnerTog", MarryConst::MARRY_BG_2},
    {"MapTpg", "CopyMapTog", MarryConst::MARRY_BG_1},
    {"BoxTpg", "BoxTog", MarryConst::MARRY_BG_2},
}};

// There is no range check, so the argument has to be one of the six enumerators. ProcessEvent
// tests a tab number from a message before it uses it.
const TabRow& Row(Tab t) { return kTabRows[size_t(t)]; }

engine::Ref<Pad_Marry> s_instance;

// Absent marriage data counts as unmarried. A true result therefore also proves that
// MarryData::Get() is not null, which ShowPad relies on.
bool Married() {
    const MarryData* data = MarryData::Get();
    return data && data->IsMarried();
}

}  // namespace

Pad_Marry* Pad_Marry::Instance() {
    CORV_HOTFIX_HOOK(Pad_Marry*, "__Pad_Marry__get_Instance_Object__Delegate", nullptr);
    return s_instance.get();
}

void Pad_Marry::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__Awake_Void__Delegate", this);
    // Set before the setup calls, so that Instance() already finds this panel while they run.
    s_instance = engine::Ref<Pad_Marry>(this);
    // The tabs are wired before the base sets their captions; the resource load wires them again
    // harmlessly (the bindings replace themselves).
    InitGameObject();
    // Walks _childTog, so it has to follow InitGameObject; on an empty map no tab would react to a
    // click.
    InitUiEvents();
    PadBase::Awake();
    needCallBackUrl = "openui_marry_0";
}

void Pad_Marry::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__OnDestroy_Void__Delegate", this);
    // Only the panel that is still registered clears the pointer. If a newer panel has run Awake
    // in the meantime, destroying the older one must not make Instance() lose the newer.
    if (s_instance.get() == this) s_instance = {};
    PadBase::OnDestroy();
}

void Pad_Marry::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
}

void Pad_Marry::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    // This method runs more than once, so the maps are emptied first and no entry of an earlier
    // run survives when the lists have become shorter.
    _childTog.clear();
    _childPages.clear();
    _redObjs.clear();
    const std::array<engine::Ref<PageBase>, 6> pages = {
        engine::Ref<PageBase>(InfoPage),    engine::Ref<PageBase>(LockPage),    engine::Ref<PageBase>(ChariPage),
        engine::Ref<PageBase>(PartnerPage), engine::Ref<PageBase>(CopyMapPage), engine::Ref<PageBase>(BoxPage)};
    // Toggles and red dots may be fewer than six, pages may not. With five toggles, for example,
    // BOX gets no entry in _childTog but its page is still in _childPages, so OpenPage can hide
    // it. Surplus toggles or dots are left out of the maps, and any count other than six is logged
    // below.
    for (size_t i = 0; i < kTabs.size(); ++i) {
        if (i < Toggles.size()) _childTog[kTabs[i]] = Toggles[i];
        _childPages[kTabs[i]] = pages[i];
        if (i < LeftReds.size()) _redObjs[kTabs[i]] = LeftReds[i];
    }
    if (Toggles.size() != kTabs.size() || LeftReds.size() != kTabs.size())
        engine::LogError(fmt::format("Pad_Marry: {} tab toggles and {} red dots for six tabs", Toggles.size(),
                                     LeftReds.size()));
}

void Pad_Marry::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (auto& [tab, tog] : _childTog) {
        if (!tog) continue;
        // The normal and the selected look each carry one caption.
        const std::string text = marrypage::MarryText(Row(tab).captionKey);
        // The true argument takes in labels on inactive children too, so the look that is not
        // displayed at the moment gets its caption as well.
        for (const engine::Ref<UILabel>& lab : tog->gameObject()->GetComponentsInChildren<UILabel>(true))
            lab->SetText(text);
    }
}

void Pad_Marry::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<engine::Behaviour> self(this);
    // Set replaces what the event held, where adding would make the handler run once more after
    // each repeated wiring.
    if (CloseButton) EventDelegate::Set(CloseButton->onClick, EventDelegate(self, "OnClickClose"));
    for (auto& [tab, tog] : _childTog)
        if (tog) EventDelegate::Set(tog->onChange, EventDelegate(self, "OnTogValueChange"));
}

void Pad_Marry::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // When the range is not in the table, no ids are registered here; the error is logged and the
    // panel still opens on its first tab.
    if (const CorvEventFrame::MsgIdRange* r = CorvEventFrame::FindMsgIdRange("PadMarryEvents"))
        RegistMsgId(*r);
    else
        engine::LogError("Pad_Marry: its event list is not in the id table");
    _curTogEnum = MarryEnum::INFO;
    // Every show starts on the information tab: the toggles and the shown page follow the tab
    // (a later "openui_marry_<n>" switches on from here).
    SetCurrentToggle(int(MarryEnum::INFO));
}

void Pad_Marry::OnTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__OnTogValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // In a toggle group a switch notifies both the toggle going off and the one going on. Only the
    // one now on may pass, otherwise the tab being left would be opened again. The group test
    // drops toggles that do not belong to the tab row.
    if (!tog || !tog->value() || tog->group != kToggleGroup) return;
    const std::string& name = tog->gameObject()->name();
    // The tab is found by the toggle's object name, so renaming the object breaks the match. With
    // no match _curTogEnum keeps its value and the current page is opened again.
    for (Tab t : kTabs)
        if (Row(t).togName == name) _curTogEnum = t;
    OpenPage(_curTogEnum);
    marrypage::ClickSound();
}

void Pad_Marry::OpenPage(MarryEnum tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__OpenPage_MarryEnum_Void__Delegate", this, tog);
    // Goes through all pages, not just the previous one, so exactly the requested page stays shown
    // whatever was visible before. The method does not store the tab; OnTogValueChange sets
    // _curTogEnum before the call.
    for (auto& [tab, page] : _childPages) {
        if (!page) continue;
        if (tab != tog) {
            page->ShowPage(false);
            continue;
        }
        // The page is shown first and filled afterwards. Only the information and lock pages get
        // their data from here; the other four receive nothing beyond ShowPage.
        page->ShowPage(true);
        switch (tab) {
            case Tab::INFO:
                if (MarryInfoPage* p = InfoPage.get()) p->SetInfo(Married());
                break;
            case Tab::LOCK:
                // False marks an ordinary fill; ProcessEvent passes true only after an automatic
                // lock result.
                if (MarryLockPage* p = LockPage.get()) p->SetInfo(false);
                break;
            default: break;
        }
        // Reached only for the requested tab and only if its page exists, so a tab without a page
        // leaves the old background in place.
        SetBg(Row(tab).bg);
    }
}

void Pad_Marry::SetBg(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__SetBg_String_Void__Delegate", this, name);
    if (UISprite* bg = Bg.get()) bg->SetSpriteName(name);
}

void Pad_Marry::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    // Hiding needs nothing beyond the base; the steps below read marriage data for a panel that is
    // about to be seen.
    if (!isShow) return;
    CheckAllRed();
    const bool married = Married();
    SetLeftTog(married);
    MarryInfoPage* info = InfoPage.get();
    // The models are set only while the second female model has no BaseModel, so showing the panel
    // again does not load them anew. The data pointer needs no test of its own, because married is
    // true only when the data exists.
    if (married && info && !(info->FemaleModel2 && info->FemaleModel2->BaseModel))
        info->SetModelAndName(MarryData::Get()->MyMarryInfo.get());
}

void Pad_Marry::CheckAllRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__CheckAllRed_Void__Delegate", this);
    MarryData* data = MarryData::Get();
    if (!data) return;
    // The data recomputes its flags first; reading them before this call would show the state from
    // before the latest change.
    data->CheckAllRed();
    const MarryRed& red = data->MarryRed;
    // One entry per tab in enum order, looked up by the enum value below. The information tab
    // never has a dot, so its entry is a constant false. PartnerReds may be null and then counts
    // as no dot.
    const std::array<bool, 6> on = {false,
                                    red.LockRed,
                                    red.ChairRed,
                                    red.PartnerReds && red.PartnerReds->CheckRed(),
                                    red.CopyMapRed,
                                    red.CheckCopyRed()};
    for (auto& [tab, obj] : _redObjs)
        if (obj) obj->SetActive(on[size_t(tab)]);
}

void Pad_Marry::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // The base sees the message even when the panel is hidden, but the pages are updated only
    // while it is shown. OnBeforeProcessEvent can stop a message here; its own body lets
    // everything through.
    if (!IsShow() || !OnBeforeProcessEvent(msg)) return;
    switch (msg.msgId) {
        case LockUpRes:
            CheckAllRed();
            if (LockPage) LockPage->SetInfo(false);
            break;
        case LockAutoUpRes:
            CheckAllRed();
            if (!LockPage) break;
            // The page is refreshed before the animation starts, and it stays refreshed when the
            // message lacks the three values and the animation is left out.
            LockPage->SetInfo(true);
            if (auto* m = dynamic_cast<MsgThreeParam<int32_t, int32_t, int32_t>*>(&msg))
                LockPage->PlayAutoAnimiton(m->Data(), m->DataTwo(), m->DataThree());
            else
                engine::LogError("Pad_Marry: an automatic lock result without its last values, no animation");
            break;
        case ChairUpRes:
            CheckAllRed();
            if (ChariPage) ChariPage->SetInfo(Married());
            break;
        case PartnerUpRes:
            CheckAllRed();
            if (PartnerPage) PartnerPage->SetInfo();
            break;
        case PartnerActRes: {
            CheckAllRed();
            // The message id does not guarantee the payload type, so the cast is checked, and so
            // is the pointer inside, because UpDateRight takes the partner by reference.
            auto* m = dynamic_cast<MsgOneParam<PartnerDataExtend*>*>(&msg);
            if (m && m->Data()) {
                if (PartnerPage) PartnerPage->UpDateRight(*m->Data());
            } else {
                engine::LogError("Pad_Marry: a partner activation without its partner");
            }
            break;
        }
        case BuyBoxRes:
        case GetBoxRes:
            CheckAllRed();
            if (BoxPage) BoxPage->SetInfo();
            break;
        case SetToggle: {
            auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg);
            if (!m) {
                engine::LogError("Pad_Marry: a tab switch without its tab, ignored");
                break;
            }
            const int32_t n = m->Data();
            // Valid tabs are 0 to 5: a 3 selects the partner tab, while 6 or -1 is logged and the
            // current tab stays.
            if (n < 0 || n >= int32_t(kTabs.size())) {
                engine::LogError(fmt::format("Pad_Marry: no tab {}, ignored", n));
                break;
            }
            SetCurrentToggle(n);
            break;
        }
        case RefreshCopyMapCnt:
            CheckAllRed();
            if (CopyMapPage) CopyMapPage->SetInfo(Married());
            break;
        default: break;
    }
}

void Pad_Marry::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__RefreshCurPadGoldAndItem_Void__Delegate", this);
    // Asks the recorded tab, not the visible pages, so _curTogEnum has to be kept in step with
    // every switch.
    switch (_curTogEnum) {
        case MarryEnum::LOCK:
            if (LockPage) LockPage->RefreshGoldAndItem();
            break;
        case MarryEnum::CHAIR:
            if (ChariPage) ChariPage->RefreshGoldAndItem();
            break;
        case MarryEnum::PARTNER:
            if (PartnerPage) PartnerPage->RefreshGoldAndItem();
            break;
        default: break;  // the other tabs show no counts
    }
}

void Pad_Marry::OpenTitlePage(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__OpenTitlePage_Boolean_Void__Delegate", this, show);
    // The layer and the page on it are switched together in both directions, so closing the titles
    // does not leave the second layer active over the tabs.
    if (SecondPanel) SecondPanel->SetActive(show);
    if (TitlePage) TitlePage->ShowPage(show);
}

void Pad_Marry::SetLeftTog(bool isMarry) {
    // Behaviour only comes from a filled slot.
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__SetLeftTog_Boolean_Void__Delegate", this, isMarry);
}

bool Pad_Marry::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Marry__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    // A plain pass-through; a false result would make ProcessEvent skip the whole switch.
    return true;
}

void Pad_Marry::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Marry__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}
