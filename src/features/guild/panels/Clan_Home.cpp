/*
 * Draws the guild's main page with its notice and paged member list, and turns its buttons into
 * requests. OnEnable asks ClanData for the first member page and the guild information; the Handle
 * methods then redraw from what ClanData holds. Members pass through SrotPlayerList,
 * SetPlayrListData and CreatCacheList, which reuses row objects, and ResetScroll finishes. The
 * chosen sort and the page number live in the page and outlast a redraw. Dragging a row shows a
 * paging hint, and releasing it requests the page.
 */
#include "features/guild/panels/Clan_Home.h"

#include <algorithm>
#include <cmath>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_guild.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanHomeTools.h"
#include "features/guild/panels/clan_home_right_line.h"
#include "features/instance/LevelData.h"
#include "features/rank/PadRankEvents.h"
#include "features/rank/RankType.h"
#include "features/social/CServicesChat.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/guild.pb.h"
#include "ui/PadConst.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace clanhome;

CORV_TYPE(Clan_Home, ClanPageBase, Field("clan_log", &Clan_Home::clan_log),
          Field("clan_applylist", &Clan_Home::clan_applylist), Field("clan_upgrade", &Clan_Home::clan_upgrade),
          Field("TitleArrSpr", &Clan_Home::TitleArrSpr), Field("clan_name", &Clan_Home::clan_name),
          Field("clan_num", &Clan_Home::clan_num), Field("clan_level", &Clan_Home::clan_level),
          Field("clan_expLab", &Clan_Home::clan_expLab), Field("expBar", &Clan_Home::expBar),
          Field("medal", &Clan_Home::medal), Field("notice", &Clan_Home::notice), Field("btn_edit", &Clan_Home::btn_edit),
          Field("home_line", &Clan_Home::home_line), Field("list_parent", &Clan_Home::list_parent),
          Field("ContentScrollTrs", &Clan_Home::ContentScrollTrs), Field("PageUpLabel", &Clan_Home::PageUpLabel),
          Field("PageDownLabel", &Clan_Home::PageDownLabel), Field("hirePanel", &Clan_Home::hirePanel),
          Field("hireText", &Clan_Home::hireText), Field("titleTexture", &Clan_Home::titleTexture),
          Field("RankLab", &Clan_Home::RankLab), Field("EventsLab", &Clan_Home::EventsLab),
          Field("UpgradeLab", &Clan_Home::UpgradeLab), Field("NoticeTitleLab", &Clan_Home::NoticeTitleLab),
          Field("QuitLab", &Clan_Home::QuitLab), Field("ApplyListLab", &Clan_Home::ApplyListLab),
          Field("RecruitLab", &Clan_Home::RecruitLab), Field("HireTitleLab", &Clan_Home::HireTitleLab),
          Field("HireDescLab", &Clan_Home::HireDescLab), Field("HireSendLab", &Clan_Home::HireSendLab),
          Field("EditLab", &Clan_Home::EditLab), Field("ColumnLabs", &Clan_Home::ColumnLabs),
          Method("OnClickLevelSort", &Clan_Home::OnClickLevelSort),
          Method("OnClickZhiWuSort", &Clan_Home::OnClickZhiWuSort),
          Method("OnClickGongXianSort", &Clan_Home::OnClickGongXianSort),
          Method("OnClickOnlineSort", &Clan_Home::OnClickOnlineSort), Method("OnSubmitNotice", &Clan_Home::OnSubmitNotice),
          Method("OnClickRank", &Clan_Home::OnClickRank), Method("OnClickEvents", &Clan_Home::OnClickEvents),
          Method("OnClickUpgrade", &Clan_Home::OnClickUpgrade), Method("OnClickTerritory", &Clan_Home::OnClickTerritory),
          Method("OnClickList", &Clan_Home::OnClickList), Method("OnClickMember", &Clan_Home::OnClickMember),
          Method("OnClickHireClose", &Clan_Home::OnClickHireClose),
          Method("OClickSubmitHire", &Clan_Home::OClickSubmitHire), Method("OnClickQuit", &Clan_Home::OnClickQuit));

namespace {

constexpr uint16_t kShowTitleShow = 39038, kShowPadRank = 39019;
constexpr int32_t kWorldChannel = 1;
constexpr const char* kHomeTitle = "guildtitle";
// Its address serves as the key of the scroll reset timer; the value is not read.
const char kScrollKey = 0;

struct Caption {
    engine::Ref<UILabel> Clan_Home::*label;
    const char* group;
    const char* key;
};
// Pairs each label member with its text group and key, so Init can fill them in one loop. A new
// fixed caption needs just a row here.
constexpr Caption kCaptions[] = {
    {&Clan_Home::RankLab, "guildMain", "rank"},
    {&Clan_Home::EventsLab, "guildUI", "clanlog"},
    {&Clan_Home::UpgradeLab, "guildMain", "upgrade"},
    {&Clan_Home::NoticeTitleLab, "guildMain", "guildDesc"},
    {&Clan_Home::QuitLab, "guildMain", "exitGuild"},
    {&Clan_Home::ApplyListLab, "guildMain", "applicationList"},
    {&Clan_Home::RecruitLab, "guildMain", "recruitMember"},
    {&Clan_Home::HireTitleLab, "guild", "recruit"},
    {&Clan_Home::HireDescLab, "guild", "recruitEnter"},
    {&Clan_Home::HireSendLab, "guild", "recruitConfirm"},
    {&Clan_Home::EditLab, "guild", "changeTextButton"},
};
// The order must match ColumnLabs, because Init pairs the two by index and stops at the shorter
// one.
constexpr const char* kColumnKeys[] = {"clantopname",     "clantoplevel",   "clantoppostion",
                                       "clantopgongxian", "clantopaddtime", "clantopofflinetime"};

void PostBool(uint16_t id, bool value) {
    PostUi(id, value);
}

// The guild-level ranking, second group of the ranking panel's list; the panel reads the kind as a RankType.
void ShowGuildLevelRank() {
    PostUi<int32_t, RankType>(PadRankEvents::ShowRankType, 1, RankType::JUNTUANDENGJI);
}

// Gives 0 without guild data. A lower number carries more rights: the apply list and recruiting
// are refused above 2.
int32_t OwnPosition() {
    const ClanData* clan = Clan();
    return clan ? clan->myGuild.position : 0;
}

// The pointer is borrowed from ClanData and is null without guild data. Fetch it anew for each use
// and do not store it, as the data behind it can be replaced.
const Com::Message::GuildMsg* Guild() {
    const ClanData* clan = Clan();
    return clan && clan->myGuild.baseData ? clan->myGuild.baseData.get() : nullptr;
}

// The search goes on behind the inserted text, so a replacement that itself contains the pattern
// is not expanded again: "{0}" replaced by "x{0}" ends as "x{0}". The pattern must not be empty,
// since an empty one matches everywhere and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

float RealNow() { return engine::Time().realtimeSinceStartup(); }

}  // namespace

void Clan_Home::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__Start_Void__Delegate", this);
    Init();
}

void Clan_Home::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__Init_Void__Delegate", this);
    // A second run would overwrite the recruit text the player has typed with the default one.
    if (_started) return;
    _started = true;
    for (const Caption& c : kCaptions) SetText(this->*c.label, Lang(c.group, c.key));
    for (size_t i = 0; i < ColumnLabs.size() && i < std::size(kColumnKeys); ++i)
        SetText(ColumnLabs[i], Lang("guildUI", kColumnKeys[i]));
    HidePageLabel();
    if (hireText) hireText->SetValue(Lang("guild", "recruitInfo"));
    engine::Ref<Clan_Home> self(this);
    if (notice) {
        // Clearing first leaves OnSubmitNotice as the one handler, so one submit sends the notice
        // once.
        notice->onSubmit.clear();
        notice->onSubmit.push_back(EventDelegate([self] {
            if (self) self->OnSubmitNotice();
        }));
    }
}

void Clan_Home::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnEnable_Void__Delegate", this);
    // Must agree with the page requested just below, because OnPressedChild counts up and down
    // from this number.
    _uintCurPlayerItemPageNum = 1;
    if (ClanData* clan = Clan()) {
        clan->RequierClanMemberList(1, 3);
        clan->RequierClanInfo();
    }
    if (titleTexture) LoadTextureUi(titleTexture, kHomeTitle, true, {});
}

void Clan_Home::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnDisable_Void__Delegate", this);
    // Closes the recruit panel with the page, so it does not stand open at the next showing.
    Show(hirePanel, false);
    PostBool(kShowTitleShow, false);
}

// Kinds other than the two listed give null, and so does a page that is not assigned; callers have
// to test the result.
ClanPageBase* Clan_Home::ChildPage(ClanChildPage kind) {
    CORV_HOTFIX_HOOK(ClanPageBase*, "__Clan_Home__ChildPage_ClanChildPage_ClanPageBase__Delegate", this, kind);
    switch (kind) {
        case ClanChildPage::Log: return clan_log.get();
        case ClanChildPage::ApplyList: return clan_applylist.get();
        default: return nullptr;
    }
}

void Clan_Home::HandleClanInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__HandleClanInfo_Void__Delegate", this);
    UpdateClanInfo();
    // The upgrade view redraws its level rows from the same guild information.
    if (clan_upgrade) clan_upgrade->HandleClanInfo();
}

void Clan_Home::HandleClanNotice() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__HandleClanNotice_Void__Delegate", this);
    UpdateClanNotice();
}

void Clan_Home::HandleClanMemberlist() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__HandleClanMemberlist_Void__Delegate", this);
    // Repeats the sort chosen last, so a newly arrived page of members keeps the order and
    // direction the player set.
    SrotPlayerList(_sortType, _sortIsDown);
}

// Draws nothing until both the clan data and its guild record are there. The notice is refreshed
// at the end, after its input has been enabled or disabled.
void Clan_Home::UpdateClanInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__UpdateClanInfo_Void__Delegate", this);
    ClanData* clan = Clan();
    const Com::Message::GuildMsg* guild = Guild();
    if (!clan || !guild) return;
    SetText(clan_name, guild->guildname());
    SetText(clan_num, std::to_string(guild->populationnum()) + "/" + std::to_string(guild->populationmax()));
    SetText(clan_level, std::to_string(guild->level()));
    // Positions below 3 may edit the notice: 2 may, 3 may not. The input and the edit button
    // follow the same flag.
    const bool editor = clan->myGuild.position < 3;
    if (notice) notice->SetEnabled(editor);
    Show(btn_edit, editor);
    SetLogo(medal, guild->guildlogo());
    // Without a level row the contribution text and the bar keep what they showed before.
    if (const T_base_guild* next = clan->GetUpgradeGuildLevelNeed()) {
        const int32_t own = clan->GetAllTotalContribution();
        const int32_t need = next->CONTRIBUTION;
        if (need <= 0) {
            // A level row asking for nothing: an empty bar, never a division by zero.
            engine::LogWarning("guild home: the level row " + std::to_string(next->LEVEL) + " needs no contribution");
            SetText(clan_expLab, UIUtility::GetColor(0, 0) + "0/0");
            if (expBar) expBar->SetValue(0);
        } else {
            SetText(clan_expLab, UIUtility::GetColor(own, need) + UIUtility::GetSuitBagItemNum(own) + "/" +
                                     UIUtility::GetSuitBagItemNum(need));
            // Both values are cast because integer division would give 0 until the need is met:
            // 300 of 1200 fills the bar to 0.25.
            if (expBar) expBar->SetValue(float(own) / float(need));
        }
    }
    UpdateClanNotice();
}

void Clan_Home::UpdateClanNotice() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__UpdateClanNotice_Void__Delegate", this);
    const Com::Message::GuildMsg* guild = Guild();
    if (!notice) return;
    // The placeholder shows the default notice, so that typing a new one starts from nothing.
    notice->SetDefaultText(Lang("guildMain", "announcement"));
    // Without guild data the value is emptied, which removes the notice shown before.
    notice->SetValue(guild ? guild->guildnotice() : std::string());
}

// The flag is passed by reference, so each column remembers its own direction. It is flipped
// before sorting: a column whose flag was false sorts downwards on the click, and upwards on its
// next click even if another column was used in between.
void Clan_Home::OnSortHeader(int32_t column, bool& flag) {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnSortHeader_Int32_Boolean_Void__Delegate", this, column, flag);
    _sortType = column;
    flag = !flag;
    _sortIsDown = flag;
    // A page with fewer arrow sprites than columns still sorts; just the arrow is left out.
    if (size_t(column) < TitleArrSpr.size() && TitleArrSpr[size_t(column)])
        TitleArrSpr[size_t(column)]->SetFlip(flag ? UIBasicSprite::Flip::Vertically : UIBasicSprite::Flip::Nothing);
    SrotPlayerList(_sortType, _sortIsDown);
    Click();
}

// The column number is both the index into TitleArrSpr and the sort type read by SrotPlayerList: 0
// level, 1 position, 2 total contribution, 3 online time. Keep the two in step when columns
// change.
void Clan_Home::OnClickLevelSort() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickLevelSort_Void__Delegate", this);
    OnSortHeader(0, lvSortIsDown);
}
void Clan_Home::OnClickZhiWuSort() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickZhiWuSort_Void__Delegate", this);
    OnSortHeader(1, zwSortIsDown);
}
void Clan_Home::OnClickGongXianSort() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickGongXianSort_Void__Delegate", this);
    OnSortHeader(2, gxSortIsDown);
}
void Clan_Home::OnClickOnlineSort() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickOnlineSort_Void__Delegate", this);
    OnSortHeader(3, olSortIsDown);
}

// Types 0 to 2 reorder ClanData's own member list in place, so other readers of that list see the
// new order. Type 3 builds a separate list and leaves that order alone. Any other type draws
// nothing.
void Clan_Home::SrotPlayerList(int32_t sortType, bool isDown) {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__SrotPlayerList_Int32_Boolean_Void__Delegate", this, sortType, isDown);
    ClanData* clan = Clan();
    if (!clan) return;
    using Key = int64_t (*)(const Com::Message::GuildPlayerMsg&);
    // Indexed by the sort type, so the order of these entries is fixed by the column numbers.
    static constexpr Key kKeys[] = {
        [](const Com::Message::GuildPlayerMsg& m) { return int64_t(m.playerlevel()); },
        [](const Com::Message::GuildPlayerMsg& m) { return int64_t(m.position()); },
        [](const Com::Message::GuildPlayerMsg& m) { return int64_t(m.totalcontribution()); },
    };
    auto byKey = [isDown](Key key) {
        // The comparison must be strict: with >= or <= two equal members would each come before
        // the other, which the standard sort does not allow.
        return [key, isDown](const MemberPtr& a, const MemberPtr& b) {
            return isDown ? key(*a) > key(*b) : key(*a) < key(*b);
        };
    };
    std::vector<MemberPtr>& members = clan->myGuildPlayers;
    // A null entry cannot be sorted or shown.
    std::erase(members, nullptr);
    if (sortType >= 0 && sortType < 3) {
        // A stable sort keeps equal members in their former order, so an earlier sort acts as
        // second key: sorting by level and then by position leaves members of one position ordered
        // by level.
        std::stable_sort(members.begin(), members.end(), byKey(kKeys[sortType]));
        SetPlayrListData(members);
        return;
    }
    if (sortType != 3) return;
    // Both lists are members of the page and still hold the previous sort's entries.
    tempGuild.clear();
    tempSortGuild.clear();
    // An online time of 0 marks a member who is online now and goes to tempGuild; the offline ones
    // go to tempSortGuild and are the part that gets sorted.
    for (const MemberPtr& m : members) (m->onlinetime() == 0 ? tempGuild : tempSortGuild).push_back(m);
    // Down: the longest offline first, the online members last; up: online first, then the most
    // recently offline.
    std::stable_sort(tempSortGuild.begin(), tempSortGuild.end(), [isDown](const MemberPtr& a, const MemberPtr& b) {
        return isDown ? a->onlinetime() < b->onlinetime() : a->onlinetime() > b->onlinetime();
    });
    std::vector<MemberPtr> joined;
    joined.reserve(members.size());
    // With online times 0, 500 and 200, down gives 200, 500, 0 and up gives 0, 500, 200.
    const std::vector<MemberPtr>& first = isDown ? tempSortGuild : tempGuild;
    const std::vector<MemberPtr>& second = isDown ? tempGuild : tempSortGuild;
    joined.insert(joined.end(), first.begin(), first.end());
    joined.insert(joined.end(), second.begin(), second.end());
    SetPlayrListData(joined);
}

// Rows are added when needed and otherwise hidden, not destroyed: after a list of 20, one of 12
// hides rows 12 to 19 and keeps them for later.
void Clan_Home::CreatCacheList(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__CreatCacheList_Int32_Void__Delegate", this, num);
    const size_t before = memberInfos.size();
    // The lower bound of 0 keeps a negative count from turning into a huge unsigned size.
    GrowRows(memberInfos, size_t(std::max(num, 0)), home_line, list_parent ? list_parent->gameObject() : nullptr);
    engine::Ref<Clan_Home> self(this);
    // Starts at the old size, so handlers are attached just to the rows added by this call.
    for (size_t i = before; i < memberInfos.size(); ++i) {
        // Pulling on any row pulls the list.
        engine::Ref<UIEventListener> l = UIEventListener::Get(memberInfos[i]->gameObject());
        l->onDrag = [self](engine::Ref<engine::GameObject> go, engine::Vector2 d) {
            if (self) self->OnDragItem(go, d);
        };
        l->onPress = [self](engine::Ref<engine::GameObject> go, bool pressed) {
            if (self) self->OnPressedChild(go, pressed);
        };
    }
    for (size_t i = 0; i < memberInfos.size(); ++i) {
        const engine::Ref<clan_home_right_line>& row = memberInfos[i];
        if (!row) continue;
        const bool shown = int32_t(i) < num;
        row->gameObject()->SetActive(shown);
        if (shown) row->SetIndex(int32_t(i));
        // Clears the selection, since a reused row may now stand for another member.
        if (engine::Ref<UIToggle> tog = row->gameObject()->GetComponent<UIToggle>()) tog->Set(false, false);
    }
    // Comes last, once it is settled which rows are shown.
    if (list_parent) list_parent->Reposition();
}

void Clan_Home::SetPlayrListData(const std::vector<MemberPtr>& list) {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__SetPlayrListData_List_Void__Delegate", this, &list);
    // Has to run before the loop, as it creates and activates the rows that SetData fills.
    CreatCacheList(int32_t(list.size()));
    for (size_t i = 0; i < list.size() && i < memberInfos.size(); ++i)
        if (memberInfos[i]) memberInfos[i]->SetData(list[i]);
    ResetScroll();
}

void Clan_Home::ResetScroll() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__ResetScroll_Void__Delegate", this);
    engine::Ref<UIScrollView> sv =
        ContentScrollTrs ? ContentScrollTrs->gameObject()->GetComponent<UIScrollView>() : engine::Ref<UIScrollView>();
    // The grid lays out first.
    TimerManager::Main().doOnce(100, common::Action(this, &kScrollKey, [sv] {
                                    if (sv) sv->ResetPosition();
                                }));
}

void Clan_Home::OnSubmitNotice() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnSubmitNotice_Void__Delegate", this);
    if (notice) _changeClanNotice(notice->value());
}

// Refuses an empty, too long or forbidden text and sends the trimmed one. Length is measured on
// the trimmed text, whereas the word search reads the text as typed.
void Clan_Home::_changeClanNotice(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__Clan_Home___changeClanNotice_String_Void__Delegate", this, str);
    if (str.empty()) return;
    const std::string text = Trim(str);
    // The limit is a weight given by mbcs_length, not a plain character count; a text exactly at
    // the limit passes.
    if (UIUtility::mbcs_length(text) > kMaxNoticeWeight) {
        Tip(Lang("guildMain", "noticelong"));
        return;
    }
    // Without the language database no words are checked. Empty words are skipped because an empty
    // string is found in any text and would refuse every notice.
    if (const DataBase* db = LoadConfigManager::languageDatabase)
        for (const std::string& word : db->listShieldWorlds)
            if (!word.empty() && str.find(word) != std::string::npos) {
                Tip(Lang("guildMain", "noticeerr"));
                return;
            }
    CServicesGuild::SendGuildUpdateNotice(text);
}

// Dragging changes the hint labels and nothing else; the request waits for the release in
// OnPressedChild.
void Clan_Home::OnDragItem(engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnDragItem_GameObject_Vector2_Void__Delegate", this, go, delta);
    RefreshMail();
}

void Clan_Home::RefreshMail() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__RefreshMail_Void__Delegate", this);
    if (!ContentScrollTrs) return;
    const ClanData* clan = Clan();
    // Counts as 0 pages without guild data, so pulling up then reports that there is no further
    // page.
    const int32_t allPage = clan ? clan->allPage : 0;
    const float y = ContentScrollTrs->localPosition().y;
    // Three zones of the scroll position: below kPullDownY the hint is about the previous page,
    // above kPullUpY about the next, and in between both are hidden. On page 1 of 3, pulling down
    // says there is no page above, while pulling up offers page 2.
    if (y < kPullDownY) {
        SetText(PageUpLabel, Lang("padrank", _uintCurPlayerItemPageNum > 1 ? "upPageTip" : "noUpPageTip"));
        SetText(PageDownLabel, "");
    } else if (y > kPullUpY) {
        SetText(PageUpLabel, "");
        SetText(PageDownLabel, Lang("padrank", _uintCurPlayerItemPageNum < allPage ? "DownPageTip" : "noDownPageTip"));
    } else {
        HidePageLabel();
    }
}

// Acts on the release, with the same limits as RefreshMail, so what happens agrees with the hint
// just shown. At the first or last page nothing is requested, but the hints are still cleared.
void Clan_Home::OnPressedChild(engine::Ref<engine::GameObject> go, bool pressed) {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnPressedChild_GameObject_Boolean_Void__Delegate", this, go, pressed);
    if (pressed || !ContentScrollTrs) return;
    ClanData* clan = Clan();
    const float y = ContentScrollTrs->localPosition().y;
    if (clan && y < kPullDownY && _uintCurPlayerItemPageNum >= 2) {
        // The counter moves before the request and does not wait for the reply: releasing on page
        // 3 sets it to 2 and asks for page 2.
        --_uintCurPlayerItemPageNum;
        clan->RequierClanMemberList(_uintCurPlayerItemPageNum, 3);
    } else if (clan && y > kPullUpY && _uintCurPlayerItemPageNum < clan->allPage) {
        ++_uintCurPlayerItemPageNum;
        clan->RequierClanMemberList(_uintCurPlayerItemPageNum, 3);
    }
    HidePageLabel();
}

void Clan_Home::HidePageLabel() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__HidePageLabel_Void__Delegate", this);
    SetText(PageUpLabel, "");
    SetText(PageDownLabel, "");
}

void Clan_Home::OnClickRank() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickRank_Void__Delegate", this);
    // The ranking choice travels along as a callback and is not run here. It is wrapped as
    // std::function so that the event carries that type and not a plain function pointer.
    PostUi(kShowPadRank, true, true, std::function<void()>(&ShowGuildLevelRank),
           PadConst::OpenUiType::OPENTYPE_DEFAULT);
    Click();
}

void Clan_Home::OnClickEvents() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickEvents_Void__Delegate", this);
    if (clan_log) clan_log->ShowPage(true);
    Click();
}

void Clan_Home::OnClickUpgrade() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickUpgrade_Void__Delegate", this);
    if (clan_upgrade) clan_upgrade->ShowPage(true);
    Click();
}

void Clan_Home::OnClickTerritory() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickTerritory_Void__Delegate", this);
    Click();
}

void Clan_Home::OnClickList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickList_Void__Delegate", this);
    // Positions up to 2 may open the list; the others get a message. OnClickMember applies the
    // same limit to recruiting.
    if (OwnPosition() > 2)
        Tip(Lang("guildUI", "noRecruitAuthority"));
    else if (clan_applylist)
        clan_applylist->ShowPage(true);
    Click();
}

void Clan_Home::OnClickMember() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickMember_Void__Delegate", this);
    if (OwnPosition() > 2)
        Tip(Lang("guildUI", "noRecruitAuthority"));
    else
        Show(hirePanel, true);
    Click();
}

void Clan_Home::OnClickHireClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickHireClose_Void__Delegate", this);
    Show(hirePanel, false);
    Click();
}

// Sends a recruiting post to the world channel and closes the panel. A refusal by the cooldown
// leaves the panel open, so the typed text can be sent later.
void Clan_Home::OClickSubmitHire() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OClickSubmitHire_Void__Delegate", this);
    Click();
    const float now = RealNow();
    // The comparison includes equality, so a click exactly at the end of the cooldown is still
    // refused.
    if (now - submitTime <= kRecruitCooldown) {
        Tip(Lang("guild", "recruitCD"));
        return;
    }
    const Com::Message::GuildMsg* guild = Guild();
    if (!guild) {
        engine::LogError("guild home: no guild to recruit for");
        return;
    }
    // Set after the guild check, so an attempt without guild data does not start the cooldown.
    submitTime = now;
    // Only "{0}" is replaced: other braces the player typed stay as they are.
    const std::string head = ReplaceAll("<{0}>" + (hireText ? hireText->value() : std::string()), "{0}", guild->guildname());
    // The link carries the guild id, not the name: id 12 gives "JoinClan_12". With the name Foo
    // and the typed text "join {0}", the post begins with "<Foo>join Foo".
    const std::string post = head + "[ECD13B][url=JoinClan_" + std::to_string(guild->guildid()) + "]" +
                             Lang("guild", "applyJoin") + "[-][-]";
    CServicesChat::SendChat(kWorldChannel, post, 0, 0, 0, 0, 0);
    Show(hirePanel, false);
    PlatformSdkManager::SDKEventPoint("custom_social", "clan_change", "4");
}

// Leaving takes a confirmation: accepting runs OnQuit, the other button hides the dialog. Without
// the tooltip manager nothing is asked and nothing is sent.
void Clan_Home::OnClickQuit() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnClickQuit_Void__Delegate", this);
    Click();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    engine::Ref<Clan_Home> self(this);
    tips->ShowDialogTip(
        Lang("guildMain", "quitguilddes"), Lang("guildMain", "quitguildbtn1"), Lang("guildMain", "quitguildbtn2"),
        [self] {
            if (self) self->OnQuit();
        },
        [] {
            if (UIToolTipManager* t = UIToolTipManager::Instance(); t && t->ToolDialogTip) t->ToolDialogTip->Show(false);
        },
        0, 0, false);
}

void Clan_Home::OnQuit() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home__OnQuit_Void__Delegate", this);
    // A leader does not leave but dissolves the guild, which asks for a second confirmation.
    // Everyone else sends the quit request at once.
    if (OwnPosition() == ClanData::LEADER)
        _onDismissClan();
    else
        CServicesGuild::SendGuildQuit();
}

void Clan_Home::_onDismissClan() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home___onDismissClan_Void__Delegate", this);
    // Dissolving is refused while a level is being played. Missing level data counts as not being
    // in one.
    if (GameDataManager::levelData && GameDataManager::levelData->InLevel) {
        Tip(Lang("guild", "not_dimiss"));
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    engine::Ref<Clan_Home> self(this);
    tips->ShowDialogTip(
        Lang("guild", "dismissClan"),
        [self] {
            // The deletion request goes out from this accept callback, after the page has been
            // tested, so closing the dialog any other way leaves the guild as it is.
            if (self) self->_dismisClan();
        },
        [] {
            if (UIToolTipManager* t = UIToolTipManager::Instance()) t->SetToolTipsHide();
        });
    Click();
}

void Clan_Home::_dismisClan() {
    CORV_HOTFIX_HOOK(void, "__Clan_Home___dismisClan_Void__Delegate", this);
    CServicesGuild::SendGuildDeleteGuild();
}

void Clan_Home::SendGuildPlayerList() { CORV_HOTFIX_HOOK(void, "__Clan_Home__SendGuildPlayerList_Void__Delegate", this); }
