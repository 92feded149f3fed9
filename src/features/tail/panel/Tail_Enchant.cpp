/*
 * Draws the enchant level with its stars, attributes, next cost and success rate, and the five
 * elements on which enchant points are spent. UpdateData redraws it all from the tail data, going
 * into a sub-panel only while that panel is open; the handlers that open a panel fill it
 * themselves. The element chosen by a tap is kept in _curFivePos, which the element panel and the
 * add request both read. Buttons send requests and leave the points and levels alone, so new
 * values show up at the next redraw. Attribute rows are grown from a template, reused and hidden
 * when spare.
 */
#include "features/tail/panel/Tail_Enchant.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/RewardCell.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_tail_addpoint.h"
#include "config/tables/T_base_tail_enchant.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/tail/CServicesTail.h"
#include "features/tail/Pad_TailData.h"
#include "features/tail/panel/Pad_Tail.h"
#include "features/tail/panel/TailCostCells.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using TE = Tail_Enchant;

// Registers widgets and button handlers under their member names, so a renamed member needs its
// string kept in step. ClickFivePro is not listed because Awake attaches it to the element
// buttons.
CORV_TYPE(Tail_Enchant, engine::Behaviour, Field("BtnRed", &TE::BtnRed), Field("Parent", &TE::Parent),
          Field("Stars", &TE::Stars), Field("JieLab", &TE::JieLab), Field("TempPro", &TE::TempPro),
          Field("ProGrid", &TE::ProGrid), Field("ProSv", &TE::ProSv), Field("Rate", &TE::Rate),
          Field("CostGrid", &TE::CostGrid), Field("CostParent", &TE::CostParent), Field("MaxPic", &TE::MaxPic),
          Field("LeftPoint", &TE::LeftPoint), Field("TipMask", &TE::TipMask), Field("FivePros", &TE::FivePros),
          Field("FivePro", &TE::FivePro), Field("FiveProLab", &TE::FiveProLab),
          Field("FiveProProgress", &TE::FiveProProgress), Field("FiveProIcon", &TE::FiveProIcon),
          Field("FiveProName", &TE::FiveProName), Field("FiveCurPoint", &TE::FiveCurPoint),
          Field("FiveProDes", &TE::FiveProDes), Field("FiveProTitle", &TE::FiveProTitle),
          Field("FiveProPanel", &TE::FiveProPanel), Field("FiveProSv", &TE::FiveProSv),
          Field("FiveProGrid", &TE::FiveProGrid), Field("TempFivePro", &TE::TempFivePro),
          Field("ResetPanel", &TE::ResetPanel), Field("ResetGrid", &TE::ResetGrid), Field("ResetBtn", &TE::ResetBtn),
          Field("FiveProDetailPanel", &TE::FiveProDetailPanel), Field("FiveProDetailSv", &TE::FiveProDetailSv),
          Field("FiveProDetailGrid", &TE::FiveProDetailGrid), Field("BuyPointPanel", &TE::BuyPointPanel),
          Field("BuyPointGrid", &TE::BuyPointGrid), Field("tempBuyCostItem", &TE::tempBuyCostItem),
          Field("BuyPointDes", &TE::BuyPointDes), Field("CostLab", &TE::CostLab), Field("FumoBtnLab", &TE::FumoBtnLab),
          Field("BuyPointTitleLab", &TE::BuyPointTitleLab), Field("BuyPointCostLab", &TE::BuyPointCostLab),
          Field("BuyPointBtnLab", &TE::BuyPointBtnLab), Field("FiveProBtnLab", &TE::FiveProBtnLab),
          Field("FiveProEffectLab", &TE::FiveProEffectLab), Field("FiveProEffectLab2", &TE::FiveProEffectLab2),
          Field("EnchantTipLab", &TE::EnchantTipLab), Field("FiveProResetTitleLab", &TE::FiveProResetTitleLab),
          Field("FiveProResetDesLab", &TE::FiveProResetDesLab), Field("FiveProResetBtnLab", &TE::FiveProResetBtnLab),
          Field("FiveProResetCostLab", &TE::FiveProResetCostLab), Method("OnClickEnchantBtn", &TE::OnClickEnchantBtn),
          Method("OnClickAddFivePro", &TE::OnClickAddFivePro), Method("OnClickPointAddBtn", &TE::OnClickPointAddBtn),
          Method("OnClickBuyPointBtn", &TE::OnClickBuyPointBtn), Method("ResetFivePro", &TE::ResetFivePro),
          Method("OnClickReset", &TE::OnClickReset), Method("OnClickShowDetail", &TE::OnClickShowDetail));

namespace {

std::string Text(std::string_view key) { return common::GameTexts::Language("tail", key); }
std::string AttName(int32_t id) { return common::GameTexts::Language("AttName", std::to_string(id)); }
Pad_TailData* Data() { return PadDataManager::Get<Pad_TailData>("TailData"); }

void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}
void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
void SetText(const Ref<UILabel>& l, std::string t) {
    if (l) l->SetText(std::move(t));
}
// A missing panel counts as closed.
bool Shown(const Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

template <class T>
Ref<T> ChildComp(const Ref<engine::GameObject>& go, std::string_view name) {
    // Gives an empty reference when the parent or the named child is missing, so a template may
    // lack a part and the row still works.
    Ref<engine::GameObject> c = go ? Extensions::FindChildByName(go, name) : Ref<engine::GameObject>();
    return c ? c->GetComponent<T>() : Ref<T>();
}

using Pairs = std::vector<std::pair<int32_t, int32_t>>;
// One shared empty list, so the two lookups below can return a reference in every case instead of
// one to a dead temporary.
const Pairs& NoPairs() {
    static const Pairs none;
    return none;
}
// The attribute pairs of an enchant row, looked up in the container by the row's ID. A null row or
// an unloaded table gives the empty list, so callers can pass the next level without testing it.
const Pairs& EnchantPro(const T_base_tail_enchant* row) {
    const auto* t = LoadConfigManager::TailEnchantContainer;
    const Pairs* p = row && t ? t->GetPro(int32_t(row->ID)) : nullptr;
    return p ? *p : NoPairs();
}
const Pairs& AddPointPro(const T_base_tail_addpoint* row) {
    const auto* t = LoadConfigManager::TailAddPointContainer;
    const Pairs* p = row && t ? t->GetPro(int32_t(row->ID)) : nullptr;
    return p ? *p : NoPairs();
}
// The value of id in pairs (first match), 0 when absent.
int32_t ValueIn(const Pairs& pairs, int32_t id) {
    for (const auto& [k, v] : pairs)
        if (k == id) return v;
    return 0;
}
// A gain of 20 becomes "+20"; zero or a loss becomes an empty text, so the plus label shows
// nothing.
std::string Gain(int32_t diff) { return diff >= 1 ? "+" + std::to_string(diff) : std::string(); }

// Grows rows from temp under grid until there are count.
void Grow(Tail_Enchant::Rows& rows, size_t count, const Ref<engine::GameObject>& temp, const Ref<UIGrid>& grid) {
    // Rows are added and never removed. The loop ends early without a template or grid, or when a
    // copy fails, so callers must bound their loops by rows.size() and not by the count they asked
    // for.
    while (rows.size() < count && temp && grid) {
        Ref<engine::GameObject> go = UITools::AddChild(grid->gameObject(), temp);
        if (!go) return;
        rows.push_back(std::make_unique<Tail_Enchant::tempPro>(go));
    }
}
void ShowRow(const Tail_Enchant::tempPro& row, bool on) {
    if (row.Go) row.Go->SetActive(on);
}
// Switches the row on as well, since it may have been hidden by an earlier, shorter list.
void FillRow(const Tail_Enchant::tempPro& row, std::string name, std::string value, std::string plus) {
    ShowRow(row, true);
    SetText(row.AttName, std::move(name));
    SetText(row.AttValue, std::move(value));
    SetText(row.AttPlus, std::move(plus));
}

const T_base_fighter_property* Fighter(int32_t id) {
    const auto* t = LoadConfigManager::FighterPropertyContainer;
    return t ? t->dict.Get(std::to_string(id)) : nullptr;
}

}  // namespace

// The name label sits on the row object itself, the other parts on children found by name. All
// lookups use the parameter and tolerate null, so the result does not depend on member order.
Tail_Enchant::tempPro::tempPro(Ref<engine::GameObject> go)
    : Go(go), AttName(go ? go->GetComponent<UILabel>() : Ref<UILabel>()), AttValue(ChildComp<UILabel>(go, "value")),
      AttPlus(ChildComp<UILabel>(go, "plus")), Icon(ChildComp<UISprite>(go, "icon")) {}

void Tail_Enchant::Awake() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__Awake_Void__Delegate", this);
    InitLanguage();
    Ref<Tail_Enchant> self(this);
    for (const Ref<engine::GameObject>& button : FivePro)
        if (button)
            UIEventListener::Get(button)->onClick = [self](Ref<engine::GameObject> go) {
                if (self) self->ClickFivePro(go);
            };
    // A tap on a sub-panel's mask closes that sub-panel.
    std::vector<Ref<engine::GameObject>> masks{TipMask};
    // The page's own mask is a field, while these three panels are searched for a child named
    // "TipMask". A panel without one simply gets no closing tap.
    for (const Ref<engine::GameObject>& panel : {BuyPointPanel, ResetPanel, FiveProDetailPanel})
        if (panel) masks.push_back(Extensions::FindChildByName(panel, "TipMask"));
    for (const Ref<engine::GameObject>& mask : masks)
        if (mask)
            UIEventListener::Get(mask)->onClick = [](Ref<engine::GameObject> go) {
                // Closes the mask's direct parent, so a mask has to sit directly under the panel
                // it closes.
                Ref<engine::Transform> parent = go ? go->transform()->parent() : Ref<engine::Transform>();
                if (parent) parent->gameObject()->SetActive(false);
            };
}

void Tail_Enchant::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__OnEnable_Void__Delegate", this);
    UpdateData();
}

void Tail_Enchant::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__InitLanguage_Void__Delegate", this);
    // Pairs each label with its text key. Two keys serve two labels each: both effect labels share
    // "FiveProEffectLab", and the reset cost label reuses "BuyPointCostLab".
    const std::pair<Ref<UILabel>, const char*> labels[] = {
        {CostLab, "fumocost"},
        {FumoBtnLab, "fumobtn"},
        {BuyPointTitleLab, "BuyPointTitleLab"},
        {BuyPointCostLab, "BuyPointCostLab"},
        {FiveProBtnLab, "FiveProBtnLab"},
        {FiveProEffectLab, "FiveProEffectLab"},
        {FiveProEffectLab2, "FiveProEffectLab"},
        {EnchantTipLab, "fumotip"},
        {FiveProResetTitleLab, "FiveProResetTitleLab"},
        {FiveProResetDesLab, "FiveProResetDesLab"},
        {FiveProResetBtnLab, "FiveProResetBtnLab"},
        {FiveProResetCostLab, "BuyPointCostLab"},
    };
    for (const auto& [lab, key] : labels) SetText(lab, Text(key));
    // The one caption taken from the "common" group instead of "tail", hence outside the table.
    SetText(BuyPointBtnLab, common::GameTexts::Language("common", "buy"));
}

void Tail_Enchant::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdateData_Void__Delegate", this);
    UpdateJie();
    UpdatePro();
    UpdateUpProCost();
    UpdateFivePro();
}

void Tail_Enchant::UpdateJie() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdateJie_Void__Delegate", this);
    const Pad_TailData* data = Data();
    const T_base_tail_enchant* row = data ? data->GetCurEnchantData() : nullptr;
    if (!row) {
        // Before the first enchant there is no current row: a complete text of its own is shown
        // with no star lit. With a row, the level number is appended to a different text.
        SetText(JieLab, Text("fumojie1"));
        UpdateStars(0);
        return;
    }
    SetText(JieLab, Text("fumojie") + std::to_string(row->ENCHANT_LEVEL));
    UpdateStars(int32_t(row->ENCHANT_STAR));
}

void Tail_Enchant::UpdateStars(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdateStars_Int32_Void__Delegate", this, count);
    // The first count stars are lit and the rest greyed; a count of 3 lights indexes 0, 1 and 2. A
    // count above the number of widgets just lights them all.
    for (size_t i = 0; i < Stars.size(); ++i)
        if (Stars[i]) Stars[i]->SetSpriteName(int32_t(i) < count ? "星星" : "灰化五角星");
}

void Tail_Enchant::UpdatePro() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdatePro_Void__Delegate", this);
    const Pad_TailData* data = Data();
    const T_base_tail_enchant* cur = data ? data->GetCurEnchantData() : nullptr;
    const T_base_tail_enchant* next = data ? data->GetNextEnchantData() : nullptr;
    if (!cur && !next) return;
    // Before the first enchant the next level's attributes are listed instead. The gain then
    // compares that list with itself, so the values appear without a plus. At the top level next
    // is null and the plus stays empty too.
    const Pairs& pairs = EnchantPro(cur ? cur : next);
    const Pairs& nextPairs = EnchantPro(next);
    // Two more than the attributes, for the two point rows that follow them.
    Grow(_upProList, pairs.size() + 2, TempPro, ProGrid);
    size_t k = 0;
    for (; k < pairs.size() && k < _upProList.size(); ++k) {
        const auto [id, value] = pairs[k];
        // With 100 now and 120 at the next level the row shows the value for 100 and "+20". An
        // attribute the next level lacks reads as 0 there, which gives no plus.
        FillRow(*_upProList[k], AttName(id) + ":", UIUtility::GetAttStrByKey(id, float(value)),
                next ? Gain(ValueIn(nextPairs, id) - value) : std::string());
    }
    // The free-point row, then the per-element maximum row, each only while the level gives some.
    const struct {
        const char* key;
        int32_t cur, next;
    } extra[] = {{"fumopoint", cur ? int32_t(cur->FREE_POINT) : 0, next ? int32_t(next->FREE_POINT) : 0},
                 {"fumopointmax", cur ? int32_t(cur->UP_ADDPOINT) : 0, next ? int32_t(next->UP_ADDPOINT) : 0}};
    for (const auto& e : extra) {
        if (k >= _upProList.size()) break;
        if (cur && e.cur > 0)
            FillRow(*_upProList[k], Text(e.key), std::to_string(e.cur), next ? Gain(e.next - e.cur) : std::string());
        else
            ShowRow(*_upProList[k], false);
        // Counts a hidden row as used too, so each of the two keeps its own place behind the
        // attributes.
        ++k;
    }
    // Hides rows left over from a level with more attributes, before the grid is laid out again.
    for (; k < _upProList.size(); ++k) ShowRow(*_upProList[k], false);
    if (ProGrid) ProGrid->Reposition();
    ResetLater(ProSv);
    // The element area appears from level 2 on.
    if (FivePros) FivePros->SetActive(cur && cur->ENCHANT_LEVEL > 1);
}

// Hands the scroll view to the parent panel; without a parent the view keeps its position.
void Tail_Enchant::ResetLater(const Ref<UIScrollView>& sv) {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__ResetLater_Object_Void__Delegate", this, sv);
    if (Parent) Parent->ResetScrollLater(sv);
}

void Tail_Enchant::UpdateUpProCost() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdateUpProCost_Void__Delegate", this);
    const Pad_TailData* data = Data();
    const T_base_tail_enchant* next = data ? data->GetNextEnchantData() : nullptr;
    // Cleared before the early return below, so no old cost stays in the list at the top level.
    // DrawOwnedCost refills this same list, so its content must not be taken for the enchant cost
    // later on.
    _costList.clear();
    // The cost area and the maximum picture exclude each other; having no next row decides between
    // them.
    if (CostParent) CostParent->SetActive(next != nullptr);
    if (MaxPic) MaxPic->SetActive(next == nullptr);
    if (!next) {
        SetText(Rate, "");
        return;
    }
    TailCostCells::Fill(_costList, next->MONEY, next->COST_ENERGY, next->COST);
    TailCostCells::Draw(_costList, _costItems, Parent ? Parent->TempBagitem : Ref<GuiBagItem>(), CostGrid);
    // The table holds tenths of a percent and the division drops the rest: 255 is shown as 25.
    const int32_t percent = int32_t(next->PROBABILITY) / 10;
    // With TIMES 10 and 3 failures the text shows 7. At 8 failures it shows 2, and from 9 on the
    // other text is used, which has no count. data cannot be null here, because next came from it.
    if (data->EnchantFailNum < int32_t(next->TIMES) - 1)
        SetText(Rate, common::StringFormat::Format(Text("fumorate"), percent, int32_t(next->TIMES) - data->EnchantFailNum));
    else
        SetText(Rate, common::StringFormat::Format(Text("fumorate100"), percent));
}

void Tail_Enchant::OnClickEnchantBtn() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__OnClickEnchantBtn_Void__Delegate", this);
    PlayClick();
    // Sends no arguments. The outcome message is shown by EnchantResult, not here.
    CServicesTail::SendTailFumo();
}

void Tail_Enchant::EnchantResult(bool success) {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__EnchantResult_Boolean_Void__Delegate", this, success);
    Tip(Text(success ? "EnchantSuccess" : "EnchantFail"));
}

void Tail_Enchant::CheckRed() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__CheckRed_Void__Delegate", this);
    const Pad_TailData* data = Data();
    // The flag is read as it stands in the data; without data the dot is hidden.
    if (BtnRed) BtnRed->SetActive(data && data->EnchantRed);
}

// ---------------------------------------------------------------- element points

void Tail_Enchant::UpdateFivePro() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdateFivePro_Void__Delegate", this);
    UpdatePoint();
    UpdateFiveProProgress();
    // An open panel is refreshed in place, for example after a point was spent in it. Closed
    // panels are skipped, as the handler that opens one fills it.
    if (Shown(FiveProPanel)) {
        UpdateFiveProValue();
        UpdateFiveProPanel();
    }
    if (Shown(BuyPointPanel)) UpdateBuyPointCost();
    if (Shown(ResetPanel)) UpdateResetCost();
}

void Tail_Enchant::UpdatePoint() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdatePoint_Void__Delegate", this);
    Pad_TailData* data = Data();
    if (!data) return;
    // Shows the points still to spend beside the maximum; UpdateResetCost compares the same two
    // numbers.
    SetText(LeftPoint, common::StringFormat::Format(Text("leftpoint"), data->CurEnchantPoint, data->GetMaxPoint()));
}

void Tail_Enchant::UpdateFiveProProgress() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdateFiveProProgress_Void__Delegate", this);
    Pad_TailData* data = Data();
    const T_base_tail_enchant* row = data ? data->GetCurEnchantData() : nullptr;
    // Without a current level there is no maximum to measure against, so labels and bars stay as
    // they are.
    if (!row) return;
    const int32_t most = int32_t(row->UP_ADDPOINT);
    for (size_t i = 0; i < FiveProLab.size(); ++i) {
        // The label's index is the element position, counted from 0 like _curFivePos. With 3
        // points of 10 the label reads "3/10" and the bar stands at 0.3.
        const int32_t a = data->GetCurFivePoint(int32_t(i));
        SetText(FiveProLab[i], std::to_string(a) + "/" + std::to_string(most));
        // A level without a per-element maximum shows an empty bar rather than dividing by zero.
        if (i < FiveProProgress.size() && FiveProProgress[i])
            FiveProProgress[i]->SetFillAmount(most > 0 ? float(a) / float(most) : 0.0f);
    }
}

void Tail_Enchant::ClickFivePro(Ref<engine::GameObject> button) {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__ClickFivePro_GameObject_Void__Delegate", this, button);
    if (!button) return;
    // The button's object name carries the element position, so the buttons must be named "0" to
    // "4". Any other name is logged and the panel stays closed.
    const std::optional<int32_t> pos = common::NumberFormat::ParseInt32(button->name());
    if (!pos || *pos < 0 || *pos > 4) {
        engine::LogError("Tail_Enchant: element button \"" + button->name() + "\" names no element position");
        return;
    }
    PlayClick();
    // Has to be set before the two updates below, which read the position from this field.
    _curFivePos = *pos;
    if (FiveProPanel) FiveProPanel->SetActive(true);
    UpdateFiveProValue();
    UpdateFiveProPanel();
}

void Tail_Enchant::UpdateFiveProValue() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdateFiveProValue_Void__Delegate", this);
    Pad_TailData* data = Data();
    const T_base_tail_enchant* row = data ? data->GetCurEnchantData() : nullptr;
    if (!row) return;
    const std::string p = std::to_string(_curFivePos);
    const int32_t a = data->GetCurFivePoint(_curFivePos);
    if (FiveProIcon) FiveProIcon->SetSpriteName("fivepro_" + p);
    SetText(FiveProName, Text("fivepro_" + p));
    if (FiveCurPoint) {
        FiveCurPoint->SetText(common::StringFormat::Format(Text("curpoint"), a) + "/" + std::to_string(row->UP_ADDPOINT));
        // The font style changes once the element has reached the level's maximum.
        UIUtility::ChangeFontStyle(*FiveCurPoint, a < int32_t(row->UP_ADDPOINT) ? "c17" : "c7");
    }
    const std::string des = Text("fivedes_" + p);
    SetText(FiveProDes, des);
    // Without a description the title moves 20 units up, from 65 to 85.
    if (FiveProTitle) FiveProTitle->SetLocalPosition({0, des.empty() ? 85.0f : 65.0f, 0});
}

void Tail_Enchant::UpdateFiveProPanel() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdateFiveProPanel_Void__Delegate", this);
    Pad_TailData* data = Data();
    if (!data) return;
    const T_base_tail_addpoint* cur = data->GetCurAddPointData(_curFivePos);
    const T_base_tail_addpoint* next = data->GetNextAddPointData(_curFivePos);
    // With neither a current nor a next row there is nothing to list, and the rows drawn before
    // remain.
    if (!cur && !next) return;
    // An element without points yet borrows the attribute list of its first step, so the player
    // sees what a point would bring.
    const Pairs& pairs = AddPointPro(cur ? cur : next);
    const Pairs& nextPairs = AddPointPro(next);
    Grow(_fiveProList, pairs.size(), TempFivePro, FiveProGrid);
    for (size_t k = 0; k < _fiveProList.size(); ++k) {
        const tempPro& row = *_fiveProList[k];
        if (k >= pairs.size()) {
            ShowRow(row, false);
            continue;
        }
        const auto [id, value] = pairs[k];
        if (row.Icon) row.Icon->SetSpriteName("pro_" + std::to_string(id));
        const T_base_fighter_property* fp = Fighter(id);
        // Attributes marked 1 or 2 in the fighter table are formatted as rates, others as plain
        // numbers. An attribute unknown to that table counts as plain.
        const bool rate = fp && (fp->IS_RATE == 1 || fp->IS_RATE == 2);
        std::string shown;
        if (rate) shown = cur ? UIUtility::GetAttStrByData(fp, float(value), false) : "0%";
        else shown = cur ? std::to_string(value) : "0";
        std::string plus;
        // Without a current row the whole next value is the gain: a next value of 50 shows "0" and
        // "+50". With 50 now and 80 next it shows "50" and "+30", and at the last step no plus.
        if (!cur) plus = "+" + std::to_string(value);
        else if (next) plus = Gain(ValueIn(nextPairs, id) - value);
        FillRow(row, AttName(id) + ":", shown, plus);
    }
    if (FiveProGrid) FiveProGrid->Reposition();
    ResetLater(FiveProSv);
}

void Tail_Enchant::OnClickAddFivePro() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__OnClickAddFivePro_Void__Delegate", this);
    PlayClick();
    const Pad_TailData* data = Data();
    // Positions count from 0 but the request counts elements from 1, because OnClickReset sends 0
    // through this same call to take the points back. Dropping the + 1 would turn the first
    // element into a reset.
    if (data && data->CurEnchantPoint > 0) CServicesTail::SendTailAddWXPoint(_curFivePos + 1);
    else Tip(Text("nopoint"));
}

void Tail_Enchant::OnClickPointAddBtn() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__OnClickPointAddBtn_Void__Delegate", this);
    PlayClick();
    const Pad_TailData* data = Data();
    const T_base_tail_enchant* row = data ? data->GetCurEnchantData() : nullptr;
    // A level with an empty buy cost sells no points: the player gets a message and the panel
    // stays closed.
    if (!row || row->BUY_COST.empty()) {
        Tip(Text("nolevelbuy"));
        return;
    }
    if (BuyPointPanel) BuyPointPanel->SetActive(true);
    UpdateBuyPointCost();
}

void Tail_Enchant::DrawOwnedCost(const std::string& pairs, const Ref<UIGrid>& grid) {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__DrawOwnedCost_String_Object_Void__Delegate", this, pairs, grid);
    // Fill is used here just to turn the pair text into items; the two zeros keep gold and energy
    // entries out. This replaces the content of _costList.
    TailCostCells::Fill(_costList, 0, 0, pairs);
    std::vector<std::optional<RewardItem>> items;
    // Copies id and count into the form that AddRewardToGrid takes. An empty cost text gives an
    // empty list.
    for (const auto& item : _costList) items.push_back(RewardItem{item->ItemId, item->Num});
    UtilityTools::AddRewardToGrid(tempBuyCostItem ? tempBuyCostItem->gameObject() : Ref<engine::GameObject>(), items, grid,
                                  false, true, "[2e5b90]", "", "", nullptr);
}

void Tail_Enchant::UpdateBuyPointCost() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdateBuyPointCost_Void__Delegate", this);
    Pad_TailData* data = Data();
    const T_base_tail_enchant* row = data ? data->GetCurEnchantData() : nullptr;
    if (!row) return;
    DrawOwnedCost(row->BUY_COST, BuyPointGrid);
    // The points that can be bought are those between the free points and the level's ceiling: 30
    // most and 20 free leave 10. If the difference is below 1, the general value "tail_buytimes"
    // stands in, or 0 when that is missing too.
    int32_t limit = int32_t(row->MOST_POINT) - int32_t(row->FREE_POINT);
    if (limit < 1) limit = config::GeneralValues::TryGetInt("tail_buytimes").value_or(0);
    SetText(BuyPointDes, common::StringFormat::Format(Text("buypointdes"), data->GetHaveBuyPoint()) + "/" +
                             std::to_string(limit));
}

void Tail_Enchant::OnClickBuyPointBtn() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__OnClickBuyPointBtn_Void__Delegate", this);
    PlayClick();
    CServicesTail::SendTailBuyPoint();
}

void Tail_Enchant::ResetFivePro() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__ResetFivePro_Void__Delegate", this);
    PlayClick();
    if (ResetPanel) ResetPanel->SetActive(true);
    // Sets the button's grey state as well, which OnClickReset relies on.
    UpdateResetCost();
}

void Tail_Enchant::UpdateResetCost() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__UpdateResetCost_Void__Delegate", this);
    const auto* ext = LoadConfigManager::CommonConstantExtContainer;
    // The reset price is row 3 of the extended constants. If the table or the row is missing, an
    // empty text is drawn and the panel shows no cost.
    const T_base_common_constant_ext* row = ext ? ext->Dic.Get(3) : nullptr;
    DrawOwnedCost(row ? row->VALUE : std::string(), ResetGrid);
    Pad_TailData* data = Data();
    // When the points left equal the maximum, none are spent and there is nothing to reset.
    // Missing data is treated the same way, so the button is grey then.
    const bool nothingSpent = !data || data->CurEnchantPoint == data->GetMaxPoint();
    if (!ResetBtn) return;
    ExtensionMethods::SetGray(ResetBtn, nothingSpent);
    if (Ref<UILabel> caption = ResetBtn->gameObject()->GetComponentInChildren<UILabel>(true))
        UIUtility::ChangeFontStyle(*caption, nothingSpent ? "grey" : "yellowbtn");
}

void Tail_Enchant::OnClickReset() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__OnClickReset_Void__Delegate", this);
    PlayClick();
    // The grey look set by UpdateResetCost doubles as the "nothing to reset" flag, so that method
    // must have run before. Changing how the button is greyed changes this decision too.
    if (ResetBtn && ExtensionMethods::isGray(ResetBtn)) Tip(Text("nofivereset"));
    else CServicesTail::SendTailAddWXPoint(0);
    // The panel closes in both cases, whether a request or a message went out.
    if (ResetPanel) ResetPanel->SetActive(false);
}

void Tail_Enchant::OnClickShowDetail() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__OnClickShowDetail_Void__Delegate", this);
    PlayClick();
    if (FiveProDetailPanel) FiveProDetailPanel->SetActive(true);
    // Has to come before Grow, which takes the row count from the totals gathered here.
    HandleDetailData();
    Grow(_totalFiveProList, _totalPro.size(), TempFivePro, FiveProDetailGrid);
    size_t k = 0;
    for (const auto& [id, total] : _totalPro) {
        // Guards against Grow having stopped short, in which case the remaining totals are left
        // out.
        if (k >= _totalFiveProList.size()) break;
        // After the loop k is the first unused row, where the hiding loop below starts.
        const tempPro& row = *_totalFiveProList[k++];
        FillRow(row, AttName(id) + ":", UIUtility::GetAttStrByKey(id, float(total)), "");
        if (row.Icon) row.Icon->SetSpriteName("pro_" + std::to_string(id));
    }
    for (; k < _totalFiveProList.size(); ++k) ShowRow(*_totalFiveProList[k], false);
    if (FiveProDetailGrid) FiveProDetailGrid->Reposition();
    ResetLater(FiveProDetailSv);
}

// Adds up the attributes of all elements into _totalPro. It starts from an empty map on each call,
// so reopening the panel does not count anything twice; without data the map stays empty and the
// panel lists nothing.
void Tail_Enchant::HandleDetailData() {
    CORV_HOTFIX_HOOK(void, "__Tail_Enchant__HandleDetailData_Void__Delegate", this);
    _totalPro.Clear();
    Pad_TailData* data = Data();
    if (!data) return;
    // The number of element labels sets how many elements are summed.
    for (size_t p = 0; p < FiveProLab.size(); ++p) {
        if (const T_base_tail_addpoint* cur = data->GetCurAddPointData(int32_t(p))) {
            // Elements may share an attribute, and their values add up: 20 from one and 15 from
            // another give 35.
            for (const auto& [id, value] : AddPointPro(cur)) _totalPro.GetOrAdd(id) += value;
        } else if (const T_base_tail_addpoint* next = data->GetNextAddPointData(int32_t(p))) {
            // An element without points still lists the attributes of its first step, with 0.
            // TryAdd leaves a sum from an earlier element alone, and a later element can still add
            // to the 0.
            for (const auto& [id, value] : AddPointPro(next)) _totalPro.TryAdd(id, 0);
        }
    }
}
