/*
 * Fills the boss cards from the ancient boss table, shows the opening state and the used
 * challenges, and sends the enter request for the chosen card. Start does the one-time filling,
 * OnEnable asks the server for boss data, and both refresh the time and count through InitInfo.
 * Table order ties a row to its card slot and to its reward tab, whereas hit points and the enter
 * request go by the card's YzId. Clicking a card sets _curnBossCard, which OnClickEnter reads;
 * switching a tab sets _curnYuanGuCof, which SetRewardItem draws.
 */
#include "features/guild/panels/Clan_Boss2.h"

#include <cstdio>
#include <string>

#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_yuanzheng.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "protocol/proto/guild_battle.pb.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Pad_Clan.h"
#include "features/guild/panels/Tog_Active.h"
#include "features/guild/panels/tempBossCard.h"
#include "world/entity/PlayerManager.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using namespace clanpage;

// The quoted names are the keys under which fields and handlers are registered, so a renamed
// member needs its string and whatever refers to it by name kept in step. State worked out at run
// time, such as MaxCount and the current card, is not listed, nor are the two handlers that take a
// card.
CORV_TYPE(Clan_Boss2, ClanPageBase, Field("textureTitle", &Clan_Boss2::textureTitle),
          Field("RewardPanel", &Clan_Boss2::RewardPanel), Field("mainClan", &Clan_Boss2::mainClan),
          Field("TogActive", &Clan_Boss2::TogActive), Field("ActiveTime", &Clan_Boss2::ActiveTime),
          Field("EnterCount", &Clan_Boss2::EnterCount), Field("ShopBtnName", &Clan_Boss2::ShopBtnName),
          Field("EnterBtnName", &Clan_Boss2::EnterBtnName), Field("EnterButton", &Clan_Boss2::EnterButton),
          Field("bossCardParent", &Clan_Boss2::bossCardParent), Field("BagItem", &Clan_Boss2::BagItem),
          Field("RewardGrid1", &Clan_Boss2::RewardGrid1), Field("RewardGrid2", &Clan_Boss2::RewardGrid2),
          Field("RewardGrid3", &Clan_Boss2::RewardGrid3), Field("Toggles", &Clan_Boss2::Toggles),
          Field("TextDes", &Clan_Boss2::TextDes), Method("OnClickEnter", &Clan_Boss2::OnClickEnter),
          Method("OnClickHelp", &Clan_Boss2::OnClickHelp), Method("OnClose", &Clan_Boss2::OnClose),
          Method("OnClickOpenBossShop", &Clan_Boss2::OnClickOpenBossShop),
          Method("OnChangeRewardToggle", &Clan_Boss2::OnChangeRewardToggle),
          Method("OnClickCloseRewardPanel", &Clan_Boss2::OnClickCloseRewardPanel));

namespace {

// Colour tags for label text: the bracketed code starts a colour and a later "[-]" returns to the
// one before, so tags can be nested.
constexpr std::string_view kBlue = "[2E5B90]";
constexpr std::string_view kGreen = UIConst::Font_C7;
constexpr std::string_view kRed = UIConst::Font_C17;
// The mode tabs, by the row of the ancient boss table they show.
constexpr std::string_view kModeToggles[] = {"TogMode1", "TogMode2", "TogMode3"};

std::string Lg(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Gives a pointer into the shared table, not a copy, or null when the table is absent, so callers
// test it before indexing.
const std::vector<T_base_yuanzheng>* Rows() {
    const auto* table = LoadConfigManager::YuanZhengContainer;
    return table ? &table->list : nullptr;
}

// Pads to two digits for clock times: 9 becomes "09". The buffer holds any int, sign included.
std::string Two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Moves the scroll view around the grid back to its start; a missing grid or scroll view is
// ignored.
void ResetScroll(const Ref<UIGrid>& grid) {
    if (!grid) return;
    if (Ref<UIScrollView> view = grid->GetComponentInParent<UIScrollView>()) view->ResetPosition();
}

}  // namespace

// The checks run from widest to narrowest, weekday, then days since the server opened, then time
// of day, and the first that fails decides the text. Only when all three pass does the open text
// come back.
std::string Clan_Boss2::OpeningText(const T_base_daily_activity& row, const common::DateTime& now, int openDays,
                                    std::string_view closedColour, bool& inside) {
    // The method is static, so the hook gets nullptr where the other methods pass this.
    CORV_HOTFIX_HOOK(std::string, "__Clan_Boss2__OpeningText_Object_DateTime_Int32_String_Boolean_String__Delegate",
                     nullptr, &row, &now, openDays, closedColour, inside);
    // Cleared first so that each early return below reports closed, whatever the caller passed in.
    inside = false;
    const std::string colour(closedColour);
    const std::vector<std::string> days = ExtensionMethods::StringSplit(row.DATE, ",");
    // DATE numbers the weekdays one higher than DayOfWeek(): a value of 3 matches the entry "4".
    // The match is on text, so an entry has to be the bare number.
    const std::string today = std::to_string(now.DayOfWeek() + 1);
    bool allowed = false;
    std::string names;
    // Goes through the whole list even after a match, because the closed text names all the
    // opening days. With DATE "2,4" the names are those of ToWeekDay(1) and ToWeekDay(3). Empty
    // entries are skipped, so an empty DATE allows no day.
    for (const std::string& d : days) {
        if (d.empty()) continue;
        if (d == today) allowed = true;
        if (!names.empty()) names += "、";
        names += ExtensionMethods::ToWeekDay(ExtensionMethods::ToInt(d) - 1);
    }
    if (!allowed) return colour + common::StringFormat::Format(Lg("Pvp", "PvpMultipItemOpenTime"), names);
    // The number shown is the days still to wait: with OPEN_DAY 7 and openDays 5 it is 2. It has
    // its own red tag inside the closed colour.
    if (openDays < row.OPEN_DAY)
        return common::StringFormat::Format(colour + Lg("activeitem", "openday") + "[-]",
                                            std::string(kRed) + std::to_string(row.OPEN_DAY - openDays) + "[-]");
    const int nowSec = now.Hour() * 3600 + now.Minute() * 60 + now.Second();
    // Both ends are seconds since midnight, so a window has to start and end on the same day. An
    // end of 21:30 gives 77400: 21:30:00 is still inside and 21:30:01 is not.
    const int start = row.START_HOUR * 3600 + row.START_MIN * 60, end = row.END_HOUR * 3600 + row.END_MIN * 60;
    if (nowSec < start || nowSec > end) {
        const std::string window = std::string(kRed) + Two(row.START_HOUR) + ":" + Two(row.START_MIN) + "-" +
                                   Two(row.END_HOUR) + ":" + Two(row.END_MIN) + "[-]";
        return common::StringFormat::Format(colour + Lg("activeitem", "opentime") + "[-]", window);
    }
    inside = true;
    return std::string(kGreen) + Lg("activeitem", "opendoor") + "[-]";
}

void Clan_Boss2::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__Start_Void__Delegate", this);
    LoadTextureUi(textureTitle, "guildbossygsl", true, {});
    Lang(ShopBtnName, "guild", "bossshop");
    Lang(EnterBtnName, "guild", "enterboss");
    InitBossCarrd();
    initLab();
    InitInfo();
}

void Clan_Boss2::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__OnEnable_Void__Delegate", this);
    CServicesGuild::SendGetGuildBossInfoTwo();
    InitInfo();
}

void Clan_Boss2::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__OnDisable_Void__Delegate", this);
    DynamicUIManager::UnLoadDynamicUI("guildtitle", eUnLoadSource::PanelClose);
}

// Collects the cards afresh from the children of bossCardParent at each call. A child without a
// card component still adds an empty Ref, which keeps the index equal to the child's position;
// InitBossCarrd relies on that, and each caller has to test for empty entries.
std::vector<Ref<tempBossCard>> Clan_Boss2::Cards() const {
    CORV_HOTFIX_HOOK(std::vector<Ref<tempBossCard>>, "__Clan_Boss2__Cards_List__Delegate", this);
    std::vector<Ref<tempBossCard>> cards;
    if (!bossCardParent) return cards;
    for (int i = 0; i < bossCardParent->childCount(); ++i) {
        Ref<engine::Transform> child = bossCardParent->GetChild(i);
        cards.push_back(child ? child->gameObject()->GetComponent<tempBossCard>() : Ref<tempBossCard>());
    }
    return cards;
}

// Pairs the card at position i with table row i and hides the cards left over: with five cards and
// three rows, the last two are switched off. Without a table all of them are hidden. Rows beyond
// the last card are not shown.
void Clan_Boss2::InitBossCarrd() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__InitBossCarrd_Void__Delegate", this);
    const auto* rows = Rows();
    const size_t count = rows ? rows->size() : 0;
    const std::vector<Ref<tempBossCard>> cards = Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        cards[i]->gameObject()->SetActive(i < count);
        if (i < count) cards[i]->SetData(&(*rows)[i]);
    }
}

// The label's position makes its text key: TextDes[0] takes "text0", so the order of the list
// matters.
void Clan_Boss2::initLab() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__initLab_Void__Delegate", this);
    for (size_t i = 0; i < TextDes.size(); ++i) Lang(TextDes[i], "bossRewardDes", "text" + std::to_string(i));
}

// Can be run repeatedly, since it recomputes everything from the role, the table and the server
// time. If the activity row is missing, the button and the time text stay as they were, but the
// count is still drawn.
void Clan_Boss2::InitInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__InitInfo_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // With 2 in the constant, a role at VIP level 11 gets 3 challenges and one at level 10 gets 2.
    // Without a role the plain constant applies.
    MaxCount = LoadConfigManager::GetCommonConstant("2386") + (role && role->viplvl >= kExtraChallengeVip ? 1 : 0);
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(kActivityRow) : nullptr;
    if (row) {
        // The closed look is set first and undone below only if the time is inside the window, so
        // a refresh after closing time greys the button again.
        if (EnterButton) ExtensionMethods::SetGray(EnterButton, true);
        if (EnterBtnName) {
            EnterBtnName->SetEffectStyle(UILabel::Effect::None);
            EnterBtnName->SetColor(engine::Color::grey());
        }
        START_HOUR = row->START_HOUR;
        START_MIN = row->START_MIN;
        END_HOUR = row->END_HOUR;
        END_MIN = row->END_MIN;
        bool inside = false;
        // Server time is used, so the device clock has no say. Without a role the days count as 0,
        // which keeps the page closed for any row with a positive OPEN_DAY.
        const std::string text = OpeningText(*row, TimerManager::Main().GetServerTime(),
                                             role ? role->OpenServiceDays : 0, kBlue, inside);
        if (inside) {
            if (EnterButton) ExtensionMethods::SetGray(EnterButton, false);
            if (EnterBtnName) {
                EnterBtnName->SetEffectStyle(UILabel::Effect::Outline8);
                EnterBtnName->SetColor(engine::Color::white());
            }
        }
        Text(ActiveTime, text);
    }
    // Has to follow the assignment of MaxCount, which SetCount both prints and compares against.
    SetCount();
}

// The count is green while a challenge is left and red once the limit is reached: 2/3 is green,
// 3/3 is red. Without a role the used count is 0.
void Clan_Boss2::SetCount() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__SetCount_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int used = role ? role->guildBossNum : 0;
    Text(EnterCount, common::StringFormat::Format("{0}{1}{2}/{3}[-]", Lg("guild", "bosscount"),
                                                  std::string(used < MaxCount ? kGreen : kRed), used, MaxCount));
}

// Matches entries to cards by id, not position, so the order of the server's list doesn't matter.
// A card with no entry keeps what it shows.
void Clan_Boss2::UpDateBossCardData() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__UpDateBossCardData_Void__Delegate", this);
    const ClanData* clan = Clan();
    if (!clan) return;
    const std::vector<Ref<tempBossCard>> cards = Cards();
    for (const auto& info : clan->yuanGuBossHpInfo) {
        if (!info) continue;
        for (const Ref<tempBossCard>& card : cards)
            if (card && card->YzId() == info->yzid()) card->UpdateBossInfo(info->hp(), info->monsterid());
    }
}

// Each reward text of the row goes to its own grid. A null row is accepted because no mode may
// have been chosen yet.
void Clan_Boss2::SetRewardItem(const T_base_yuanzheng* row) {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__SetRewardItem_T_base_yuanzheng_Void__Delegate", this, row);
    if (!row) return;
    const std::pair<const std::string*, Ref<UIGrid>> grids[] = {
        {&row->REWARD_INFO, RewardGrid1}, {&row->REWARD_INFO_KILL, RewardGrid2}, {&row->REWARD_INFO_SHOWDROP, RewardGrid3}};
    for (const auto& [record, grid] : grids)
        if (!record->empty() && grid) UtilityTools::AddRewardToGrid(BagItem, *record, grid, true, true, "", false);
}

// Clears the mark on all cards before setting the new one, so at most one stays selected. An empty
// card clears the choice, after which OnClickEnter shows its tip.
void Clan_Boss2::OnClickCard(Ref<tempBossCard> card) {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__OnClickCard_tempBossCard_Void__Delegate", this, card);
    _curnBossCard = card;
    for (const Ref<tempBossCard>& c : Cards())
        if (c) c->SelectCard(false);
    if (card) card->SelectCard(true);
    ClickSound();
}

void Clan_Boss2::OnClickEnter() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__OnClickEnter_Void__Delegate", this);
    // Comes before everything else: without the map's resources nothing is sent, no tip is shown
    // and the click sound is skipped.
    if (!SectionUpdateManager::isContainsMapRes(kBossMapId)) return;
    // The server checks the opening time and the count.
    if (_curnBossCard)
        CServicesGuild::SendEnterGuildBossTwo(_curnBossCard->YzId());
    else
        Tip(Lg("guildboss2", "entertips"));
    ClickSound();
}

void Clan_Boss2::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__OnClickHelp_Void__Delegate", this);
    helpTip = Lg("helptips", "guildyuanguboss");
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(helpTip, false, engine::Vector3::zero());
    ClickSound();
}

void Clan_Boss2::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__OnClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (TogActive) TogActive->SetCommonShow(true);
    ClickSound();
}

void Clan_Boss2::OnClickOpenBossShop() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__OnClickOpenBossShop_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (TogActive) TogActive->AdjustShow(3, 0);
    ClickSound();
}

// Turns the name of the switched tab into a row index, "TogMode2" giving row 1, and redraws the
// rewards for that row. An unknown name, or a table with too few rows, leaves the previous row in
// place, and that one is drawn again.
void Clan_Boss2::OnChangeRewardToggle() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__OnChangeRewardToggle_Void__Delegate", this);
    UIToggle* changed = UIToggle::current;
    // Switching tabs can also notify the tab being turned off; only the one now on may choose the
    // row.
    if (!changed || !changed->value()) return;
    const auto* rows = Rows();
    const std::string& name = changed->gameObject()->name();
    for (size_t i = 0; i < std::size(kModeToggles); ++i)
        if (name == kModeToggles[i] && rows && i < rows->size()) _curnYuanGuCof = &(*rows)[i];
    ResetScroll(RewardGrid1);
    ResetScroll(RewardGrid2);
    ResetScroll(RewardGrid3);
    SetRewardItem(_curnYuanGuCof);
}

// Switches off the bag mode of all cards while the pop-up is open; OnClickCloseRewardPanel
// switches it back on, so the two have to stay paired.
void Clan_Boss2::OnClickOpenRewardPanel(Ref<tempBossCard> card) {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__OnClickOpenRewardPanel_tempBossCard_Void__Delegate", this, card);
    for (const Ref<tempBossCard>& c : Cards())
        if (c) c->SetBagModeActive(false);
    Show(RewardPanel, true);
    const int id = card ? card->YzId() : 0;
    // Ids count from 1 and children from 0, so id 2 picks child 1. A missing card gives id 0,
    // which fails the test and leaves the tabs as they are.
    if (Toggles && id >= 1 && id - 1 < Toggles->childCount()) {
        Ref<engine::Transform> tab = Toggles->GetChild(id - 1);
        if (Ref<UIToggle> toggle = tab ? tab->gameObject()->GetComponent<UIToggle>() : Ref<UIToggle>())
            toggle->Set(true, true);
    }
    ClickSound();
}

void Clan_Boss2::OnClickCloseRewardPanel() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss2__OnClickCloseRewardPanel_Void__Delegate", this);
    Show(RewardPanel, false);
    for (const Ref<tempBossCard>& c : Cards())
        if (c) c->SetBagModeActive(true);
    ClickSound();
}
