/*
 * Fills the retrieval page and its rows from the welfare data and sends the request when a row's
 * button is tapped. Showing the page runs OnClickFind and SetData, which hand one list entry to
 * each row, switch the empty notice and return the toggles to bound diamonds. The page owns the
 * chosen cost type in ShowFindType, and rows read it through Father whenever they show a price or
 * handle a tap. A row decides its own visibility from its remaining count, so the page must fill
 * the rows before it looks for visible ones. InitGameObject has to run before InitLanguage, which
 * writes to the labels collected there.
 */
#include "features/welfare/panels/WellfareResource.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/WelfareRole.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

CORV_TYPE(WellfareResource, PageBase, Field("FindTypeLab", &WellfareResource::FindTypeLab),
          Field("MoneyTypeLab", &WellfareResource::MoneyTypeLab), Field("GoldTypeLab", &WellfareResource::GoldTypeLab),
          Field("DownTogs", &WellfareResource::DownTogs), Field("Resource", &WellfareResource::Resource),
          Field("Character", &WellfareResource::Character),
          Field("NoResourceTerTexture", &WellfareResource::NoResourceTerTexture),
          Field("NoResourceLab", &WellfareResource::NoResourceLab),
          Field("NoResourceObj", &WellfareResource::NoResourceObj), Field("Grid", &WellfareResource::Grid));
// The row's Grid lays out its reward icons, while the page's Grid above lays out the rows
// themselves.
CORV_TYPE(ResourceChild, engine::Behaviour, Field("ResourceName", &ResourceChild::ResourceName),
          Field("LeftCnt", &ResourceChild::LeftCnt), Field("FindBtn", &ResourceChild::FindBtn),
          Field("Grid", &ResourceChild::Grid), Field("FindTypeSp", &ResourceChild::FindTypeSp),
          Field("Num", &ResourceChild::Num), Field("LimitObj", &ResourceChild::LimitObj),
          Field("Father", &ResourceChild::Father), Field("Red", &ResourceChild::Red));

namespace {

using welfarepage::WText;

// Per cost type: the price icon and the confirmation text.
struct CostType {
    // Both strings are lookup keys, so the space in one sprite name and the full-width brackets in
    // the other must stay exactly as written.
    const char* sprite;
    const char* confirmKey;
};
// Any type other than kGold falls back to the bound diamond entry, so a third cost type would need
// a branch here, in ConfirmFlag and in both price choices of the row.
CostType CostOf(int type) {
    return type == WellfareResource::kGold ? CostType{"希望币 小", "change2"} : CostType{"新绑钻（小）", "change1"};
}
// Returns a reference so that one helper serves both the test before the dialog and the write from
// its tick box. True means that the dialog is still wanted.
bool& ConfirmFlag(AwardData& award, int type) {
    return type == WellfareResource::kGold ? award.ShowGoldConfirm : award.ShowYbConfirm;
}

}  // namespace

// --- the page -------------------------------------------------------------------------------

std::vector<WellfarePage::PageTexture> WellfareResource::PageTextures() {
    CORV_HOTFIX_HOOK(std::vector<WellfarePage::PageTexture>, "__WellfareResource__PageTextures_List__Delegate", this);
    return {{Character, "zhaohui", false}, {NoResourceTerTexture, "noresource", false}};
}

void WellfareResource::OpenStep() {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__OpenStep_Void__Delegate", this);
    PostUi(PadNewWellFareEvents::OpenResource);
}

void WellfareResource::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__InitGameObject_Void__Delegate", this);
    // Passing true includes inactive children, which matters because rows with nothing left are
    // switched off.
    if (Grid) _childs = Grid->gameObject()->GetComponentsInChildren<ResourceChild>(true);
    _downTogLabs.clear();
    for (const engine::Ref<UIToggle>& tog : DownTogs) {
        // The caption is the second child of the first child of the toggle's parent.
        engine::Ref<UILabel> lab;
        engine::Ref<engine::Transform> parentT = tog ? tog->transform()->parent() : engine::Ref<engine::Transform>{};
        if (parentT && parentT->childCount() > 0) {
            engine::Ref<engine::Transform> first = parentT->GetChild(0);
            if (first->childCount() > 1) lab = first->GetChild(1)->gameObject()->GetComponent<UILabel>();
        }
        // A missing label is stored as null to keep this list in step with DownTogs. If the first
        // toggle has no label, the second still sits at index 1 and gets the "GoldType" caption.
        _downTogLabs.push_back(lab);
    }
}

void WellfareResource::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__InitLanguage_Void__Delegate", this);
    if (FindTypeLab) FindTypeLab->SetText("");
    static constexpr const char* kCaptions[] = {"MoneyType", "GoldType"};
    for (size_t i = 0; i < _downTogLabs.size() && i < 2; ++i)
        if (_downTogLabs[i]) _downTogLabs[i]->SetText(WText(kCaptions[i]));
    if (NoResourceLab) NoResourceLab->SetText(std::string(UIConst::Font_C5) + WText("NoResource"));
}

void WellfareResource::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__InitUiEvents_Void__Delegate", this);
    const engine::Ref<WellfareResource> self(this);
    for (const engine::Ref<UIToggle>& tog : DownTogs) {
        if (!tog) continue;
        EventDelegate::Add(tog->onChange, EventDelegate([self] {
                               if (WellfareResource* page = self.get()) page->FindTypeTogValueChange();
                           }, this));
    }
}

void WellfareResource::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__ShowPage_Boolean_Void__Delegate", this, isShow);
    // The rows are filled before the base class shows the page, and again on every showing. Hiding
    // skips the refill.
    if (isShow) OnClickFind();
    PageBase::ShowPage(isShow);
}

void WellfareResource::OnClickFind() {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__OnClickFind_Void__Delegate", this);
    if (Resource) Resource->SetActive(true);
    SetData();
}

void WellfareResource::SetData() {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__SetData_Void__Delegate", this);
    AwardData* award = AwardData::Get();
    // Without welfare data the list is null, which SetItem treats as empty: all rows go off and
    // the empty notice comes on.
    SetItem(award ? award->GetResourceBack() : nullptr);
    // A row hides itself when nothing is left to retrieve.
    bool any = false;
    // activeSelf reads the row's own switch rather than its visibility on screen, so the result
    // holds even while the page around it is still hidden.
    for (const engine::Ref<ResourceChild>& row : _childs) any = any || (row && row->gameObject()->activeSelf());
    if (NoResourceObj) NoResourceObj->SetActive(!any);
    if (NoResourceTerTexture) NoResourceTerTexture->SetColor(any ? _blueColor : engine::Color::white());
    SetTog();
}

void WellfareResource::SetItem(const AwardData::ResourceList* data) {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__SetItem_List_Void__Delegate", this, data);
    // Rows and entries are paired by index. With 4 rows and 2 entries, rows 2 and 3 are switched
    // off; with 6 entries, the last two get no row.
    for (size_t i = 0; i < _childs.size(); ++i) {
        if (!_childs[i]) continue;
        const bool shown = data && i < data->size();
        // The row is switched on before it gets its data, because SetData may switch it off again
        // when its count is used up. In the reverse order a used-up row would reappear.
        _childs[i]->gameObject()->SetActive(shown);
        if (shown) _childs[i]->SetData((*data)[i]);
    }
    // Comes after the loop, once it is settled which rows are visible.
    if (Grid) Grid->Reposition();
}

void WellfareResource::SetTog() {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__SetTog_Void__Delegate", this);
    // Each refill returns the choice to bound diamonds, so a gold choice does not survive
    // reopening the page. Setting the field directly also covers the case below, where a toggle is
    // missing and prices are refreshed without one.
    ShowFindType = kBoundDiamonds;
    if (DownTogs.size() < 2 || !DownTogs[0] || !DownTogs[1]) {
        RefreshPrice();
        return;
    }
    DownTogs[0]->Set(true, true);
    DownTogs[1]->Set(false, true);
}

void WellfareResource::FindTypeTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__FindTypeTogValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // The handler is attached to both toggles, so it also runs for the one being switched off.
    // That one fails the value test and leaves the type alone; only the toggle now on, in the
    // expected group, may choose it by object name.
    if (tog && tog->value() && tog->group == kTogGroup) {
        const std::string& name = tog->gameObject()->name();
        if (name == "Tog1") ShowFindType = kBoundDiamonds;
        else if (name == "Tog2") ShowFindType = kGold;
    }
    RefreshPrice();
    welfarepage::ClickSound();
}

void WellfareResource::RefreshPrice() {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__RefreshPrice_Void__Delegate", this);
    // Rows that never received an entry have no Data and therefore no price to show.
    for (const engine::Ref<ResourceChild>& row : _childs)
        if (row && row->Data) row->SetFindPrice();
}

void WellfareResource::ResFreshLeftCnt(int32_t id, int32_t enter, int32_t total) {
    CORV_HOTFIX_HOOK(void, "__WellfareResource__ResFreshLeftCnt_Int32_Int32_Int32_Void__Delegate", this, id, enter, total);
    for (const engine::Ref<ResourceChild>& row : _childs) {
        if (!row || !row->Data) continue;
        row->SetRed();
        // The id is compared with RewardType, not with the InstanceID that the request carries.
        // The loop goes on after a match, so rows sharing a reward type are all updated.
        if (row->Data->RewardType == id) row->ResFreshLeftCnt(enter, total);
    }
    // A row whose count reached zero has just hidden itself, so the grid closes the gap.
    if (Grid) Grid->Reposition();
}

// --- a row ----------------------------------------------------------------------------------

void ResourceChild::Init() {
    // Runs once, from the first SetData, so a row that never gets an entry is never wired. The
    // button caption is the first child of the button.
    CORV_HOTFIX_HOOK(void, "__ResourceChild__Init_Void__Delegate", this);
    if (Grid) _items = Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
    if (FindBtn) {
        if (FindBtn->transform()->childCount() > 0)
            _btnLab = FindBtn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>();
        const engine::Ref<ResourceChild> self(this);
        UIEventListener::Get(FindBtn->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (ResourceChild* row = self.get()) row->OnClickFind();
        };
    }
    if (_btnLab) _btnLab->SetText(WText("FindBtn"));
}

void ResourceChild::SetData(const Com::Message::ResouseGetBackMsg& refreshData) {
    CORV_HOTFIX_HOOK(void, "__ResourceChild__SetData_ResouseGetBackMsg_Void__Delegate", this, &refreshData);
    if (_first) {
        Init();
        _first = false;
    }
    if (!Data) Data.emplace(&refreshData);
    else Data->UpdateInfo(refreshData);
    // The count comes first because it needs Data to exist and decides whether the row stays
    // visible; the price and red mark below also read Data.
    ResFreshLeftCnt(*Data);
    if (ResourceName) ResourceName->SetText(std::string(UIConst::Font_C2) + Data->Name + "[-]");
    if (_firstItem) SetTiem(Data->Rewards);
    SetFindPrice();
    SetRed();
}

void ResourceChild::ResFreshLeftCnt(const ResourceInfo& refreshData) {
    CORV_HOTFIX_HOOK(void, "__ResourceChild__ResFreshLeftCnt_ResourceInfo_Void__Delegate", this, &refreshData);
    // The argument may be the row's own Data. Both counts are passed on by value, so writing them
    // back in the other overload is harmless.
    ResFreshLeftCnt(refreshData.EnterCnt, refreshData.TotalCnt);
}

void ResourceChild::ResFreshLeftCnt(int32_t enter, int32_t maxCnt) {
    CORV_HOTFIX_HOOK(void, "__ResourceChild__ResFreshLeftCnt_Int32_Int32_Void__Delegate", this, enter, maxCnt);
    if (Data) {
        Data->EnterCnt = enter;
        Data->TotalCnt = maxCnt;
    }
    // Subtracting in 64 bits avoids overflow, and the floor hides negative results. With maxCnt 3,
    // enter 1 leaves 2 and keeps the button; enter 5 gives -2, which becomes 0 and hides the row.
    const int64_t left = std::max<int64_t>(0, int64_t(maxCnt) - int64_t(enter));
    if (LeftCnt)
        LeftCnt->SetText(std::string(UIConst::Font_C2) + DebugTrace::Printf(WText("FindCnt"), std::to_string(left)));
    SetBtn(left > 0);
    gameObject()->SetActive(left > 0);
}

void ResourceChild::SetTiem(const std::vector<BagItemPtr>& items) {
    CORV_HOTFIX_HOOK(void, "__ResourceChild__SetTiem_BagItem_arr__Void__Delegate", this, &items);
    for (size_t i = 0; i < _items.size(); ++i) {
        // A null item hides its slot just as a missing one does. With 5 slots and 3 items whose
        // last is null, only slots 0 and 1 show.
        const bool shown = i < items.size() && items[i];
        _items[i]->gameObject()->SetActive(shown);
        if (shown) _items[i]->SetValue(GuiBagItem::Value(items[i]), false);
    }
    if (Grid) Grid->Reposition();
    _firstItem = false;
}

void ResourceChild::SetFindPrice() {
    CORV_HOTFIX_HOOK(void, "__ResourceChild__SetFindPrice_Void__Delegate", this);
    if (!Data) return;
    // A row with no Father is priced in bound diamonds, and OnClickFind uses the same fallback, so
    // the price shown and the type sent agree.
    const int type = Father ? Father->ShowFindType : WellfareResource::kBoundDiamonds;
    const int64_t price = type == WellfareResource::kGold ? Data->GoldNum : Data->YbNum;
    if (Num) Num->SetText(std::string(UIConst::Font_C8) + UIUtility::GetSuitBagItemNum(price));
    if (FindTypeSp) FindTypeSp->SetSpriteName(CostOf(type).sprite);
}

void ResourceChild::SetRed() {
    CORV_HOTFIX_HOOK(void, "__ResourceChild__SetRed_Void__Delegate", this);
    // Converts the optional Data to a pointer, null while the row has not been filled.
    if (Red) Red->SetActive(AwardData::CheckResouse(Data ? &*Data : nullptr));
}

void ResourceChild::SetBtn(bool show) {
    CORV_HOTFIX_HOOK(void, "__ResourceChild__SetBtn_Boolean_Void__Delegate", this, show);
    if (FindBtn) FindBtn->gameObject()->SetActive(show);
    if (LimitObj) LimitObj->SetActive(!show);
}

void ResourceChild::OnClickFind() {
    CORV_HOTFIX_HOOK(void, "__ResourceChild__OnClickFind_Void__Delegate", this);
    welfarepage::ClickSound();
    AwardData* award = AwardData::Get();
    if (!Data || !award) return;
    const int type = Father ? Father->ShowFindType : WellfareResource::kBoundDiamonds;
    const std::optional<WelfareRoleValues> role = WelfareRole::Values();
    // Balance and price as they are at the tap, also when the dialog confirms later.
    const int64_t balance = !role ? 0 : type == WellfareResource::kGold ? role->gold : role->bndyb;
    const int64_t need = type == WellfareResource::kGold ? Data->GoldNum : Data->YbNum;
    const int32_t rewardType = Data->RewardType;
    const int32_t instanceId = Data->InstanceID;
    // Captures plain values rather than the row, so a late confirmation still sends what the
    // dialog displayed, even if the row was refilled meanwhile.
    auto confirmed = [type, balance, need, rewardType, instanceId] {
        // Only gold is compared with the balance here. With balance 50 and need 80, gold shows the
        // tip and sends nothing, while bound diamonds send the request. Missing role values count
        // as balance 0.
        if (balance < need && type == WellfareResource::kGold) {
            welfarepage::MidTip(WText("NoEnoughMoney"));
            return;
        }
        if (AwardData* a = AwardData::Get()) a->SendResourseType = rewardType;
        CServicesWelfareHall::SendWelfareHallResourceGetback(0, type, instanceId);
    };
    const std::string title = DebugTrace::Printf(WText(CostOf(type).confirmKey), UIUtility::GetSuitBagItemNum(need));
    // With the dialog turned off for this cost type, the tap goes straight to the balance test and
    // the request.
    if (!ConfirmFlag(*award, type)) {
        confirmed();
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("ResourceChild: no tip manager to confirm the retrieval with");
        return;
    }
    // A ticked box stops further dialogs of this cost type.
    tips->ShowDialogTip(title, confirmed, {}, [type](bool state) {
        // The state is inverted because a ticked box means do not ask again. The welfare data is
        // fetched afresh since this may run long after the tap.
        if (AwardData* a = AwardData::Get()) ConfirmFlag(*a, type) = !state;
    }, welfarepage::Text("teaminfo", "teamtxt48"), false, false, "", "");
}
