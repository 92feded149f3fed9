/*
 * Shows one card per activity row, counts the cards already claimed and opens a final gift once
 * that count reaches the total. ShowEvent drives it: it tops up the rows, hands row i the data of
 * list[i], counts the claimed states, lays the grid out and ends with UpdateState, which judges
 * the gift from the counters just filled. Taps on the gift read the same counters, so they must be
 * current before UpdateState or OnClickGift runs. SortFunc finds a row's data through the number
 * in its object name.
 */
#include "features/newserver/panels/KingCardActivity.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_open_activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/newserver/panels/OpenActivityPages.h"
#include "features/welfare/CServicesOpenActivity.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;
using namespace openactivity;

CORV_TYPE(KingCardActivity, OpenActivity, Field("Grid", &KingCardActivity::Grid),
          Field("tempReward", &KingCardActivity::tempReward), Field("Pro", &KingCardActivity::Pro),
          Field("ShowSkill", &KingCardActivity::ShowSkill), Field("GiftBtn", &KingCardActivity::GiftBtn),
          Field("GiftBtnLab", &KingCardActivity::GiftBtnLab), Field("GiftRed", &KingCardActivity::GiftRed));

namespace kingcardpage {

// Items shown on the page open no use or sell buttons in their tip.
constexpr int32_t kShowOnly = 18;
// 2 claimable, 1 goal open, 0 claimed.
int Rank(int32_t state) { return state == 1 ? 2 : state == 0 ? 1 : 0; }

}  // namespace kingcardpage

// Finds the parts of a card by child name. A missing child leaves its reference empty, which the
// text, visibility and reward helpers accept without acting.
KingCardActivity::Reward::Reward(Ref<engine::GameObject> go) : Go(go) {
    auto child = [&go](std::string_view name) { return Extensions::FindChildByName(go, name); };
    auto label = [&child](std::string_view name) {
        const Ref<engine::GameObject> g = child(name);
        return g ? g->GetComponent<UILabel>() : Ref<UILabel>();
    };
    items.clear();
    items.reserve(10);
    if (Ref<engine::GameObject> g = child("grid")) Grid = g->GetComponent<UIGrid>();
    Btn = child("btn");
    BtnLab = label("btnlab");
    IconLab = label("iconlab");
    Des = label("des");
    if (Ref<engine::GameObject> i = child("item")) tempItem = i->GetComponent<GuiBagItem>();
    if (Ref<engine::GameObject> i = child("icon")) Icon = i->GetComponent<UISprite>();
    Weidacheng = child("weidadao");
    // The template icon doubles as the first reward icon, so a card with three rewards needs two
    // copies from ShowRewards.
    if (tempItem) items.push_back(tempItem);
    SetText(BtnLab, Text("common", "receive"));
}

void KingCardActivity::Reward::UpdateData(const std::shared_ptr<Pad_NewServerData::NewServerActivity>& data) {
    CORV_HOTFIX_HOOK(void, "__KingCardActivity_Reward__UpdateData_NewServerActivity_Void__Delegate", this, data);
    // Config is stored before the check, so null data also detaches the card: taps are ignored and
    // SortFunc ranks it last.
    Config = data;
    if (!data || !data->Config) return;
    const std::string id = std::to_string(data->Config->REWARD_ID);
    SetText(Des, Text("newserver", "kingawaketitle" + id));
    SetText(IconLab, Text("newserver", "kingcard" + id));
    if (Icon) Icon->SetSpriteName("kingcard" + id);
    const int32_t state = State(*data);
    // State 0 swaps the button for the Weidacheng object. State 2 keeps the button in view but
    // gray, and state 1 is the one that leaves it lit.
    SetActive(Weidacheng, state == 0);
    SetActive(Btn, state != 0);
    ShowRewards(*data, tempItem, Grid, items);
    SetButtonGray(Btn, state != 1);
}

void KingCardActivity::Reward::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__KingCardActivity_Reward__OnClickFunBtn_Void__Delegate", this);
    if (!Config || !Config->Config) return;
    const int32_t state = State(*Config);
    // Only state 1 sends a claim. Otherwise the state picks the message, so state 2 reads the text
    // receivefail_2.
    if (state == 1) CServicesOpenActivity::SendReceiveOpenActReward(Config->Config->TYPE, Config->Config->REWARD_ID);
    else Tip(Text("newserver", "receivefail_" + std::to_string(state)));
    ClickSound();
}

void KingCardActivity::Awake() {
    CORV_HOTFIX_HOOK(void, "__KingCardActivity__Awake_Void__Delegate", this);
    OpenActivity::Awake();
    rewards.reserve(20);
    Ref<KingCardActivity> self(this);
    OnTap(GiftBtn, [self] {
        if (self) self->OnClickGift();
    });
}

void KingCardActivity::ShowEvent(const Group& list) {
    CORV_HOTFIX_HOOK(void, "__KingCardActivity__ShowEvent_List_Void__Delegate", this, &list);
    if (list.empty() || !list.front()->Config) return;
    // The count restarts with each fill; otherwise three claimed cards shown twice would count as
    // six.
    havereceive = 0;
    type = list.front()->Config->TYPE;
    SortBy(this, Grid);
    TopUpRows(this, tempReward, Grid, rewards, list.size());
    for (size_t i = 0; i < rewards.size() && i < list.size(); ++i) {
        rewards[i]->UpdateData(list[i]);
        if (State(*list[i]) == 2) ++havereceive;
    }
    // Layout waits until the rows hold their new data, because SortFunc ranks them by the state of
    // that data.
    LayOutInOrder(Grid);
    totalnum = int32_t(list.size());
    // With 2 of 5 claimed the label is a red colour tag followed by 2/5; at 5/5 the tag is green.
    SetText(Pro, ProgressColour(havereceive, totalnum) + std::to_string(havereceive) + "/" + std::to_string(totalnum));
    const std::string& fun = list.front()->Config->FUN_VALUE;
    const auto* itemTable = LoadConfigManager::ItemContainer;
    const bool known = !fun.empty() && itemTable && itemTable->dict.ContainsKey(fun);
    if (ShowSkill) {
        ShowSkill->gameObject()->SetActive(known);
        if (known) {
            ShowSkill->SetValue(ExtensionMethods::ToInt(fun), false);
            ShowSkill->SetSpecialNum("", false, false, false);
            if (const BagItemPtr& shown = ShowSkill->bagItem()) shown->posType = PositionType(kingcardpage::kShowOnly);
        }
    }
    UpdateState();
}

void KingCardActivity::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__KingCardActivity__UpdateState_Void__Delegate", this);
    // Reads the counters ShowEvent left behind, so the fill has to come first.
    const bool allClaimed = havereceive >= totalnum;
    if (GiftBtnLab) {
        GiftBtnLab->SetText(Text("common", allClaimed ? "receive" : "notreceive"));
        UIUtility::ChangeFontStyle(*GiftBtnLab, allClaimed ? "m7" : "grey");
    }
    // The gift is open only while KingCardState is 0 and no card is left to claim. The red dot is
    // the exact opposite of the gray button.
    const bool closed = Data().KingCardState != 0 || !allClaimed;
    SetButtonGray(GiftBtn, closed);
    SetActive(GiftRed, !closed);
}

void KingCardActivity::OnClickGift() {
    CORV_HOTFIX_HOOK(void, "__KingCardActivity__OnClickGift_Void__Delegate", this);
    // The claimed check comes first, because a gift already taken also passes the count test
    // below. With 3 of 5 cards claimed, the last branch names 2.
    if (Data().KingCardState != 0) Tip(Text("common", "havereceive"));
    else if (havereceive >= totalnum) CServicesOpenActivity::SendReceiveGift(type);
    // The menu-open rule's "complete task N" text would read the card count as a task; the gift
    // names the cards still to claim.
    else Tip(common::StringFormat::Format(Text("newserver", "kinggiftlock"), totalnum - havereceive));
    ClickSound();
}

int KingCardActivity::SortFunc(engine::Transform* a, engine::Transform* b) const {
    CORV_HOTFIX_HOOK(int, "__KingCardActivity__SortFunc_Object_Object_Int32__Delegate", this, a, b);
    const int ia = ExtensionMethods::ToInt(a->gameObject()->name());
    const int ib = ExtensionMethods::ToInt(b->gameObject()->name());
    auto rank = [this](int i) {
        // Names outside the row range and rows without data rank -1, below a claimed card's 0.
        if (i < 0 || size_t(i) >= rewards.size() || !rewards[size_t(i)]->Config) return -1;
        return kingcardpage::Rank(State(*rewards[size_t(i)]->Config));
    };
    const int ra = rank(ia), rb = rank(ib);
    // Higher rank goes first: if rows 0, 1 and 2 are claimed, claimable and open, their ranks 0,
    // 2, 1 give the order 1, 2, 0.
    if (ra != rb) return ra > rb ? -1 : 1;
    return ia < ib ? -1 : ia > ib ? 1 : 0;
}
