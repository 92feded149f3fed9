/*
 * Runs the page of entrust tasks an NPC offers, with a repeat tab, a day tab, a pool of cards and
 * a refresh button that shows its price. Show turns a tab on; the tab's change callback sets
 * currnIndex and calls SetMisData, which reorders that tab's list in MissionData, fills the cards
 * and selects the first. A card that is turned on passes its task to TaskPad. Awake has to come
 * first, as it loads the free count and the prices and connects the tabs.
 */
#include "features/task/screens/npc_type5.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_refresh_weituo_task.h"
#include "features/task/CServicesTask.h"
#include "engine/Log.h"
#include "config/tables/T_base_daily_task.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/task/MissionData.h"
#include "features/task/screens/Pad_Task.h"
#include "features/task/screens/TaskScreenShared.h"
#include "features/task/screens/WeiTuoItem.h"
#include "hotfix/Hook.h"
#include "protocol/proto/entrust_task.pb.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace taskscreens;

CORV_TYPE(npc_type5, engine::Behaviour, Field("TaskPad", &npc_type5::TaskPad), Field("Refresh", &npc_type5::Refresh),
          Field("DailyTipDes", &npc_type5::DailyTipDes), Field("RefreshLab", &npc_type5::RefreshLab),
          Field("Toggles", &npc_type5::Toggles), Field("TempWeiTuoItem", &npc_type5::TempWeiTuoItem),
          Field("Parent", &npc_type5::Parent), Field("RefreshNeedItem", &npc_type5::RefreshNeedItem),
          Field("Type5TweenScale", &npc_type5::Type5TweenScale), Field("NoTaskLab", &npc_type5::NoTaskLab),
          Field("NoTaskCard", &npc_type5::NoTaskCard), Field("RepeatLab", &npc_type5::RepeatLab),
          Field("DailyLab", &npc_type5::DailyLab), Method("OnClickRefresh", &npc_type5::OnClickRefresh));

namespace {

// These must equal the names of the tab objects, in the order repeat, day. OnChangeToggle
// recognises a tab by this name alone, and a renamed object would leave currnIndex on the other
// page.
constexpr const char* kToggleNames[] = {"RepeatToggle", "DayToggle"};
const engine::Color kTabOn(173 / 255.0f, 114 / 255.0f, 0, 1), kTabOff(67 / 255.0f, 94 / 255.0f, 169 / 255.0f, 1);
const engine::Color kCardOn(197 / 255.0f, 111 / 255.0f, 0, 1);

// Replaces the first %s only: "Left: %s" with 3 becomes "Left: 3". Text without the mark comes
// back unchanged, so the number is then simply not shown.
std::string ReplaceS(std::string text, const std::string& value) {
    if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// Looks a price up by the NUM of the paid refresh; null when the table is not loaded or has no
// such row.
const T_base_refresh_weituo_task* CostRow(int num) {
    const auto* table = LoadConfigManager::RefreshWeiTuoTaskContainer;
    return table ? table->dict.Get(num) : nullptr;
}

}  // namespace

void npc_type5::Awake() {
    CORV_HOTFIX_HOOK(void, "__npc_type5__Awake_Void__Delegate", this);
    if (Refresh) {
        engine::Ref<npc_type5> self(this);
        UIEventListener::Get(Refresh)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickRefresh();
        };
    }
    SetText(NoTaskLab, T("taskpanel", "notasklable"));
    SetText(RepeatLab, T("taskpanel", "repeat"));
    SetText(DailyLab, T("taskpanel", "daily"));
    // If the table or the row is missing, freeNum keeps the value it already had.
    if (const auto* table = LoadConfigManager::CommonConstantContainer)
        if (const T_base_common_constant* row = table->dict.Get(std::to_string(kFreeRefreshKey))) freeNum = row->VALUE;
    // The cost table's highest NUM and its prices stand for every paid refresh past it.
    if (const auto* table = LoadConfigManager::RefreshWeiTuoTaskContainer)
        for (const T_base_refresh_weituo_task& row : table->list)
            if (row.NUM >= refreshMaxShconsume) {
                // The number and its three prices are copied together, so they always describe one
                // and the same row. Rows may come in any order: once NUM 5 has been taken, a later
                // NUM 3 changes nothing.
                refreshMaxShconsume = row.NUM;
                refreshMaxGoldNum = row.COST_MONEY;
                refreshMaxYbNum = row.COST_DIAMOND;
                refreshMaxBdybNum = row.COST_BINDDIAMOND;
            }
    // The tabs tell the page with their captions; the cards with their names.
    const engine::Ref<UILabel> captions[] = {RepeatLab, DailyLab};
    // Stops at two because there are only two captions; a further toggle gets no callback, and an
    // empty slot is skipped.
    for (size_t i = 0; i < Toggles.size() && i < 2; ++i)
        if (Toggles[i]) {
            engine::Ref<npc_type5> self(this);
            engine::Ref<UILabel> caption = captions[i];
            EventDelegate::Add(Toggles[i]->onChange, EventDelegate([self, caption] {
                if (self) self->OnChangeToggle(caption);
            }, this, kToggleNames[i]));
        }
}

// Returns the live list held by MissionData, not a copy, so a change made through the pointer
// stays there. Null for an index that is neither tab.
std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>>* npc_type5::CurrentList() const {
    CORV_HOTFIX_HOOK(std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>>*,
                     "__npc_type5__CurrentList_List__Delegate", this);
    MissionData& md = MissionData::Instance();
    if (currnIndex == RepeatTab) return &md.mRepeatWeiTuoTask;
    if (currnIndex == DayTab) return &md.mDayWeiTuoTask;
    return nullptr;
}

void npc_type5::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__npc_type5__Show_Boolean_Void__Delegate", this, isShow);
    if (isShow) {
        gameObject()->SetActive(true);
        if (Type5TweenScale) {
            Type5TweenScale->ResetToBeginning();
            Type5TweenScale->PlayForward();
        }
        // Nothing else in Show fills the cards: that happens in the callback of the tab switched
        // on here. The refresh label does not depend on the tab and is set separately.
        SetToggle(CurrentIndex());
        SetRefreshLab();
    } else if (Type5TweenScale) {
        Type5TweenScale->PlayReverse();
    }
    gameObject()->SetActive(isShow);
}

// Turning all tabs off first makes the switch-on below a real change even for a tab that was
// already on; without it the callback would not run and the cards would not be refilled. An index
// out of range leaves all tabs off.
void npc_type5::SetToggle(int index) {
    CORV_HOTFIX_HOOK(void, "__npc_type5__SetToggle_Int32_Void__Delegate", this, index);
    for (const engine::Ref<UIToggle>& t : Toggles)
        if (t) t->Set(false, true);
    if (index >= 0 && size_t(index) < Toggles.size() && Toggles[size_t(index)]) Toggles[size_t(index)]->Set(true, true);
}

void npc_type5::SetRefreshLab() {
    CORV_HOTFIX_HOOK(void, "__npc_type5__SetRefreshLab_Void__Delegate", this);
    const int refreshNum = MissionData::Instance().RefreshNum;
    // With 3 free refreshes and 1 used, the label shows 2 left and no price. At 3 used the free
    // part is over and the price line takes its place.
    const int freeLeft = freeNum - refreshNum;
    if (freeLeft >= 1) {
        SetText(RefreshLab, ReplaceS(T("npcpanel", "refreshfreenum"), std::to_string(freeLeft)));
        SetText(RefreshNeedItem, "");
        return;
    }
    SetText(RefreshLab, T("npcpanel", "refresh"));
    const int paid = refreshNum - freeNum;
    // Capped so that refreshes past the table still find a row. With a highest NUM of 5, 3 free
    // refreshes and 10 used, paid is 7 and the lookup uses 5.
    const T_base_refresh_weituo_task* row = CostRow(std::min(refreshMaxShconsume, paid));
    const bool past = paid > refreshMaxShconsume;
    const int gold = past ? refreshMaxGoldNum : (row ? row->COST_MONEY : 0);
    const int yb = past ? refreshMaxYbNum : (row ? row->COST_DIAMOND : 0);
    const int bdyb = past ? refreshMaxBdybNum : (row ? row->COST_BINDDIAMOND : 0);
    std::string line = T("npcpanel", "refreshconsume");
    // The row decides which currencies appear at all, and a price of 0 leaves its part out. With
    // no row only the introductory text is shown.
    if ((row ? row->COST_MONEY : 0) > 0) line += ReplaceS(T("npcpanel", "refreshgold"), std::to_string(gold));
    if ((row ? row->COST_DIAMOND : 0) > 0) line += ReplaceS(T("npcpanel", "refreshyb"), std::to_string(yb));
    if ((row ? row->COST_BINDDIAMOND : 0) > 0) line += ReplaceS(T("npcpanel", "refreshbdyb"), std::to_string(bdyb));
    SetText(RefreshNeedItem, line);
}

void npc_type5::OnChangeToggle(engine::Ref<UILabel> togname) {
    CORV_HOTFIX_HOOK(void, "__npc_type5__OnChangeToggle_UILabel_Void__Delegate", this, togname);
    UIToggle* t = UIToggle::current;
    // The method learns which tab changed from UIToggle::current, which is set while a toggle runs
    // its callbacks. Called from elsewhere, it does nothing.
    if (!t) return;
    if (t->value()) {
        const std::string& name = t->gameObject()->name();
        // Has to come before SetMisData, which picks its list by currnIndex.
        if (name == kToggleNames[0]) currnIndex = RepeatTab;
        if (name == kToggleNames[1]) currnIndex = DayTab;
        SetMisData();
        SetDefSelectCardIndex(0);
        if (togname) togname->SetColor(kTabOn);
        // Scrolls back to the start, since the position left by the other tab's cards means
        // nothing for the new ones.
        if (Parent)
            if (engine::Ref<UIScrollView> sv = Parent->gameObject()->GetComponent<UIScrollView>()) sv->ResetPosition();
    } else if (togname) {
        // The tab being left only changes its caption colour; the cards belong to the tab being
        // turned on.
        togname->SetColor(kTabOff);
    }
}

void npc_type5::OnChangeCardToggle(engine::Ref<UILabel> togname, engine::Ref<WeiTuoItem> item) {
    CORV_HOTFIX_HOOK(void, "__npc_type5__OnChangeCardToggle_UILabel_WeiTuoItem_Void__Delegate", this, togname, item);
    if (!item) return;
    // On or off is read from the toggle whose callback is running, not from the item passed in.
    // With no callback running the card is handled as off and gets its difficulty outline.
    if (UIToggle::current && UIToggle::current->value()) {
        if (TaskPad && item->MisData()) TaskPad->SetCurnSelectEntrustMisData(item->MisData(), item->MisState());
        if (togname) togname->SetEffectColor(kCardOn);
    } else {
        SetEffectColor(togname, item->MisData());
    }
}

void npc_type5::SetEffectColor(const engine::Ref<UILabel>& togname, const T_base_daily_task* misEntrust) {
    CORV_HOTFIX_HOOK(void, "__npc_type5__SetEffectColor_Object_Object_Void__Delegate", nullptr, togname, misEntrust);
    if (!togname || !misEntrust) return;
    // A difficulty without a colour of its own leaves the label's outline as it is.
    if (std::optional<engine::Color> c = WeiTuoItem::EffectColor(misEntrust->DIFF)) togname->SetEffectColor(*c);
}

// Only sends the request; nothing on the page is redrawn here.
void npc_type5::OnClickRefresh() {
    CORV_HOTFIX_HOOK(void, "__npc_type5__OnClickRefresh_Object_Void__Delegate", this);
    // The server decides whether the refresh is free or paid.
    CServicesTask::SendGetWeiTuoTaskList(MissionData::Instance().NpcDiffType, 1);
}

void npc_type5::SetMisData() {
    CORV_HOTFIX_HOOK(void, "__npc_type5__SetMisData_Void__Delegate", this);
    auto* misIds = CurrentList();
    if (!misIds) return;
    // The player's own entrust task of this tab.
    const int32_t ownKind = currnIndex == RepeatTab ? MissionData::DailyRepeatEntrustTask : MissionData::DailyEntrustTask;
    // The first task of the matching type wins. The pointer leads into MissionData's own list and
    // is meant for this call only, to be handed to the cards below.
    const PlayerTaskData* own = nullptr;
    for (const PlayerTaskData& t : MissionData::Instance().mDailyTask)
        if (const T_base_daily_task* row = MissionData::DailyTaskRow(t.TaskID); row && row->TYPE == ownKind) {
            own = &t;
            break;
        }
    // Accepted and done entries move to the front, in the reverse of their visiting order.
    const std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>> before = *misIds;
    // Walks the copy, because the list itself shifts with every move. Entry 0 needs no move, so
    // the loop starts at 1. Take A, B, C, D with only B and D accepted: B moves first and gives B,
    // A, C, D, then D gives D, B, A, C. The untouched entries keep their order, and the new order
    // remains in MissionData.
    for (size_t i = 1; i < before.size(); ++i) {
        const auto& entry = before[i];
        if (!entry || entry->taskstate() <= 0) continue;
        auto it = std::find(misIds->begin(), misIds->end(), entry);
        std::rotate(misIds->begin(), it, it + 1);
    }
    // An entry without a daily row gets no card.
    std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>> shown;
    for (const auto& entry : *misIds) {
        if (entry && MissionData::DailyTaskRow(entry->taskid()))
            shown.push_back(entry);
        else
            engine::LogWarningF("npc_type5: entrust task {} has no daily row; no card", entry ? entry->taskid() : 0);
    }
    // The pool only grows. With 4 cards and 6 tasks two are made; if 3 tasks follow, the last
    // three cards are hidden and kept for later. CreatItem may make fewer than asked, which is why
    // the loop below runs over the cards and not over the tasks.
    if (shown.size() > _weiTuoList.size()) CreatItem(int(shown.size() - _weiTuoList.size()));
    for (size_t i = 0; i < _weiTuoList.size(); ++i) {
        const engine::Ref<WeiTuoItem>& card = _weiTuoList[i];
        if (!card) continue;
        if (i < shown.size()) {
            // Filled before it is activated, so a reused card does not appear with its former
            // task.
            card->SetMisData(shown[i], own);
            card->gameObject()->SetActive(true);
        } else {
            card->gameObject()->SetActive(false);
        }
    }
    SetDefSelectCardIndex(0);
    if (currnIndex == DayTab)
        SetText(DailyTipDes, T("taskpanel", "dailytipdes"));
    else
        SetText(DailyTipDes, common::StringFormat::Format(T("taskpanel", "repeattipdes"), int(misIds->size())));
    // The namespace is needed: inside the class a plain Show would find the member that opens and
    // closes the page.
    taskscreens::Show(NoTaskCard, shown.empty());
}

// Adds num cards to the pool without filling them; SetMisData does that afterwards. Without a
// template or a container the pool stays as it is.
void npc_type5::CreatItem(int num) {
    CORV_HOTFIX_HOOK(void, "__npc_type5__CreatItem_Int32_Void__Delegate", this, num);
    if (!TempWeiTuoItem || !Parent) {
        engine::LogError("npc_type5: no card template or card container; no card made");
        return;
    }
    for (int i = 0; i < num; ++i) {
        engine::Ref<WeiTuoItem> card = engine::Instantiate(TempWeiTuoItem, Parent, false);
        if (!card) break;
        card->transform()->SetLocalScale({1, 1, 1});
        card->transform()->SetLocalPosition({0, 0, 0});
        // A card turned on shows its task in the task panel.
        if (engine::Ref<UIToggle> t = card->gameObject()->GetComponentInChildren<UIToggle>(true)) {
            engine::Ref<npc_type5> self(this);
            // Connected once, when the card is made. The callback asks the card for its data at
            // the time of the change, so it stays right when SetMisData gives the card another
            // task.
            EventDelegate::Add(t->onChange, EventDelegate([self, card] {
                if (self && card) self->OnChangeCardToggle(card->misName, card);
            }));
        }
        _weiTuoList.push_back(card);
    }
    // Laid out once after the loop, when all new cards are in place, instead of after each one.
    if (engine::Ref<UIGrid> grid = Parent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
}

void npc_type5::SetDefSelectCardIndex(int index) {
    CORV_HOTFIX_HOOK(void, "__npc_type5__SetDefSelectCardIndex_Int32_Void__Delegate", this, index);
    // An index outside the pool is ignored, which also covers a page that has no cards yet.
    if (_weiTuoList.empty() || index < 0 || size_t(index) >= _weiTuoList.size()) return;
    // All cards go off first, as with the tabs in SetToggle, so that turning the chosen one on
    // counts as a change and runs its callback.
    for (const engine::Ref<WeiTuoItem>& card : _weiTuoList)
        if (card)
            if (engine::Ref<UIToggle> t = card->gameObject()->GetComponentInChildren<UIToggle>(true)) t->Set(false, true);
    const engine::Ref<WeiTuoItem>& card = _weiTuoList[size_t(index)];
    if (!card) return;
    if (engine::Ref<UIToggle> t = card->gameObject()->GetComponentInChildren<UIToggle>(true)) t->Set(true, true);
    // Called directly as well, so a card without a toggle is still handled. Inside a tab's
    // callback the running toggle is the tab, which is on, and the card is therefore treated as
    // selected.
    OnChangeCardToggle(card->misName, card);
}
