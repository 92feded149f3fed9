// The rich-man rankings (activity 2): own-server and all-server ranks, name hiding, row counts
// and the reward page's rewards from the entry's text.
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/BackStageAppParts.h"
#include "features/activity/PadRichmanEvents.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"

namespace {
constexpr int32_t kRichman = 2;
constexpr std::string_view kPartCut = "&&";

// The two parts of a text cut at "&&"; none unless it holds exactly one cut.
std::optional<std::pair<std::string_view, std::string_view>> TwoParts(std::string_view text) {
    // "a&&5,9" gives "a" and "5,9"; "a" and "a&&b&&c" give none. Both parts are views into the
    // given text, so they hold only as long as that text does.
    const size_t cut = text.find(kPartCut);
    if (cut == std::string_view::npos) return std::nullopt;
    std::string_view second = text.substr(cut + kPartCut.size());
    if (second.find(kPartCut) != std::string_view::npos) return std::nullopt;
    return std::make_pair(text.substr(0, cut), second);
}
}  // namespace

// Types 1 and 2 bring a whole ranking, all-server and own-server: flag, rewards and rows. Types 3
// and 4 bring only the name flag of the same two rankings, leave the lists alone and tell the UI
// to redraw its toggle.
void BackStageAppData::GetRichmanInfoRes(const Com::Message::S_GET_APP_RICHEST_WORLD_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetRichmanInfoRes_S_GET_APP_RICHEST_WORLD_INFO_Void__Delegate", this, msg);
    // Any reply type triggers this first read of the row counts, which looks at the entries cached
    // by then.
    if (_first) {
        InitRankShowCnt();
        _first = false;
    }
    switch (msg.type()) {
        case 1:
            // The wire flag means "hidden", so ShowName is its inverse: 0 gives true. The raw
            // value is kept beside it.
            _richAllWorld.ShowName = msg.isshowall() == 0;
            _richAllWorld.AllServerShowName = msg.isshowall();
            SetRankFun(msg.richestworldallrankawdmsgarray(), _richAllWorld.Awd);
            SetRankFun(msg.richestworldallrankmsgarray(), _richAllWorld.Rank);
            // Sorted only once Rank holds the rows of this reply.
            _richAllWorld.RankSort();
            break;
        case 2:
            _richOneWorld.ShowName = msg.isshow() == 0;
            _richOneWorld.OneServerShowName = msg.isshow();
            SetRankFun(msg.richestworldrankawdmsgarray(), _richOneWorld.Awd);
            SetRankFun(msg.richestworldrankmsgarray(), _richOneWorld.Rank);
            _richOneWorld.RankSort();
            break;
        case 3:
            _richAllWorld.ShowName = msg.isshowall() == 0;
            _richAllWorld.AllServerShowName = msg.isshowall();
            PostUi(PadRichmanEvents::RefreshTog, _richAllWorld.ShowName);
            break;
        case 4:
            _richOneWorld.ShowName = msg.isshow() == 0;
            _richOneWorld.OneServerShowName = msg.isshow();
            PostUi(PadRichmanEvents::RefreshTog, _richOneWorld.ShowName);
            break;
        default: break;
    }
}

// Reads the row counts from the part after "&&": "x&&50,100" sets 50 for the own-server ranking
// and 100 for the all-server one. When several entries qualify, the last one read wins.
void BackStageAppData::InitRankShowCnt() {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__InitRankShowCnt_Void__Delegate", this);
    for (const AppEntry& e : cacheAppMsg) {
        if (e->appid() != kRichman || !CanShow(*e)) continue;
        auto parts = TwoParts(e->params());
        if (!parts) continue;
        std::string_view counts = parts->second;
        const size_t comma = counts.find(',');
        // Without a comma the count is npos and the whole part is read; the all-server count then
        // keeps its earlier value.
        _richOneWorld.ShowCnt = backstage::ToInt(counts.substr(0, comma));
        if (comma != std::string_view::npos) {
            std::string_view rest = counts.substr(comma + 1);
            // Cut at the next comma, so further fields are ignored: "50,100,7" still gives 100.
            _richAllWorld.ShowCnt = backstage::ToInt(rest.substr(0, rest.find(',')));
        }
    }
}

// Takes the rewards from the part before "&&" and keeps them: once the list has items, later calls
// return it without looking at the entries. An unset or empty list is read again on each call. The
// reference is to the member itself, so a later fill shows through it.
const std::optional<std::vector<BagItemPtr>>& BackStageAppData::GetShowRichmanAwds() {
    CORV_HOTFIX_HOOK(const std::optional<std::vector<BagItemPtr>>&,
                     "__BackStageAppData__GetShowRichmanAwds_List__Delegate", this);
    if (_richmanAwds && !_richmanAwds->empty()) return _richmanAwds;
    for (const AppEntry& e : cacheAppMsg) {
        if (e->appid() != kRichman || !CanShow(*e)) continue;
        if (auto parts = TwoParts(e->params())) _richmanAwds = UIUtility::GetListItemByStr(parts->first);
    }
    return _richmanAwds;
}

const Com::Message::AppTimesMsg* BackStageAppData::GetRichRankData() const {
    CORV_HOTFIX_HOOK(const Com::Message::AppTimesMsg*, "__BackStageAppData__GetRichRankData_AppTimesMsg__Delegate",
                     this);
    return FirstActive(kRichman);
}
