/*
 * Implements several activity pages and the helpers they share for texts, button states, reward
 * icons and pooled rows. A page's ShowEvent receives the activity list; MakeRows matches the row
 * pool to it, ShowRewards fills the icons, and a page-specific step writes the labels. Rows are
 * reused between shows, so tap handlers are attached just to new rows and carry an index, through
 * which a tap reads the row's current data. The claim pages also share a gift and a custom sort
 * order, while the limited package works from the first activity of its list alone.
 */
#include "features/newserver/panels/OpenActivityPages.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/KrellActionUtils.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_open_activity.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/welfare/CServicesOpenActivity.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;

// The shared claim fields are registered once here; SevenDayActivity and StrengthRankActivity name
// this class as their base and add just their own.
CORV_TYPE(OpenActivityClaimPage, OpenActivity, Field("Grid", &OpenActivityClaimPage::Grid),
          Field("tempReward", &OpenActivityClaimPage::tempReward), Field("Gift", &OpenActivityClaimPage::Gift),
          Field("GiftBtn", &OpenActivityClaimPage::GiftBtn), Field("GiftBtnLab", &OpenActivityClaimPage::GiftBtnLab),
          Field("GiftRed", &OpenActivityClaimPage::GiftRed));
CORV_TYPE(SevenDayActivity, OpenActivityClaimPage, Field("TipPanel", &SevenDayActivity::TipPanel),
          Field("TipMask", &SevenDayActivity::TipMask), Field("TipLab", &SevenDayActivity::TipLab));
CORV_TYPE(StrengthRankActivity, OpenActivityClaimPage, Field("ScrollView", &StrengthRankActivity::ScrollView));
CORV_TYPE(KeepBuyActivity, OpenActivity, Field("Grid", &KeepBuyActivity::Grid),
          Field("tempReward", &KeepBuyActivity::tempReward));
CORV_TYPE(LimitTimeActivity, OpenActivity, Field("Grid", &LimitTimeActivity::Grid),
          Field("tempBagitem", &LimitTimeActivity::tempBagitem), Field("ModelParent", &LimitTimeActivity::ModelParent),
          Field("Btn", &LimitTimeActivity::Btn), Field("BtnLab", &LimitTimeActivity::BtnLab),
          Field("CostMoneyLab", &LimitTimeActivity::CostMoneyLab));

namespace openactivity {

constexpr int32_t kDontShowBtn = 18;
constexpr int32_t kNotEnoughLink = 308;

Pad_NewServerData& Data() { return Pad_NewServerData::Instance(); }
std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
void SetText(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
void SetActive(const Ref<engine::GameObject>& go, bool on) {
    // The object's own flag is compared first, so a repeated call with the same value does not
    // touch it.
    if (go && go->activeSelf() != on) go->SetActive(on);
}
void ClickSound() {
    // PlayUISound is a replaceable callback that may be unset, in which case the click is silent.
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}
void SetButtonGray(const Ref<engine::GameObject>& btn, bool gray) {
    if (!btn) return;
    if (Ref<UIButton> b = btn->GetComponent<UIButton>()) ExtensionMethods::SetGray(b, gray);
}
// Needs a non-null a.Config. The claim pages treat 1 as claimable and refuse the rest with a
// message; the limited package treats 2 as already bought.
int32_t State(const Activity& a) { return Data().GetActivityState(a.Config->OPEN_ACTIVITY_ID); }

// Index is the row's position in the pool and stays with it for life, whatever activity the row
// shows later. Missing children leave empty references.
RewardRow::RewardRow(Ref<engine::GameObject> go, int index) : Go(go), Index(index) {
    auto child = [&go](std::string_view name) { return Extensions::FindChildByName(go, name); };
    if (Ref<engine::GameObject> g = child("grid")) Grid = g->GetComponent<UIGrid>();
    Btn = child("btn");
    if (Ref<engine::GameObject> l = child("btnlab")) BtnLab = l->GetComponent<UILabel>();
    if (Ref<engine::GameObject> l = child("pro")) Pro = l->GetComponent<UILabel>();
    if (Ref<engine::GameObject> l = child("title")) Title = l->GetComponent<UILabel>();
    if (Ref<engine::GameObject> l = child("des")) Des = l->GetComponent<UILabel>();
    if (Ref<engine::GameObject> i = child("item")) {
        tempItem = i->GetComponent<GuiBagItem>();
        // The template icon is itself the first entry, so ShowRewards copies it only from the
        // second reward on.
        if (tempItem) items.push_back(tempItem);
    }
    items.reserve(10);
}

// Icons are pooled: they are added when short and hidden when spare. Starting from the template
// alone, three rewards make two copies; a later activity with two rewards hides the third icon and
// keeps it for reuse.
void ShowRewards(const Activity& activity, const Ref<GuiBagItem>& temp, const Ref<UIGrid>& grid,
                 std::vector<Ref<GuiBagItem>>& icons) {
    if (!temp || !grid) return;
    const std::vector<BagItemPtr>& rewards = activity.Rewards;
    while (icons.size() < rewards.size()) {
        Ref<GuiBagItem> icon = UIUtility::GenerateOneActivePrefab<GuiBagItem>(temp->gameObject(), grid->transform());
        // A failed copy ends the growth. The fill below runs over the icons that exist, so rewards
        // beyond them are simply not shown.
        if (!icon) break;
        icons.push_back(icon);
    }
    for (size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i]) continue;
        const bool used = i < rewards.size();
        icons[i]->gameObject()->SetActive(used);
        if (!used) continue;
        icons[i]->SetValue(rewards[i], false);
        icons[i]->SetSpecialNum(std::to_string(rewards[i]->Num), false, false, false);
        // The marker goes on the item the icon holds after SetValue, hence the order of these
        // calls.
        if (const BagItemPtr& shown = icons[i]->bagItem()) shown->posType = PositionType(kDontShowBtn);
    }
    // Positions are worked out last, once the loop has settled which icons are active.
    grid->Reposition();
}

// Returns an opening colour tag that callers put before the number. Reaching the target counts as
// met: 4 of 5 is red, 5 of 5 is green.
std::string ProgressColour(int32_t value, int32_t target) { return value < target ? "[D42B09]" : "[288D2D]"; }

// Makes the sibling order agree with the grid order. Moving each child to the end in list order
// leaves them in that same order: for a list B, C, A, the last move puts A behind B and C.
void LayOutInOrder(const Ref<UIGrid>& grid) {
    if (!grid) return;
    grid->Reposition();
    for (const Ref<engine::Transform>& t : grid->GetChildList())
        if (t) t->SetAsLastSibling();
}

// Rows for every activity of the list (made from the template as needed), row i filled from
// activity i; the rest hidden.
void MakeRows(const OpenActivity::Group& list, const Ref<engine::GameObject>& temp, const Ref<UIGrid>& grid,
              std::vector<std::unique_ptr<RewardRow>>& rows) {
    if (!temp || !grid) return;
    while (rows.size() < list.size()) {
        Ref<engine::GameObject> go = UIUtility::InstantiateShown(temp, grid->transform());
        if (!go) break;
        // The size before the push becomes the index, so rows[i]->Index equals i.
        rows.push_back(std::make_unique<RewardRow>(go, int(rows.size())));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool used = i < list.size();
        SetActive(rows[i]->Go, used);
        // Spare rows lose their data as well as their visibility. A null Config is what the fill
        // loops skip, the claim sort puts last and the claim tap ignores.
        rows[i]->Config = used ? list[i] : nullptr;
    }
}

// The type's gift icon: the item the first row's FUN_VALUE names, without a count and without
// action buttons in its tip; hidden when no item has that id.
void ShowGift(const Activity& first, const Ref<GuiBagItem>& gift) {
    if (!gift) return;
    const std::string& fun = first.Config->FUN_VALUE;
    const auto* items = LoadConfigManager::ItemContainer;
    // The table is looked up by the text itself, and the number is parsed only after the id is
    // known to exist.
    const bool known = !fun.empty() && items && items->dict.ContainsKey(fun);
    gift->gameObject()->SetActive(known);
    if (!known) return;
    gift->SetValue(ExtensionMethods::ToInt(fun), false);
    gift->SetSpecialNum("", false, false, false);
    if (const BagItemPtr& shown = gift->bagItem()) shown->posType = PositionType(kDontShowBtn);
}

}  // namespace openactivity

using namespace openactivity;

// ---- the claim pages ----

void OpenActivityClaimPage::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__OpenActivityClaimPage__UpdateState_Void__Delegate", this);
    // The type must already be set, which is why FillRows assigns it before calling here. State 0
    // lights the red dot and the label; state 1 grays the button and the icon.
    const int32_t s = Data().GetGiftState(type);
    SetActive(GiftRed, s == 0);
    SetButtonGray(GiftBtn, s == 1);
    if (Gift) Gift->SetGray(s == 1);
    if (GiftBtnLab) UIUtility::ChangeFontStyle(*GiftBtnLab, s != 0 ? "grey" : "m7");
}

void OpenActivityClaimPage::OnClickGift() {
    CORV_HOTFIX_HOOK(void, "__OpenActivityClaimPage__OnClickGift_Void__Delegate", this);
    // Any state but 0 is answered as already received, and no request is sent.
    if (Data().GetGiftState(type) != 0) Tip(Text("common", "havereceive"));
    else CServicesOpenActivity::SendReceiveGift(type);
    ClickSound();
}

int OpenActivityClaimPage::SortFunc(engine::Transform* a, engine::Transform* b) const {
    CORV_HOTFIX_HOOK(int, "__OpenActivityClaimPage__SortFunc_Object_Object_Int32__Delegate", this, a, b);
    // Object names are compared as numbers, so row 2 comes before row 10, which a text comparison
    // would reverse.
    const int ia = ExtensionMethods::ToInt(a->gameObject()->name());
    const int ib = ExtensionMethods::ToInt(b->gameObject()->name());
    auto key = [this](int i) {
        // A name outside the pool or a row without data gets -1 in place of a sort index.
        return i >= 0 && size_t(i) < rewards.size() && rewards[size_t(i)]->Config ? rewards[size_t(i)]->Config->GetSortIndex() : -1;
    };
    const int ka = key(ia), kb = key(ib);
    // A larger sort index goes first; equal ones fall back to the row number, which keeps the
    // order the same from one layout to the next.
    if (ka != kb) return ka > kb ? -1 : 1;
    return ia < ib ? -1 : ia > ib ? 1 : 0;
}

void OpenActivityClaimPage::FillRows(const Group& list) {
    CORV_HOTFIX_HOOK(void, "__OpenActivityClaimPage__FillRows_List_Void__Delegate", this, list);
    // The list must not be empty and its first entry needs a Config; both ShowEvent callers return
    // early on an empty list.
    type = list.front()->Config->TYPE;
    UpdateState();
    if (Grid) {
        Grid->sorting = UIGrid::Sorting::Custom;
        Ref<OpenActivityClaimPage> self(this);
        // The comparison is installed before the layout at the end of this method. If the page
        // reference is gone, it reports a tie.
        Grid->onCustomSort = [self](engine::Transform* a, engine::Transform* b) { return self ? self->SortFunc(a, b) : 0; };
    }
    // Rows below this count already have their tap handler from an earlier fill. Growing from 3
    // rows to 5 attaches handlers to rows 3 and 4 only.
    const size_t before = rewards.size();
    MakeRows(list, tempReward, Grid, rewards);
    Ref<OpenActivityClaimPage> self(this);
    for (size_t i = 0; i < rewards.size(); ++i) {
        RewardRow& row = *rewards[i];
        // SortFunc turns this name back into the pool index, so it must stay a plain number equal
        // to i.
        row.Go->SetName(std::to_string(i));
        // The handler captures the index, not the activity, so after a refill a tap acts on what
        // the row shows now.
        if (i >= before) OnTap(row.Btn, [self, i] {
            if (self) self->OnClickRow(i);
        });
        if (!row.Config) continue;
        ShowRewards(*row.Config, row.tempItem, row.Grid, row.items);
        FillRow(row);
    }
    // Must follow the loop: the comparison reads the names set there and the Config set by
    // MakeRows.
    LayOutInOrder(Grid);
}

void OpenActivityClaimPage::OnClickRow(size_t index) {
    CORV_HOTFIX_HOOK(void, "__OpenActivityClaimPage__OnClickRow_Int32_Void__Delegate", this, index);
    // Guards against a tap on a row that has since been emptied.
    if (index >= rewards.size() || !rewards[index]->Config) return;
    const Activity& a = *rewards[index]->Config;
    const int32_t s = State(a);
    // The state is read again at the tap, so a change since the last fill decides the outcome even
    // if the button still looks the same.
    if (s == 1) CServicesOpenActivity::SendReceiveOpenActReward(a.Config->TYPE, a.Config->REWARD_ID);
    else Tip(Text("newserver", "receivefail_" + std::to_string(s)));
    // Each page decides through RowSound whether a row tap clicks.
    if (RowSound()) ClickSound();
}

void SevenDayActivity::Awake() {
    CORV_HOTFIX_HOOK(void, "__SevenDayActivity__Awake_Void__Delegate", this);
    OpenActivity::Awake();
    SetText(GiftBtnLab, Text("common", "receive"));
    SetText(TipLab, Text("newserver", "seventip"));
    Ref<SevenDayActivity> self(this);
    // A tap on the mask closes the tip panel.
    OnTap(TipMask, [self] {
        if (self) SetActive(self->TipPanel, false);
    });
    OnTap(GiftBtn, [self] {
        if (self) self->OnClickGift();
    });
}

void SevenDayActivity::ShowEvent(const Group& list) {
    CORV_HOTFIX_HOOK(void, "__SevenDayActivity__ShowEvent_List_Void__Delegate", this, &list);
    if (list.empty()) return;
    FillRows(list);
    ShowGift(*list.front(), Gift);
}

void SevenDayActivity::FillRow(RewardRow& row) {
    CORV_HOTFIX_HOOK(void, "__SevenDayActivity__FillRow_Object_Void__Delegate", this, &row);
    const Activity& a = *row.Config;
    // Negative progress is raised to 0, so -1 against a target of 10 would print as 0/10.
    const int32_t value = std::max(0, Data().GetActivityValue(a.Config->OPEN_ACTIVITY_ID));
    SetText(row.Pro, ProgressColour(value, a.ReqValue) + std::to_string(value) + "/" + std::to_string(a.ReqValue));
    SetText(row.BtnLab, Text("common", "receive"));
    SetText(row.Title, Text("newserver", "diamondconsume"));
    SetButtonGray(row.Btn, State(a) != 1);
}

void StrengthRankActivity::Awake() {
    CORV_HOTFIX_HOOK(void, "__StrengthRankActivity__Awake_Void__Delegate", this);
    OpenActivity::Awake();
    SetText(GiftBtnLab, Text("common", "receive"));
    Ref<StrengthRankActivity> self(this);
    OnTap(GiftBtn, [self] {
        if (self) self->OnClickGift();
    });
}

void StrengthRankActivity::ShowEvent(const Group& list) {
    CORV_HOTFIX_HOOK(void, "__StrengthRankActivity__ShowEvent_List_Void__Delegate", this, &list);
    if (list.empty()) return;
    FillRows(list);
    ShowGift(*list.front(), Gift);
    // Ten frames after the rows are laid out, the list goes back to its start.
    Ref<StrengthRankActivity> self(this);
    StartCoroutine(KrellActionUtils::AfterFrames(10, [self] {
        if (self && self->ScrollView) self->ScrollView->ResetPosition();
    }));
}

void StrengthRankActivity::FillRow(RewardRow& row) {
    CORV_HOTFIX_HOOK(void, "__StrengthRankActivity__FillRow_Object_Void__Delegate", this, &row);
    const Activity& a = *row.Config;
    const int32_t value = std::max(0, Data().GetActivityValue(a.Config->OPEN_ACTIVITY_ID));
    // The wording comes from a text per activity type, such as rewarddes_7 for type 7. It receives
    // the progress, the target Value2 and the colour tag as separate arguments, so the text itself
    // decides where the colour starts.
    SetText(row.Des, common::StringFormat::Format(Text("newserver", "rewarddes_" + std::to_string(a.Config->TYPE)), value,
                                                  a.Value2, ProgressColour(value, a.Value2)));
    SetText(row.BtnLab, Text("common", "receive"));
    SetButtonGray(row.Btn, State(a) != 1);
}

// ---- the recharge offers ----

void KeepBuyActivity::ShowEvent(const Group& list) {
    CORV_HOTFIX_HOOK(void, "__KeepBuyActivity__ShowEvent_List_Void__Delegate", this, &list);
    const size_t before = rewards.size();
    // An empty list is allowed here: MakeRows then hides the rows and the loop skips them.
    MakeRows(list, tempReward, Grid, rewards);
    const auto& states = Data().GetChargeState();
    Ref<KeepBuyActivity> self(this);
    for (size_t i = 0; i < rewards.size(); ++i) {
        RewardRow& row = *rewards[i];
        if (i >= before) OnTap(row.Btn, [self, i] {
            if (self) self->OnClickRow(i);
        });
        if (!row.Config) continue;
        ShowRewards(*row.Config, row.tempItem, row.Grid, row.items);
        // The row's position, not its activity, selects the label and the charge state: the first
        // row reads moneybuy0 and states[0].
        SetText(row.BtnLab, Text("newserver", "moneybuy" + std::to_string(row.Index)));
        // A position past the end of the states counts as unavailable, so its button is gray.
        SetButtonGray(row.Btn, size_t(row.Index) >= states.size() || !states[size_t(row.Index)]);
    }
    if (Grid) Grid->Reposition();
}

void KeepBuyActivity::OnClickRow(size_t index) {
    CORV_HOTFIX_HOOK(void, "__KeepBuyActivity__OnClickRow_Int32_Void__Delegate", this, index);
    if (index >= rewards.size()) return;
    // The same position picks the offer and its state, so rows, offers and states have to share
    // one order.
    const size_t at = size_t(rewards[index]->Index);
    const Pad_NewServerData::ChargeInfo offers = Data().GetChargeInfo();
    if (at >= offers.size()) return;
    const auto& states = Data().GetChargeState();
    // A false state means the offer is already bought.
    if (!states[at]) {
        Tip(Text("newserver", "havebuy"));
        return;
    }
    // An empty offer entry ends the tap without a charge or a message.
    if (!offers[at]) return;
    if (Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance()) shop->Charge(*offers[at]);
}

// ---- the limited package ----

void LimitTimeActivity::Awake() {
    CORV_HOTFIX_HOOK(void, "__LimitTimeActivity__Awake_Void__Delegate", this);
    OpenActivity::Awake();
    SetText(BtnLab, Text("common", "buy"));
    InitUiEvents();
}

void LimitTimeActivity::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__LimitTimeActivity__InitUiEvents_Void__Delegate", this);
    Ref<LimitTimeActivity> self(this);
    OnTap(Btn, [self] {
        if (self) self->OnClickFunBtn();
    });
}

void LimitTimeActivity::ShowEvent(const Group& list) {
    CORV_HOTFIX_HOOK(void, "__LimitTimeActivity__ShowEvent_List_Void__Delegate", this, &list);
    if (list.empty()) return;
    // Kept for OnClickFunBtn, which takes the activity to buy from its first entry.
    Config = list;
    const Activity& first = *list.front();
    SetButtonGray(Btn, State(first) == 2);
    // The template icon enters the pool on the first fill only; later fills find the pool already
    // holding it.
    if (items.empty() && tempBagitem) items.push_back(tempBagitem);
    ShowRewards(first, tempBagitem, Grid, items);
    SetText(CostMoneyLab, "x" + std::to_string(first.Value2));
    // The buy tap compares this amount with the player's yb and names it in the confirmation, so
    // it matches the label above.
    cost = first.Value2;
    ShowModel(first.Config->FUN_VALUE);
}

void LimitTimeActivity::ShowModel(const std::string& funValue) {
    CORV_HOTFIX_HOOK(void, "__LimitTimeActivity__ShowModel_String_Void__Delegate", this, funValue);
    if (!ModelParent) return;
    // Empty text hides the model and has to be handled before the digit test, since all_of is true
    // for an empty range.
    if (funValue.empty()) {
        ModelParent->gameObject()->SetActive(false);
        return;
    }
    ModelParent->gameObject()->SetActive(true);
    const bool number = std::all_of(funValue.begin(), funValue.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Digits alone name one model show row, the same for every player. Other text is a list of
    // entries, sex_career_item_item, separated by bars.
    if (number) {
        const auto* shows = LoadConfigManager::ModelShowContainer;
        const T_base_modelshow* row = shows ? shows->dic.Get(ExtensionMethods::ToInt(funValue)) : nullptr;
        if (row) ModelParent->SpawnNuiModel(*row, 0, nullptr);
        else engine::LogWarning("LimitTimeActivity: no model show row " + funValue);
        return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without role data both values are 0.
    const int32_t sex = role ? int32_t(role->sex) : 0, career = role ? role->CAREER : 0;
    for (const std::string& entry : ExtensionMethods::StringSplit(funValue, "|")) {
        const std::vector<std::string> parts = ExtensionMethods::StringSplit(entry, "_");
        if (parts.size() < 2) {
            // Sex and career are both needed to match a player; such an entry is a table error.
            engine::LogWarning("LimitTimeActivity: model entry '" + entry + "' has no career; skipped");
            continue;
        }
        const int32_t s = ExtensionMethods::ToInt(parts[0]), c = ExtensionMethods::ToInt(parts[1]);
        // Sex 2 and career 0 match everyone. For a player of sex 1 and career 3, the text
        // 0_3_501|2_0_502 skips the first entry, as sex 0 is not 1, and takes the second.
        if ((s != 2 && s != sex) || (c != 0 && c != career)) continue;
        // The model starts from the player's equipped item ids, and the entry's ids, from its
        // third part on, are added behind them.
        std::vector<int32_t> equips = BagPacks::Instance().GetEquipItemIDs();
        for (size_t i = 2; i < parts.size(); ++i) equips.push_back(ExtensionMethods::ToInt(parts[i]));
        ModelParent->SpawnGuiCharModel(UIUtility::GetModelEquipInfo(sex, career, &equips, nullptr), 200, nullptr, 0, 0);
        // The first match wins, so a 2_0 entry placed early hides the more specific ones after it.
        return;
    }
}

void LimitTimeActivity::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__LimitTimeActivity__OnClickFunBtn_Void__Delegate", this);
    // The sound comes before the checks, so a tap that leads nowhere still clicks.
    ClickSound();
    if (Config.empty()) return;
    const Activity& first = *Config.front();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (State(first) == 2) {
        Tip(Text("newserver", "havebuy"));
        return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!tips) return;
    // A missing role counts as having 0. The price itself is enough: at a cost of 300, 299 opens
    // the shortage dialog and 300 goes on to the confirmation.
    if ((role ? role->yb : 0) < cost) {
        tips->ShowDialogTip(Text("textmsg", "text58"), [] {
            PadHost::Linkfun(kNotEnoughLink, nullptr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        }, [] {}, false, false);
        return;
    }
    // Type and reward id are copied for the callback, because ShowEvent may replace Config while
    // the dialog is open and first refers into it.
    const int32_t t = first.Config->TYPE, r = first.Config->REWARD_ID;
    tips->ShowDialogTip(common::StringFormat::Format(Text("newserver", "buyconfirm"), cost),
                        [t, r] { CServicesOpenActivity::SendReceiveOpenActReward(t, r); }, [] {}, false, false);
}
