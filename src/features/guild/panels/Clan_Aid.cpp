/*
 * Draws three row lists from different sources: items that can be asked for come from a config
 * table, open asks from the shared guild data, and log lines from the list handed in with the
 * event. Showing the page or switching sides sends requests, and the Handle methods redraw when
 * the answers arrive. Each list keeps its rows, adds missing ones and hides the surplus. Both
 * counters are worked out from the guild data's daily counts and two limits read in Init, so Init
 * has to run before they mean anything.
 */
#include "features/guild/panels/Clan_Aid.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_guild_help.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "common/ExtensionMethods.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/Tog_Welfare.h"
#include "features/guild/panels/clan_aid_log_line.h"
#include "features/guild/panels/clan_welfare_ask_line.h"
#include "features/guild/panels/clan_welfare_help_line.h"
#include "hotfix/Hook.h"
#include "protocol/proto/social_records.pb.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITexture.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Registers the scene references and the handlers by name. The row lists, the chosen side, the
// kind filter and the two limits are not registered, because the code fills them at run time.
CORV_TYPE(Clan_Aid, ClanPageBase, Field("TogWelfare", &Clan_Aid::TogWelfare),
          Field("textureTitle", &Clan_Aid::textureTitle), Field("tabs", &Clan_Aid::tabs),
          Field("RightTogs", &Clan_Aid::RightTogs), Field("toggle_1_text", &Clan_Aid::toggle_1_text),
          Field("toggle_2_text", &Clan_Aid::toggle_2_text), Field("help", &Clan_Aid::help),
          Field("nohelp", &Clan_Aid::nohelp), Field("nohelp_text", &Clan_Aid::nohelp_text),
          Field("help_line", &Clan_Aid::help_line), Field("helpListParent", &Clan_Aid::helpListParent),
          Field("ask", &Clan_Aid::ask), Field("toggle_ask0_text", &Clan_Aid::toggle_ask0_text),
          Field("toggle_ask1_text", &Clan_Aid::toggle_ask1_text),
          Field("toggle_ask2_text", &Clan_Aid::toggle_ask2_text),
          Field("toggle_ask3_text", &Clan_Aid::toggle_ask3_text),
          Field("toggle_ask4_text", &Clan_Aid::toggle_ask4_text), Field("ask_line", &Clan_Aid::ask_line),
          Field("askListParent", &Clan_Aid::askListParent), Field("logTitleText", &Clan_Aid::logTitleText),
          Field("NoLogLab", &Clan_Aid::NoLogLab), Field("logline", &Clan_Aid::logline),
          Field("logListParent", &Clan_Aid::logListParent), Field("helpRewardDes", &Clan_Aid::helpRewardDes),
          Field("times_value", &Clan_Aid::times_value), Field("myTimevalue", &Clan_Aid::myTimevalue),
          Method("OnClickTabs", &Clan_Aid::OnClickTabs), Method("OnToggleHelpItem", &Clan_Aid::OnToggleHelpItem),
          Method("OnClickClose", &Clan_Aid::OnClickClose));

namespace {

// The item-kind filter toggles, by the kind they choose.
constexpr std::string_view kKindToggles[] = {"Toggle_ask_0", "Toggle_ask_1", "Toggle_ask_2", "Toggle_ask_3",
                                             "Toggle_ask_4"};
// Identity of the page's delayed scroll reset, so that a newer one replaces an older one.
constexpr char kScrollResetTag = 0;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// The helpers from here on accept an empty reference and then do nothing, so a layout that lacks a
// label, panel or grid still gets the rest of its page drawn.
void SetText(const Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void Show(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// For widgets such as NoLogLab, this switches the whole game object that carries the widget. A
// game object reference picks the plain overload above, since a non-template function wins over an
// equally good template.
template <class W>
void Show(const Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

void Reposition(const Ref<UIGrid>& grid) {
    if (grid) grid->Reposition();
}

// Rows are kept: a longer list makes only the missing ones from the template, under the grid.
template <class Row>
void MakeRows(std::vector<Ref<Row>>& rows, const Ref<engine::GameObject>& temp, const Ref<UIGrid>& grid,
              size_t count) {
    // Rows are never removed, so a list that shrinks from 5 to 2 keeps 5 rows, and the caller has
    // to hide the last 3.
    if (rows.size() >= count) return;
    if (!temp || !grid) {
        engine::LogError("guild aid: a row list lacks its row template or grid");
        return;
    }
    while (rows.size() < count) {
        Ref<engine::GameObject> go = UITools::AddChild(grid->gameObject(), temp);
        Ref<Row> row = go ? go->GetComponent<Row>() : Ref<Row>();
        // Leaving here stops the loop from running forever, as the list would never reach count.
        // Callers therefore walk the rows that exist, not the number they asked for.
        if (!row) {
            engine::LogErrorF("guild aid: row template {} has no row behaviour", temp->name());
            return;
        }
        // Named by index: the grid orders its rows by name, and each row has its own path.
        go->SetName(std::to_string(rows.size()));
        rows.push_back(row);
    }
}

// The counter text: green while some are left, red at 0 and below.
std::string Counter(std::string_view key, int32_t left) {
    // With a limit of 5, 3 used gives 2 left in the first colour, while 5 used gives 0 in the
    // second.
    const std::string_view colour = left > 0 ? UIConst::Font_C7 : UIConst::Font_C17;
    return common::StringFormat::Format(Text("guildWelfare", key), std::string(colour), left);
}

}  // namespace

void Clan_Aid::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__Start_Void__Delegate", this);
    Init();
}

// The item rows need only the config table, so they are drawn at once. The open asks, the state of
// the own asks and the help info are requested from the server and drawn by the Handle methods
// later.
void Clan_Aid::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__OnEnable_Void__Delegate", this);
    CServicesGuild::SendShowGuildHelp();
    UpdateHelpItems();
    CServicesGuild::SendAskList();
    CServicesGuild::SendGetAskHelpInfo();
}

void Clan_Aid::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__Init_Void__Delegate", this);
    LoadTextureUi(textureTitle, "guildyuanzhutitle", true, {});
    SetText(helpRewardDes, Text("guild", "helprewarddes"));
    SetText(NoLogLab, Text("guild", "norankdes"));
    SetText(toggle_1_text, Text("guildWelfare", "allAid"));
    SetText(toggle_2_text, Text("guildWelfare", "myAid"));
    const Ref<UILabel> kinds[] = {toggle_ask0_text, toggle_ask1_text, toggle_ask2_text, toggle_ask3_text,
                                  toggle_ask4_text};
    // The label's position is also its text key: the first label gets "kind0", the last "kind4".
    for (size_t i = 0; i < std::size(kinds); ++i) SetText(kinds[i], Text("guildHelp", "kind" + std::to_string(i)));
    SetText(nohelp_text, Text("guildHelp", "nohelp"));
    SetText(logTitleText, Text("guildWelfare", "aidLogTitle"));
    // Starts on the side with all asks without setting type, which stays 0 until a tab toggle is
    // switched on.
    Show(help, true);
    Show(ask, false);
    MaxTimes = LoadConfigManager::GetCommonConstant(kHelpLimitConstant);
    MaxQiuZhuTimes = LoadConfigManager::GetCommonConstant(kAskLimitConstant);
}

void Clan_Aid::HandleHelpList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__HandleHelpList_Void__Delegate", this);
    UpdateHelpList();
}

// Refreshes the existing rows in place: no row is added, hidden or given another ask, which is
// UpdateHelpList's work. The help info is then requested again.
void Clan_Aid::HandleHelpMember() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__HandleHelpMember_Void__Delegate", this);
    for (const Ref<clan_welfare_help_line>& row : helplist)
        if (row) row->UpdateData();
    CServicesGuild::SendGetAskHelpInfo();
}

void Clan_Aid::HandleAskList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__HandleAskList_Void__Delegate", this);
    UpdateAskList();
}

void Clan_Aid::HandleLogList(const HelpLog& list) {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__HandleLogList_List_Void__Delegate", this, &list);
    UpdateLogList(list);
}

// Row i stands for table entry i whatever the filter is, so a filter change only shows or hides
// rows and the grid closes the gaps. With order 2, entries whose ORDER is 2 stay visible; order 0
// lets all entries through.
void Clan_Aid::UpdateHelpItems() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__UpdateHelpItems_Void__Delegate", this);
    const T_base_guild_helpContainer* table = LoadConfigManager::GuildHelpContainer;
    const size_t count = table ? table->list.size() : 0;
    MakeRows(asklist, ask_line, askListParent, count);
    for (size_t i = 0; i < asklist.size(); ++i) {
        const Ref<clan_welfare_ask_line>& row = asklist[i];
        if (!row) continue;
        // Rows beyond the table's end get no entry and are hidden, which also covers a table that
        // is not loaded.
        const T_base_guild_help* cof = i < count ? &table->list[i] : nullptr;
        const bool shown = cof && (order == 0 || cof->ORDER == order);
        row->gameObject()->SetActive(shown);
        if (shown) row->SetData(cof);
    }
    UpdateCommonData();
    // Must follow the loop, because the layout depends on which rows are now visible.
    Reposition(askListParent);
    Ref<Clan_Aid> self(this);
    // The scroll view is reset after a delay instead of right after the layout. Quick filter
    // changes share one tag, so they end in a single reset, and the callback tests its page
    // reference before using it.
    TimerManager::Main().doOnce(kScrollResetMs, common::Action(this, &kScrollResetTag, [self] {
                                    if (self) self->ResetAskScroll();
                                }));
}

void Clan_Aid::ResetAskScroll() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__ResetAskScroll_Void__Delegate", this);
    if (!askListParent) return;
    // The scroll view is looked up from the grid through its parents, so the layout needs no
    // separate reference to it.
    if (Ref<UIScrollView> view = askListParent->GetComponentInParent<UIScrollView>()) view->ResetPosition();
}

// Missing guild data counts as an empty list: the notice appears and the rows are hidden.
void Clan_Aid::UpdateHelpList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__UpdateHelpList_Void__Delegate", this);
    const ClanData* clan = GameDataManager::clanData.get();
    const size_t count = clan ? clan->clanHelpList.size() : 0;
    Show(nohelp, count == 0);
    MakeRows(helplist, help_line, helpListParent, count);
    for (size_t i = 0; i < helplist.size(); ++i) {
        const Ref<clan_welfare_help_line>& row = helplist[i];
        if (!row) continue;
        row->gameObject()->SetActive(i < count);
        // An index below count implies that clan is set, since count is 0 without it.
        if (i < count) row->SetData(clan->clanHelpList[i], int(i));
    }
    UpdateCommonData();
    Reposition(helpListParent);
}

// Changes no row's item or visibility. Each row made by UpdateHelpItems checks its own ask state
// again, hidden ones included, so that state is current when the filter brings a row back.
void Clan_Aid::UpdateAskList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__UpdateAskList_Void__Delegate", this);
    for (const Ref<clan_welfare_ask_line>& row : asklist)
        if (row) row->CheckAsk();
    UpdateCommonData();
}

// Draws straight from the list passed in and keeps no copy, so the log can't be redrawn later
// without a new list.
void Clan_Aid::UpdateLogList(const HelpLog& list) {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__UpdateLogList_List_Void__Delegate", this, &list);
    Show(NoLogLab, list.empty());
    MakeRows(loglist, logline, logListParent, list.size());
    for (size_t i = 0; i < loglist.size(); ++i) {
        const Ref<clan_aid_log_line>& row = loglist[i];
        if (!row) continue;
        row->gameObject()->SetActive(i < list.size());
        if (i < list.size()) row->SetData(list[i]);
    }
    Reposition(logListParent);
}

void Clan_Aid::UpdateCommonData() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__UpdateCommonData_Void__Delegate", this);
    const ClanData* clan = GameDataManager::clanData.get();
    // Without guild data both counts are 0, and the counters show the full limits.
    const int32_t helped = clan ? clan->helpTimes : 0, asked = clan ? clan->qiuZhuTimes : 0;
    // A limit below the count shows a negative number, in red.
    SetText(times_value, Counter("todayHelpTimes", MaxTimes - helped));
    SetText(myTimevalue, Counter("todayQiuZhuTimes", MaxQiuZhuTimes - asked));
}

void Clan_Aid::OnClickTabs() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__OnClickTabs_Void__Delegate", this);
    UIToggle* changed = UIToggle::current;
    // Switching tabs changes two toggles, the one going off and the one coming on. Reacting to the
    // second alone avoids drawing and asking the server twice.
    if (!changed || !changed->value()) return;
    const std::string& name = changed->gameObject()->name();
    if (name == "ToggleMy")
        type = kMyAsks;
    else if (name == "ToggleAll")
        type = kAllAsks;
    UpdateTabs();
    ExtensionMethods::SetActiveRightToggleTextColor(RightTogs);
}

// Hides both sides first and then opens the chosen one, so the two never show together. Each
// switch also requests fresh data for the side being opened. While type is 0 neither branch
// applies and both stay hidden.
void Clan_Aid::UpdateTabs() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__UpdateTabs_Void__Delegate", this);
    Show(help, false);
    Show(ask, false);
    Show(tabs, true);
    if (type == kAllAsks) {
        Show(help, true);
        CServicesGuild::SendShowGuildHelp();
    } else if (type == kMyAsks) {
        Show(ask, true);
        CServicesGuild::SendAskList();
    }
}

void Clan_Aid::OnToggleHelpItem() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__OnToggleHelpItem_Void__Delegate", this);
    UIToggle* changed = UIToggle::current;
    if (!changed || !changed->value()) return;
    const std::string& name = changed->gameObject()->name();
    // The index in the table is the filter value, so "Toggle_ask_3" sets order to 3. The order of
    // kKindToggles must match the ORDER values of the config. An unlisted name keeps the current
    // filter.
    for (size_t i = 0; i < std::size(kKindToggles); ++i)
        if (name == kKindToggles[i]) order = int(i);
    UpdateHelpItems();
}

// After hiding itself, the page has the welfare tab show its common part again.
void Clan_Aid::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Aid__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (TogWelfare) TogWelfare->SetCommonShow(true);
}
