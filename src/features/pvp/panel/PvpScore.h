#pragma once
// The arena award page over the ladder arena page: the point awards (claimable once the arena
// points reach them) and the first ten rank awards by band of ranks, with the rewards of the band
// that holds the player's rank, the current and the best rank.
#include <vector>

#include "engine/object/Ref.h"
#include "features/pvp/PvpScorePtAwd.h"
#include "features/pvp/panel/PvpPageCalls.h"
#include "ui/PageBase.h"

class GuiBagItem;
class PvpScoreLog;
class UIButton;
class UIGrid;
class UILabel;
class UIToggle;
namespace engine {
class GameObject;
}

class PvpScore : public PageBase, public PvpScoreCalls {
public:
    // The rank awards that form groups.
    static constexpr int kGroups = 10;

    engine::Ref<UILabel> TitleLab;
    std::vector<engine::Ref<UIToggle>> Togs;
    engine::Ref<engine::GameObject> ScoreObj, RankObj;
    engine::Ref<UIButton> CloseBtn, GreyBtn;
    engine::Ref<UIGrid> ScoreLogParent;
    engine::Ref<UILabel> HelpLab, SelfScore, CurRankLab, CurRankValue, HistoryLab, HistoryValue, CanGetAwd, RankTip,
        AwdGroupShowTip;
    engine::Ref<UIGrid> SelfRangeGrid;
    std::vector<engine::Ref<GuiBagItem>> SelfRangeBagItems;
    std::vector<engine::Ref<UILabel>> SelfRangeBagItemsNumLab;
    engine::Ref<PvpScoreLog> LogPrefab;
    engine::Ref<UIGrid> AwdGrid;
    engine::Ref<engine::GameObject> AwdPrefab;
    std::vector<engine::Ref<UILabel>> _indexLab;
    std::vector<engine::Ref<UIGrid>> _bagitemsGrid;
    std::vector<std::vector<engine::Ref<GuiBagItem>>> _bagitems;
    std::vector<engine::Ref<engine::GameObject>> _childObj;
    std::vector<std::vector<engine::Ref<UILabel>>> _cnt;
    std::vector<engine::Ref<PvpScoreLog>> _logs;

    void Awake() override;
    void InitUiEvents() override;
    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void ShowPage(bool isShow) override;

    void OpenScoreObj();
    void SetScroeAwd(std::vector<PvpScorePtAwd>& ptAwds);
    void RefreshAwd(int id) override;
    void LeftTogValueChange();
    void OpenRankObj();
    void SetRank(int cur, int history);
    void SetAwdGroup(const std::vector<PvpScorePtAwd>& infos, int selfIndex);
    void bndObj(int count);
    void GetSelfRangeAwd(const PvpScorePtAwd& info, int selfIndex);
    static bool IsSelfRankRage(const PvpScorePtAwd& ptAwd, int selfIndex);
    void OnClickClose();

private:
    bool _inited = false;
};
