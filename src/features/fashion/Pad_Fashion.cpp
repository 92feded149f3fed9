/*
 * Drives the fashion panel: it lists the fashions of one type, follows the chosen one and switches
 * between the preview, upgrade and wardrobe pages. OnEnable requests the list and ticks the
 * starting tabs; later changes arrive through ProcessEvent. Type (top tab) decides which config
 * rows GetSortData gathers into tmplist, and TopType (left tab) decides which page AdjustPage
 * shows. InitFashionData pairs tmplist with reusable row widgets by index, and UpdateGetList then
 * hands each row its owned record or a placeholder. currentMsg keeps the current choice, and
 * _adujst is lowered around refreshes that must leave the scroll position alone.
 */
#include "features/fashion/Pad_Fashion.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/fashion/CServicesFashion.h"
#include "features/fashion/FashionPanelTools.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/fashion/template_cabinet_line.h"
#include "features/fashion/template_fashion_add.h"
#include "features/fashion/template_fashion_show.h"
#include "features/glove/Pad_GloveData.h"
#include "features/role/RoleInfo.h"
#include "features/tail/Pad_TailData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "ui/widgets/UiSceneManagerBase.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using P = Pad_Fashion;
using namespace fashionpanel;

// InitUiEvents names its button and toggle handlers by string, and those strings are the Method
// names listed here, so a handler has to be renamed in both places.
CORV_TYPE(Pad_Fashion, PadBase, Field("modelParent", &P::modelParent), Field("modelChild", &P::modelChild),
          Field("TopToggles", &P::TopToggles), Field("TopTogglesLabs", &P::TopTogglesLabs),
          Field("TopTogglesInSideLabs", &P::TopTogglesInSideLabs), Field("TopToggleReds", &P::TopToggleReds),
          Field("MainBg", &P::MainBg), Field("NightMainBg", &P::NightMainBg), Field("TrendsObj", &P::TrendsObj),
          Field("BgBoxCollider", &P::BgBoxCollider), Field("preview", &P::preview), Field("upstar", &P::upstar),
          Field("cabinet", &P::cabinet), Field("btn_close_bg", &P::btn_close_bg), Field("topToggles", &P::topToggles),
          Field("leftToggles", &P::leftToggles), Field("btn_add_text", &P::btn_add_text),
          Field("fashion_show", &P::fashion_show), Field("showParent", &P::showParent),
          Field("preview_desc", &P::preview_desc), Field("restoreBtn", &P::restoreBtn), Field("item_show", &P::item_show),
          Field("item_show_bg", &P::item_show_bg), Field("stars", &P::stars), Field("curr_attr", &P::curr_attr),
          Field("curr_stars", &P::curr_stars), Field("next_attr", &P::next_attr), Field("next_stars", &P::next_stars),
          Field("need_text", &P::need_text), Field("top_middle_text", &P::top_middle_text),
          Field("middle_text", &P::middle_text), Field("itemsParent", &P::itemsParent),
          Field("need_item_1", &P::need_item_1), Field("need_item_1_name", &P::need_item_1_name),
          Field("need_item_2", &P::need_item_2), Field("need_item_2_name", &P::need_item_2_name),
          Field("btn_up_text", &P::btn_up_text), Field("itemNeedTips", &P::itemNeedTips),
          Field("topUpAttr", &P::topUpAttr), Field("topEnd", &P::topEnd), Field("downUpAttr", &P::downUpAttr),
          Field("downEnd", &P::downEnd), Field("btn_upgrade", &P::btn_upgrade), Field("Red", &P::Red),
          Field("ComptLabel", &P::ComptLabel), Field("PutBtn", &P::PutBtn), Field("PutLabel", &P::PutLabel),
          Field("StageBtn", &P::StageBtn), Field("StageBtnLab", &P::StageBtnLab), Field("FashionStage", &P::FashionStage),
          Field("cabinet_desc", &P::cabinet_desc), Field("template_cabinet", &P::template_cabinet),
          Field("cabinetParent", &P::cabinetParent), Field("cabinetTpis", &P::cabinetTpis),
          Field("TpisGrid", &P::TpisGrid), Field("cabinetTipsPrefab", &P::cabinetTipsPrefab),
          Field("closeTips", &P::closeTips), Field("cabinet_des", &P::cabinet_des), Field("AddPanel", &P::AddPanel),
          Field("template_add", &P::template_add), Field("addParent", &P::addParent),
          Field("SecondTitle", &P::SecondTitle), Field("SecondHelpTip", &P::SecondHelpTip),
          Field("TimeLeft", &P::TimeLeft), Field("normalAttPanel", &P::normalAttPanel),
          Field("baseAttrLab", &P::baseAttrLab), Field("AttrPrefab", &P::AttrPrefab),
          Field("AttrParent", &P::AttrParent), Field("AttrGrid", &P::AttrGrid), Field("chuanXieBtn", &P::chuanXieBtn),
          Field("titleName", &P::titleName), Field("ActiveBtn", &P::ActiveBtn), Field("ActiveBtnLab", &P::ActiveBtnLab),
          Field("wingAttPanel", &P::wingAttPanel), Field("wingBaseAttrLab", &P::wingBaseAttrLab),
          Field("wingAttrUpgradeLab", &P::wingAttrUpgradeLab), Field("wingAttrParent", &P::wingAttrParent),
          Field("wingAttrPrefab", &P::wingAttrPrefab), Field("wingAttrAddParent", &P::wingAttrAddParent),
          Field("wingAttrAddPrefab", &P::wingAttrAddPrefab), Field("wingAttrGrid", &P::wingAttrGrid),
          Field("wingAttrAddGrid", &P::wingAttrAddGrid), Field("Tog", &P::Tog), Field("TogGridObj", &P::TogGridObj),
          Field("WeaponTog", &P::WeaponTog), Field("GloveTog", &P::GloveTog), Field("TailTog", &P::TailTog),
          Field("WingTog", &P::WingTog), Field("ShowTogs", &P::ShowTogs), Field("ShowTogBtnLab", &P::ShowTogBtnLab),
          Field("ShowTogBtn", &P::ShowTogBtn), Field("HideTogBtnLab", &P::HideTogBtnLab),
          Field("HideTogBtn", &P::HideTogBtn), Method("OnClickTopToggles", &P::OnClickTopToggles),
          Method("OnClickLeftToggles", &P::OnClickLeftToggles), Method("OnClickClose", &P::OnClickClose),
          Method("OnClickAdd", &P::OnClickAdd), Method("OnClickCloseAdd", &P::OnClickCloseAdd),
          Method("OnClickUpgrade", &P::OnClickUpgrade), Method("OnClickPutOnEquipment", &P::OnClickPutOnEquipment),
          Method("OnClickPut", &P::OnClickPut), Method("OnClickRestore", &P::OnClickRestore),
          Method("OnClickStage", &P::OnClickStage),
          Method("OnClickChangeTog", &P::OnClickChangeTog), Method("TogValueChange", &P::TogValueChange),
          Method("OnClickShowTog", &P::OnClickShowTog), Method("OnClickHideTog", &P::OnClickHideTog));

namespace {
// The show stage's scene.
constexpr const char* kStageScene = "fashionland";

using Ev = PadFashionEvents;

// Top tab names and the fashion type each lists.
struct TopTab {
    const char* name;
    int32_t type;
};
// OnClickTopToggles compares these names with the name of the clicked toggle's object, so they
// must match the template; btn_hair, for example, sets Type to 3. A name that is not listed leaves
// Type as it was. The order is also that of kTopTabReds and of the text keys in InitLanguage.
constexpr TopTab kTopTabs[] = {
    {"btn_cloth", 2}, {"btn_weapen", 1}, {"btn_hair", 3}, {"btn_warSpirit", 11}, {"btn_shield", 7},
};
// Left tab names, the page each shows and whether the model's particles show there.
struct LeftTab {
    const char* name;
    int32_t topType;
    bool particles;
};
// Matched by object name in OnClickLeftToggles. The order is that of the left text keys (preview,
// upgrade, wardrobe), and OnClickChangeTog relies on the upgrade tab having index 1 in Toggles.
constexpr LeftTab kLeftTabs[] = {
    {"btn_preview", Pad_Fashion::kPreviewTab, true},
    {"btn_upstar", Pad_Fashion::kUpStarTab, false},
    {"btn_cabinet", Pad_Fashion::kCabinetTab, false},
};
// The red-dot keys each top tab lights in the upgrade tab (index as TopToggles).
struct TabReds {
    int32_t keys[3];
};
// Zeros only fill the three places and are skipped by the lookup in InitFashionData. The fourth
// entry has three keys because that tab lists types 11, 4 and 8 together, so a red on any of them
// lights it.
constexpr TabReds kTopTabReds[] = {{{2, 0, 0}}, {{1, 0, 0}}, {{3, 0, 0}}, {{11, 4, 8}}, {{7, 0, 0}}};
// Every key that lights the upgrade left tab.
constexpr int32_t kUpgradeRedKeys[] = {2, 1, 3, 11, 7, 4, 8};
// The war-spirit tab also lists gauntlet and wing fashions.
constexpr int32_t kWarSpiritType = 11;
// CheckTogShow compares the role's CAREER with this value and hides the shield tab for any other.
constexpr int32_t kShieldCareer = 2;
constexpr size_t kShieldTab = 4;
constexpr size_t kUpgradeLeftRed = 1;

const RoleInfo* Role() { return PlayerManager::characterInfo; }

template <class T>
bool Is(CorvEventFrame::MsgBase& msg) {
    return dynamic_cast<T*>(&msg) != nullptr;
}

}  // namespace

// ---------------------------------------------------------------- events

void Pad_Fashion::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    // Each case casts the message to the payload type it expects, so a message with a known id but
    // another payload changes no choice, tab or background.
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    Pad_FasionShowData* data = FashionData();
    switch (Ev(msg.msgId)) {
        case Ev::handleGetFashionList:
            if (data) data->CheckSingleRed();
            // With _adujst down, the refresh neither repositions the grid nor schedules a scroll
            // reset, so a list arriving while the player is scrolling does not throw the view back
            // to the start. It must be raised again afterwards, or later tab changes would keep
            // the old scroll position.
            _adujst = false;
            UpdateGetList(true, false);
            _adujst = true;
            break;
        case Ev::handleChooseShow:
            if (auto* m = dynamic_cast<MsgTwoParam<std::shared_ptr<playerFashionMsg>, bool>*>(&msg)) {
                if (data) data->CheckSingleRed();
                SetChoseShow(m->Data(), m->DataTwo());
            }
            break;
        case Ev::handleCabinetList:
            if (data) data->CheckSingleRed();
            // The row list is refreshed only on the preview page, while the wardrobe is updated
            // whichever page is open.
            if (TopType == kPreviewTab) {
                _adujst = false;
                UpdateGetList(false, false);
                _adujst = true;
            }
            UpdateCabinet();
            break;
        case Ev::handleShowTipsLine:
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) OpenCabinetTpisPanel(m->Data());
            break;
        case Ev::handleTipsCloase:
            ClseCabinetTpisPanel();
            break;
        case Ev::SetSelectIndex:
            // The two-value form carries the left index first and the top index second, the
            // reverse of SetToggles' parameters: values (1, 3) call SetToggles(3, 1). The
            // one-value form carries the left index and goes to top tab 0.
            if (auto* two = dynamic_cast<MsgTwoParam<int32_t, int32_t>*>(&msg))
                SetToggles(two->DataTwo(), two->Data());
            else if (auto* one = dynamic_cast<MsgOneParam<int32_t>*>(&msg))
                SetToggles(0, one->Data());
            break;
        case Ev::handleSetMainTexure:
            if (auto* m = dynamic_cast<MsgOneParam<std::shared_ptr<engine::Texture2D>>*>(&msg)) SetBg(m->Data());
            break;
        default:
            break;
    }
}

bool Pad_Fashion::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Fashion__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    (void)msg;
    return true;
}

// ---------------------------------------------------------------- lifecycle

void Pad_Fashion::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // OnEnable adds the listeners again, so a hidden panel does not react to model events. The
    // stage is closed too, as it would otherwise stay open without its panel.
    Listen(false);
    CloseStage();
}

void Pad_Fashion::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
}

void Pad_Fashion::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    static constexpr const char* kTopKeys[] = {"clothes", "weapon", "hair", "warSpirit", "Shield"};
    static constexpr const char* kLeftKeys[] = {"preview", "upgrade", "wardrobe"};
    SetText(PutLabel, Text("fashionButton", "wear"));
    // The size checks let a template with fewer labels than keys go through; the surplus texts are
    // simply not set.
    for (size_t i = 0; i < std::size(kTopKeys); ++i) {
        if (i < TopTogglesLabs.size()) SetText(TopTogglesLabs[i], Text("fashionTip", kTopKeys[i]));
        if (i < TopTogglesInSideLabs.size()) SetText(TopTogglesInSideLabs[i], Text("fashionTip", kTopKeys[i]));
    }
    for (size_t i = 0; i < std::size(kLeftKeys) && i < Toggles.size(); ++i) {
        if (!Toggles[i]) continue;
        const std::string text = Text("fashionTitle", kLeftKeys[i]);
        // A left toggle carries its text twice, in the first child of its child 0 and of its child
        // 1, so both labels are filled. ChildLabel gives none when a child is absent, and SetText
        // then does nothing.
        SetText(ChildLabel(ChildOf(Toggles[i]->transform(), 0), 0), text);
        SetText(ChildLabel(ChildOf(Toggles[i]->transform(), 1), 0), text);
    }
    SetText(btn_add_text, Text("fashionTip", "btnAddText"));
    SetText(preview_desc, Text("fashionTip", "previewDesc"));
    if (restoreBtn) SetText(ChildLabel(restoreBtn->transform(), 1), Text("fashionTip", "restoreBtn"));
    SetText(top_middle_text, Text("fashionUpgrade", "pro"));
    SetText(middle_text, Text("fashionUpgrade", "or"));
    SetText(btn_up_text, Text("fashionUpgrade", "upgrade"));
    SetText(itemNeedTips, Text("fashionUpgrade", "costTip"));
    SetText(cabinet_desc, Text("fashionWardrobe", "tips"));
    SetText(SecondTitle, Text("fashionTip", "SecondTitle"));
    SetText(StageBtnLab, Text("fashionTip", "stage"));
    SetText(SecondHelpTip, Text("fashionTip", "SecondHelpTip"));
    SetText(ActiveBtnLab, Text("fashionButton", "active"));
    // The text key is built from the index: three entries ask for ShowTog0, ShowTog1 and ShowTog2,
    // so each added label needs a matching language text.
    for (size_t i = 0; i < ShowTogs.size(); ++i) SetText(ShowTogs[i], Text("fashionTip", "ShowTog" + std::to_string(i)));
    SetText(ShowTogBtnLab, Text("fashionTip", "ShowTogBtnLab"));
    SetText(HideTogBtnLab, Text("fashionTip", "HideTogBtnLab"));
    SetText(baseAttrLab, Text("SuitProTip", "BasePro"));
    SetText(wingBaseAttrLab, Text("SuitProTip", "BasePro"));
    SetText(wingAttrUpgradeLab, Text("fashionUpgrade", "pro"));
}

void Pad_Fashion::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<engine::Behaviour> self(this);
    if (BgBoxCollider) {
        engine::Ref<Pad_Fashion> pad(this);
        // The listener keeps a handle to the panel and tests it at each drag, because the
        // collider's callback may still run once the panel is gone.
        UIEventListener::Get(BgBoxCollider)->onDrag = [pad](engine::Ref<engine::GameObject> go, engine::Vector2 d) {
            if (pad) pad->OnDragModel(go, d);
        };
    }
    const std::pair<engine::Ref<UIButton>, const char*> buttons[] = {
        {restoreBtn, "OnClickRestore"}, {ActiveBtn, "OnClickChangeTog"}, {ShowTogBtn, "OnClickShowTog"},
        {HideTogBtn, "OnClickHideTog"}, {PutBtn, "OnClickPut"}, {StageBtn, "OnClickStage"},
    };
    for (const auto& [button, method] : buttons)
        if (button) EventDelegate::Set(button->onClick, EventDelegate(self, method));
    // The four part toggles share one handler, so TogValueChange runs whichever of them changes.
    for (const engine::Ref<UIToggle>* t : {&WeaponTog, &GloveTog, &TailTog, &WingTog})
        if (*t) EventDelegate::Set((*t)->onChange, EventDelegate(self, "TogValueChange"));
}

void Pad_Fashion::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_fashion";
    Clear();
}

void Pad_Fashion::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__Start_Void__Delegate", this);
    PadBase::Start();
    std::vector<engine::Ref<UIWidget>> bgs;
    if (MainBg) bgs.push_back(MainBg.as<UIWidget>());
    if (NightMainBg) bgs.push_back(NightMainBg.as<UIWidget>());
    // With no UIRoot in the list an empty handle is passed instead of calling front() on an empty
    // container, which would be undefined behaviour.
    const auto roots = UIRoot::list();
    if (!bgs.empty()) UIUtility::AdjustBg(roots.empty() ? engine::Ref<UIRoot>{} : roots.front(), &bgs);
    if (Pad_FasionShowData* data = FashionData()) data->InitFashionAddInfo();
    InitModel({});
}

void Pad_Fashion::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    _adujst = true;
    Listen(true);
    Show(AddPanel, false);
    // The message ids are registered before the list is requested, so that the panel is ready for
    // the resulting event. SetToggles then opens the first top tab and the first left tab without
    // waiting for the reply, and handleGetFashionList refreshes the rows later.
    RegistMsgId<PadFashionEvents>();
    CServicesFashion::SendFashionGetList();
    SetToggles(0, 0);
    if (modelParent) modelParent->SetWeaponIdleType();
    OnClickHideTog();
}

// The listeners hold a handle, so one left behind by a panel destroyed while shown does nothing.
void Pad_Fashion::Listen(bool on) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__Listen_Boolean_Void__Delegate", this, on);
    // Only the addresses of these two statics matter. They are the same at every call, so the
    // callbacks built for removal carry the same owner and key as those added earlier, although
    // the lambdas are new objects.
    static constexpr char kFullKey = 0, kPartKey = 0;
    engine::Ref<Pad_Fashion> self(this);
    const GameCallBack<int32_t, bool> full(this, &kFullKey, [self](int32_t id, bool flag) {
        if (self) self->ShowFullFashionModelEvent(id, flag);
    });
    const GameCallBack<int32_t, int32_t> part(this, &kPartKey, [self](int32_t type, int32_t style) {
        if (self) self->ChangeMajorModelPart(type, style);
    });
    // A repeated call with the same state does nothing. That keeps the listeners from being added
    // twice and lets OnDisable and OnDestroy both call Listen(false).
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        GameEvents::AddGameEvent(eGameEventTypes::ChangeFullFashionShowModel, full);
        GameEvents::AddGameEvent(eGameEventTypes::ChangeFashionEquip, part);
    } else {
        GameEvents::RemoveGameEvent(eGameEventTypes::ChangeFullFashionShowModel, full);
        GameEvents::RemoveGameEvent(eGameEventTypes::ChangeFashionEquip, part);
    }
}

void Pad_Fashion::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnDestroy_Void__Delegate", this);
    Listen(false);
    PadBase::OnDestroy();
}

void Pad_Fashion::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    // Checked at each showing, since the glove, tail and role state may have changed while the
    // panel was closed.
    if (isShow) CheckTogShow();
}

void Pad_Fashion::CheckTogShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__CheckTogShow_Void__Delegate", this);
    const auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData");
    const auto* tail = PadDataManager::Get<Pad_TailData>("TailData");
    // One flag governs both the tail and the wing toggle; the glove has its own data object. A
    // missing data object counts as not open and hides its toggles.
    const bool tailOpen = tail && tail->IsActive();
    Show(GloveTog, glove && glove->IsActive());
    Show(TailTog, tailOpen);
    Show(WingTog, tailOpen);
    const RoleInfo* role = Role();
    // With no role loaded the shield tab is hidden as well. Hiding it also takes it out of the
    // count SetToggles makes over visible tabs.
    if (kShieldTab < TopToggles.size()) Show(TopToggles[kShieldTab], role && role->CAREER == kShieldCareer);
}

void Pad_Fashion::SetToggles(int32_t topIndex, int32_t leftIndex) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__SetToggles_Int32_Int32_Void__Delegate", this, topIndex, leftIndex);
    if (topToggles) {
        // Only the visible tabs count, in hierarchy order.
        int32_t index = 0;
        // Passing false leaves inactive toggles out, so topIndex is a position among the visible
        // tabs and not an index into TopToggles. If the second of five tabs is hidden, topIndex 1
        // ticks the third.
        for (const engine::Ref<UIToggle>& t : topToggles->GetComponentsInChildren<UIToggle>(false)) {
            t->Set(index == topIndex, true);
            ++index;
        }
    }
    // Left tabs are counted by their slot in Toggles, hidden or empty ones included, unlike the
    // top tabs. A leftIndex outside the list unticks them all.
    for (size_t i = 0; i < Toggles.size(); ++i)
        if (Toggles[i]) Toggles[i]->Set(int32_t(i) == leftIndex, true);
}

// ---------------------------------------------------------------- tabs

void Pad_Fashion::OnClickTopToggles() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickTopToggles_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // Toggles report both changes, so switching tabs also calls this for the one being turned off;
    // only the one turned on goes further.
    if (!t || !t->value()) return;
    const std::string name = t->gameObject()->name();
    for (const TopTab& tab : kTopTabs)
        if (name == tab.name) Type = tab.type;
    if (modelParent) {
        modelParent->ChangeWeapon(0);
        modelParent->ChangeShield(0);
    }
    // The old choice belongs to the previous type. Dropping it makes UpdateGetList choose row 0 of
    // the new list, and this has to happen before that call.
    currentMsg.reset();
    Show(Tog, Type == 2);
    if (Type != 2) Clear();
    // The list must be gathered again here because tmplist still holds the rows of the former
    // Type; without resort the old tab's fashions would stay.
    UpdateGetList(false, true);
}

void Pad_Fashion::OnClickLeftToggles() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickLeftToggles_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value()) return;
    const std::string name = t->gameObject()->name();
    for (const LeftTab& tab : kLeftTabs)
        if (name == tab.name) TopType = tab.topType;
    ShowModelParticle(TopType == kPreviewTab);
    if (!show_list_made) InitFashionData(false);
    AdjustPage();
}

void Pad_Fashion::ChooseRow(size_t index) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ChooseRow_Int32_Void__Delegate", this, index);
    // An index past the list or an empty slot is ignored, so callers may ask for row 0 without
    // knowing whether a row was made.
    if (index >= show_list.size() || !show_list[index]) return;
    if (show_list[index]->toggle) show_list[index]->toggle->Set(true, true);
    show_list[index]->ShowItem(false);
}

void Pad_Fashion::AdjustPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__AdjustPage_Void__Delegate", this);
    InitFashionData(false);
    // Every page is hidden first and each branch shows only what it needs, so nothing of the
    // former page stays visible. The upgrade page shows preview and upstar together.
    for (const engine::Ref<engine::GameObject>* go : {&preview, &upstar, &cabinet, &chuanXieBtn}) Show(*go, false);
    Show(restoreBtn, false);
    // Chooses row 0 when no visible row is ticked and the list has entries. Surplus rows are
    // hidden, and activeSelf keeps a tick left on one of them from counting as a choice.
    auto firstRowRule = [this] {
        bool anyOn = false;
        for (const auto& row : show_list)
            if (row && row->gameObject()->activeSelf() && row->toggle && row->toggle->value()) anyOn = true;
        if (!anyOn && !tmplist.empty()) ChooseRow(0);
    };
    if (TopType == kCabinetTab) {
        Show(cabinetTpis, false);
        Show(cabinet, true);
        UpdateCabinet();
    } else if (TopType == kUpStarTab) {
        Show(preview, true);
        Show(upstar, true);
        firstRowRule();
        UpdateChoseShow();
    } else if (TopType == kPreviewTab) {
        Show(restoreBtn, true);
        Show(preview, true);
        firstRowRule();
        // Runs after the first-row rule, so a worn fashion found during the refresh replaces the
        // default row as the choice.
        UpdateGetList(false, false);
        UpdateChoseShow();
    }
    if (_adujst) ResetListScroll();
}

void Pad_Fashion::OnClickChangeTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickChangeTog_Void__Delegate", this);
    // Ticking the upgrade tab leads to AdjustPage, which skips the scroll reset while _adujst is
    // down, so the chosen row stays in view. The toggle is ticked only while it is active in the
    // hierarchy.
    _adujst = false;
    if (Toggles.size() > 1 && Toggles[1] && Toggles[1]->gameObject()->activeInHierarchy()) Toggles[1]->Set(true, true);
    _adujst = true;
    ClickSound();
}

void Pad_Fashion::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickClose_Void__Delegate", this);
    ShowPad(false);
    ClickSound();
}

void Pad_Fashion::OnClickStage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickStage_Void__Delegate", this);
    ClickSound();
    // The same button opens and closes the stage. The flag is raised only after both checks below
    // pass, so a refused opening leaves the next click as another attempt to open.
    if (stageOpen_) {
        CloseStage();
        return;
    }
    if (!FashionStage) {
        engine::LogError("fashion panel: the template places no show stage");
        return;
    }
    // Outside the world (no scene loader) the panel goes without its stage.
    if (!UiSceneManagerBase::LoadUIScene) {
        engine::LogWarning("fashion panel: no scene loader, the show stage stays closed");
        return;
    }
    stageOpen_ = true;
    // The stage then follows the fashions chosen and restored on the panel (its game events).
    FashionStage->OpenScene(std::string(kStageScene), false, nullptr);
}

void Pad_Fashion::CloseStage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__CloseStage_Void__Delegate", this);
    if (!stageOpen_) return;
    // The flag is cleared before Disable, so a nested call returns at once. OnDisable may call
    // this with no stage open.
    stageOpen_ = false;
    if (FashionStage) FashionStage->Disable();
}

void Pad_Fashion::SetBg(std::shared_ptr<engine::Texture2D> texture) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__SetBg_Texture_Void__Delegate", this, texture);
    if (MainBg) MainBg->SetMainTexture(std::move(texture));
}

// ---------------------------------------------------------------- list

void Pad_Fashion::GetSortData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__GetSortData_Void__Delegate", this);
    // Cleared before the table is tested, so a missing table gives an empty list and not the rows
    // of the former tab. The list holds pointers into the config table and stays valid only as
    // long as those rows do.
    tmplist.clear();
    const auto* table = LoadConfigManager::FashionContainer;
    Pad_FasionShowData* data = FashionData();
    if (!table) return;
    for (const T_base_fashion& row : table->list) {
        // Type 11 also takes rows of TYPE 8 and 4; every other tab takes its own TYPE alone. Rows
        // that do not apply by CAREER and SEX are dropped.
        const bool ofTab = row.TYPE == Type || (Type == kWarSpiritType && (row.TYPE == 8 || row.TYPE == 4));
        if (ofTab && Pad_FasionShowData::Applies(row.CAREER, row.SEX)) tmplist.push_back(&row);
    }
    // Without the data object there are no sort keys, and the rows keep the table's order.
    if (!data) return;
    // The keys once per row, so the sort does not ask the data object at every comparison.
    std::vector<std::pair<int32_t, const T_base_fashion*>> keyed;
    keyed.reserve(tmplist.size());
    for (const T_base_fashion* row : tmplist) keyed.emplace_back(data->GetSort(*row), row);
    // Compares the keys alone and is stable, so rows with equal keys keep their table order: A, B,
    // C with keys 2, 1, 2 become B, A, C.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) tmplist[i] = keyed[i].second;
}

void Pad_Fashion::InitFashionData(bool resort) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__InitFashionData_Boolean_Void__Delegate", this, resort);
    const bool first = !show_list_made;
    show_list_made = true;
    // Gathers and sorts only on the first call, when no row widget exists or when asked. Other
    // calls reuse tmplist, so a change of Type or of the sort keys shows only after a call with
    // resort set.
    if (first || show_list.empty() || resort) GetSortData();
    if (fashion_show && showParent) {
        // Row widgets are kept and reused: this adds the missing ones and never destroys any. With
        // 12 widgets and 8 entries nothing is created and the loop below hides widgets 8 to 11.
        while (show_list.size() < tmplist.size()) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(fashion_show->gameObject(), showParent->transform());
            go->SetName(std::to_string(show_list.size()));
            show_list.push_back(go->GetComponent<template_fashion_show>());
        }
    }
    for (size_t i = 0; i < show_list.size(); ++i) {
        const engine::Ref<template_fashion_show>& row = show_list[i];
        if (!row) continue;
        if (i < tmplist.size()) {
            if (!row->gameObject()->activeSelf()) row->gameObject()->SetActive(true);
            row->InitData(tmplist[i]);
            // A reused widget may still be ticked from its former fashion, so each filled row
            // starts unticked and the callers make the choice afterwards.
            if (row->toggle) row->toggle->Set(false, true);
        } else {
            row->gameObject()->SetActive(false);
        }
    }
    const Pad_FasionShowData* data = FashionData();
    if (data) {
        const auto& reds = data->RedFashion;
        auto has = [&reds](int32_t key) { return key != 0 && reds.ContainsKey(key); };
        for (size_t i = 0; i < TopToggleReds.size() && i < std::size(kTopTabReds); ++i) {
            bool on = false;
            // Top tabs show their reds on the upgrade page only, while the left upgrade red is
            // worked out on every page. Key 4 in RedFashion, for example, always lights the left
            // one, and lights the fourth top tab only when TopType is kUpStarTab.
            if (TopType == kUpStarTab)
                for (int32_t key : kTopTabReds[i].keys) on = on || has(key);
            Show(TopToggleReds[i], on);
        }
        bool upgradeRed = false;
        for (int32_t key : kUpgradeRedKeys) upgradeRed = upgradeRed || has(key);
        if (kUpgradeLeftRed < LeftReds.size()) Show(LeftReds[kUpgradeLeftRed], upgradeRed);
    }
    // The preview and wardrobe tabs carry no red here, so theirs are put out even when the data
    // object is absent.
    for (size_t i : {size_t(0), size_t(2)})
        if (i < LeftReds.size()) Show(LeftReds[i], false);
}

void Pad_Fashion::UpdateGetList(bool selectDefault, bool resort) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__UpdateGetList_Boolean_Boolean_Void__Delegate", this, selectDefault, resort);
    InitFashionData(resort);
    Pad_FasionShowData* data = FashionData();
    engine::Ref<Pad_Fashion> self(this);
    for (size_t i = 0; i < show_list.size(); ++i) {
        const engine::Ref<template_fashion_show>& row = show_list[i];
        if (!row) continue;
        if (selectDefault && row->toggle) row->toggle->Set(false, true);
        const T_base_fashion* cfg = row->BaseData();
        // The lookup goes by config ID. No data, no config row or no entry all end in the
        // placeholder branch.
        const std::shared_ptr<playerFashionMsg>* owned =
            data && cfg ? data->PFdata.PFashionDic.Find(cfg->ID) : nullptr;
        if (owned && *owned) {
            row->SetData(*owned, self);
            // On the preview page the worn fashion becomes the choice. If several listed rows are
            // worn, each is chosen in turn and the last one in list order remains.
            if ((*owned)->State == Pad_FasionShowData::kWorn && TopType == kPreviewTab) ChooseRow(i);
        } else {
            // A fashion the player does not own still needs a record for its row, so a new one is
            // made with only FashionID and Type filled in. Each row gets its own object, so none
            // is shared.
            auto placeholder = std::make_shared<playerFashionMsg>();
            placeholder->FashionID = cfg ? cfg->ID : 0;
            placeholder->Type = cfg ? cfg->TYPE : 0;
            row->SetData(std::move(placeholder), self);
        }
        // Row 0 is the fallback: it is chosen when there is no current choice, and with
        // selectDefault it is only ticked again when there is one. It is handled at the first
        // pass, so a worn row further down can still take over.
        if (i == 0 && i < tmplist.size()) {
            if (!currentMsg)
                ChooseRow(0);
            else if (selectDefault && row->toggle)
                row->toggle->Set(true, true);
        }
    }
    // currentMsg may still point to the record from before an upgrade. The record with the same
    // FashionID is taken from the data object again, so the upgrade page works with current
    // values; if none matches, the old choice stays.
    if (TopType == kUpStarTab && currentMsg && data) {
        for (const auto& rec : data->PFdata.PFashion)
            if (rec && rec->FashionID == currentMsg->FashionID) {
                SetChoseShow(rec, true);
                break;
            }
    }
    UpdateChoseShow();
    if (_adujst) {
        ResetListScroll();
        if (showParent) showParent->Reposition();
    }
}

// The grid lays its rows out first: the scroll view goes back to its start three frames later.
void Pad_Fashion::ResetListScroll() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ResetListScroll_Void__Delegate", this);
    if (!showParent) return;
    engine::Ref<UIGrid> grid = showParent;
    DelayAction(3, [grid] {
        // The callback keeps its own handle to the grid and tests it again, since the panel may be
        // destroyed within those frames.
        if (!grid) return;
        if (auto sv = grid->gameObject()->GetComponentInParent<UIScrollView>()) sv->ResetPosition();
    });
}

void Pad_Fashion::SetChoseShow(std::shared_ptr<playerFashionMsg> msg, bool showTips) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__SetChoseShow_playerFashionMsg_Boolean_Void__Delegate", this, msg.get(),
                     showTips);
    (void)showTips;
    // The panel shares ownership of the record, so the choice outlives a rebuild of the data
    // object's list. It is stored before UpdateChoseShow, which takes no argument and so depends
    // on the panel's state.
    currentMsg = std::move(msg);
    UpdateChoseShow();
}
