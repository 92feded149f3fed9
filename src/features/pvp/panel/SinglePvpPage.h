#pragma once
// The ladder arena page, the PvP panel's first page: the own name, head, combat power and rank,
// one card per offered opponent, the challenges left today, a refresh with a 10-second cool-down
// that outlives the page ("pvpRefreshTm"), the challenge purchase and the buttons of the defence,
// log, ranking, shop, point-award and help pages.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pvp/PlayerArena.h"
#include "features/pvp/PlayerArenaInfo.h"
#include "ui/PageBase.h"
#include "ui/widgets/ShowVipBuyData.h"

class ChoosePet;
class HeadControl;
class Pad_Pvp;
class PvpLog;
class PvpPlayerInfo;
class PvpRank;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SinglePvpPage : public PageBase {
public:
    // The stored refresh deadline (server seconds), one for the device.
    static constexpr const char* kRefreshKey = "pvpRefreshTm";
    static constexpr int kRefreshCoolDown = 10;
    // Common constants: free challenges a day, the price the buy dialog shows.
    static constexpr int32_t kFreeConst = 1419, kPriceConst = 1422;

    // --- bound in the template, in declaration order ---
    engine::Ref<Pad_Pvp> Father;
    engine::Ref<UILabel> PlayerNameLab, Timer;
    engine::Ref<HeadControl> HeadIcon;
    engine::Ref<UILabel> RankLab, CombptLab, ChallengeLeftCntTip, ChallengeLeftCntLab;
    engine::Ref<UIButton> RefreshBtn, AddChallengeCntBtn, OpenDefenseBtn;
    engine::Ref<engine::GameObject> DefenseRed;
    engine::Ref<UIButton> OpenLogBtn, OpenRankBtn;
    engine::Ref<engine::GameObject> RankRed;
    engine::Ref<UIButton> OpenShopBtn, OpenAwdBtn, OpenHelpBtn;
    engine::Ref<engine::Transform> PvpPlayerParent;
    engine::Ref<engine::GameObject> NormalPanel;
    engine::Ref<ChoosePet> ChosePetPanel;
    // The defence, point-award and shop pages belong to later pages and the shop feature.
    engine::Ref<PageBase> DefencePanel;
    engine::Ref<PvpLog> LogPanel;
    engine::Ref<PvpRank> RankPanel;
    engine::Ref<PageBase> ScorePanel;
    engine::Ref<PageBase> ShopPanel;
    std::vector<engine::Ref<PvpPlayerInfo>> _playerInfo;
    int _cachtTm = 0;
    float tm = 0;

    // PageBase.
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowPage(bool isShow) override;
    void FixedUpdate() override;

    void ResetPage();
    void SetRefreshBtn();
    void SetSelfInfo(const PlayerArenaInfo* selfInfo, int selfIndex);  // selfInfo may be absent
    void SetChallangePlayersInfo(const std::vector<PlayerArena>* list);
    // The game's own text setter; it hides the engine object's SetName(std::string) on purpose
    // (the two cannot overload: a string argument would match both).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void SetName(const std::string& playerName);
#pragma GCC diagnostic pop
    void SetIcon();
    void SetCombpt();
    void SetCombpt(int combpt);
    void SetRank(int rank);
    void RefreshChallengeCnt();
    void RefreshBuyCnt();
    int GetMaxChallengeCnt(int entertimes) const;
    void SetChallengeCnt(int leftCnt, int maxCnt);
    void RefreshLog();
    void RefreshRank();
    void RefreshAwd(int id);
    void RefreshShopItem();

    void OnClickRefresh();
    void OnClickAddRefreshCnt();
    void OnClickOpenDefense();
    void OnClickOpenLog();
    void OnClickOpenRank();
    void OnClickOpenShop();
    void OnClickOpenAwd();
    void OnClickOpenHelp();

    // Free challenges left plus the bought ones, never below 0 (the own record's counts).
    static int LeftChallenges(const PlayerArenaInfo& info);

    // What the buy dialog shows and runs on confirm; it reads this while it is open.
    ShowVipBuyData _buyData;

private:
    void SaveCoolDown();
};
