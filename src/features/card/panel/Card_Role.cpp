/*
 * Runs a card collection page: a grid of cards, the details of the chosen one, a pop-up that
 * breaks card items into experience and a pop-up of collection targets. Show picks the card type,
 * fills the cells and activates the page; a cell's toggle then sets _curCard through OnChangeCard,
 * and UpdateData redraws the open parts from Pad_CardData and the bag. The buttons send requests
 * and change no card levels here. Cells, break items and target lines are pooled: they are added
 * when needed and hidden when spare. Object names carry the card ids and item qualities that the
 * toggles stand for.
 */
#include "features/card/panel/Card_Role.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tujian_card.h"
#include "config/tables/T_base_tujian_card_target.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/card/CServicesCard.h"
#include "features/card/Pad_CardData.h"
#include "features/card/panel/CardPanelTools.h"
#include "features/card/panel/Pad_Card.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace cardpanel;

CORV_TYPE(Card_Role, engine::Behaviour, Field("Parent", &Card_Role::Parent), Field("CardGrid", &Card_Role::CardGrid),
          Field("CardSv", &Card_Role::CardSv), Field("tempCard", &Card_Role::tempCard),
          Field("CardTitle", &Card_Role::CardTitle), Field("Name", &Card_Role::Name), Field("Stars", &Card_Role::Stars),
          Field("CostItem", &Card_Role::CostItem), Field("Progress", &Card_Role::Progress),
          Field("ProLab", &Card_Role::ProLab), Field("Active", &Card_Role::Active), Field("InActive", &Card_Role::InActive),
          Field("BreakRed", &Card_Role::BreakRed), Field("Pro", &Card_Role::Pro), Field("Plus", &Card_Role::Plus),
          Field("UpArrow", &Card_Role::UpArrow), Field("TargetPanel", &Card_Role::TargetPanel),
          Field("tempTarget", &Card_Role::tempTarget), Field("TargetGrid", &Card_Role::TargetGrid),
          Field("BreakPanel", &Card_Role::BreakPanel), Field("BreakSv", &Card_Role::BreakSv),
          Field("BreakGrid", &Card_Role::BreakGrid), Field("BreakTip", &Card_Role::BreakTip),
          Field("tempBagitem", &Card_Role::tempBagitem), Field("BreakTogs", &Card_Role::BreakTogs),
          Field("TargetLab", &Card_Role::TargetLab), Field("ExpLab", &Card_Role::ExpLab),
          Field("BreakBtnLab", &Card_Role::BreakBtnLab), Field("UplvlBtnLab", &Card_Role::UplvlBtnLab),
          Field("ActiveBtnLab", &Card_Role::ActiveBtnLab), Field("ColTitleLab", &Card_Role::ColTitleLab),
          Field("ColActiveLab", &Card_Role::ColActiveLab), Field("ColActiveBtnLab", &Card_Role::ColActiveBtnLab),
          Field("BreakTitleLab", &Card_Role::BreakTitleLab), Field("AccesBtnLab", &Card_Role::AccesBtnLab),
          Field("StartBreakBtnLab", &Card_Role::StartBreakBtnLab), Field("BreakTogLab", &Card_Role::BreakTogLab),
          Method("OnClickActiveBtn", &Card_Role::OnClickActiveBtn),
          Method("OnClickUpgradeBtn", &Card_Role::OnClickUpgradeBtn), Method("OnChangeCard", &Card_Role::OnChangeCard),
          Method("OnClickTargetBtn", &Card_Role::OnClickTargetBtn), Method("OnClickBreakBtn", &Card_Role::OnClickBreakBtn),
          Method("CloseBreakPanel", &Card_Role::CloseBreakPanel), Method("CloseTargetPanel", &Card_Role::CloseTargetPanel),
          Method("OnClickAccessBtn", &Card_Role::OnClickAccessBtn),
          Method("OnClickStartBreakBtn", &Card_Role::OnClickStartBreakBtn),
          Method("OnChangeBreakTog", &Card_Role::OnChangeBreakTog));

namespace {

constexpr const char* kLitStar = "星星";
constexpr const char* kGreyStar = "灰化五角星";

// An empty object or a missing child gives an empty reference, so callers can bind optional parts
// without testing each step.
engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& go, const char* name) {
    engine::Ref<engine::Transform> t = go ? go->transform()->Find(name) : engine::Ref<engine::Transform>();
    return t ? t->gameObject() : engine::Ref<engine::GameObject>();
}
template <class C>
engine::Ref<C> ChildComponent(const engine::Ref<engine::GameObject>& go, const char* name) {
    engine::Ref<engine::GameObject> child = Child(go, name);
    return child ? child->GetComponent<C>() : engine::Ref<C>();
}

// The first num stars are lit: with five stars and num 3, indexes 0 to 2. Zero or less greys all
// of them, and a num above the count lights them all.
void LightStars(const std::vector<engine::Ref<UISprite>>& stars, int32_t num) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetSpriteName(int32_t(i) < num ? kLitStar : kGreyStar);
}

// The "key,value" entries of an attribute text; other entries give none.
struct AttEntry {
    bool valid = false;
    int32_t key = 0;
    int32_t value = 0;
};
// Splits at semicolons, then commas. "1,20;x;3,40" gives three entries, of which the middle one is
// invalid: a malformed part keeps its place in the list. An empty text gives an empty list.
std::vector<AttEntry> AttEntries(const std::string& pro) {
    std::vector<AttEntry> out;
    if (pro.empty()) return out;
    for (const std::string& part : ExtensionMethods::StringSplit(pro, ";")) {
        const std::vector<std::string> f = ExtensionMethods::StringSplit(part, ",");
        if (f.size() == 2) out.push_back({true, ExtensionMethods::ToInt(f[0]), ExtensionMethods::ToInt(f[1])});
        else out.push_back({});
    }
    return out;
}

// The display kind of an attribute: 1 tenths of a percent, 2 hundredths, else a plain value.
int32_t RateKind(int32_t key) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    // The table is looked up by the DecKey form of the key, not the key itself; a missing row
    // counts as a plain value.
    const T_base_fighter_property* row = table ? table->dict.Get(config::DecKey(key)) : nullptr;
    return row ? row->IS_RATE : 0;
}

std::string Num(float v) { return common::NumberFormat::ToString(v); }

}  // namespace

// ---------------------------------------------------------------- card cell

Card_Role::TempCard::TempCard(engine::Ref<engine::GameObject> go, Card_Role& page) : Parent(&page), Go(go) {
    if (!go) return;
    Bg = go->GetComponent<UISprite>();
    // The search can return the sprite on tex itself, which must not take an index: SetInfo
    // compares the position in Tex with ATLAS.
    if (engine::Ref<engine::GameObject> tex = Child(go, "tex"))
        for (const engine::Ref<UISprite>& s : tex->GetComponentsInChildren<UISprite>(true))
            if (s->gameObject() != tex) Tex.push_back(s);
    if (engine::Ref<engine::GameObject> grid = Child(go, "grid"))
        for (const engine::Ref<UISprite>& s : grid->GetComponentsInChildren<UISprite>(true))
            if (s->gameObject() != grid) Stars.push_back(s);
    Tog = go->GetComponent<UIToggle>();
    // The group is read once, at creation, so Show has to set CardType before it makes cells.
    // OnChangeCard listens to groups 1 and 2.
    if (Tog) Tog->group = page.CardType;
    Red = Child(go, "red");
}

// Draws the card from its current row or, while it is inactive, from its next row and greyed.
// Without a row the cell keeps its former picture and Config becomes null.
void Card_Role::TempCard::SetInfo(int32_t id) {
    CardID = id;
    Pad_CardData* data = CardData();
    if (!data) return;
    const bool active = data->CardIsActive(id);
    Config = active ? data->GetCurCardData(id) : data->GetNextCardData(id);
    if (!Config) return;
    if (Bg) Bg->SetSpriteName(Config->QUALITY);
    // A level 1 card has no lit star and a level 4 card has three.
    SetStars(Config->LEVEL - 1);
    // Each child sprite of tex stands for one atlas; only the one at index ATLAS is shown and gets
    // the card's picture.
    for (size_t i = 0; i < Tex.size(); ++i) {
        const bool shown = int32_t(i) == Config->ATLAS;
        SetVisible(Tex[i], shown);
        if (!shown) continue;
        Tex[i]->SetSpriteName(Config->UI_NAME);
        ExtensionMethods::SetGray(Tex[i].as<UIWidget>(), !active);
    }
}

void Card_Role::TempCard::UpdateInfo() {
    SetInfo(CardID);
}

void Card_Role::TempCard::SetStars(int32_t num) {
    LightStars(Stars, num);
}

void Card_Role::TempCard::UpdateRed() {
    Pad_CardData* data = CardData();
    SetVisible(Red, data && Config && data->GetCardRed(Config->ID));
}

// ---------------------------------------------------------------- target line

Card_Role::TempTarget::TempTarget(engine::Ref<engine::GameObject> go, Card_Role& page) : Go(go), Parent(&page) {
    if (!go) return;
    Des = ChildComponent<UILabel>(go, "des");
    Pro = ChildComponent<UILabel>(go, "pro");
    HaveActive = Child(go, "active");
    ActiveBtn = ChildComponent<UIButton>(go, "activebtn");
}

// The count is that of the page's CardType. With 3 active cards against REQ_NUM 5 the text holds
// "3/5" in the kShort colour, and the button stays hidden.
void Card_Role::TempTarget::SetInfo(const T_base_tujian_card_target* data) {
    CORV_HOTFIX_HOOK(void, "__Card_Role_TempTarget__SetInfo_T_base_tujian_card_target_Void__Delegate", this, data);
    Config = data;
    Pad_CardData* card = CardData();
    if (!data || !card || !Parent) return;
    const int32_t n = card->GetActiveNum(Parent->CardType);
    const std::string count = std::string(n < data->REQ_NUM ? kShort : kEnough) + std::to_string(n) + "/" +
                              std::to_string(data->REQ_NUM) + "[-]";
    SetLabel(Des, common::StringFormat::Format(Text("card_role", "des"), data->ID, count));
    std::string pros;
    for (const AttEntry& e : AttEntries(data->PRO))
        if (e.valid)
            pros += Text("AttName", std::to_string(e.key)) + UIUtility::GetAttStrByKey(e.key, float(e.value));
    SetLabel(Pro, pros);
    const bool received = card->TargetHaveReceive(data->ID);
    SetVisible(HaveActive, received);
    if (ActiveBtn) SetVisible(ActiveBtn, !received && n >= data->REQ_NUM);
}

void Card_Role::TempTarget::OnClickBtn() {
    if (Config) CServicesCard::SendTujianCardSuit(Config->ID);
}

// ---------------------------------------------------------------- page

Card_Role::Card_Role() {
    _cardList.reserve(100);
    _target.reserve(100);
    _breakItems.reserve(500);
    _breakList.reserve(500);
    _quals.reserve(10);
    _selectItem.reserve(500);
}

Card_Role::~Card_Role() = default;

void Card_Role::Awake() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__Awake_Void__Delegate", this);
    InitLanguage();
    // A tap beside the break pop-up, on its screen-wide mask, closes it.
    if (BreakPanel)
        if (engine::Ref<engine::Transform> mask = BreakPanel->transform()->Find("BreakMask")) {
            // The handler holds its own reference and tests it at the tap, because the listener
            // belongs to the mask object, not to the page.
            engine::Ref<Card_Role> self(this);
            UIEventListener::Get(mask->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
                if (self) self->CloseBreakPanel();
            };
        }
}

void Card_Role::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__InitLanguage_Void__Delegate", this);
    const std::pair<const engine::Ref<UILabel>*, const char*> captions[] = {
        {&TargetLab, "TargetLab"},         {&ExpLab, "ExpLab"},
        {&BreakBtnLab, "BreakBtnLab"},     {&UplvlBtnLab, "UplvlBtnLab"},
        {&ActiveBtnLab, "ActiveBtnLab"},   {&ColTitleLab, "ColTitleLab"},
        {&ColActiveLab, "ColActiveLab"},   {&ColActiveBtnLab, "ActiveBtnLab"},
        {&BreakTitleLab, "BreakTitleLab"}, {&AccesBtnLab, "AccesBtnLab"},
        {&StartBreakBtnLab, "StartBreakBtnLab"},
    };
    for (const auto& [label, key] : captions) SetLabel(*label, Text("card_role", key));
    for (size_t i = 0; i < BreakTogLab.size(); ++i) SetLabel(BreakTogLab[i], Text("card_role", "BreakTogLab" + std::to_string(i)));
}

// Opens the page for a card type. A negative selectid chooses the first card; an id that is not in
// the list chooses none and leaves _curCard as it was.
void Card_Role::Show(int32_t type, int32_t selectid) {
    CORV_HOTFIX_HOOK(void, "__Card_Role__Show_Int32_Int32_Void__Delegate", this, type, selectid);
    CardType = type;
    Pad_CardData* data = CardData();
    if (!data) return;
    // The card data reuses its id list: copy it before the cells query the data again.
    const std::vector<int32_t> ids = data->GetCardIDs(type);
    // Cells are reused from one call to the next and only the shortfall is created: with 12 cells
    // and 15 ids, three more. Without a template or grid the loop ends at once.
    while (_cardList.size() < ids.size() && tempCard && CardGrid)
        _cardList.emplace_back(engine::Instantiate(tempCard, CardGrid->transform(), false), *this);
    for (size_t i = 0; i < _cardList.size(); ++i) {
        TempCard& cell = _cardList[i];
        if (i >= ids.size()) {
            SetVisible(cell.Go, false);
            continue;
        }
        SetVisible(cell.Go, true);
        // OnChangeCard turns this name back into the card id.
        if (cell.Go) cell.Go->SetName(std::to_string(ids[i]));
        cell.SetInfo(ids[i]);
        const bool chosen = selectid < 0 ? i == 0 : ids[i] == selectid;
        if (chosen) _curCard = ids[i];
        if (cell.Tog) cell.Tog->Set(chosen, true);
    }
    if (CardGrid) CardGrid->Reposition();
    // Activation comes last, because it can run OnEnable, which draws from _curCard and the cells
    // prepared above.
    SetVisible(gameObject(), true);
}

// Puts the reset off through the panel's DelayAction. The reference is copied into the callback,
// since sv belongs to the caller and may be gone by then, and it is tested again when the callback
// runs.
void Card_Role::ResetScrollLater(const engine::Ref<UIScrollView>& sv) {
    CORV_HOTFIX_HOOK(void, "__Card_Role__ResetScrollLater_Object_Void__Delegate", this, sv);
    if (!Parent || !sv) return;
    engine::Ref<UIScrollView> view = sv;
    Parent->DelayAction(3, [view] {
        if (view) view->ResetPosition();
    });
}

void Card_Role::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__OnEnable_Void__Delegate", this);
    UpdateData();
    ResetScrollLater(CardSv);
    UpdateRed();
}

void Card_Role::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__UpdateData_Void__Delegate", this);
    UpdateLeftData();
    UpdateRightData();
    // Pop-ups are redrawn only while open, as the buttons that open them redraw them anyway. The
    // null list makes the break panel read the bag anew, and KeepChoiceListed carries the player's
    // choice over.
    if (Shown(BreakPanel)) UpdateBreakData(nullptr);
    if (Shown(TargetPanel)) UpdateTargetPanel();
}

void Card_Role::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__UpdateRed_Void__Delegate", this);
    Pad_CardData* data = CardData();
    SetVisible(BreakRed, data && data->GetBreakRed(CardType));
    for (TempCard& cell : _cardList) cell.UpdateRed();
}

void Card_Role::UpdateRightData() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__UpdateRightData_Void__Delegate", this);
    for (TempCard& cell : _cardList) cell.UpdateInfo();
}

void Card_Role::SetStars(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__Card_Role__SetStars_Int32_Void__Delegate", this, num);
    LightStars(Stars, num);
}

// Draws the chosen card: stars and experience when active, the activation cost when not. If the
// needed row is missing it returns early, so the title and attributes keep their former content.
void Card_Role::UpdateLeftData() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__UpdateLeftData_Void__Delegate", this);
    Pad_CardData* data = CardData();
    if (!data) return;
    SetLabel(Name, Text("card", "name" + std::to_string(_curCard)));
    const bool active = data->CardIsActive(_curCard);
    SetVisible(Active, active);
    SetVisible(InActive, !active);
    if (Pro) Pro->transform()->SetLocalPosition(active ? engine::Vector3(-147, 57, 0) : engine::Vector3(-147, 90, 0));
    const T_base_tujian_card* row = nullptr;
    if (active) {
        row = data->GetCurCardData(_curCard);
        if (!row) return;
        const T_base_tujian_card* next = data->GetNextCardData(_curCard);
        // At the top level there is no next row, and the current row's own EXP serves as the goal.
        // With 30 experience and a goal of 120 the bar stands at 0.25.
        const int32_t need = next ? next->EXP : row->EXP;
        SetStars(row->LEVEL - 1);
        if (Progress) Progress->SetValue(need == 0 ? 0.0f : float(data->CardExp) / float(need));
        SetLabel(ProLab, std::to_string(data->CardExp) + "/" + std::to_string(need));
    } else {
        row = data->GetNextCardData(_curCard);
        if (!row) return;
        const std::vector<std::string> cost = ExtensionMethods::StringSplit(row->COST_ITEM, ",");
        // COST_ITEM must be exactly "item,count". From "5001,10" with 4 owned the label reads
        // "4/10" in the kShort colour; any other shape leaves CostItem unchanged.
        if (cost.size() == 2 && CostItem) {
            const int32_t item = ExtensionMethods::ToInt(cost[0]);
            const int32_t count = ExtensionMethods::ToInt(cost[1]);
            const int32_t owned = BagPacks::Instance().GetItemCount(item);
            CostItem->SetValue(GuiBagItem::Value(item), false);
            CostItem->SetDownName(Text("ItemName", std::to_string(item)), "", true);
            CostItem->SetCountLabel(std::string(owned < count ? kShort : kEnough) + std::to_string(owned) + "/" +
                                    std::to_string(count));
        }
    }
    if (CardTitle) CardTitle->SetValue(GuiBagItem::Value(row->HEAD_ICON), false);
    UpdateProData();
}

// Builds two texts with matching lines: the present values on the left and the gain of the next
// level on the right. An inactive card takes its attributes from the next row, as if it rose from
// zero.
void Card_Role::UpdateProData() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__UpdateProData_Void__Delegate", this);
    Pad_CardData* data = CardData();
    if (!data) return;
    const T_base_tujian_card* cur = data->GetCurCardData(_curCard);
    const T_base_tujian_card* next = data->GetNextCardData(_curCard);
    const T_base_tujian_card* shown = cur ? cur : next;
    const std::vector<AttEntry> entries = AttEntries(shown ? shown->PRO : std::string());
    const std::vector<AttEntry> nextEntries = AttEntries(next ? next->PRO : std::string());
    // Rows are matched by attribute key, not position, so the next level may list its attributes
    // in another order. A key it lacks counts as no gain.
    auto nextValue = [&](int32_t key) -> const AttEntry* {
        for (const AttEntry& e : nextEntries)
            if (e.valid && e.key == key) return &e;
        return nullptr;
    };
    std::string left, right;
    std::vector<bool> arrows;
    arrows.reserve(entries.size() + 1);
    for (const AttEntry& e : entries) {
        if (!e.valid) {
            arrows.push_back(false);
            continue;
        }
        const int32_t kind = RateKind(e.key);
        // A stored 125 of kind 1 is shown as 12.5%, and of kind 2 as 1.25%.
        const float div = kind == 1 ? 10.0f : kind == 2 ? 100.0f : 1.0f;
        const std::string name = std::string(kCaption) + Text("AttName", std::to_string(e.key)) + "[-]" + kValue;
        bool arrow = false;
        if (cur) {
            const AttEntry* n = nextValue(e.key);
            if (kind == 1 || kind == 2) {
                left += name + "  +" + Num(float(e.value) / div) + "%[-]\n";
                const float gain = n ? float(n->value) / div - float(e.value) / div : 0.0f;
                arrow = n && gain > 0;
                // The line break is written even without a gain; otherwise later gains would move
                // up beside the wrong attribute.
                right += arrow ? Num(gain) + "%\n" : "\n";
            } else {
                left += name + "  +" + std::to_string(e.value) + "[-]\n";
                // Going from 20 to 35 shows 15 with an arrow; an equal or lower next value shows
                // neither.
                const int32_t gain = n ? n->value - e.value : 0;
                arrow = n && gain >= 1;
                right += arrow ? std::to_string(gain) + "\n" : "\n";
            }
        } else if (kind == 1 || kind == 2) {
            left += name + "  +0%[-]\n";
            right += Num(float(e.value) / div) + "%\n";
            arrow = true;
        } else {
            left += name + "  +0[-]\n";
            right += std::to_string(e.value) + "\n";
            arrow = true;
        }
        arrows.push_back(arrow);
    }
    const std::string expName = std::string(kCaption) + Text("card", "expname") + "[-]" + kValue;
    if (cur) {
        left += expName + " +" + std::to_string(cur->TUJIAN_EXP_SHOW) + "[-]";
        const bool gain = next && next->TUJIAN_EXP_SHOW - cur->TUJIAN_EXP_SHOW >= 1;
        right += gain ? std::to_string(next->TUJIAN_EXP_SHOW - cur->TUJIAN_EXP_SHOW) + "\n" : "\n";
        arrows.push_back(gain);
    } else {
        left += expName + " +0[-]";
        right += std::to_string(next ? next->TUJIAN_EXP : 0) + "\n";
        arrows.push_back(true);
    }
    SetLabel(Pro, left);
    SetLabel(Plus, right);
    // Arrow objects past the collected entries are hidden, which clears those left from a card
    // with more attributes.
    for (size_t i = 0; i < UpArrow.size(); ++i) SetVisible(UpArrow[i], i < arrows.size() && arrows[i]);
}

// ---------------------------------------------------------------- buttons

void Card_Role::OnClickActiveBtn() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__OnClickActiveBtn_Void__Delegate", this);
    CServicesCard::SendTujianCardUpgrade(_curCard);
    PlayClick();
}

void Card_Role::OnClickUpgradeBtn() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__OnClickUpgradeBtn_Void__Delegate", this);
    CServicesCard::SendTujianCardUpgrade(_curCard);
    PlayClick();
}

void Card_Role::OnChangeCard() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__OnChangeCard_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Acts only on the toggle that was switched on, in one of the groups the cells take from
    // CardType.
    if (!tog || !tog->value() || (tog->group != 1 && tog->group != 2)) return;
    _curCard = ExtensionMethods::ToInt(tog->gameObject()->name());
    UpdateData();
    PlayClick();
}

void Card_Role::OnClickTargetBtn() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__OnClickTargetBtn_Void__Delegate", this);
    SetVisible(TargetPanel, true);
    UpdateTargetPanel();
    PlayClick();
}

void Card_Role::OnClickBreakBtn() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__OnClickBreakBtn_Void__Delegate", this);
    SetVisible(BreakPanel, true);
    UpdateBreakData(nullptr);
}

void Card_Role::CloseBreakPanel() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__CloseBreakPanel_Void__Delegate", this);
    SetVisible(BreakPanel, false);
}

void Card_Role::CloseTargetPanel() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__CloseTargetPanel_Void__Delegate", this);
    SetVisible(TargetPanel, false);
}

// Opens the access item's tip and then its origin view. The item is created just for this; if it
// has no item row, that is logged and nothing opens.
void Card_Role::OnClickAccessBtn() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__OnClickAccessBtn_Void__Delegate", this);
    BagItemPtr item = BagItem::Create(BagItemType::Generic, ACCES_ITEM);
    if (!item || !item->ItemConfig) {
        engine::LogErrorF("card panel: the access item {} has no item row", ACCES_ITEM);
        return;
    }
    item->Num = 1;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    tips->ShowTip(item, true);
    // The origin view opens only if the tip on show is a UIToolTipBase, so ShowTip has to come
    // first.
    if (auto* tip = dynamic_cast<UIToolTipBase*>(tips->ToolTipItem.get())) tip->OnClickShowOrigion();
}

// Asks to use each chosen item with its full Num, one request per item. With no choice it does
// nothing.
void Card_Role::OnClickStartBreakBtn() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__OnClickStartBreakBtn_Void__Delegate", this);
    if (_selectItem.empty()) return;
    for (const BagItemPtr& item : _selectItem)
        if (item) CServicesBackPack::SendUseBackPackItem(item->PlayerBackpackID, item->Num, 0, 1);
    // The choice is emptied before the redraw, or KeepChoiceListed would mark the same cells
    // again.
    _selectItem.clear();
    _showexp = 0;
    const std::vector<BagItemPtr> none;
    // An empty list, unlike a null one, adds nothing and does not read the bag again.
    UpdateBreakData(&none);
}

void Card_Role::OnChangeBreakTog() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__OnChangeBreakTog_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (tog && tog->group == kBreakTogGroup) UpdateBreakData(nullptr);
}

// ---------------------------------------------------------------- break panel

int32_t Card_Role::BreakExp(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(int32_t, "__Card_Role__BreakExp_BagItem_Int32__Delegate", nullptr, item);
    // An item worth 50 in a stack of 4 counts 200; one without an item row counts 0.
    return item && item->ItemConfig ? item->ItemConfig->EFFECT_VALUE * item->Num : 0;
}

void Card_Role::WriteBreakTip() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__WriteBreakTip_Void__Delegate", this);
    SetLabel(BreakTip, common::StringFormat::Format(Text("card_role", "breaktip"), _showexp));
}

// Fills the break panel. A null list rebuilds it from the bag with the quality toggles as filter,
// while a given list is appended to the items already there, unfiltered.
void Card_Role::UpdateBreakData(const std::vector<BagItemPtr>* list) {
    CORV_HOTFIX_HOOK(void, "__Card_Role__UpdateBreakData_List_Void__Delegate", this, list);
    _quals.clear();
    // The toggle objects are named by quality number. With none switched on _quals stays empty and
    // no bag item passes the filter below.
    for (const engine::Ref<UIToggle>& tog : BreakTogs)
        if (tog && tog->value()) _quals.push_back(ExtensionMethods::ToInt(tog->gameObject()->name()));
    Pad_CardData* data = CardData();
    if (list) {
        _breakItems.insert(_breakItems.end(), list->begin(), list->end());
    } else {
        _breakItems.clear();
        for (const auto& [slot, item] : BagPacks::Instance().BagItemPackIndexs) {
            const T_base_item* row = item ? item->ItemConfig : nullptr;
            if (!row || row->TYPE != kCardItemType || row->SUB_TYPE != kCardItemType) continue;
            // EFFECT_VALUE1 is used as a card id: only items of cards already active are listed.
            if (!data || !data->CardIsActive(row->EFFECT_VALUE1)) continue;
            if (std::find(_quals.begin(), _quals.end(), row->QUALITY) == _quals.end()) continue;
            _breakItems.push_back(item);
        }
    }
    while (_breakList.size() < _breakItems.size() && tempBagitem && BreakGrid) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(tempBagitem->gameObject(), BreakGrid->transform(), false);
        _breakList.push_back(go->GetComponent<GuiBagItem>());
    }
    engine::Ref<Card_Role> self(this);
    for (size_t i = 0; i < _breakList.size(); ++i) {
        GuiBagItem* cell = _breakList[i].get();
        if (!cell) continue;
        if (i >= _breakItems.size()) {
            SetVisible(_breakList[i], false);
            continue;
        }
        SetVisible(_breakList[i], true);
        cell->SetValue(GuiBagItem::Value(_breakItems[i]), false);
        // Cells are reused, so an old arrow is removed here and KeepChoiceListed puts back those
        // still due.
        cell->SetArrow(false);
        cell->SetOnClickAction(
            [self](GuiBagItem& c) {
                if (self) self->OnChooseBreakItem(c);
            },
            true);
    }
    if (BreakGrid) BreakGrid->Reposition();
    // This comes after the cells are filled, as it sets arrows on them, and before the tip is
    // written, as it recounts _showexp.
    KeepChoiceListed();
    ResetScrollLater(BreakSv);
    WriteBreakTip();
}

// Drops chosen items that are no longer listed and adds up the experience afresh, so a stack whose
// Num has changed counts with its present size.
void Card_Role::KeepChoiceListed() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__KeepChoiceListed_Void__Delegate", this);
    auto listedAt = [this](const BagItemPtr& item) -> int {
        // Items are compared by PlayerBackpackID, so a different object for the same bag item
        // still matches. The index must lie in both lists, as the caller uses it for the item and
        // for its cell.
        for (size_t i = 0; i < _breakItems.size() && i < _breakList.size(); ++i)
            if (_breakItems[i] && item && _breakItems[i]->PlayerBackpackID == item->PlayerBackpackID) return int(i);
        return -1;
    };
    std::vector<BagItemPtr> kept;
    _showexp = 0;
    for (const BagItemPtr& item : _selectItem) {
        const int at = listedAt(item);
        if (at < 0) continue;
        const BagItemPtr& listed = _breakItems[size_t(at)];
        // Two chosen entries can lead to the same listed item; it is kept and counted once.
        if (std::find(kept.begin(), kept.end(), listed) != kept.end()) continue;
        // The listed object replaces the chosen one, so that OnChooseBreakItem finds it when the
        // player taps the cell again.
        kept.push_back(listed);
        _showexp += BreakExp(listed);
        if (GuiBagItem* cell = _breakList[size_t(at)].get()) cell->SetArrow(true);
    }
    _selectItem = std::move(kept);
}

void Card_Role::OnChooseBreakItem(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Card_Role__OnChooseBreakItem_GuiBagItem_Void__Delegate", this, &cell);
    const BagItemPtr item = cell.bagItem();
    if (!item) return;
    // The arrow is the cell's record of being chosen: a visible one means this tap takes the
    // choice back.
    const bool chosen = !(cell.ArrowSprite && cell.ArrowSprite->gameObject()->activeSelf());
    cell.SetArrow(chosen);
    const int32_t exp = BreakExp(item);
    if (chosen) {
        _showexp += exp;
        _selectItem.push_back(item);
    } else {
        _showexp -= exp;
        auto it = std::find(_selectItem.begin(), _selectItem.end(), item);
        if (it != _selectItem.end()) _selectItem.erase(it);
    }
    WriteBreakTip();
}

// ---------------------------------------------------------------- target panel

void Card_Role::UpdateTargetPanel() {
    CORV_HOTFIX_HOOK(void, "__Card_Role__UpdateTargetPanel_Void__Delegate", this);
    const auto* targets = LoadConfigManager::TujianCardTargetContainer;
    const size_t n = targets ? targets->list.size() : 0;
    while (_target.size() < n && tempTarget && TargetGrid) {
        _target.emplace_back(engine::Instantiate(tempTarget, TargetGrid->transform(), false), *this);
        TempTarget& line = _target.back();
        if (line.ActiveBtn) {
            engine::Ref<Card_Role> self(this);
            // The button keeps an index, not a pointer to the line, because _target can move its
            // elements when it grows.
            const size_t index = _target.size() - 1;
            // Handlers copied along with the template are removed, so a click runs only the one
            // added here.
            line.ActiveBtn->onClick.clear();
            line.ActiveBtn->onClick.emplace_back([self, index] {
                if (self && index < self->_target.size()) self->_target[index].OnClickBtn();
            });
        }
    }
    for (size_t i = 0; i < _target.size(); ++i) {
        SetVisible(_target[i].Go, i < n);
        if (i < n) _target[i].SetInfo(&targets->list[i]);
    }
    if (TargetGrid) TargetGrid->Reposition();
}
