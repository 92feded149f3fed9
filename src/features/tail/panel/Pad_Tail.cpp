/*
 * Drives the tail panel: it reads Pad_TailData and draws from it, keeping only view state such as
 * pooled rows, cost cells and the drag component. Enabling the panel and incoming tail events both
 * lead to the same refresh methods, which look up the data object again each time and tolerate its
 * absence. The level-up tab is drawn here, while refine, bless and enchant are passed to their
 * child pages. Clicking level-up only sends a request; the display changes once an event reports
 * new data.
 */
#include "features/tail/panel/Pad_Tail.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_tail.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/tail/CServicesTail.h"
#include "features/tail/PadTailEvents.h"
#include "features/tail/Pad_TailData.h"
#include "features/tail/panel/TailCostCells.h"
#include "features/tail/panel/Tail_Bless.h"
#include "features/tail/panel/Tail_Enchant.h"
#include "features/tail/panel/Tail_Xilian.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIDragRotation.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "uikit/UITools.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Ev = PadTailEvents;

// The string names are what the template's fields and callbacks are matched by, so a renamed
// member needs its string kept in step with the template. The members with a leading underscore
// are left out because the code fills them at run time.
CORV_TYPE(Pad_Tail, PadBase, Field("TogGrid", &Pad_Tail::TogGrid), Field("Name", &Pad_Tail::Name),
          Field("FightValue", &Pad_Tail::FightValue), Field("Model", &Pad_Tail::Model),
          Field("DragColid", &Pad_Tail::DragColid), Field("ModelParent", &Pad_Tail::ModelParent),
          Field("tempUpPro", &Pad_Tail::tempUpPro), Field("TempBagitem", &Pad_Tail::TempBagitem),
          Field("UpProGrid", &Pad_Tail::UpProGrid), Field("UpProSv", &Pad_Tail::UpProSv),
          Field("UpCostGrid", &Pad_Tail::UpCostGrid), Field("UpProCost", &Pad_Tail::UpProCost),
          Field("MaxUpProPic", &Pad_Tail::MaxUpProPic), Field("BtnRed", &Pad_Tail::BtnRed),
          Field("TailBless", &Pad_Tail::TailBless), Field("TailXilian", &Pad_Tail::TailXilian),
          Field("TailEnchant", &Pad_Tail::TailEnchant), Field("TogLabs", &Pad_Tail::TogLabs),
          Field("BaseProLab", &Pad_Tail::BaseProLab), Field("UpLvlCostLab", &Pad_Tail::UpLvlCostLab),
          Field("UpLvlBtnLab", &Pad_Tail::UpLvlBtnLab), Method("OnChangeToggleValue", &Pad_Tail::OnChangeToggleValue),
          Method("OnClickUplvlBtn", &Pad_Tail::OnClickUplvlBtn));

namespace {

std::string Text(std::string_view key) { return common::GameTexts::Language("tail", key); }
// May be null, so callers test the result before using it.
Pad_TailData* Data() { return PadDataManager::Get<Pad_TailData>("TailData"); }

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void SetText(const Ref<UILabel>& l, std::string t) {
    if (l) l->SetText(std::move(t));
}

template <class T>
Ref<T> ChildComp(const Ref<engine::GameObject>& go, std::string_view name) {
    // A missing object, child or component all come back as a null Ref, which leaves callers a
    // single test.
    Ref<engine::GameObject> c = go ? Extensions::FindChildByName(go, name) : Ref<engine::GameObject>();
    return c ? c->GetComponent<T>() : Ref<T>();
}

// Tab index by toggle name; -1 for a toggle of another purpose.
constexpr std::pair<std::string_view, int> kTabs[] = {{"shuxing", 0}, {"xilian", 1}, {"zhufu", 2}, {"fumo", 3}};

}  // namespace

void Pad_Tail::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__Awake_Void__Delegate", this);
    PadBase::Awake();
    CloseOnTap();
    needCallBackUrl = "openui_tail";
    if (DragColid) {
        Ref<Pad_Tail> self(this);
        UIEventListener::Get(DragColid)->onDrag = [self](Ref<engine::GameObject> go, engine::Vector2 delta) {
            if (self) self->OnDragObject(go, delta);
        };
    }
}

// Everything is redrawn on each enable, because the property sync can change the tail data without
// sending an event.
void Pad_Tail::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadTailEvents>();
    CheckTogShow();
    UpdateUpLvlData();
    CheckTogRed();
}

void Pad_Tail::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (size_t i = 0; i < TogLabs.size(); ++i) SetText(TogLabs[i], Text("tog_" + std::to_string(i)));
    SetText(BaseProLab, Text("BaseProLab"));
    SetText(UpLvlCostLab, Text("UpLvlCostLab"));
    SetText(UpLvlBtnLab, Text("UpLvlBtnLab"));
}

// UpdateData redraws just the selected tab, then the dots of all tabs, since one reply can change
// what another tab can afford. A tab that was not selected must therefore refresh itself when it
// is opened.
void Pad_Tail::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    switch (static_cast<Ev>(msg.msgId)) {
        case Ev::UpdateData:
            switch (CurrentToggleIndex) {
                case 0: UpdateUpLvlData(); break;
                case 1:
                    if (TailXilian) TailXilian->UpdateData();
                    // Tab 0 gets its fight value through UpdateUpLvlData; tab 1 keeps the model
                    // area visible too, so it asks for the value itself.
                    UpdateFightValue();
                    break;
                case 2:
                    if (TailBless) TailBless->UpDateData();
                    break;
                case 3:
                    if (TailEnchant) TailEnchant->UpdateData();
                    break;
                default: break;
            }
            CheckTogRed();
            break;
        case Ev::CheckTogRed: CheckTogRed(); break;
        case Ev::UpdateFiveProData:
            if (TailEnchant) TailEnchant->UpdateFivePro();
            break;
        case Ev::UpdateUpProData:
            UpdateUpLvlData();
            // A new level can reach the opening level of further tabs, so their visibility is
            // worked out again here.
            CheckTogShow();
            CheckTogRed();
            break;
        case Ev::EnchantResult:
            // The message type is checked at run time, so an event posted without its bool is
            // logged and not read as something else.
            if (auto* one = dynamic_cast<MsgOneParam<bool>*>(&msg)) {
                if (TailEnchant) TailEnchant->EnchantResult(one->Data());
            } else {
                engine::LogError("Pad_Tail: the enchant result came without its flag");
            }
            break;
        default: break;
    }
}

void Pad_Tail::CheckTogShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__CheckTogShow_Void__Delegate", this);
    Pad_TailData* data = Data();
    // Without a data object every tab is hidden. Repositioning waits until all toggles are set, so
    // the grid lays out the final set.
    for (size_t i = 0; i < Toggles.size(); ++i)
        if (Toggles[i]) Toggles[i]->gameObject()->SetActive(data && data->CheckTogShow(int32_t(i)));
    if (TogGrid) TogGrid->Reposition();
}

void Pad_Tail::CheckTogRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__CheckTogRed_Void__Delegate", this);
    if (Pad_TailData* data = Data()) {
        // Must come before the flags are read and before the child pages check their own dots, so
        // that all of them show the same round of checks. The returned value is not needed; the
        // four flags are used one by one.
        data->CheckSingleRed();
        // The order follows the tab indices 0 to 3, because LeftReds is addressed by the same
        // index.
        const bool reds[] = {data->UpLvlRed, data->XilianRed, data->BlessRed, data->EnchantRed};
        for (size_t i = 0; i < 4 && i < LeftReds.size(); ++i)
            if (LeftReds[i]) LeftReds[i]->SetActive(reds[i]);
    }
    CheckRed();
    if (TailXilian) TailXilian->CheckRed();
    if (TailBless) TailBless->CheckRed();
    if (TailEnchant) TailEnchant->CheckRed();
}

// Reads the stored flag without working it out again, so CheckTogRed calls it after
// CheckSingleRed.
void Pad_Tail::CheckRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__CheckRed_Void__Delegate", this);
    const Pad_TailData* data = Data();
    if (BtnRed) BtnRed->SetActive(data && data->UpLvlRed);
}

void Pad_Tail::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__OnChangeToggleValue_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // Turning one tab on also turns another off. Only the toggle that is now on, and only in the
    // tab group, gets past this line, so a switch is handled once.
    if (!t || !t->value() || t->group != kTabGroup) return;
    PlayClick();
    const std::string& name = t->gameObject()->name();
    for (const auto& [tab, index] : kTabs) {
        // A toggle whose name is not in kTabs leaves CurrentToggleIndex as it was.
        if (name != tab) continue;
        CurrentToggleIndex = index;
        // Opening the refine tab counts as having seen its hint. This clears the flag; CheckTogRed
        // is what copies flags to the dots.
        if (index == 1)
            if (Pad_TailData* data = Data()) data->XilianRed = false;
    }
    // All labels are restyled, not just the new one, because the toggle that went off was turned
    // away by the guard above.
    for (size_t i = 0; i < TogLabs.size(); ++i)
        if (TogLabs[i])
            UIUtility::ChangeFontStyle(*TogLabs[i], i < Toggles.size() && Toggles[i] && Toggles[i]->value() ? "m15" : "m16");
    SetChildPanel();
    // The model area belongs to tabs 0 and 1; bless and enchant are shown without it.
    if (ModelParent) ModelParent->SetActive(CurrentToggleIndex < 2);
    // Owned amounts may have changed while another tab was open, and UpdateData skips tabs that
    // are not selected.
    if (CurrentToggleIndex == 0) UpdateUpProCost();
}

void Pad_Tail::ResetScrollLater(const Ref<UIScrollView>& sv) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__ResetScrollLater_Object_Void__Delegate", this, sv);
    // sv is captured by value because the caller's reference may be gone three frames later, and
    // it is tested again in case the view is too.
    DelayAction(3, [sv] {
        if (sv) sv->ResetPosition();
    });
}

void Pad_Tail::ShowProRows(const std::string& pros, std::vector<Ref<UILabel>>& rows, const Ref<UIGrid>& grid,
                           const Ref<UIScrollView>& sv, bool bigIcons) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__ShowProRows_String_List_Object_Object_Boolean_Void__Delegate", this, pros, rows,
                     grid, sv, bigIcons);
    const std::vector<ConfigStringDataBase> entries = config::ConfigTextForms::TextForm(pros);
    // Rows are pooled: the list grows to the longest text seen and never shrinks. With 5 rows and
    // 3 entries, rows 3 and 4 are merely hidden below.
    while (rows.size() < entries.size() && tempUpPro && grid) {
        Ref<engine::GameObject> go = UITools::AddChild(grid->gameObject(), tempUpPro->gameObject());
        Ref<UILabel> lab = go ? go->GetComponent<UILabel>() : Ref<UILabel>();
        // Without this break a template lacking a label would loop forever, as rows would never
        // grow.
        if (!lab) break;
        rows.push_back(lab);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        const bool shown = i < entries.size();
        rows[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        const std::vector<std::string>& parts = entries[i].dataStr;
        const std::string id = parts.empty() ? std::string() : parts[0];
        // For the entry "3,120" the name comes from AttName key "3", the value text from key 3 and
        // 120, and the big icon is "pro_3_l". A number that cannot be parsed, or a missing second
        // part, counts as 0.
        const int32_t key = common::NumberFormat::ParseInt32(id).value_or(0);
        const float value = parts.size() > 1 ? common::NumberFormat::ParseFloat(parts[1]).value_or(0.0f) : 0.0f;
        rows[i]->SetText(common::GameTexts::Language("AttName", id) + ":");
        if (Ref<UILabel> v = ChildComp<UILabel>(rows[i]->gameObject(), "value")) v->SetText(UIUtility::GetAttStrByKey(key, value));
        if (!bigIcons) continue;
        if (Ref<UISprite> icon = ChildComp<UISprite>(rows[i]->gameObject(), "icon")) icon->SetSpriteName("pro_" + id + "_l");
    }
    if (grid) grid->Reposition();
    ResetScrollLater(sv);
}

void Pad_Tail::UpdateUpLvlData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__UpdateUpLvlData_Void__Delegate", this);
    Pad_TailData* data = Data();
    const T_base_tail* row = data ? data->GetTailUplvlData() : nullptr;
    // A row implies a data object, so data is not null after the first test. Before activation
    // nothing is redrawn and the page keeps its contents.
    if (!row || data->TailLevel() <= 0) return;
    ShowProRows(row->PRO, _upProList, UpProGrid, UpProSv, true);
    UpdateUpProCost();
    UpdateModelData(*row);
}

void Pad_Tail::UpdateModelData(const T_base_tail& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__UpdateModelData_T_base_tail_Void__Delegate", this, &row);
    const Pad_TailData* data = Data();
    SetText(Name, Text("levelname_" + std::to_string(data ? data->TailLevel() : 0)));
    UpdateFightValue();
    const auto* shows = LoadConfigManager::ModelShowContainer;
    // Name and fight value are already up to date here; a model without a show entry just leaves
    // the previous character standing.
    if (!shows || !shows->dic.Get(int32_t(row.MODEL_ID))) return;
    // The drag component sits on the character about to be replaced. Clearing it makes the next
    // drag look up the new one.
    _dragRotate = {};
    // Rebuilt from the worn equipment each time, then the tail model is added with value 1 where
    // equipment has 0.
    _equip.Clear();
    for (int32_t id : BagPacks::Instance().GetEquipItemIDs()) _equip.Set(id, 0);
    _equip.Set(int32_t(row.MODEL_ID), 1);
    const RoleInfo* role = PlayerManager::characterInfo;
    const ModelEquipInfo look =
        UIUtility::GetModelEquipInfo(role ? int32_t(role->sex) : 0, role ? int32_t(role->CAREER) : 0, &_equip);
    if (Model) Model->SpawnGuiCharModel(look, 200, {}, 0, 0);
}

void Pad_Tail::UpdateUpProCost() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__UpdateUpProCost_Void__Delegate", this);
    const Pad_TailData* data = Data();
    UpdateUpProCost(data ? data->GetTailNextUplvlData() : nullptr);
}

// A null row stands for the top level, or for no data object: the cost block gives way to the
// maximum picture, and the old cells stay untouched inside the hidden block.
void Pad_Tail::UpdateUpProCost(const T_base_tail* row) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__UpdateUpProCost_T_base_tail_Void__Delegate", this, row);
    if (UpProCost) UpProCost->SetActive(row != nullptr);
    if (MaxUpProPic) MaxUpProPic->SetActive(row == nullptr);
    if (!row) return;
    TailCostCells::Fill(_costList, row->MONEY, 0, row->ITEM_COST);
    TailCostCells::Draw(_costList, _costItems, TempBagitem, UpCostGrid);
}

void Pad_Tail::UpdateFightValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__UpdateFightValue_Void__Delegate", this);
    Pad_TailData* data = Data();
    SetText(FightValue, GetCombpt(data ? data->GetFightValue() : 0));
}

// Wraps each character as a symbol of its own: 305 becomes "(sq3)(sq0)(sq5)", and 0 becomes
// "(sq0)".
std::string Pad_Tail::GetCombpt(int32_t combpt) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Tail__GetCombpt_Int32_String__Delegate", nullptr, combpt);
    std::string out;
    for (char c : std::to_string(combpt)) {
        out += "(sq";
        out += c;
        out += ")";
    }
    return out;
}

void Pad_Tail::OnClickUplvlBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__OnClickUplvlBtn_Void__Delegate", this);
    PlayClick();
    const Pad_TailData* data = Data();
    // At the top level there is no next row, so the click sends nothing.
    if (data && data->GetTailNextUplvlData()) CServicesTail::SendTailUpgrade(0);
}

void Pad_Tail::OnDragObject(Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tail__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    // Found on the first drag after a spawn and then kept. With no character under Model yet, the
    // drag is ignored and the next one tries again.
    if (!_dragRotate) {
        if (!Model || Model->transform()->childCount() == 0) return;
        Ref<engine::GameObject> first = Model->transform()->GetChild(0)->gameObject();
        _dragRotate = first->GetOrAddComponent<UIDragRotation>();
    }
    // Dividing by 3 slows the turn: a drag of 30 units is passed on as 10.
    if (_dragRotate) _dragRotate->OnDragObject(delta / 3.0f);
}
