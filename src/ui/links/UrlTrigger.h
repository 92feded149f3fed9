#pragma once
// The text-link component of a label and the one dispatcher of link strings. A link string is
// a keyword and its arguments joined by '_' ("MoveToNpc_200118"); labels carry it as
// "[url=...]shown text[/url]". Every feature runs links through `Linkfun` (directly, from a
// label tap, or through `PadHost::Linkfun` from the layers below); the keyword table picks
// the action. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/math/Vector3.h"
#include "ui/PadConst.h"
#include "ui/links/UrlTriggerOpeners.h"

struct T_base_scene_monster;
struct T_base_guild_task;
namespace Com::Message {
class GuildTaskMsg;
}

class UrlTrigger : public engine::Behaviour, public UrlTriggerOpeners {
public:
    using Action = std::function<void()>;
    using OpenUiType = PadConst::OpenUiType;
    using Pieces = std::vector<std::string>;

    // The menu gate's answer: the level and transfer level to show, -1 where they do not block.
    struct PanelOpenLimit {
        int level = -1;
        int zzLevel = -1;
    };

    UrlTrigger();

    // Run once at the next tap, before the link is looked for, then cleared.
    Action ClickOverAc;
    // True: a tap runs a link; false: a tap opens the chat panel (set by the label's template).
    bool IsTriggerOnClickEmpty = true;
    // The link UrlTest runs (set by the template; a tool for trying links).
    std::string TestUrl;
    // The link kinds (keywords) a tap on this label may run; empty: every kind. A label showing
    // text another player typed keeps to the kinds the client itself writes into such text.
    std::vector<std::string> AllowedKeywords;

    // Keywords whose links leave auto-play running.
    static inline std::vector<std::string> DontStopUrl = [] {
        std::vector<std::string> v;
        v.reserve(100);
        return v;
    }();
    // The one record the menu gate fills and returns; read it before the next check.
    static PanelOpenLimit openLimit;

    // Component operations.
    void Execute();
    void OnClick();
    void UrlTest();
    void ExecuteDailyTaskRefreshStar();
    static void ShowChatPanel(int chatType);
    static void InitDontStopUrl();

    // The dispatcher. False only for a null link string. Every other link records the download
    // key, stops auto-play (unless its keyword keeps it) and closes the item tip first; an empty
    // link, a keyword nobody takes and a link abandoned at a strict read then end there, logged,
    // and still answer true.
    static bool Linkfun(const std::string& url, Action action, OpenUiType isFromHeadMenu);
    static bool Linkfun(const char* url, Action action, OpenUiType isFromHeadMenu);
    static void Linkfun(int linkid, Action action, OpenUiType isFromHeadMenu);
    // The row form's work with its answer: the row's link through the text form, false (logged)
    // for a missing row or one that holds no "url=". Callers that must know whether a row was
    // found (the item tip's buttons) use this; `Linkfun(int)` keeps the game's signature.
    static bool RunLinkRow(int linkid, Action action, OpenUiType isFromHeadMenu);
    static OpenUiType InitOpenType(OpenUiType isFromHeadMenu);
    static bool ExtralLinkFunc(const std::string& keyStr, const std::string& url, OpenUiType isFromHeadMenu,
                               const Pieces& splitStr);

    // Argument readers. Strict: a missing piece or one that is not a number abandons the
    // action (nothing, logged). Lenient: anything that is not a number reads as 0.
    static std::optional<int> StrictInt(const Pieces& pieces, size_t index);
    static int LenientInt(const Pieces& pieces, size_t index);
    // The link string of a text: after its first "url=" (any letter case) up to the next ']';
    // nothing when the text holds no "url=".
    static std::optional<std::string> FirstLinkOf(const std::string& text);
    // The keyword of a link string: its text before the first '_'.
    static std::string KeywordOf(const std::string& link);
    // The text with each link whose keyword is not among keywords turned into plain text: its
    // opening "[url=...]" and its closing "[/url]" taken out, the shown text kept.
    static std::string PlainLinksExcept(const std::string& text, const std::vector<std::string>& keywords);

    // Actions the dispatcher runs itself.
    static void ShowItem(const std::string& url);
    static void ShowPartner(const std::string& url);
    static void EnterNextZldt(const Pieces& pieces);
    static void JoinClan(const Pieces& pieces);
    static void ActivityTip(const Pieces& pieces);
    static void ShowBuyTipPad(const Pieces& pieces);

    // Movement, map and instance links.
    static void DoMoveToNpc(const Pieces& pieces);
    static void DoMoveToPos(const Pieces& pieces, int x, int y);
    static void DoMoveRand(const Pieces& pieces);
    static void MoveToBoss(const Pieces& pieces);
    static void killmon(const Pieces& pieces);
    static void MapTransferNow(const Pieces& pieces, int id);
    static int MapTransfer(int ID, int type);
    static void DoEnterInstance(const Pieces& pieces);
    static void CampFight(const Pieces& pieces);
    static void LeaveCopyMap();
    static void EnterMiJing();
    static engine::Vector3 GetNearPos(const T_base_scene_monster& row);
    static void StartMoveToNpcLinkfun(const std::string& url, int npcId, Action action);
    static void StartGuildLinkfun(const std::string& url, const T_base_guild_task* guildTask,
                                  const Com::Message::GuildTaskMsg* ptd);

    // Task, team, guild, trade and item links.
    static void AutoMis(const Pieces& pieces);
    static bool AcceptMis(const Pieces& pieces);
    static void DailyTask(const Pieces& pieces);
    static void SubmitDailyTask(const Pieces& pieces);
    static void SubmitTask(const Pieces& pieces);
    static void SendTaskHelp(const Pieces& pieces);
    static bool ApplyTeam(const Pieces& pieces);
    static void Chuangong();
    static void ClanSalary();
    static void DoSubmitYaBiao(const Pieces& pieces);
    static void DoFishEvents(const Pieces& pieces);
    static void Asksell(const Pieces& pieces);
    static void OpenBuyGold();
    static void OpenUseItem(const Pieces& pieces);
    static void OpenDialog(const Pieces& pieces);
    static void OnClickMainTaskPoint(int misID);

    // Panel links: the "openui" action, its two gates, back links and the look at another player.
    static void OpenuiFun(const std::string& url, Action action, OpenUiType isFromHeadMenu, const Pieces& splitStr);
    static bool CheckCanOpen(const Pieces& splitStr, const std::string& padName);
    static PanelOpenLimit CheckOpenCondition(const std::string& PadName);
    static bool ShowOpenCondition(const Action& action, const std::string& padName);
    static bool IsNeedBack(const Pieces& splitStr);
    static std::string GetCallBackLink(const std::string& url);
    static bool ExtarlOpenuiFun(const std::string& url, const Action& action, OpenUiType isFromHeadMenu,
                                const Pieces& splitStr);
    static void CheckTip(const Pieces& splitStr);

    // A floating mid-screen message.
    static void ShowMidMessage(const std::string& text);
    // Reports a record point when "OpenInlandPost" is exactly "True" and the platform bridge exists.
    static void RecordPoint(const std::string& key, const std::string& value);

private:
    static Pieces Split(const std::string& url);
};
