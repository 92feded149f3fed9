/*
 * Runs the character panel with its four left-hand tabs: bag, attributes, job change and title.
 * InitGameObject turns the kTabs table into the toggle and page maps that the rest of the panel
 * reads, so it has to run before captions, toggle events or pages are handled. A tab is changed by
 * OpenOnTab or by a toggle's change event; both end in OpenPage, which shows one page and records
 * the tab in _curTogEnum. Messages arrive through ProcessEvent, and many of the remaining methods
 * just pass a request to a page if that page exists.
 */
#include "features/bag/Pad_Bag.h"

#include <string_view>
#include <vector>

#include "common/CorvEventFrame/MsgParams.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_title.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPage.h"
#include "features/glove/Pad_GloveData.h"
#include "features/tail/Pad_TailData.h"
#include "features/role/BagAddPointPage.h"
#include "features/role/BagAttPage.h"
#include "features/role/BagChangeJobPage.h"
#include "features/role/BagTitle.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/PadBagEvents.h"
#include "ui/PadHost.h"
#include "ui/PageBase.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIToggle.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// InitUiEvents binds "Close" and "LeftTogValueChange" by these strings, so a rename has to be made
// in both places. CloseTailPanel is overloaded, and the cast picks the form without arguments.
CORV_TYPE(Pad_Bag, PadBase, Field("modelbag", &Pad_Bag::modelbag), Field("CloseButton", &Pad_Bag::CloseButton),
          Field("AttPage", &Pad_Bag::AttPage), Field("AddPointPage", &Pad_Bag::AddPointPage),
          Field("ChangeJobPage", &Pad_Bag::ChangeJobPage), Field("PlayerTitle", &Pad_Bag::PlayerTitle),
          Field("BagPage", &Pad_Bag::BagPage), Field("btn_close", &Pad_Bag::btn_close), Field("BagRed", &Pad_Bag::BagRed),
          Field("TailRed", &Pad_Bag::TailRed),
          Method("Close", &Pad_Bag::Close), Method("LeftTogValueChange", &Pad_Bag::LeftTogValueChange),
          Method("CloseTailPanel", static_cast<void (Pad_Bag::*)()>(&Pad_Bag::CloseTailPanel)));

namespace {

using Tab = Pad_Bag::BagTogEnum;

// The left column's toggle group.
constexpr int kTabGroup = 1;

// Each tab: its toggle and page (index in Toggles and ChildPanel), caption key (group
// "character") and toggle object name.
struct TabRow {
    Tab tab;
    size_t index;
    std::string_view caption;
    std::string_view toggle;
};
// Row order is not array order: BAG stands first here but uses slot 1 of Toggles and ChildPanel.
// The toggle names must equal the scene object names, because LeftTogValueChange compares them.
constexpr TabRow kTabs[] = {
    {Tab::BAG, 1, "package", "BagTog"},
    {Tab::ATT, 0, "translate", "AttTog"},
    {Tab::CHANGEJOB, 2, "transfer", "ChangeJobTog"},
    {Tab::TITLE, 3, "Title", "TitleTog"},
};

// Gives the single value a message carries, or null when the message holds another type; the type
// must match exactly, with no conversion. Use the pointer only while the message is alive.
template <class T>
const T* Payload(CorvEventFrame::MsgBase& msg) {
    auto* m = dynamic_cast<MsgOneParam<T>*>(&msg);
    return m ? &m->Data() : nullptr;
}

}  // namespace

void Pad_Bag::Init() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__Init_Void__Delegate", this);
    InitGameObject();
    for (const auto& tab : {Tab::BAG, Tab::ATT})
        if (auto it = _childPages.find(tab); it != _childPages.end() && it->second) it->second->InitPage();
    // The add-point page shows inside the attribute page; its widgets and buttons need the
    // same set-up.
    if (AddPointPage) AddPointPage->InitPage();
    for (const auto& tab : {Tab::TITLE, Tab::CHANGEJOB})
        if (auto it = _childPages.find(tab); it != _childPages.end() && it->second) it->second->InitPage();
}

void Pad_Bag::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__InitGameObject_Void__Delegate", this);
    _leftUiToggles.clear();
    _childPages.clear();
    for (const TabRow& row : kTabs) {
        // Range and null are checked row by row, so a missing toggle or page only leaves its own
        // tab out of the map. With three toggles, slots 0 to 2 are mapped and TITLE, at slot 3,
        // gets none.
        if (row.index < Toggles.size() && Toggles[row.index]) _leftUiToggles[row.tab] = Toggles[row.index];
        if (row.index < ChildPanel.size() && ChildPanel[row.index])
            if (engine::Ref<PageBase> page = ChildPanel[row.index]->GetComponent<PageBase>()) _childPages[row.tab] = page;
    }
}

void Pad_Bag::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__InitLanguage_Void__Delegate", this);
    for (const TabRow& row : kTabs) {
        auto it = _leftUiToggles.find(row.tab);
        if (it == _leftUiToggles.end() || !it->second) continue;
        engine::Ref<engine::Transform> t = it->second->transform();
        const std::string text = UIUtility::GetBagPadStr(row.caption);
        // A toggle can carry its caption twice, in the first child of each of its first two
        // children, and both get the same text. A child without children or without a label there
        // is passed over.
        for (int c = 0; c < 2 && c < t->childCount(); ++c) {
            engine::Ref<engine::Transform> child = t->GetChild(c);
            if (child->childCount() == 0) continue;
            if (auto lab = child->GetChild(0)->gameObject()->GetComponent<UILabel>()) lab->SetText(text);
        }
    }
}

void Pad_Bag::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__InitUiEvents_Void__Delegate", this);
    engine::Ref<engine::Behaviour> self(this);
    if (CloseButton) EventDelegate::Set(CloseButton->onClick, EventDelegate(self, "Close"));
    // All tabs share one handler, which learns from UIToggle::current which toggle changed.
    for (auto& [tab, toggle] : _leftUiToggles)
        if (toggle) EventDelegate::Set(toggle->onChange, EventDelegate(self, "LeftTogValueChange"));
}

void Pad_Bag::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadBagEvents>();  // its members only: the spare ids below MaxValue reach nobody
    CheckRed();
}

void Pad_Bag::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    ResetTog();
}

// ProcessEvent asks this first and drops the message on false; here everything passes.
bool Pad_Bag::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Bag__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_Bag::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    switch (static_cast<PadBagEvents>(msg.msgId)) {
        case PadBagEvents::OpenTitleChanged:
            if (PlayerTitle) PlayerTitle->OpenTitleChanged();
            break;
        case PadBagEvents::OpenTitleIndex:
            if (const int32_t* index = Payload<int32_t>(msg); index && PlayerTitle) PlayerTitle->OpenTopToggle(*index);
            break;
        case PadBagEvents::ShowTitleTips:
            if (!PlayerTitle) break;
            // The row may come by value or by pointer. These are two different message types, so
            // both are tried, and a null pointer counts as no row.
            if (const T_base_title* row = Payload<T_base_title>(msg))
                PlayerTitle->ShowTitleTips(*row);
            else if (const T_base_title* const* ptr = Payload<const T_base_title*>(msg); ptr && *ptr)
                PlayerTitle->ShowTitleTips(**ptr);
            else
                engine::LogError("Pad_Bag: a title tip without its title row, ignored");
            break;
        case PadBagEvents::RefreshBoxCnt:
            if (BagPage) {
                BagPage->SetBagItems();
                BagPage->RefreshCapCount();
            }
            break;
        case PadBagEvents::RefreshPadBagModel:
            RefreshPadBagModel();
            break;
        case PadBagEvents::RefreshStoreBoxCnt:
            if (BagPage) BagPage->RefreshStoreItem();
            break;
        case PadBagEvents::RefreshPrice:
            if (BagPage) BagPage->UpdatePrice();
            break;
        case PadBagEvents::UpdateSale:
            // Only the shown sale half follows a kind change.
            if (_curTogEnum == BagTogEnum::BAG && BagPage && BagPage->gameObject()->activeInHierarchy() &&
                BagPage->LeftSalePage && BagPage->LeftSalePage->activeInHierarchy())
                BagPage->UpdateSaleType();
            break;
        case PadBagEvents::ClickTail:
            if (BagPage) BagPage->OnClickTail(nullptr);
            break;
        case PadBagEvents::ShowPanelByType:
            if (const int32_t* type = Payload<int32_t>(msg)) ShowPanelByType(*type);
            break;
        case PadBagEvents::UpdateTitleCnt:
            if (PlayerTitle) PlayerTitle->UpdateUsedList();
            break;
        case PadBagEvents::RefreshChangJob:
            if (ChangeJobPage) ChangeJobPage->ShowChangJobInfo();
            break;
        default: break;
    }
}

std::string Pad_Bag::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Bag__GetCallBackUrl_String__Delegate", this);
    // The number is the tab's enum value, not its slot in Toggles. The text is kept in
    // needCallBackUrl as well as returned.
    needCallBackUrl = "openui_bag_" + std::to_string(int32_t(_curTogEnum));
    return needCallBackUrl;
}

// Showing this way refreshes the model but opens no page; the overload with a type, or
// ShowPanelByType, also selects a tab.
void Pad_Bag::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    SetMask(isShow);
    if (!isShow) return;
    ShowCloseAndModel();
    RefreshPadBagModel();
}

// type is the enum value of a tab. When hiding, it goes no further than the base class.
void Pad_Bag::ShowPad(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ShowPad_Boolean_Int32_Void__Delegate", this, isShow, type);
    PadBase::ShowPad(isShow, type);
    SetMask(isShow);
    if (!isShow) return;
    ShowCloseAndModel();
    OpenOnTab(type);
}

void Pad_Bag::ShowPanelByType(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ShowPanelByType_Int32_Void__Delegate", this, type);
    OpenOnTab(type);
}

void Pad_Bag::ShowCloseAndModel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ShowCloseAndModel_Void__Delegate", this);
    if (btn_close) LoadTextrue("closebg", btn_close, false);
}

void Pad_Bag::OpenOnTab(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__OpenOnTab_Int32_Void__Delegate", this, type);
    RefreshPadBagModel();
    // CurrentToggleIndex keeps the number as requested, while _curTogEnum holds the tab it
    // resolves to. For an unknown number the two differ and the bag tab opens.
    CurrentToggleIndex = type;
    _curTogEnum = IntConvertToEnum(type);
    // Opened directly as well as through the toggle, so the page also shows when the tab has no
    // toggle or its toggle is already on and reports no change.
    OpenPage(_curTogEnum);
    // Switching the tab's toggle on runs the tab handler, which opens the same page again.
    if (auto it = _leftUiToggles.find(_curTogEnum); it != _leftUiToggles.end() && it->second) it->second->Set(true, true);
}

// Looks the number up instead of casting it, so the result is a tab listed in kTabs; an unknown
// number becomes BAG.
Pad_Bag::BagTogEnum Pad_Bag::IntConvertToEnum(int index) {
    CORV_HOTFIX_HOOK(BagTogEnum, "__Pad_Bag__IntConvertToEnum_Int32_BagTogEnum__Delegate", nullptr, index);
    for (const TabRow& row : kTabs)
        if (int32_t(row.tab) == index) return row.tab;
    return Tab::BAG;
}

void Pad_Bag::OpenPage(BagTogEnum tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__OpenPage_BagTogEnum_Void__Delegate", this, tog);
    // Each existing page gets the call, with true only for the chosen tab, so the others are
    // hidden by the same pass. A tab without a page still hides the rest and is still recorded.
    for (auto& [tab, page] : _childPages)
        if (page) page->ShowPage(tab == tog);
    _curTogEnum = tog;
}

void Pad_Bag::SetPage(BagTogEnum tog) { CORV_HOTFIX_HOOK(void, "__Pad_Bag__SetPage_BagTogEnum_Void__Delegate", this, tog); }

void Pad_Bag::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__LeftTogValueChange_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // Switching tabs changes two toggles, the one going off and the one coming on. Only the one
    // now on, and in the tab group, may continue; otherwise the page would be opened and the sound
    // played for the toggle being left too.
    if (!t || !t->value() || t->group != kTabGroup) return;
    const std::string& name = t->gameObject()->name();
    // A name that matches no row leaves _curTogEnum alone, and the current page is opened again.
    for (const TabRow& row : kTabs)
        if (name == row.toggle) _curTogEnum = row.tab;
    OpenPage(_curTogEnum);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void Pad_Bag::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__Close_Void__Delegate", this);
    ShowPad(false, 0);
    // The operator's record of a role that closes the bag at level 14 (the inland channel's).
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    const RoleInfo* role = PlayerManager::characterInfo;
    // The level must be exactly 14: closing at 13 or 15 sends nothing, and each close at 14 sends
    // the record. The setting is compared as text, so only "True" in this spelling turns it on.
    if (post && post->VALUE == "True" && sdk && role && role->level == 14)
        sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level14", "15");
}

void Pad_Bag::ResetTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ResetTog_Void__Delegate", this);
    _curTogEnum = Tab::BAG;
    // These changes notify LeftTogValueChange too, but it returns at once for a toggle that is
    // off, so no page is reopened while the panel is being disabled.
    for (auto& [tab, toggle] : _leftUiToggles)
        if (toggle) toggle->Set(false, true);
    // The objects are switched off directly, so the pages' ShowPage does not run here.
    for (auto& [tab, page] : _childPages)
        if (page && page->gameObject()) page->gameObject()->SetActive(false);
}

void Pad_Bag::ShowModel(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ShowModel_Boolean_Void__Delegate", this, isShow);
    if (!modelbag) return;
    modelbag->gameObject()->SetActive(isShow);
    modelbag->ShowBaseModel(isShow);
}

// Hides by transparency alone: the object stays active, so this does not trigger OnDisable, and
// the current tab and pages are kept.
void Pad_Bag::ChangeAlpha(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ChangeAlpha_Boolean_Void__Delegate", this, isShow);
    if (auto panel = gameObject()->GetComponent<UIPanel>()) panel->SetAlpha(isShow ? 1.0f : 0.0f);
}

void Pad_Bag::RefreshWhenLevelUp() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__RefreshWhenLevelUp_Void__Delegate", this);
    if (AttPage) AttPage->SetRoleInfo();
}

void Pad_Bag::RefreshPointAtt() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__RefreshPointAtt_Void__Delegate", this);
    if (AddPointPage) AddPointPage->ResetAtt();
}

void Pad_Bag::RefreshAddPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__RefreshAddPoint_Void__Delegate", this);
    if (AddPointPage) AddPointPage->ResetPoint();
}

// Base values go to the add-point page alone; with isAddPage false the call does nothing.
// SetSecondAtt, in contrast, serves both pages.
void Pad_Bag::SetBaseAtt(bool isAddPage, const AttMap& atts) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__SetBaseAtt_Boolean_Dictionary_Void__Delegate", this, isAddPage, atts);
    if (isAddPage && AddPointPage) AddPointPage->SetBaseAtt(atts);
}

void Pad_Bag::SetSecondAtt(bool isAddPage, const AttMap& atts) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__SetSecondAtt_Boolean_Dictionary_Void__Delegate", this, isAddPage, atts);
    if (isAddPage) {
        if (AddPointPage) AddPointPage->SetSecondAtt(atts, false);
    } else if (AttPage) {
        AttPage->SetSecondAtt(atts);
    }
}

void Pad_Bag::CheckRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__CheckRed_Void__Delegate", this);
    auto show = [this](bool on) {
        if (BagRed) BagRed->SetActive(on);
        if (TailRed) TailRed->SetActive(on);
    };
    const int32_t openLevel = LoadConfigManager::GetCommonConstant("1819");
    const RoleInfo* role = PlayerManager::characterInfo;
    // A negative constant turns the level gate off. Otherwise the role must be known and have
    // reached the level: with 30, a role at 29 or no role at all clears both marks, and a role at
    // 30 goes on.
    if (openLevel >= 0 && (!role || int32_t(role->level) < openLevel)) {
        show(false);
        return;
    }
    auto* tail = PadDataManager::Get<Pad_TailData>("TailData");
    if (!tail) {
        show(false);
        return;
    }
    // The first check to get this far lights both marks whatever the tail's state, and uses the
    // flag up; later checks ask CheckSingleRed. Because the flag is cleared behind the level gate,
    // a role below the level does not spend it. It lives in the tail data, so reopening the panel
    // does not set it again.
    if (tail->FirstCheckRed) {
        tail->FirstCheckRed = false;
        show(true);
        return;
    }
    show(tail->CheckSingleRed());
}

void Pad_Bag::RefreshPadBagModel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__RefreshPadBagModel_Void__Delegate", this);
    if (!modelbag || !BagPacksHooks::MainPlayerLook) return;
    const std::optional<BagPacksHooks::MainLook> look = BagPacksHooks::MainPlayerLook();
    if (!look) return;
    // A copy, so the changes below affect the panel's model and not the look that was fetched. Job
    // and sex come from the role record when there is one; otherwise the fetched values stand.
    ModelEquipInfo info = look->styles;
    if (const RoleInfo* role = PlayerManager::characterInfo) {
        info.Job = role->CAREER;
        info.Sex = int32_t(role->sex);
    }
    // A style of 0 leaves out a weapon or glove that must not be shown. Both overrides have to
    // come before the spawn, which is given the finished info.
    if (look->plotForbidsWeapon) info.RightWeaponStyle = 0;
    if (const auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData"); glove && glove->HideSelfEffect()) info.GloveStyle = 0;
    engine::Ref<Pad_Bag> self(this);
    // The callback tests the panel reference before using it, since the panel may be gone by the
    // time loading ends.
    modelbag->SpawnGuiCharModel(info, 250, [self] { if (self) self->OnModelLoadOver(); }, 0, 0);
}

void Pad_Bag::OnModelLoadOver() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__OnModelLoadOver_Void__Delegate", this);
    // The loaded model is taken to be the first child; with no child there is nothing to adjust.
    if (!modelbag || modelbag->transform()->childCount() == 0) return;
    engine::Ref<engine::GameObject> model = modelbag->transform()->GetChild(0)->gameObject();
    // The tab is read now and not when loading began, because the player may have switched
    // meanwhile. The title tab hides the model and skips the idle pose.
    if (_curTogEnum == Tab::TITLE) {
        model->SetActive(false);
        return;
    }
    // An open sale half keeps the model from being switched on, but the idle pose below is still
    // set.
    if (BagPage && BagPage->LeftSalePage && !BagPage->LeftSalePage->activeInHierarchy()) model->SetActive(true);
    modelbag->SetWeaponIdleType();
}

void Pad_Bag::CloseTailPanel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__CloseTailPanel_GameObject_Void__Delegate", this, go);
    CloseChildPanel(go);
    if (modelbag) modelbag->ShowLoadEquipParticle(true);
}

// The form a UI event can name, as it needs no argument: it takes the panel to close from the bag
// page and does nothing when there is none.
void Pad_Bag::CloseTailPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__CloseTailPanel_Void__Delegate", this);
    if (BagPage && BagPage->TailActivePanel) CloseTailPanel(BagPage->TailActivePanel);
}

void Pad_Bag::RefreshItemCount() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__RefreshItemCount_Void__Delegate", this);
    if (BagPage) BagPage->RefreshCapCount();
}

void Pad_Bag::RefreshItems() {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__RefreshItems_Void__Delegate", this);
    if (BagPage) BagPage->RefreshAllItem();
}

void Pad_Bag::OnPutOnEquipment(const BagItemPtr& eqp, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__OnPutOnEquipment_BagItem_Int32_Void__Delegate", this, eqp, pos);
    if (BagPage) BagPage->OnPutOnEquipment(eqp, pos);
}

void Pad_Bag::OnRemoveEquipment(int32_t bagId) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__OnRemoveEquipment_Int32_Void__Delegate", this, bagId);
    if (BagPage) BagPage->OnRemoveEquipment(bagId);
}

// The warehouse half of the bag page takes these.
void Pad_Bag::OnAddItemToWareHouse(const BagItemPtr& item, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__OnAddItemToWareHouse_BagItem_Int32_Void__Delegate", this, item, index);
    if (BagPage) BagPage->OnAddItemToWareHouse(item, index);
}

void Pad_Bag::RemoveFromStoreHouse(int32_t bagId) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__RemoveFromStoreHouse_Int32_Void__Delegate", this, bagId);
    if (BagPage) BagPage->RemoveFromStoreHouse(bagId);
}

// ItemData calls this after each rebuild of its copy. Without a bag page the list is simply not
// shown; ItemData still holds it.
void Pad_Bag::SetStoreHouseTileList(const std::vector<BagItemPtr>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__SetStoreHouseTileList_List_Void__Delegate", this, &list);
    if (BagPage) BagPage->SetStoreHouseTileList(list);
}

// Asks the bag page and not ItemData directly, so without that page the answer is null even for an
// item ItemData lists.
BagItemPtr Pad_Bag::GetItemInfoFromWareHouse(int32_t id) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__Pad_Bag__GetItemInfoFromWareHouse_Int32_BagItem__Delegate", this, id);
    return BagPage ? BagPage->GetItemInfoFromStoreHouse(id) : nullptr;
}
