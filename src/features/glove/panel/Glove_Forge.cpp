/*
 * Draws the forge page and sends the forge requests. UpdateData fetches the current and the next
 * forge row once and hands them to four steps: model, attributes, cost and progress; a null next
 * row means there is no further level. The cost step also fills _costItemsData, which both forge
 * buttons check before sending, so it has to run before a click can be judged. GloveForgeAuto in
 * the gauntlet data is set by the forge-all button and cleared whenever the page is shown or
 * hidden. Cost cells and detail blocks are pooled: added when short, hidden when surplus.
 */
#include "features/glove/panel/Glove_Forge.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_quantao_forge.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/glove/CServicesGlove.h"
#include "features/glove/Pad_GloveData.h"
#include "features/glove/panel/GlovePageKit.h"
#include "features/glove/panel/Pad_Glove.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Kit = GlovePageKit;

// The cell pools, the cost list and the drag reference are not registered, since the page builds
// them itself while running.
CORV_TYPE(Glove_Forge, engine::Behaviour, Field("Parent", &Glove_Forge::Parent), Field("Next", &Glove_Forge::Next),
          Field("MaxPic", &Glove_Forge::MaxPic), Field("CurPro", &Glove_Forge::CurPro),
          Field("NextPro", &Glove_Forge::NextPro), Field("CostGrid", &Glove_Forge::CostGrid),
          Field("tempBagitem", &Glove_Forge::tempBagitem), Field("Bless", &Glove_Forge::Bless),
          Field("Progress", &Glove_Forge::Progress), Field("ProgressLab", &Glove_Forge::ProgressLab),
          Field("Name", &Glove_Forge::Name), Field("Model", &Glove_Forge::Model),
          Field("DragColid", &Glove_Forge::DragColid), Field("Tips", &Glove_Forge::Tips),
          Field("TipsMask", &Glove_Forge::TipsMask), Field("DetailPanel", &Glove_Forge::DetailPanel),
          Field("DetailMask", &Glove_Forge::DetailMask), Field("DetailGrid", &Glove_Forge::DetailGrid),
          Field("TempDetail", &Glove_Forge::TempDetail), Field("DetailSv", &Glove_Forge::DetailSv),
          Field("Des", &Glove_Forge::Des), Field("Des2", &Glove_Forge::Des2), Field("BtnLab1", &Glove_Forge::BtnLab1),
          Field("BtnLab2", &Glove_Forge::BtnLab2), Field("LookInfoLab", &Glove_Forge::LookInfoLab),
          Field("CurProLab", &Glove_Forge::CurProLab), Field("TipsLab", &Glove_Forge::TipsLab),
          Field("PreviewLab", &Glove_Forge::PreviewLab), Method("OnClickForge", &Glove_Forge::OnClickForge),
          Method("OnClickForgeAll", &Glove_Forge::OnClickForgeAll),
          Method("OnClickDetilPanel", &Glove_Forge::OnClickDetilPanel));

namespace {

// Returns 0 without a parent, which stands for no selection.
int32_t Selected(const Ref<Pad_Glove>& parent) { return parent ? parent->CurSelectGlove : 0; }

std::string Text(std::string_view key) { return Kit::Text("glove_forge", key); }

// The failure bar's maximum; a missing row is logged once and reads 0 (an empty bar).
int32_t FailMax() {
    static bool logged = false;
    const auto* table = LoadConfigManager::CommonConstantContainer;
    if ((!table || !table->dict.Get(std::string("1511"))) && !logged) {
        logged = true;
        engine::LogError("Glove_Forge: the constant 1511 (failure bar maximum) is missing");
    }
    return LoadConfigManager::GetCommonConstant("1511");
}

void ShowOnClick(const Ref<engine::GameObject>& clicked, Ref<engine::GameObject> target, bool show) {
    if (!clicked) return;
    // target is captured by value, because the handler runs long after this call's arguments are
    // gone.
    UIEventListener::Get(clicked)->onClick = [target, show](Ref<engine::GameObject>) {
        if (target) target->SetActive(show);
    };
}

}  // namespace

// ---------------------------------------------------------------- attribute block

Glove_Forge::TempPro::TempPro(Ref<engine::GameObject> go) : Go(std::move(go)) {
    // A block without an object keeps all its labels unset, and SetInfo then writes nothing, as
    // SetText passes over unset labels.
    if (!Go) return;
    auto label = [this](std::string_view name) {
        Ref<engine::GameObject> c = Extensions::FindChildByName(Go, name);
        return c ? c->GetComponent<UILabel>() : Ref<UILabel>();
    };
    Title = label("title");
    Special = label("specialPro");
    // The order of the grid's children decides the order of the attribute lines. Children without
    // a label are left out, so Pro holds no empty entries.
    if (Ref<engine::GameObject> grid = Extensions::FindChildByName(Go, "grid"))
        for (int i = 0; i < grid->transform()->childCount(); ++i)
            if (Ref<UILabel> l = grid->transform()->GetChild(i)->gameObject()->GetComponent<UILabel>()) Pro.push_back(l);
}

void Glove_Forge::TempPro::SetInfo(const T_base_quantao_forge& row, std::string_view colour,
                                   std::string_view valueColour) {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge_TempPro__SetInfo_T_base_quantao_forge_String_String_Void__Delegate", this, &row, colour, valueColour);
    Kit::SetText(Title, Kit::Text("glove", "name_" + std::to_string(row.LEVEL) + "_" + std::to_string(row.QT_ID)));
    const auto* table = LoadConfigManager::GloveForgeContainer;
    // The title is already written at this point; without attribute pairs the rest of the block is
    // not touched.
    const Pad_GloveData::Pairs* pairs = table ? table->GetPro(row.ID) : nullptr;
    if (!pairs) return;
    // Counts the ordinary lines used so far. The special attribute has a label of its own and
    // takes no slot: with the pairs A, special, B, A goes to Pro[0] and B to Pro[1]. Ordinary
    // attributes beyond the last label are not shown.
    size_t next = 0;
    for (const auto& [attr, value] : *pairs) {
        const std::string name = Kit::Text("AttName", std::to_string(attr));
        const std::string shown = UIUtility::GetAttStrByKey(attr, float(value));
        if (attr == kSpecialAttribute) {
            Kit::SetText(Special, name + "[-] +" + shown + "[-]");
        } else if (next < Pro.size()) {
            Kit::SetText(Pro[next++], std::string(colour) + name + "[-]" + std::string(valueColour) + " +" + shown + "[-]");
        }
    }
}

// ---------------------------------------------------------------- page

void Glove_Forge::Awake() {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__Awake_Void__Delegate", this);
    InitLanguage();
    Ref<Glove_Forge> self(this);
    // The page forwards the drag from a separate drag area to the model, which is why the handler
    // sits on DragColid.
    if (DragColid)
        UIEventListener::Get(DragColid)->onDrag = [self](Ref<engine::GameObject> go, engine::Vector2 delta) {
            if (self) self->OnDragObject(go, delta);
        };
    // The label has to be tested here because gameObject() is called on it; ShowOnClick can only
    // check the object it receives.
    if (LookInfoLab) ShowOnClick(LookInfoLab->gameObject(), Tips, true);
    ShowOnClick(TipsMask, Tips, false);
    ShowOnClick(DetailMask, DetailPanel, false);
    // The labels are searched once here and then reused by each refresh. UpdateProData checks both
    // pointers, so a refresh that comes before Awake skips the blocks.
    _curPro = std::make_unique<TempPro>(CurPro);
    _nextPro = std::make_unique<TempPro>(NextPro);
}

void Glove_Forge::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__OnEnable_Void__Delegate", this);
    // Cleared before the first draw, so a forge-all from an earlier visit does not carry over.
    if (Pad_GloveData* data = Kit::Data()) data->GloveForgeAuto = false;
    // true makes the name and level text be written as well.
    UpdateData(true);
}

void Glove_Forge::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__OnDisable_Void__Delegate", this);
    // Cleared on leaving too, so the automatic mode does not outlast the page.
    if (Pad_GloveData* data = Kit::Data()) data->GloveForgeAuto = false;
}

void Glove_Forge::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__InitLanguage_Void__Delegate", this);
    const std::pair<const Ref<UILabel>*, const char*> fixed[] = {
        {&Des, "des"},           {&Des2, "des2"},       {&BtnLab1, "btnlab1"}, {&BtnLab2, "btnlab2"},
        {&LookInfoLab, "lookinfo"}, {&CurProLab, "curpro"}, {&TipsLab, "tips"}, {&PreviewLab, "PreviewLab"},
    };
    for (const auto& [label, key] : fixed) Kit::SetText(*label, Text(key));
}

void Glove_Forge::UpdateData(bool change) {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__UpdateData_Boolean_Void__Delegate", this, change);
    const Pad_GloveData* data = Kit::Data();
    const int32_t id = Selected(Parent);
    // Either row can be null, without data or without a matching level, and each step below copes
    // with that in its own way.
    const T_base_quantao_forge* cur = data ? data->GetCurForgeData(id) : nullptr;
    const T_base_quantao_forge* next = data ? data->GetNextForgeData(id) : nullptr;
    UpdateModelData(change, cur);
    UpdateProData(cur, next);
    UpdateCostData(next);
    UpdateProgressData(cur, next);
}

void Glove_Forge::UpdateModelData(bool change, const T_base_quantao_forge* cur) {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__UpdateModelData_Boolean_T_base_quantao_forge_Void__Delegate", this, change, cur);
    const int32_t id = Selected(Parent);
    // change controls only the name text. The model is rebuilt on each call that has a current
    // row, and this also empties _dragRotate.
    if (change) Kit::SetText(Name, Kit::NameWithLevel(id));
    if (cur) Kit::RebuildModel(*cur, _equip, removeTemp, _dragRotate, Model, 200);
}

void Glove_Forge::UpdateProData(const T_base_quantao_forge* cur, const T_base_quantao_forge* next) {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__UpdateProData_T_base_quantao_forge_T_base_quantao_forge_Void__Delegate", this,
                     cur, next);
    // Without a current row the whole attribute area, including the two switches below, stays as
    // it was.
    if (!cur) return;
    // Next and MaxPic exclude each other: the first is shown while a further level exists, the
    // second when there is none.
    if (Next) Next->SetActive(next != nullptr);
    if (MaxPic) MaxPic->SetActive(next == nullptr);
    if (_curPro) _curPro->SetInfo(*cur, UIConst::Font_C2, UIConst::Font_C7);
    if (next && _nextPro) _nextPro->SetInfo(*next, UIConst::Font_C2, UIConst::Font_C7);
}

void Glove_Forge::UpdateCostData(const T_base_quantao_forge* next) {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__UpdateCostData_T_base_quantao_forge_Void__Delegate", this, next);
    if (!next) return;
    // Rebuilt together with the cells, so the forge buttons check the same cost the player sees.
    _costItemsData.clear();
    std::vector<std::string_view> pairs;
    config::ForEachPiece(next->COST_ITEM, ';', [&pairs](std::string_view p) { pairs.push_back(p); });
    // Adds only the missing cells: with two cells in the pool and three pairs, one copy is made.
    while (_costItems.size() < pairs.size() && tempBagitem && CostGrid) {
        Ref<engine::GameObject> go = UITools::AddChild(CostGrid->gameObject(), tempBagitem->gameObject());
        Ref<GuiBagItem> cell = go ? go->GetComponent<GuiBagItem>() : Ref<GuiBagItem>();
        // Without this exit a failed copy would keep the loop going forever, as the pool would not
        // grow.
        if (!cell) break;
        _costItems.push_back(cell);
    }
    for (size_t i = 0; i < _costItems.size(); ++i) {
        GuiBagItem* cell = _costItems[i].get();
        if (!cell) continue;
        // Surplus cells are hidden and kept for later: with three cells and two pairs the third is
        // switched off, and a longer cost shows it again.
        cell->gameObject()->SetActive(i < pairs.size());
        if (i >= pairs.size()) continue;
        std::vector<std::string_view> p;
        config::ForEachPiece(pairs[i], ',', [&p](std::string_view piece) { p.push_back(piece); });
        if (p.size() != 2) continue;
        const int32_t item = ExtensionMethods::ToInt(p[0]);
        const int32_t need = ExtensionMethods::ToInt(p[1]);
        const int32_t have = BagPacks::Instance().GetItemCount(item);
        cell->SetValue(item, false);
        cell->SetCountLabel(std::to_string(have) + "/" + std::to_string(need));
        // Describes the cell being drawn. Holding 3 of a required 5 shows "3/5", gives false,
        // turns the click effect on and picks style "a25". The buttons do not read this flag but
        // check the whole cost list.
        _enough = have >= need;
        cell->SetClickEffect(!_enough);
        if (cell->CountLabel) UIUtility::ChangeFontStyle(*cell->CountLabel, _enough ? "a1" : "a25");
        cell->SetDownName(Kit::Text("ItemName", std::to_string(item)), "", true);
        // A record of its own: the cell may show the bag's record, whose count must stay.
        std::shared_ptr<BagItem> shown = BagItem::Create(BagItemType::Generic, item);
        shown->ItemId = item;
        // Num is the required count, not the owned one, because the list is handed to
        // HasEngouchItem as the amounts to be held.
        shown->Num = need;
        shown->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(item));
        _costItemsData.push_back(std::move(shown));
    }
    // Done last, after cells have been added, shown or hidden, so the layout matches the current
    // cost.
    if (CostGrid) CostGrid->Reposition();
}

void Glove_Forge::UpdateProgressData(const T_base_quantao_forge*, const T_base_quantao_forge* next) {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__UpdateProgressData_T_base_quantao_forge_T_base_quantao_forge_Void__Delegate",
                     this, nullptr, next);
    const Pad_GloveData* data = Kit::Data();
    const int32_t id = Selected(Parent);
    const int32_t max = FailMax();
    Kit::SetText(Bless, common::StringFormat::Format(Text("bless"), data ? data->GetBaseGloveBless(id) : 0));
    // Without a next level the count is set to the maximum, so the bar is full: a maximum of 100
    // shows "100/100". With a next level and 25 failures the bar stands at 0.25.
    const int32_t count = next ? (data ? data->GetGloveForgeFailNum(id) : 0) : max;
    // Without a maximum the bar stays empty.
    if (Progress) Progress->SetValue(max > 0 ? float(count) / float(max) : 0.0f);
    Kit::SetText(ProgressLab, std::to_string(count) + "/" + std::to_string(max));
}

void Glove_Forge::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__RefreshGoldAndItem_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    // Redraws only the cost, so a change in the owned counts does not respawn the model or reset
    // its rotation.
    UpdateCostData(data ? data->GetNextForgeData(Selected(Parent)) : nullptr);
}

void Glove_Forge::OnDragObject(Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    // _dragRotate stays set between drags and is found anew after each model rebuild.
    Kit::DragModel(_dragRotate, Model, delta);
}

void Glove_Forge::OnClickForge() {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__OnClickForge_Void__Delegate", this);
    int32_t shortItem = 0;
    // The request goes out when the cost is covered, or when the check names no short item. With 3
    // held of a required 5, shortItem is set and the tip names that item instead.
    if (UIUtility::HasEngouchItem(&_costItemsData, &shortItem) || shortItem == 0)
        CServicesGlove::SendQuantaoForge(Selected(Parent));
    else
        Kit::TipShort(UIUtility::GetItemNameByItemId(shortItem));
    Kit::PlayClick();
}

void Glove_Forge::OnClickForgeAll() {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__OnClickForgeAll_Void__Delegate", this);
    bool any = false;
    // Looser than the single forge: one piece of any cost item is enough here. With 5 required and
    // 1 held, this button still sends where OnClickForge shows the tip.
    for (const auto& item : _costItemsData)
        if (item && UIUtility::HasEngouchItem(item->ItemId, 1)) any = true;
    if (any) {
        CServicesGlove::SendQuantaoForge(Selected(Parent));
        // The request is the same as for a single forge; only this flag marks it as the start of a
        // forge-all.
        if (Pad_GloveData* data = Kit::Data()) data->GloveForgeAuto = true;
    } else {
        // Nothing to name without a cost.
        Kit::TipShort(_costItemsData.empty() ? std::string()
                                             : Kit::Text("ItemName", std::to_string(_costItemsData.front()->ItemId)));
    }
    Kit::PlayClick();
}

void Glove_Forge::OnClickDetilPanel() {
    CORV_HOTFIX_HOOK(void, "__Glove_Forge__OnClickDetilPanel_Void__Delegate", this);
    if (DetailPanel) DetailPanel->SetActive(true);
    const Pad_GloveData* data = Kit::Data();
    const int32_t id = Selected(Parent);
    const std::vector<const T_base_quantao_forge*> rows =
        data ? data->GetAllAfterForgeData(id, data->GetGloveForge(id)) : std::vector<const T_base_quantao_forge*>();
    // Each new block searches its labels once in the TempPro constructor and is reused the next
    // time the panel opens. A failed copy ends the loop, which could otherwise never finish.
    while (_detailList.size() < rows.size() && TempDetail && DetailGrid) {
        Ref<engine::GameObject> go = UITools::AddChild(DetailGrid->gameObject(), TempDetail);
        if (!go) break;
        _detailList.emplace_back(go);
    }
    for (size_t i = 0; i < _detailList.size(); ++i) {
        TempPro& block = _detailList[i];
        if (!block.Go) continue;
        // A gauntlet with fewer rows than the one viewed before leaves blocks over, and these are
        // hidden.
        block.Go->SetActive(i < rows.size());
        if (i < rows.size() && rows[i]) block.SetInfo(*rows[i], "", "");
    }
    if (DetailGrid) DetailGrid->Reposition();
    if (Parent) {
        // Copied to a local so that the delayed action holds the scroll view itself and not this
        // page.
        Ref<UIScrollView> sv = DetailSv;
        // The reset is put off so that it comes after the grid has been laid out with its new
        // blocks; the scroll view is tested again because it may be gone by then.
        Parent->DelayAction(3, [sv] {
            if (sv) sv->ResetPosition();
        });
    }
    Kit::PlayClick();
}
