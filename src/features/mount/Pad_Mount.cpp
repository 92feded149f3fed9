/*
 * Runs the mount panel: a list of mount boxes, the selected mount's model and attributes, and
 * either its activation cost or the buttons to its star-up, wash, transform and skill pages.
 * Showing the pad recomputes the red marks, fills the list, picks the ridden mount and clicks its
 * box. SelectMount fills the main view and records the mount in _selectMountId and _lastMountInfo,
 * while the page buttons find theirs through SelectIndex and EntryAt. Buttons send requests
 * through CServicesMount or open one page at a time. Result messages reach ProcessEvent, which
 * refills the list at the same index and reloads the affected page if it is shown.
 */
#include "features/mount/Pad_Mount.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/TimerHeap.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_mount.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/mount/CServicesMount.h"
#include "features/mount/MountBoxInfo.h"
#include "features/mount/MountInfo.h"
#include "features/mount/MountSkill.h"
#include "features/mount/MountUpStar.h"
#include "features/mount/MountWash.h"
#include "features/mount/PadMountEvents.h"
#include "features/mount/Pad_MountData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "core/data/GameConst.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "session/GameServices.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PageBase.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/MonsterModelSceneManager.h"

using engine::Field;
using engine::Method;
using Ev = PadMountEvents;

// Registers the members under text names. InitUiEvents binds the buttons by these method names, so
// a renamed click handler must change both here and there. OnDragObject is absent because it is
// bound through a lambda.
CORV_TYPE(Pad_Mount, PadBase, Field("SlotTemplate", &Pad_Mount::SlotTemplate),
          Field("MountTexture", &Pad_Mount::MountTexture), Field("ModelBag", &Pad_Mount::ModelBag),
          Field("SceneManager", &Pad_Mount::SceneManager), Field("TogLab", &Pad_Mount::TogLab),
          Field("CloseBtn", &Pad_Mount::CloseBtn), Field("LeftHelpTip", &Pad_Mount::LeftHelpTip),
          Field("AllTitleLab", &Pad_Mount::AllTitleLab), Field("ComptLabel", &Pad_Mount::ComptLabel),
          Field("MountName", &Pad_Mount::MountName), Field("AttGrid", &Pad_Mount::AttGrid),
          Field("CostObj", &Pad_Mount::CostObj), Field("CostItemObj", &Pad_Mount::CostItemObj),
          Field("CostGold", &Pad_Mount::CostGold), Field("CostItemGrid", &Pad_Mount::CostItemGrid),
          Field("CostItems", &Pad_Mount::CostItems), Field("CostItemCount", &Pad_Mount::CostItemCount),
          Field("CostItemName", &Pad_Mount::CostItemName), Field("ActiveMountBtn", &Pad_Mount::ActiveMountBtn),
          Field("MountWearBtn", &Pad_Mount::MountWearBtn), Field("MountWearLab", &Pad_Mount::MountWearLab),
          Field("FourGameobj", &Pad_Mount::FourGameobj), Field("UpStarBtn", &Pad_Mount::UpStarBtn),
          Field("WashBtn", &Pad_Mount::WashBtn), Field("MountSkillBtn", &Pad_Mount::MountSkillBtn),
          Field("TransfromBtn", &Pad_Mount::TransfromBtn), Field("UpStarBtnLab", &Pad_Mount::UpStarBtnLab),
          Field("WashBtnLab", &Pad_Mount::WashBtnLab), Field("MountSkillBtnLab", &Pad_Mount::MountSkillBtnLab),
          Field("TransfromBtnLab", &Pad_Mount::TransfromBtnLab), Field("SecondReds", &Pad_Mount::SecondReds),
          Field("Transfrom2Btn", &Pad_Mount::Transfrom2Btn), Field("Transfrom2BtnLab", &Pad_Mount::Transfrom2BtnLab),
          Field("MountTransfromGird", &Pad_Mount::MountTransfromGird),
          Field("MountScrollView", &Pad_Mount::MountScrollView), Field("SecondPanelObj", &Pad_Mount::SecondPanelObj),
          Field("MountskillPage", &Pad_Mount::MountskillPage), Field("MountUpStarPage", &Pad_Mount::MountUpStarPage),
          Field("MountWashPage", &Pad_Mount::MountWashPage), Field("MountTransPage", &Pad_Mount::MountTransPage),
          Method("OnClickActive", &Pad_Mount::OnClickActive), Method("OnClickOpenUpStar", &Pad_Mount::OnClickOpenUpStar),
          Method("OnClickOpenWash", &Pad_Mount::OnClickOpenWash), Method("OnClickWearMount", &Pad_Mount::OnClickWearMount),
          Method("OnClickOpenTransfrom", &Pad_Mount::OnClickOpenTransfrom),
          Method("OnClickOpenSkill", &Pad_Mount::OnClickOpenSkill), Method("OnClickClose", &Pad_Mount::OnClickClose));

namespace {
// Looks a key up in the panel's own "MountPanel" text group; the few shared words used below name
// their own group instead.
std::string Text(std::string_view key) { return common::GameTexts::Language("MountPanel", key); }

// A null Ref is skipped, so callers need not check whether a widget is bound.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
// Reads the widget's own active flag, not its parents', and gives false for a null Ref. The
// refresh methods use it to leave closed pages alone.
template <class W>
bool Shown(const engine::Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
}

// Can be null, so the two readers below supply a default in that case.
const RoleInfo* Role() { return PlayerManager::characterInfo; }
// Gives 0 when there is no role, the same number OnClickWearMount sends to take a mount off.
int32_t RiddenMountId() {
    const RoleInfo* role = Role();
    return role ? role->UseMountId : 0;
}
// Gives 0 without a role, which fails a level gate set above 0.
int32_t RoleLevel() {
    const RoleInfo* role = Role();
    return role ? int32_t(role->level) : 0;
}

// Shows a short message, or drops it when no tooltip manager exists.
void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void SetLabel(const engine::Ref<UILabel>& lab, std::string text) {
    if (lab) lab->SetText(std::move(text));
}
}  // namespace

// Static, so the hook gets nullptr in place of an instance.
void Pad_Mount::PlayClick() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__PlayClick_Void__Delegate", nullptr);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// ---------------------------------------------------------------- set-up

void Pad_Mount::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_mount";
}

// Collects the attribute rows once so that SetAtt can later fill them by index, then prepares the
// sub-pages. The base call comes first.
void Pad_Mount::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    // Activation is paid in items here: ShowActiveCost fills only the item part of the cost
    // display.
    Show(CostGold, false);
    // Emptied first so that a second run would not append the same rows again.
    _attRows.clear();
    _attIcon.clear();
    _attName.clear();
    _attValue.clear();
    if (AttGrid) {
        engine::Ref<engine::Transform> grid = AttGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            engine::Ref<engine::Transform> row = grid->GetChild(i);
            // A row's children are read by position: 0 is the icon, 1 the name, 2 the value. A row
            // with fewer children yields null Refs, for example two children give no value label.
            auto part = [&row](int c) { return c < row->childCount() ? row->GetChild(c)->gameObject() : engine::Ref<engine::GameObject>(); };
            engine::Ref<engine::GameObject> icon = part(0), name = part(1), value = part(2);
            // One entry goes into each of the four vectors per row, null if the part is missing,
            // so index i means the same row in all of them.
            _attRows.push_back(row->gameObject());
            _attIcon.push_back(icon ? icon->GetComponent<UISprite>() : engine::Ref<UISprite>());
            _attName.push_back(name ? name->GetComponent<UILabel>() : engine::Ref<UILabel>());
            _attValue.push_back(value ? value->GetComponent<UILabel>() : engine::Ref<UILabel>());
        }
    }
    for (const engine::Ref<PageBase>* page : {&MountskillPage, &MountUpStarPage, &MountWashPage, &MountTransPage})
        if (*page) (*page)->InitPage();
}

// Connects the buttons and the model drag. Handlers are given by name and must be among the
// methods registered for this type.
void Pad_Mount::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<engine::Behaviour> self(this);
    // Both transform buttons lead to the same handler: TransfromBtn sits with the buttons of an
    // owned mount, Transfrom2Btn is shown for one not yet owned.
    const std::pair<engine::Ref<UIButton>, const char*> buttons[] = {
        {CloseBtn, "OnClickClose"},           {ActiveMountBtn, "OnClickActive"},
        {WashBtn, "OnClickOpenWash"},         {TransfromBtn, "OnClickOpenTransfrom"},
        {UpStarBtn, "OnClickOpenUpStar"},     {MountSkillBtn, "OnClickOpenSkill"},
        {MountWearBtn, "OnClickWearMount"},   {Transfrom2Btn, "OnClickOpenTransfrom"},
    };
    for (const auto& [button, method] : buttons)
        if (button) EventDelegate::Set(button->onClick, EventDelegate(self, method));
    if (ModelBag) {
        // The callback holds a Ref and tests it before use instead of capturing a bare this, since
        // it is stored on another object.
        engine::Ref<Pad_Mount> pad(this);
        UIEventListener::Get(ModelBag->gameObject())->onDrag = [pad](engine::Ref<engine::GameObject> go,
                                                                      engine::Vector2 delta) {
            if (pad) pad->OnDragObject(go, delta);
        };
    }
}

// Sets the fixed texts. MountWearLab only gets a starting value here; SelectMount switches it
// between "PutOn" and "PutOff" for an owned mount.
void Pad_Mount::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    SetLabel(AllTitleLab, std::string(UIConst::Font_C25) + Text("AllAtt"));
    SetLabel(LeftHelpTip, std::string(UIConst::Font_C2) + Text("LeftHelpTip"));
    SetLabel(UpStarBtnLab, Text("UpStar"));
    SetLabel(WashBtnLab, Text("Wash"));
    SetLabel(MountSkillBtnLab, Text("Skill"));
    SetLabel(TransfromBtnLab, Text("Transfrom"));
    SetLabel(Transfrom2BtnLab, Text("Transfrom"));
    SetLabel(TogLab, Text("Mount"));
    SetLabel(MountWearLab, Text("PutOn"));
    // The active button has no label field of its own, so its text is found as the button's first
    // child; moving that child in the layout would leave the text unset.
    if (ActiveMountBtn && ActiveMountBtn->transform()->childCount() > 0)
        if (auto lab = ActiveMountBtn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>())
            lab->SetText(Text("Active"));
}

// Fits the background texture to the first UI root, or passes a null root when none exists.
void Pad_Mount::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__Start_Void__Delegate", this);
    PadBase::Start();
    if (!MountTexture) return;
    std::vector<engine::Ref<UIWidget>> bgs{MountTexture.as<UIWidget>()};
    const auto roots = UIRoot::list();
    UIUtility::AdjustBg(roots.empty() ? engine::Ref<UIRoot>{} : roots.front(), &bgs);
}

// Returns to a fresh state: first entry selected, no mount chosen, messages registered.
// GetSelectIndex may then move SelectIndex to the ridden mount.
void Pad_Mount::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadMountEvents>();
    SelectIndex = 0;
    _selectMountId = 0;
    // Needed because OnClickOpenTransfrom hides the model; without this the panel could reopen
    // with no model visible.
    Show(ModelBag, true);
    if (MountTexture) LoadTextrue("mountbg", MountTexture, false);
}

// Clears the selection and hides the second panel, so the next opening starts on the main view.
void Pad_Mount::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    SelectIndex = 0;
    // Forgetting the model id makes the next SelectMount spawn the model again instead of taking
    // it as already shown.
    _laseModelId = 0;
    Show(SecondPanelObj, false);
}

// Red marks are recomputed before the list is filled, because selecting an owned mount reads them
// in SetPageReds. Hiding needs nothing beyond the base call.
void Pad_Mount::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    CheckThisRedPoint();
    SetMountInfo();
}

// ---------------------------------------------------------------- list and selection

std::shared_ptr<MountInfo> Pad_Mount::EntryAt(int32_t index) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<MountInfo>, "__Pad_Mount__EntryAt_Int32_MountInfo__Delegate", this, index);
    Pad_MountData* data = Pad_MountData::Get();
    if (!data || index < 0) return nullptr;
    auto& shown = data->GetShowData();
    return size_t(index) < shown.size() ? shown[size_t(index)] : nullptr;
}

// Full fill on opening. The boxes must exist before the index is chosen, since the selection is
// made by clicking the box itself.
void Pad_Mount::SetMountInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__SetMountInfo_Void__Delegate", this);
    Pad_MountData* data = Pad_MountData::Get();
    if (!data) {
        engine::LogError("Pad_Mount: no mount data, list left empty");
        return;
    }
    const auto& shown = data->GetShowData();
    SetMountList(shown);
    GetSelectIndex(shown);
    // Guards against an empty list, where SelectIndex can be 0 while there is no box 0.
    if (SelectIndex >= 0 && size_t(SelectIndex) < _boxInfos.size() && _boxInfos[size_t(SelectIndex)])
        _boxInfos[size_t(SelectIndex)]->OnClickSelect();
}

// Fills one box per mount, in list order, so box p shows infos[p]. It changes neither SelectIndex
// nor the main view; callers do that afterwards.
void Pad_Mount::SetMountList(const std::vector<std::shared_ptr<MountInfo>>& infos) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__SetMountList_List_Void__Delegate", this, infos);
    if (!MountTransfromGird) return;
    UIUtility::GeneratePrefab(int32_t(infos.size()), SlotTemplate, MountTransfromGird->transform(),
                              MountTransfromGird.get(), true);
    // The boxes are gathered on the first fill and kept for later ones. Each is named by its
    // position and starts unselected.
    if (_firstGenerate) {
        _boxInfos = MountTransfromGird->gameObject()->GetComponentsInChildren<MountBoxInfo>(true);
        for (size_t p = 0; p < _boxInfos.size(); ++p) {
            _boxInfos[p]->gameObject()->SetName(std::to_string(p));
            _boxInfos[p]->ShowSelect(false);
        }
        _firstGenerate = false;
    }
    // Boxes beyond the list are hidden, not destroyed: with 8 boxes and 6 mounts, boxes 6 and 7 go
    // inactive and the first six get new data.
    for (size_t p = 0; p < _boxInfos.size(); ++p) {
        const bool active = p < infos.size();
        _boxInfos[p]->gameObject()->SetActive(active);
        if (active) _boxInfos[p]->SetBoxInfo(infos[p]);
    }
}

// Points SelectIndex at the ridden mount: with ids 3, 7, 9 and mount 7 ridden it becomes 1. If
// nothing matches, SelectIndex keeps its value, which is 0 after OnEnable.
void Pad_Mount::GetSelectIndex(const std::vector<std::shared_ptr<MountInfo>>& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__GetSelectIndex_List_Void__Delegate", this, data);
    const int32_t ridden = RiddenMountId();
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i] && data[i]->GetMountId() == ridden) {
            SelectIndex = int32_t(i);
            return;
        }
    }
}

// Marks the given box and unmarks the others in one pass, so at most one box appears selected. A
// null pointer unmarks them all.
void Pad_Mount::CloseOtherSelect(MountBoxInfo* info) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__CloseOtherSelect_MountBoxInfo_Void__Delegate", this, info);
    for (const engine::Ref<MountBoxInfo>& box : _boxInfos)
        if (box) box->ShowSelect(box.get() == info);
}

// Shows one mount in the main view: model, score, name and attributes, then either its cost or its
// buttons. A null mount, or one without its table row, changes nothing, so callers may pass
// EntryAt's result unchecked. It does not touch SelectIndex.
void Pad_Mount::SelectMount(const std::shared_ptr<MountInfo>& info) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__SelectMount_MountInfo_Void__Delegate", this, info.get());
    if (!info || !info->Data) return;
    _lastMountInfo = info;
    const T_base_mount& row = *info->Data;
    // The model is spawned only when its id differs from the last one, so a refresh after a server
    // result does not reload the same model.
    if (row.MODLE_ID != _laseModelId) {
        const T_base_modelshowContainer* shows = LoadConfigManager::ModelShowContainer;
        const T_base_modelshow* show = shows ? shows->dic.Get(row.MODLE_ID) : nullptr;
        if (!show) {
            engine::LogWarningF("Pad_Mount: model {} of mount {} has no model-show row, not shown", row.MODLE_ID,
                                row.MOUNT_ID);
            return;
        }
        // Stored before the spawn because OnModelReady reads it when the model arrives.
        animatorspeed = row.ANIMATIONSPEED;
        if (ModelBag) {
            // The model can arrive after this call has returned, so the callback keeps a Ref and
            // tests it rather than trusting this.
            engine::Ref<Pad_Mount> pad(this);
            ModelBag->SpawnNuiModel(ModelBag->transform(), row.MODLE_ID, float(show->UISCALE), float(show->BOSS_ROT), {},
                                    0, float(show->BOSS_HEIGHT),
                                    [pad](int, engine::Ref<engine::GameObject> go, const std::string&) {
                                        if (pad) pad->OnModelReady(go);
                                    });
        }
        _laseModelId = row.MODLE_ID;
    }
    // The cached drag component belongs to a model that may just have been replaced; clearing it
    // makes OnDragObject look it up again.
    _dragRotate = {};
    _selectMountId = info->GetMountId();
    SetLabel(ComptLabel, UIUtility::GetHeadWord(info->GetCombpt(), "sq"));
    SetLabel(MountName, info->GetMountName());
    // Kept in a local because SetAtt takes a pointer, which must stay valid for the whole call.
    const AttMap atts = info->GetActuallyAtt();
    SetAtt(&atts, _attRows, &_attIcon, _attName, _attValue, AttGrid.get(), nullptr);
    // Owned and unowned mounts use opposite sets of widgets: the page and wear buttons for one,
    // the cost, active and second transform buttons for the other.
    const bool owned = info->IsActive();
    Show(FourGameobj, owned);
    Show(MountWearBtn, owned);
    Show(CostObj, !owned);
    Show(ActiveMountBtn, !owned);
    Show(Transfrom2Btn, !owned);
    // An unowned mount ends here: its wear button and page buttons are hidden, so their label and
    // red marks need no update.
    if (!owned) {
        ShowActiveCost(*info);
        return;
    }
    // Uses the same comparison as OnClickWearMount, so the label agrees with what the click will
    // send.
    SetLabel(MountWearLab, Text(RiddenMountId() == info->GetMountId() ? "PutOff" : "PutOn"));
    SetPageReds(*info);
}

// Shows the items needed to activate a mount and hides the item area when the list is null or
// empty. RefreshCurPadGoldAndItem calls it again for an unowned mount, so the counts follow the
// bag.
void Pad_Mount::ShowActiveCost(const MountInfo& info) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__ShowActiveCost_MountInfo_Void__Delegate", this, &info);
    const std::vector<BagItemPtr>* items = info.GetAciveItems();
    const bool any = items && !items->empty();
    Show(CostItemObj, any);
    if (any) UIUtility::SetItemAndName(items, CostItems, CostItemGrid.get(), &CostItemCount, &CostItemName, false, true);
}

// Each key in BtnsReds is used directly as an index into SecondReds, so the order of that array in
// the layout must match the keys. Keys outside the array are skipped.
void Pad_Mount::SetPageReds(const MountInfo& info) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__SetPageReds_MountInfo_Void__Delegate", this, &info);
    Pad_MountData* data = Pad_MountData::Get();
    if (!data || !data->Red) return;
    const MountInfoRed* red = data->Red->RightMountReds.Find(info.GetMountId());
    if (!red) return;
    for (const auto& [key, on] : red->BtnsReds)
        if (key >= 0 && size_t(key) < SecondReds.size()) Show(SecondReds[size_t(key)], on);
}

// Runs when the spawned model arrives: plays its showing action, then adds a shadow. A null object
// is ignored.
void Pad_Mount::OnModelReady(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnModelReady_GameObject_Void__Delegate", this, go);
    if (!go) return;
    if (engine::Ref<engine::Animator> anim = go->GetComponentInChildren<engine::Animator>()) {
        anim->SetInteger("Action", 10000);
        // A table speed of 0 or less leaves the animator's own speed in place.
        if (animatorspeed > 0) anim->speed = float(animatorspeed);
        // Both timers hold the animator in a Ref and test it, since another mount may have been
        // selected and the model gone by the time they fire. The first resets the action number;
        // the later one brings the speed back to 1.
        Tavik::Util::TimerHeap::AddTimer(100, 0, [anim] {
            if (anim) anim->SetInteger("Action", -1);
        });
        Tavik::Util::TimerHeap::AddTimer(1000, 0, [anim] {
            if (anim) anim->speed = 1;
        });
    }
    if (ModelBag) {
        const T_base_modelshowContainer* shows = LoadConfigManager::ModelShowContainer;
        // The shadow needs the model's height from the same table used for spawning; without a row
        // the height is 0.
        const T_base_modelshow* show = shows ? shows->dic.Get(_laseModelId) : nullptr;
        ModelBag->CreateShadow(2, 45, show ? int(show->BOSS_HEIGHT) : 0, 350, 150);
    }
}

// Writes attributes into rows in the map's iteration order. It uses nothing of the panel, so other
// pages can pass their own rows; icons and scrollView may be null. A null map leaves the rows as
// they are, while an empty one hides them all.
void Pad_Mount::SetAtt(const AttMap* dic, const std::vector<engine::Ref<engine::GameObject>>& objs,
                       const std::vector<engine::Ref<UISprite>>* icons, const std::vector<engine::Ref<UILabel>>& names,
                       const std::vector<engine::Ref<UILabel>>& values, UIGrid* grid, UIScrollView* scrollView) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__SetAtt_Dictionary_Array_Array_Array_Array_UIGrid_UIScrollView_Void__Delegate",
                     nullptr, dic, objs, icons, names, values, grid, scrollView);
    if (!dic) return;
    // Rows are switched for the whole array first, so leftovers from a longer list vanish: with 6
    // rows and 4 attributes, rows 0 to 3 show and 4 and 5 hide.
    for (size_t i = 0; i < objs.size(); ++i) Show(objs[i], i < dic->size());
    size_t i = 0;
    for (const auto& [key, value] : *dic) {
        // Attributes beyond the last row are dropped.
        if (i >= objs.size()) break;
        if (icons && i < icons->size() && (*icons)[i]) (*icons)[i]->SetSpriteName(UIUtility::GetAttIconName(key));
        if (i < names.size()) SetLabel(names[i], UIUtility::GetSpeicalAttName(key));
        if (i < values.size()) SetLabel(values[i], common::NumberFormat::ToString(value));
        ++i;
    }
    if (scrollView) scrollView->ResetPosition();
}

// Recomputes the red marks in the mount data, then shows the result on the panel's first left tab.
// The check must come before CanRed is read.
void Pad_Mount::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__CheckThisRedPoint_Void__Delegate", this);
    Pad_MountData* data = Pad_MountData::Get();
    if (!data) return;
    data->CheckAllRedPoint();
    if (!LeftReds.empty()) Show(LeftReds[0], data->Red && data->Red->CanRed());
}

// ---------------------------------------------------------------- events and refreshes

bool Pad_Mount::OnBeforeProcessEvent(CorvEventFrame::MsgBase& arg0) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Mount__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &arg0);
    return true;
}

// The base class gets each message first, even while the panel is inactive. The mount messages are
// then dropped for an inactive panel, which loses nothing because ShowPad refills the list from
// the data.
void Pad_Mount::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    PadBase::ProcessEvent(msg);
    if (!isActiveAndEnabled()) return;
    // Where red marks can change, they are recomputed before the refresh, as the refresh displays
    // them through SetPageReds. ChangeUseSkill skips that step and only redraws.
    switch (static_cast<Ev>(msg.msgId)) {
        case Ev::ActiveMountRes: CheckThisRedPoint(); ActiveMountRes(); break;
        case Ev::UpStarMountRes: CheckThisRedPoint(); UpStarMountRes(); break;
        case Ev::WashItemRes: case Ev::WashSaveRes: case Ev::WashAddNumRes:
            CheckThisRedPoint();
            WashMountRes();
            break;
        case Ev::ActiveTransfromRes: case Ev::TransfromMountRes:
            CheckThisRedPoint();
            MountActiveTransfromRes();
            break;
        case Ev::UpGradeSkillRes: CheckThisRedPoint(); RefreshSkill(); break;
        case Ev::ChangeUseSkill: RefreshSkill(); break;
        default: break;
    }
}

// Refresh after a server result. Unlike SetMountInfo it does not call GetSelectIndex, so the view
// stays at the current index instead of jumping to the ridden mount.
void Pad_Mount::RefillAndSelect() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__RefillAndSelect_Void__Delegate", this);
    Pad_MountData* data = Pad_MountData::Get();
    if (!data) return;
    SetMountList(data->GetShowData());
    SelectMount(EntryAt(SelectIndex));
}

void Pad_Mount::ActiveMountRes() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__ActiveMountRes_Void__Delegate", this);
    RefillAndSelect();
}

// The pages reload what they show when they are shown again.
void Pad_Mount::UpStarMountRes() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__UpStarMountRes_Void__Delegate", this);
    RefillAndSelect();
    std::shared_ptr<MountInfo> info = EntryAt(SelectIndex);
    if (info && info->IsActive() && Shown(MountUpStarPage))
        if (MountUpStar* page = MountUpStarPage.as<MountUpStar>().get()) page->SetUpStarInfo(info.get());
}

void Pad_Mount::WashMountRes() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__WashMountRes_Void__Delegate", this);
    RefillAndSelect();
    std::shared_ptr<MountInfo> info = EntryAt(SelectIndex);
    if (info && info->IsActive() && Shown(MountWashPage)) MountWashPage->ShowPage(true);
}

void Pad_Mount::MountActiveTransfromRes() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__MountActiveTransfromRes_Void__Delegate", this);
    RefillAndSelect();
    std::shared_ptr<MountInfo> info = EntryAt(SelectIndex);
    if (info && info->IsActive() && Shown(MountTransPage)) MountTransPage->ShowPage(true);
}

// Updates the list, the red marks and an open skill page, but does not call SelectMount, so the
// model, name and attributes stay untouched.
void Pad_Mount::RefreshSkill() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__RefreshSkill_Void__Delegate", this);
    Pad_MountData* data = Pad_MountData::Get();
    if (!data) return;
    SetMountList(data->GetShowData());
    if (std::shared_ptr<MountInfo> info = EntryAt(SelectIndex)) SetPageReds(*info);
    if (Shown(MountskillPage)) MountskillPage->ShowPage(true);
}

// Called for bag or money changes. It works on _lastMountInfo, the mount last given to
// SelectMount, and does nothing before the first selection.
void Pad_Mount::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__RefreshCurPadGoldAndItem_Void__Delegate", this);
    if (!_lastMountInfo) return;
    if (_lastMountInfo->IsActive()) {
        // The open star-up, wash and skill pages show what their costs need of the bag and the money.
        if (MountUpStar* page = MountUpStarPage.as<MountUpStar>().get(); page && Shown(MountUpStarPage))
            page->RefreshGoldAndItem();
        if (MountWash* page = MountWashPage.as<MountWash>().get(); page && Shown(MountWashPage)) page->RefreshGoldAndItem();
        if (MountSkill* page = MountskillPage.as<MountSkill>().get(); page && Shown(MountskillPage))
            page->RefreshGoldAndItem();
        return;
    }
    ShowActiveCost(*_lastMountInfo);
}

// ---------------------------------------------------------------- buttons

void Pad_Mount::OnClickActive() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnClickActive_Void__Delegate", this);
    PlayClick();
    std::shared_ptr<MountInfo> info = EntryAt(SelectIndex);
    if (!info) return;
    const std::vector<BagItemPtr>* items = info->GetAciveItems();
    if (items) {
        for (const BagItemPtr& item : *items) {
            if (!item) continue;
            // Stops at the first short item that has a shop id, so one buy tip opens at a time;
            // short items without one are left to the check below.
            if (!UIUtility::HasEngouchItem(item->ItemId, item->Num) &&
                Pad_ShoppingMallData::GetShopIDByItemID(item->ItemId) != 0) {
                if (UIToolTipManager* tips = UIToolTipManager::Instance())
                    tips->ShowBuyAttrTipPad(true, item->ItemId, true, {});
                return;
            }
        }
    }
    int32_t missing = 0;
    // If missing is still 0, no short item was named and the cost counts as met. The mount must
    // then be unowned and allowed to activate, otherwise a message is shown and nothing is sent.
    if (UIUtility::HasEngouchItem(items, &missing) || missing == 0) {
        if (!info->IsActive() && info->CanActive())
            CServicesMount::SendActiveMountMsg(info->GetMountId());
        else
            Tip(Text("CantUpStarStr"));
        return;
    }
    Tip(DebugTrace::Printf(common::GameTexts::Language("ItemNotEnough", "base"),
                                   {UIUtility::GetItemNameByItemId(missing)}));
}

// Closes the other pages before opening the given one, so two pages do not overlap in the second
// panel.
void Pad_Mount::OpenPage(const engine::Ref<PageBase>& page) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OpenPage_Object_Void__Delegate", this, page);
    CloseOther();
    Show(SecondPanelObj, true);
    if (page) page->ShowPage(true);
}

// Follows the steps of OpenPage, but opens the page through SetUpStarInfo because it must be told
// which mount to show. For an unowned mount only the click sounds.
void Pad_Mount::OnClickOpenUpStar() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnClickOpenUpStar_Void__Delegate", this);
    std::shared_ptr<MountInfo> info = EntryAt(SelectIndex);
    if (info && info->IsActive()) {
        CloseOther();
        Show(SecondPanelObj, true);
        if (MountUpStar* page = MountUpStarPage.as<MountUpStar>().get()) page->SetUpStarInfo(info.get());
    }
    PlayClick();
}

void Pad_Mount::OnClickOpenWash() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnClickOpenWash_Void__Delegate", this);
    const ::GameConst* consts = GameServices::GameConst;
    // Without game constants the level is -1, which switches the gate off. With a level of 40, a
    // role at 39 gets the message and one at 40 passes.
    const int32_t open = consts ? consts->OpenRideWashLevel() : -1;
    if (open >= 0 && RoleLevel() < open) {
        Tip(DebugTrace::Printf(Text("CanOpenLevel"),
                                       {std::to_string(open) + common::GameTexts::Language("common", "level")}));
    } else if (std::shared_ptr<MountInfo> info = EntryAt(SelectIndex); info && info->IsActive()) {
        OpenPage(MountWashPage);
    }
    PlayClick();
}

// One button both rides and dismounts: with mount 7 selected it sends 0 if 7 is ridden, and 7 if
// another mount or none is.
void Pad_Mount::OnClickWearMount() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnClickWearMount_Void__Delegate", this);
    CServicesMount::SendEquipMount(RiddenMountId() == _selectMountId ? 0 : _selectMountId);
    PlayClick();
}

// Needs only a valid entry, not an owned mount, because Transfrom2Btn offers this page for unowned
// ones. The main model is hidden while the page is open.
void Pad_Mount::OnClickOpenTransfrom() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnClickOpenTransfrom_Void__Delegate", this);
    if (EntryAt(SelectIndex)) {
        OpenPage(MountTransPage);
        Show(ModelBag, false);
    }
    PlayClick();
}

void Pad_Mount::OnClickOpenSkill() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnClickOpenSkill_Void__Delegate", this);
    std::shared_ptr<MountInfo> info = EntryAt(SelectIndex);
    // Some mount must be ridden, though not necessarily the selected one; ownership and star level
    // are then checked on the selected mount.
    if (RiddenMountId() < 1) {
        Tip(Text("NotEquipMount"));
    } else if (info && info->IsActive()) {
        const ::GameConst* consts = GameServices::GameConst;
        const int32_t level = consts ? consts->OpenRideSkilllevel() : -1;
        const int32_t star = consts ? consts->OpenRideSkillStar() : 0;
        // Either shortfall blocks the page, and the message names both needs: with level 50 and
        // star 3 required, a level 60 role whose mount has star 2 still sees 50 and 3. A level of
        // -1 turns the level check off.
        if ((level >= 0 && RoleLevel() < level) || info->GetStarLevel() < star)
            Tip(DebugTrace::Printf(Text("CanOpenSkill"), {std::to_string(level), std::to_string(star)}));
        else
            OpenPage(MountskillPage);
    }
    PlayClick();
}

void Pad_Mount::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnClickClose_Void__Delegate", this);
    ShowPad(false);
    PlayClick();
}

// Hides all four pages but leaves SecondPanelObj as it is, since the openers show that right
// afterwards.
void Pad_Mount::CloseOther() {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__CloseOther_Void__Delegate", this);
    for (const engine::Ref<PageBase>* page : {&MountskillPage, &MountWashPage, &MountUpStarPage, &MountTransPage})
        if (*page) (*page)->ShowPage(false);
}

// Turns the model by the drag distance. Nothing happens until a model hangs under ModelBag.
void Pad_Mount::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos) {
    CORV_HOTFIX_HOOK(void, "__Pad_Mount__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, deltaPos);
    if (!ModelBag || ModelBag->transform()->childCount() < 1) return;
    // The rotation component is found on the model, or added, at the first drag and then reused
    // until SelectMount clears it.
    if (!_dragRotate) {
        engine::Ref<engine::GameObject> model = ModelBag->transform()->GetChild(0)->gameObject();
        _dragRotate = model->GetComponent<UIDragRotation>();
        if (!_dragRotate) _dragRotate = model->AddComponent<UIDragRotation>();
    }
    if (_dragRotate) _dragRotate->OnDragObject(deltaPos);
}
