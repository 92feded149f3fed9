#pragma once
// The season panel of a matched PvP mode, one per mode page: the season targets (rank and stage
// rewards, battles fought against those required, the season's end), the merit rewards with
// their receive buttons (receivable first), and the season ranking with the own rank, points and
// season number, where a war band row opens the band's members.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pvp/PvpConst.h"

class HeadControl;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
struct T_base_rank_reward;
namespace Com::Message {
class RankMsg;
class WarBandPlayerMsg;
class WarBandRankMsg;
}  // namespace Com::Message
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PvpRankPanel : public engine::Behaviour {
public:
    using PvpType = ::PvpPadBase::PvpType;
    static constexpr int kTogGroup = 22;
    static constexpr int kTopRankShown = 50;
    static constexpr int kDefaultBattles = 20;

    struct TempReward {
        explicit TempReward(engine::Ref<engine::GameObject> go);
        void SetInfo(int rwdid, int index, PvpType type);
        void OnClickFunBtn();

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UISprite> Bg;
        engine::Ref<UILabel> Title, Value;
        engine::Ref<UIGrid> Grid;
        engine::Ref<engine::GameObject> tempBagitem, Yilingqu, Weidacheng, Funbtn;
        int _rewardid = 0;
        PvpType _type = PvpType::PVP_1V1;
        int State = 0;
        int Index = 0;
    };
    struct TempTarget {
        explicit TempTarget(engine::Ref<engine::GameObject> go);
        void SetInfo(const T_base_rank_reward& data, int index, int type);

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Title;
        engine::Ref<UISprite> Bg, TitleBg, Rank;
        engine::Ref<UIGrid> Grid;
        engine::Ref<engine::GameObject> tempBagitem;
        engine::Ref<UIScrollView> ScrollView;
        int _type = 0;
    };
    struct TempRank {
        explicit TempRank(engine::Ref<engine::GameObject> go);
        void SetInfo(const Com::Message::WarBandRankMsg& data, int index);
        void SetInfo(const Com::Message::RankMsg& data, int index, PvpType type);

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UISprite> Bg, Rank;
        engine::Ref<UILabel> RankIndex;
        std::vector<engine::Ref<UILabel>> Des;
        int _type = 0;
        int32_t _warBandId = 0;

    private:
        void ShowRank(int rank, int index);
        void SetDes(size_t i, float x, const char* colour, const std::string& text, bool move = true);
    };
    struct WarBanPlayer {
        explicit WarBanPlayer(engine::Ref<engine::GameObject> go);
        void SetInfo(const Com::Message::WarBandPlayerMsg& data);
        void SetVip(int vip);

        engine::Ref<engine::GameObject> Go;
        engine::Ref<HeadControl> Head;
        engine::Ref<UILabel> Name, Lvl, Fight;
        engine::Ref<UISprite> VipNum1, VipNum2;
    };

    PvpType _curType = PvpType::PVP_1V1;
    engine::Ref<UILabel> Title;
    std::vector<engine::Ref<UIToggle>> Togs;
    std::vector<engine::Ref<engine::GameObject>> Child;
    engine::Ref<engine::GameObject> tempReward;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<UILabel> RewardDes;
    engine::Ref<engine::GameObject> RewardRed;
    // A deque: a row's receive button holds the row, which must not move as the pool grows.
    std::deque<TempReward> _rewardList;
    engine::Ref<UIGrid> TargetGrid;
    engine::Ref<UILabel> TargetTip, TargetEnd;
    engine::Ref<engine::GameObject> tempTarget;
    std::vector<const T_base_rank_reward*> _tempTargetList;
    std::vector<TempTarget> _targetList;
    engine::Ref<engine::GameObject> RankTex1, RankTex2;
    engine::Ref<UILabel> MyRankLab, MyRankValue, MyRankPoint;
    engine::Ref<UISprite> SeasonNum1, SeasonNum2;
    engine::Ref<UILabel> RankSmallTitle;
    engine::Ref<UIGrid> RankGrid;
    engine::Ref<UILabel> RankDes;
    engine::Ref<engine::GameObject> tempRank, DesTip;
    std::vector<TempRank> _rankList;
    engine::Ref<engine::GameObject> WarBanInfo, WarBanInfoMask, TempWarBanPlayer;
    engine::Ref<UIGrid> WarBanPlayerGrid;
    engine::Ref<UILabel> WarBanInfoTitle;
    std::vector<WarBanPlayer> _warbanPlayers;
    engine::Ref<engine::GameObject> CloseBtn;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(bool isshow, PvpType curtype);
    void UpdateData();
    void InitData();
    void InitTarget();
    void InitReward();
    void InitRank();
    void OpenWarBanInfo(const std::vector<Com::Message::WarBandPlayerMsg>& data);
    void OnChangeToggle();
    int SortFunc(engine::Transform* t1, engine::Transform* t2) const;
    void SetSeason(int season);

    // The progress of a mode toward its merit rewards.
    static int32_t Progress(PvpType type);
    // Battles the season target of a mode requires (constant 62 entry, else 20).
    static int RequiredBattles(int mode);
};
