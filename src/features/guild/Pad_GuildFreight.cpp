/*
 * Draws the guild freight panel and turns its taps into requests to the guild service.
 * Pad_GuildFreightData holds the task list and calls ReflashFreightItemList, which copies the
 * tasks into GuildFreightItemList and selects a row through OnClickFreightItem. That selection
 * sets NowSelectFreightIndex and, for tasks that take a chosen bag item, refills the data's
 * FreightEquipList; the help, submit and candidate methods work from these two. Awake has to build
 * the rows before a redraw can fill them, and OnEnable has to register the panel before the data
 * can reach it through Shown().
 */
#include "features/guild/Pad_GuildFreight.h"

#include <cmath>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/TimeData.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/Pad_GuildFreightData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;

// The strings are the names under which members are registered, so they stay as they are when a
// C++ member is renamed unless both are changed together. Run-time state such as
// GuildFreightItemList and NowSelectFreightIndex is not registered here.
CORV_TYPE(Pad_GuildFreight, PadBase, Field("RightPanel", &Pad_GuildFreight::RightPanel),
          Field("HelpBtn", &Pad_GuildFreight::HelpBtn), Field("FreightBtn", &Pad_GuildFreight::FreightBtn),
          Field("HelpFreightBtn", &Pad_GuildFreight::HelpFreightBtn),
          Field("CompleteAllBtn", &Pad_GuildFreight::CompleteAllBtn),
          Field("NowSelectFreightItemNow", &Pad_GuildFreight::NowSelectFreightItemNow),
          Field("HelpShowLabel", &Pad_GuildFreight::HelpShowLabel), Field("GuildReward", &Pad_GuildFreight::GuildReward),
          Field("NowSelectFreightItem", &Pad_GuildFreight::NowSelectFreightItem),
          Field("ShowRewardGrid", &Pad_GuildFreight::ShowRewardGrid), Field("ShowReward", &Pad_GuildFreight::ShowReward),
          Field("SelectMask", &Pad_GuildFreight::SelectMask),
          Field("GuildFreightItem", &Pad_GuildFreight::GuildFreightItem),
          Field("GuildFreightGrid", &Pad_GuildFreight::GuildFreightGrid),
          Field("GemShowGrid", &Pad_GuildFreight::GemShowGrid), Field("GemShowItem", &Pad_GuildFreight::GemShowItem),
          Field("GemShowPanel", &Pad_GuildFreight::GemShowPanel), Field("GemPanelBg", &Pad_GuildFreight::GemPanelBg),
          Method("OnClickFreightItem", &Pad_GuildFreight::OnClickFreightItem),
          Method("OnClickHelp", &Pad_GuildFreight::OnClickHelp), Method("OnClickFreight", &Pad_GuildFreight::OnClickFreight),
          Method("OnClickHelpOthers", &Pad_GuildFreight::OnClickHelpOthers),
          Method("OnSubmitAllBtnClick", &Pad_GuildFreight::OnSubmitAllBtnClick),
          Method("ShowHelpTips", &Pad_GuildFreight::ShowHelpTips), Method("Close", &Pad_GuildFreight::Close));

namespace {

// Rows are built to the same count the data demands of a task list, so a full list has one row per
// task.
constexpr int kRows = Pad_GuildFreightData::kTaskCount;
constexpr int kRewardIcons = 3;
// A task state of 0 is neither asking nor complete; the code compares with a plain 0 for it.
constexpr int32_t kStateAsking = 1, kStateComplete = 2;
constexpr double kHelpSeconds = 20;

// A handle, so a panel whose objects went without hiding first reads as absent.
engine::Ref<Pad_GuildFreight>& ShownPanel() {
    static engine::Ref<Pad_GuildFreight> shown;
    return shown;
}

std::string T(std::string_view key) { return common::GameTexts::Language("guildfreight", key); }

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void Tip(std::string_view key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(T(key), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// The helpers from here to ButtonText accept an empty reference and then do nothing, so a template
// that lacks one widget still shows the rest. This overload switches the game object that carries
// the widget, which hides its children with it.
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Enable(const engine::Ref<UIButton>& b, bool on) {
    if (b) b->SetIsEnabled(on);
}
void Text(const engine::Ref<UILabel>& l, std::string t) {
    if (l) l->SetText(std::move(t));
}
// The label of a button is its child label.
void ButtonText(const engine::Ref<UIButton>& b, std::string t) {
    if (!b) return;
    if (auto l = b->gameObject()->GetComponentInChildren<UILabel>()) l->SetText(std::move(t));
}

// Keeps empty parts and returns at least one part. "a,,b" gives "a", "" and "b", and an empty
// string gives one empty part, so callers may read index 0 without a check but have to test the
// size before reading further.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t c = s.find(sep, start);
        parts.push_back(s.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos) return parts;
        start = c + 1;
    }
}

// The reward table is keyed by text, hence the conversion of the id. A table that is not loaded
// and an unknown id both come back as null.
const T_base_common_reward* RewardRow(int32_t id) {
    const auto* table = LoadConfigManager::CommonRewardContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

Pad_GuildFreightData* Data() { return Pad_GuildFreightData::Get(); }

// Null when the lookup function is not set, when it returns nothing, or when the object it returns
// is not a ClanData. Callers treat null like having no clan.
ClanData* Clan() {
    return DataRedCheckCommond::GameDataObject ? dynamic_cast<ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))
                                               : nullptr;
}

// The guild information has arrived once it gave the own position.
bool GuildInfoArrived(const ClanData& clan) { return clan.myGuild.position != 0; }

// Whole seconds left of the help countdown, cut toward zero.
int SecondsLeft(const TimeCount& t) { return int(std::trunc(t.GetLeftTime())); }

}  // namespace

Pad_GuildFreight* Pad_GuildFreight::Shown() {
    CORV_HOTFIX_HOOK(Pad_GuildFreight*, "__Pad_GuildFreight__Shown_Object__Delegate", nullptr);
    engine::Ref<Pad_GuildFreight>& shown = ShownPanel();
    return shown ? shown.get() : nullptr;
}

// Without freight data the panel counts as showing the player's own freight. OnClickHelpOthers
// therefore sends nothing in that case.
bool Pad_GuildFreight::IsMe() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GuildFreight__IsMe_Boolean__Delegate", this);
    const Pad_GuildFreightData* d = Data();
    return !d || d->IsMyFreight();
}

void Pad_GuildFreight::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__Awake_Void__Delegate", this);
    PadBase::Awake();
    if (!GuildFreightGrid || !GuildFreightItem) {
        engine::LogError("Pad_GuildFreight: the template has no task grid or row");
        return;
    }
    auto grid = GuildFreightGrid->gameObject();
    // Counts the children already in the grid, so rows are added just up to kRows.
    // GuildFreightItemList grows by one record per row created here.
    while (grid->transform()->childCount() < kRows) {
        const int n = grid->transform()->childCount();
        auto row = UITools::AddChild(grid, GuildFreightItem);
        row->SetActive(true);
        // The name is the row's number and doubles as its key: OnClickFreightItem parses it back
        // into an index of GuildFreightItemList. Renaming a row or reordering that list would make
        // a tap select another task.
        row->SetName(std::to_string(n));
        ::GuildFreightItem rec;
        rec.FreightItemBtn = row->GetComponent<UIButton>();
        // A row's tap names its own button, which a template binding cannot pass.
        if (engine::Ref<UIButton> btn = rec.FreightItemBtn)
            EventDelegate::Set(btn->onClick, EventDelegate([this, btn] { OnClickFreightItem(btn); }, this, "row"));
        // The parts of a row are found by child name. A part the template lacks leaves its
        // reference empty, and the code that draws the row checks for that.
        if (auto icon = row->transform()->Find("bagItem")) rec.FreightItem = icon->gameObject()->GetComponent<GuiBagItem>();
        if (auto done = row->transform()->Find("Complete")) rec.CompleteMask = done->gameObject();
        if (auto state = row->transform()->Find("StateText")) rec.StateText = state->gameObject()->GetComponent<UILabel>();
        GuildFreightItemList.push_back(std::move(rec));
    }
    GuildFreightGrid->Reposition();
}

void Pad_GuildFreight::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__Start_Void__Delegate", this);
    PadBase::Start();
    if (GemPanelBg) {
        // The listener holds its own reference to the popup instead of the panel, and tests it on
        // the tap. A tap on the background closes the candidate popup without picking anything.
        engine::Ref<engine::GameObject> popup = GemShowPanel;
        UIEventListener::Get(GemPanelBg)->onClick = [popup](engine::Ref<engine::GameObject>) {
            if (popup) popup->SetActive(false);
        };
    }
    // Draws the tasks the data already holds. The redraw reaches this panel through Shown(), so it
    // has no effect unless OnEnable has registered the panel by now.
    if (Pad_GuildFreightData* d = Data()) d->InitPanelShow();
    if (IsMe()) StartCoroutine(SelectFirstNextFrame());
}

engine::Routine Pad_GuildFreight::SelectFirstNextFrame() {
    co_await engine::NextFrame{};
    // Asked again after the wait, since the data may have switched to another player's freight
    // between the two frames. The selection below follows the rule for the own freight, the first
    // task not yet complete.
    if (!IsMe()) co_return;
    const int row = CheckFirstSelectItem(kStateComplete);
    if (row >= 0) SelectRow(row);
}

void Pad_GuildFreight::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Stores a counted handle to this component, not a raw pointer. From here on the data redraws
    // this panel instead of opening one.
    ShownPanel() = gameObject()->GetComponent<Pad_GuildFreight>();
}

void Pad_GuildFreight::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__OnDisable_Void__Delegate", this);
    // Clears the entry just when it is still this panel. If another panel has registered itself in
    // the meantime, its entry has to survive this one's hiding.
    if (Shown() == this) ShownPanel() = {};
    PadBase::OnDisable();
}

// Copies the tasks into the rows, sets each row's look by its state, then selects a row and draws
// the whole-freight reward. Runs after a task list arrives and after a submit or help reply, so
// the selection is made afresh each time. A null list clears the reward links and leaves the rows
// as they are.
void Pad_GuildFreight::ReflashFreightItemList(bool isMe, const Tasks* tasks) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__ReflashFreightItemList_Boolean_List_Void__Delegate", this, isMe, tasks);
    Pad_GuildFreightData* d = Data();
    if (!d) return;
    // The links run from row number to reward id, so those of the former list would point at the
    // wrong rewards if they stayed.
    d->RewardsLink.clear();
    if (!tasks) return;
    // Bounds the loop by both lists. Before Awake has built the rows this is 0, and no row is
    // touched.
    const size_t n = std::min(tasks->size(), GuildFreightItemList.size());
    for (size_t i = 0; i < n; ++i) {
        const auto& task = (*tasks)[i];
        ::GuildFreightItem& row = GuildFreightItemList[i];
        row.Item.assign(task.item().begin(), task.item().end());
        row.State = task.state();
        row.AwardID = task.awardid();
        row.index = task.idx();
        // The kinds below read up to index 4, so a task with another count of values cannot be
        // drawn. The return also skips the selection, the submit-all button and the reward icons;
        // rows before this one are already redrawn.
        if (row.Item.size() != 5) {
            engine::LogError("Pad_GuildFreight: freight task " + std::to_string(row.index) +
                             " does not hold five values; the redraw stops there");
            return;
        }
        // The first value picks how the other four are read. Kinds 1 and 6 and kinds 3 to 5 show
        // the item at index 4, while kind 2 has the item at index 1 and the needed count at index
        // 2. For example, {2, 501, 10, 0, 0} shows item 501 with ItemNum 10 and HaveNum set to the
        // number of 501 in the bag.
        const int32_t kind = row.Item[0];
        auto showItem = [&row](int32_t id) {
            row.ItemID = id;
            if (row.FreightItem) row.FreightItem->SetIntValue(id);
        };
        if (kind == 1 || kind == 6) {
            showItem(row.Item[4]);
            d->RewardsLink[int32_t(i)] = row.AwardID;
        } else if (kind == 2) {
            showItem(row.Item[1]);
            d->RewardsLink[int32_t(i)] = row.AwardID;
            row.ItemNum = row.Item[2];
            row.HaveNum = BagPacks::Instance().GetItemNum(row.Item[1]);
        } else if (kind >= 3 && kind <= 5) {
            showItem(row.Item[4]);
            d->RewardsLink[int32_t(i)] = row.AwardID;
            // Kinds 3 to 5 want one bag item that the player chooses. Nothing counts as held until
            // OnClickAddEuqip records a pick and sets HaveNum to 1.
            row.ItemNum = 1;
            row.HaveNum = 0;
        }
        // An asking row can be tapped by its owner and by a helper, a complete row by neither. A
        // row in state 0 can be tapped on the own freight alone, because a helper may act just on
        // tasks that ask for help.
        if (row.State == kStateAsking) {
            Show(row.CompleteMask, false);
            Text(row.StateText, T("freightstate3"));
            Enable(row.FreightItemBtn, true);
        } else if (row.State == kStateComplete) {
            Show(row.CompleteMask, true);
            Text(row.StateText, T("freightstate4"));
            Enable(row.FreightItemBtn, false);
        } else if (row.State == 0) {
            Show(row.CompleteMask, false);
            Text(row.StateText, T(isMe ? "freightstate1" : "freightstate2"));
            Enable(row.FreightItemBtn, isMe);
        }
    }
    // Hidden before the selection, which shows it again. When no row qualifies, the panel stays
    // hidden instead of showing the details of an earlier task.
    Show(RightPanel, false);
    Enable(CompleteAllBtn, isMe);
    // The own freight starts at the first task that is not complete, another player's at the first
    // that asks for help. With states 2, 2, 0, 1 the own view selects row 2 and a helper's view
    // row 3.
    const int first = isMe ? CheckFirstSelectItem(kStateComplete) : CheckSelectItem(kStateAsking);
    if (first >= 0) SelectRow(first);
    // Together with the call above, submit-all ends up enabled just on the own freight and once
    // enough tasks are complete.
    if (!d->CheckAllComplete()) Enable(CompleteAllBtn, false);
    if (const T_base_common_reward* whole = RewardRow(1008)) {
        const std::vector<std::string> parts = Split(whole->REWARD, ';');
        if (parts.size() <= size_t(kRewardIcons)) initRewardShow(parts);
    }
}

// Fills up to three reward icons from the parts of the whole-freight reward. Icons are created
// once, hidden, and a part switches its icon on, so with fewer parts the unused new ones stay
// hidden.
void Pad_GuildFreight::initRewardShow(const std::vector<std::string>& completereward) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__initRewardShow_String_arr__Void__Delegate", this, completereward);
    if (!ShowRewardGrid || !ShowReward) return;
    auto grid = ShowRewardGrid->gameObject();
    while (grid->transform()->childCount() < kRewardIcons) {
        auto icon = UITools::AddChild(grid, ShowReward);
        icon->SetActive(false);
    }
    for (size_t i = 0; i < completereward.size() && int(i) < kRewardIcons; ++i) {
        auto child = grid->transform()->GetChild(int(i))->gameObject();
        child->SetActive(true);
        const std::vector<std::string> pieces = Split(completereward[i], ',');
        // The first two parts carry the item in their second piece, the third part in its first.
        // "5,101;6,102;103" therefore shows 101, 102 and 103, each after GetSpecialId has turned
        // the text into an id.
        const size_t at = i < 2 ? 1 : 0;
        if (at >= pieces.size()) {
            engine::LogError("Pad_GuildFreight: whole-freight reward part '" + completereward[i] + "' has no item");
            continue;
        }
        if (auto item = child->GetComponent<GuiBagItem>()) item->SetIntValue(ExtensionMethods::GetSpecialId(pieces[at]));
    }
    ShowRewardGrid->Reposition();
}

// Finds the first row whose state differs from Checkstate, the reverse of CheckSelectItem below.
// Called with the complete state it gives the first task still to do; -1 means every row has that
// state or there are no rows.
int Pad_GuildFreight::CheckFirstSelectItem(int Checkstate) const {
    CORV_HOTFIX_HOOK(int, "__Pad_GuildFreight__CheckFirstSelectItem_Int32_Int32__Delegate", this, Checkstate);
    for (size_t i = 0; i < GuildFreightItemList.size(); ++i)
        if (GuildFreightItemList[i].State != Checkstate) return int(i);
    return -1;
}

int Pad_GuildFreight::CheckSelectItem(int Checkstate) const {
    CORV_HOTFIX_HOOK(int, "__Pad_GuildFreight__CheckSelectItem_Int32_Int32__Delegate", this, Checkstate);
    for (size_t i = 0; i < GuildFreightItemList.size(); ++i)
        if (GuildFreightItemList[i].State == Checkstate) return int(i);
    return -1;
}

void Pad_GuildFreight::ShowDefault() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__ShowDefault_Void__Delegate", this);
    Text(HelpShowLabel, "");
    Text(NowSelectFreightItemNow, "");
}

// Selects by code along the same path as a tap, so the checks, the click sound and the redraw of
// the right side are shared. A number outside the list is ignored.
void Pad_GuildFreight::SelectRow(int row) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__SelectRow_Int32_Void__Delegate", this, row);
    if (row >= 0 && size_t(row) < GuildFreightItemList.size()) OnClickFreightItem(GuildFreightItemList[size_t(row)].FreightItemBtn);
}

void Pad_GuildFreight::SetHelpBtn(const std::string& label, bool enabled) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__SetHelpBtn_String_Boolean_Void__Delegate", this, label, enabled);
    ButtonText(HelpBtn, label);
    Enable(HelpBtn, enabled);
}

// Makes the tapped row the selected one and redraws the right side for it. The row comes from the
// button's name, and a name that is empty, not a number or out of range ends the call with the old
// selection intact. It also refills the candidate list and sets which buttons the player may use.
void Pad_GuildFreight::OnClickFreightItem(engine::Ref<UIButton> CurrentSelect) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__OnClickFreightItem_UIButton_Void__Delegate", this, CurrentSelect);
    ClickSound();
    if (!CurrentSelect || CurrentSelect->gameObject()->name().empty()) return;
    const std::optional<int32_t> parsed = common::NumberFormat::ParseInt32(CurrentSelect->gameObject()->name());
    if (!parsed || *parsed < 0 || size_t(*parsed) >= GuildFreightItemList.size()) return;
    const int idx = *parsed;
    ::GuildFreightItem& row = GuildFreightItemList[size_t(idx)];
    Pad_GuildFreightData* d = Data();
    if (!d) return;
    const bool me = IsMe();
    // Repeats the rule for the row buttons, because SelectRow arrives here without regard to
    // whether the button is enabled. Own tasks must not be complete, and another player's must be
    // asking for help.
    if (me ? row.State == kStateComplete : row.State != kStateAsking) return;

    if (SelectMask) {
        // One marker serves all rows. It becomes a child of the tapped row, and the zero local
        // position then centres it on that row's origin.
        SelectMask->transform()->SetParent(CurrentSelect->gameObject()->transform());
        SelectMask->transform()->SetLocalPosition({0, 0, 0});
        SelectMask->SetActive(true);
    }
    Show(RightPanel, true);
    // Has to come before the labels are written below, as it blanks two of them. A row in state 0
    // on the own freight writes no help text, so its label stays blank.
    ShowDefault();
    // This is the place in GuildFreightItemList, not the task number known to the server. Requests
    // have to send the row's index field instead.
    NowSelectFreightIndex = idx;

    // The row's picked bag item when it has one, else the task's own item; the name line names
    // the item shown.
    int32_t named = row.ItemID;
    // A backpack id of 0 stands for no pick. With a pick that is still in the bag, both the icon
    // and the name come from the bag item rather than from the task.
    if (row.PlayerBackpackID != 0) {
        if (auto picked = BagPacks::Instance().BagItemPackIndexs.Find(row.PlayerBackpackID); picked && *picked) {
            if (NowSelectFreightItem) NowSelectFreightItem->SetBagItemValue(*picked);
            named = (*picked)->ItemId;
        }
    } else if (NowSelectFreightItem) {
        NowSelectFreightItem->SetIntValue(row.ItemID);
    }
    if (const T_base_item* item = LoadConfigManager::GetItemBaseConfig(std::to_string(named)))
        Text(NowSelectFreightItemNow, item->NAME);

    // Kinds 3 to 5 rebuild the data's FreightEquipList here: by minimum level and quality, by the
    // gem range, or by subtype. ShowSelectItemList and OnClickHelpOthers rely on that list
    // matching the selected task, so the refill belongs to the selection.
    const int32_t kind = row.Item.empty() ? 0 : row.Item[0];
    if (kind == 3 && row.Item.size() >= 3)
        d->GetFreightEquipList(row.Item[1], row.Item[2]);
    else if (kind == 4)
        d->GetFreightGemList();
    else if (kind == 5 && row.Item.size() >= 2)
        d->GetFreightListbySubtype(row.Item[1]);
    if (NowSelectFreightItem) {
        // A task that takes a chosen bag item opens the candidates; any other shows the item's tip.
        if (kind >= 3 && kind <= 5) {
            // The callback can outlive the panel, so it holds a handle that it tests instead of a
            // raw this.
            engine::Ref<Pad_GuildFreight> self = gameObject()->GetComponent<Pad_GuildFreight>();
            NowSelectFreightItem->SetOnClickAction(
                [self](GuiBagItem& item) {
                    if (self) self->ShowSelectItemList(item);
                },
                true);
        } else {
            NowSelectFreightItem->SetOnClickAction(nullptr, true);
        }
    }

    if (auto link = d->RewardsLink.find(idx); link != d->RewardsLink.end()) {
        if (const T_base_common_reward* reward = RewardRow(link->second)) {
            // Takes the third piece of the first reward part. "1,2,300;4,5,6" shows 300. Split
            // returns at least one part, so index 0 exists even for an empty reward text.
            const std::vector<std::string> pieces = Split(Split(reward->REWARD, ';')[0], ',');
            if (pieces.size() >= 3) Text(GuildReward, pieces[2]);
        }
    }
    // Holding 4 of 10 gives the buy-and-submit text, holding 10 the plain one. Just the label
    // depends on this; the tap goes to OnClickFreight either way.
    ButtonText(FreightBtn, T(row.HaveNum < row.ItemNum ? "buyandfreight" : "freightbtn"));

    // Null until help has been asked for, so each use below tests it first.
    const TimeCount* countdown = d->timeleft.get();
    if (!me) {
        Show(HelpBtn, false);
        Show(FreightBtn, false);
        Show(HelpFreightBtn, row.State == kStateAsking);
        // Counts 0 to 2 leave room for another help and are shown in the text. From 3 on, or below
        // 0, the button is disabled and the label tells that the limit is reached.
        if (d->HelpOtherCarryCount >= 0 && d->HelpOtherCarryCount <= 2) {
            Text(HelpShowLabel, common::StringFormat::Format(T("helpfreighttoday"), {std::to_string(d->HelpOtherCarryCount)}));
            Enable(HelpFreightBtn, true);
        } else {
            Text(HelpShowLabel, T("freightmax"));
            Enable(HelpFreightBtn, false);
        }
    } else if (row.State == 0) {
        Show(HelpBtn, true);
        // Less than one whole second counts as finished: 0.9 is cut to 0 and the help label
        // returns, while 3.7 shows "3" on a disabled button.
        if (countdown && SecondsLeft(*countdown) < 1)
            SetHelpBtn(T("help"), true);
        else
            SetHelpBtn(countdown ? std::to_string(SecondsLeft(*countdown)) : std::string("求助"), false);
        Show(FreightBtn, true);
        Show(HelpFreightBtn, false);
    } else if (row.State == kStateAsking) {
        Show(HelpBtn, true);
        Show(FreightBtn, true);
        if (countdown && SecondsLeft(*countdown) < 1) {
            SetHelpBtn(T("help"), true);
        } else {
            Text(HelpShowLabel, T("onhelp"));
            SetHelpBtn(countdown ? std::to_string(SecondsLeft(*countdown)) : T("help"), false);
        }
        Show(HelpFreightBtn, false);
    } else {
        Show(HelpBtn, true);
        Show(FreightBtn, true);
        Show(HelpFreightBtn, false);
    }
    // Runs after the branches and so has the last word on whether HelpBtn is enabled, whatever
    // SetHelpBtn chose above. While a countdown runs, Update disables the button again on its next
    // pass.
    Enable(HelpBtn, d->CheckAllComplete());
}

void Pad_GuildFreight::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__OnClickHelp_Void__Delegate", this);
    ClickSound();
    Pad_GuildFreightData* d = Data();
    if (!d || NowSelectFreightIndex < 0 || size_t(NowSelectFreightIndex) >= GuildFreightItemList.size()) return;
    // The countdown is kept in the freight data, so selecting another row, or a redraw, still
    // finds it. StartTimeCount belongs to the panel and lets Update move the label. The button is
    // disabled at once, before the first Update.
    d->timeleft = std::make_shared<TimeCount>(kHelpSeconds);
    StartTimeCount = true;
    Enable(HelpBtn, false);
    CServicesGuild::SendWaitHelp(GuildFreightItemList[size_t(NowSelectFreightIndex)].index);
}

void Pad_GuildFreight::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__Update_Void__Delegate", this);
    if (!StartTimeCount) return;
    Pad_GuildFreightData* d = Data();
    if (!d || !d->timeleft) return;
    const double left = d->timeleft->GetLeftTime();
    // At zero the label returns to the help text and the flag drops, so later frames leave at the
    // first test. Until then the whole seconds are written, with 0.4 shown as "0".
    if (left <= 0) {
        SetHelpBtn(T("help"), true);
        StartTimeCount = false;
    } else {
        SetHelpBtn(std::to_string(int(std::trunc(left))), false);
    }
}

void Pad_GuildFreight::OnClickFreight() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__OnClickFreight_Void__Delegate", this);
    ClickSound();
    ClanData* clan = Clan();
    if (!clan || !clan->hasClan()) return;
    if (GuildInfoArrived(*clan))
        SendFreightMsg();
    else
        SendFreightMsgAC = [this] { SendFreightMsg(); };
}

// Both the direct and the kept submit pass through here, so a submit supplied by the script layer
// covers both.
void Pad_GuildFreight::SendFreightMsg() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__SendFreightMsg_Void__Delegate", this);
    SendSubmitMsg();
}

void Pad_GuildFreight::SendSubmitMsg() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__SendSubmitMsg_Void__Delegate", this);
    if (NowSelectFreightIndex < 0 || size_t(NowSelectFreightIndex) >= GuildFreightItemList.size()) return;
    const ::GuildFreightItem& row = GuildFreightItemList[size_t(NowSelectFreightIndex)];
    // The 0 in the place of the player stands for the own freight; OnClickHelpOthers passes the
    // helped player's id there. The backpack id is 0 when no bag item was picked.
    CServicesGuild::SendSubmitOne(row.index, 0, row.PlayerBackpackID);
}

void Pad_GuildFreight::OnClickHelpOthers() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__OnClickHelpOthers_Void__Delegate", this);
    ClickSound();
    Pad_GuildFreightData* d = Data();
    if (!d || IsMe() || NowSelectFreightIndex < 0 || size_t(NowSelectFreightIndex) >= GuildFreightItemList.size()) return;
    const ::GuildFreightItem& row = GuildFreightItemList[size_t(NowSelectFreightIndex)];
    const int32_t kind = row.Item.empty() ? 0 : row.Item[0];
    // These kinds take a chosen bag item. An empty list means that nothing in the bag fits, so the
    // player gets a tip and no request goes out.
    if (kind >= 3 && kind <= 5 && d->FreightEquipList.empty()) {
        Tip("noitemtips");
        return;
    }
    CServicesGuild::SendSubmitOne(row.index, int32_t(d->NowShowPlayer), row.PlayerBackpackID);
}

// Three outcomes depend on the number of complete tasks. Below the needed count there is a tip,
// with all of them complete the request goes out at once, and in between the player has to confirm
// first, since some tasks are still open.
void Pad_GuildFreight::SubmitAllChecked() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__SubmitAllChecked_Void__Delegate", this);
    Pad_GuildFreightData* d = Data();
    if (!d) return;
    if (!d->CheckAllComplete()) {
        Tip("freightless");
        return;
    }
    if (d->CheckAllCompleteNum() >= kRows) {
        CServicesGuild::SendSubmitAll();
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(T("checkallover"), [] { CServicesGuild::SendSubmitAll(); }, [] {});  // cancel only closes
}

void Pad_GuildFreight::OnSubmitAllBtnClick() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__OnSubmitAllBtnClick_Void__Delegate", this);
    ClickSound();
    ClanData* clan = Clan();
    if (!clan || !clan->hasClan()) return;
    // Same waiting rule as OnClickFreight. The whole check is kept, not just the request, so the
    // count is taken when the call finally runs.
    if (!GuildInfoArrived(*clan)) {
        SubmitAllAC = [this] { SubmitAllChecked(); };
        return;
    }
    SubmitAllChecked();
}

void Pad_GuildFreight::ShowHelpTips() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__ShowHelpTips_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(T("helptips"), false, {0, 0, 0});
}

void Pad_GuildFreight::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__Close_Void__Delegate", this);
    ShowPad(false);
}

BagItemPtr Pad_GuildFreight::GetBagPackItem(int playerBagPackId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__Pad_GuildFreight__GetBagPackItem_Int32_BagItem__Delegate", this, playerBagPackId);
    const BagItemPtr* found = BagPacks::Instance().BagItemPackIndexs.Find(playerBagPackId);
    return found ? *found : BagItemPtr{};
}

// Opens the popup with one row per entry of FreightEquipList. Rows are pooled: they are added when
// more are needed and hidden when fewer are. Five candidates, then three, then seven make five
// rows, hide rows 3 and 4, and then add rows 5 and 6.
void Pad_GuildFreight::ShowSelectItemList(GuiBagItem& item) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__ShowSelectItemList_GuiBagItem_Void__Delegate", this, &item);
    (void)item;
    Pad_GuildFreightData* d = Data();
    if (!d) return;
    const std::vector<int32_t>& fitting = d->FreightEquipList;
    if (fitting.empty()) {
        Tip("noitemtips");
        return;
    }
    if (!GemShowGrid || !GemShowItem) {
        engine::LogError("Pad_GuildFreight: the template has no candidate grid or row");
        return;
    }
    const int n = int(fitting.size());
    Show(GemShowPanel, true);
    auto scroll = GemShowGrid->gameObject()->GetComponentInParent<UIScrollView>();
    if (CurrentGemShowNum < n) {
        auto grid = GemShowGrid->gameObject();
        for (int i = CurrentGemShowNum; i < n; ++i) {
            auto row = UITools::AddChild(grid, GemShowItem);
            row->SetActive(true);
            row->transform()->SetLocalPosition({0, 0, 0});
            row->transform()->SetLocalScale({1, 1, 1});
            // The size before the push equals the index the new row gets. OnClickAddEuqip parses
            // this name and uses it as an index into FreightEquipList, so names, pool and list
            // have to keep the same order.
            row->SetName(std::to_string(GemStoneShowList.size()));
            GemStoneShowList.push_back(GemStoneShow::FromRow(row));
        }
        CurrentGemShowNum = n;
    }
    GemShowGrid->Reposition();
    if (scroll) scroll->ResetPosition();
    for (int i = n; i < CurrentGemShowNum && size_t(i) < GemStoneShowList.size(); ++i)
        if (GemStoneShowList[size_t(i)].GemStoneItemBtn) GemStoneShowList[size_t(i)].GemStoneItemBtn->gameObject()->SetActive(false);
    engine::Ref<Pad_GuildFreight> self = gameObject()->GetComponent<Pad_GuildFreight>();
    for (int i = 0; i < n && size_t(i) < GemStoneShowList.size(); ++i) {
        GemStoneShow& show = GemStoneShowList[size_t(i)];
        if (!show.GemStoneItemBtn) continue;
        engine::Ref<engine::GameObject> rowGo = show.GemStoneItemBtn->gameObject();
        rowGo->SetActive(true);
        BagItemPtr bag = GetBagPackItem(fitting[size_t(i)]);
        // A candidate gone from the bag keeps the row's previous look.
        if (!bag) continue;
        bag->posType = PositionType::None;
        if (show.item) show.item->SetBagItemValue(bag);
        // Set again on each opening, with the tapped row passed on. The handler finds the item by
        // the row's name, so nothing about the present candidate is stored in it.
        UIEventListener::Get(rowGo)->onClick = [self](engine::Ref<engine::GameObject> tapped) {
            if (self) self->OnClickAddEuqip(tapped);
        };
        if (const T_base_item* row = bag->ItemConfig) Text(show.GemStoneName, row->NAME);
        Text(show.Addition, "");
    }
}

void Pad_GuildFreight::OnClickAddEuqip(engine::Ref<engine::GameObject> equip) {
    CORV_HOTFIX_HOOK(void, "__Pad_GuildFreight__OnClickAddEuqip_Object_Void__Delegate", this, equip);
    Pad_GuildFreightData* d = Data();
    if (!d || !equip) return;
    const std::optional<int32_t> at = common::NumberFormat::ParseInt32(equip->name());
    // The name is checked against the list as it stands at the tap, which may be shorter than the
    // pool of rows.
    if (!at || *at < 0 || size_t(*at) >= d->FreightEquipList.size()) {
        engine::LogError("Pad_GuildFreight: candidate '" + equip->name() + "' is not in the fitting list");
        return;
    }
    if (NowSelectFreightIndex < 0 || size_t(NowSelectFreightIndex) >= GuildFreightItemList.size()) return;
    BagItemPtr bag = GetBagPackItem(d->FreightEquipList[size_t(*at)]);
    if (!bag) {
        engine::LogError("Pad_GuildFreight: the picked item left the bag");
        return;
    }
    ::GuildFreightItem& row = GuildFreightItemList[size_t(NowSelectFreightIndex)];
    if (row.FreightItem) row.FreightItem->SetBagItemValue(bag);
    // The pick has to be stored before SelectRow, which reads both fields: the id decides the icon
    // and name, and HaveNum 1 against ItemNum 1 changes the button text to the plain submit. The
    // submit methods send this id later.
    row.PlayerBackpackID = bag->PlayerBackpackID;
    row.HaveNum = 1;
    SelectRow(NowSelectFreightIndex);
    Show(GemShowPanel, false);
}

// Looks through the exchange rows of type 1 for one whose second piece in GET_ITEM_INFO is the
// selected item's id, compared as text. The first match decides, even if the gold does not cover
// it and a later row would be cheaper.
int Pad_GuildFreight::CheckTheShopHasItem(int num) {
    CORV_HOTFIX_HOOK(int, "__Pad_GuildFreight__CheckTheShopHasItem_Int32_Int32__Delegate", this, num);
    if (NowSelectFreightIndex < 0 || size_t(NowSelectFreightIndex) >= GuildFreightItemList.size()) return 0;
    const std::string want = std::to_string(GuildFreightItemList[size_t(NowSelectFreightIndex)].ItemID);
    const auto* shops = LoadConfigManager::ExchangeShopContainer;
    if (!shops) return 0;
    for (const auto& row : shops->list) {
        if (row.TYPE != 1) continue;
        const std::vector<std::string> pieces = Split(row.GET_ITEM_INFO, ',');
        if (pieces.size() < 2 || pieces[1] != want) continue;
        const RoleInfo* role = PlayerManager::characterInfo;
        const int64_t gold = role ? role->gold : 0;
        // Multiplied in 64 bits so that a large count times a price does not overflow. For 3
        // pieces at 50 each, 149 gold gives -1 and 150 gives the shop id. Without role information
        // the gold counts as 0.
        return gold < int64_t(num) * row.COST_CURRENCY ? -1 : row.SHOP_ID;
    }
    return 0;
}
