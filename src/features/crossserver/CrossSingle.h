#pragma once
// The cross-server single challenge's entry page of the PvP panel: its days and hours, rewards,
// the configured prestige title, the first-place player with model and server, the ranking
// rewards and the help; entry goes out without a dialog.
#include <cstdint>
#include <vector>

#include "ui/PageBase.h"

class GuiModelBag;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
namespace Com::Message {
class S_GET_CROSS_SINGLE_FIRST;
}

class CrossSingle : public PageBase {
public:
    static constexpr int32_t kActivity = 95, kRoom = 1, kTitleConstant = 2422;
    static constexpr int32_t kMaps[2] = {52511, 52520};
    static constexpr float kModelScale = 200.f;

    // One ranking-reward row, found by its children's names.
    class TempRank {
    public:
        explicit TempRank(engine::Ref<engine::GameObject> go);
        void SetInfo(int32_t rank, int32_t rwdid);

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Rank;
        engine::Ref<UIGrid> Grid;
        engine::Ref<engine::GameObject> tempBagitem;
    };

    engine::Ref<UIButton> EnterBtn;
    bool _canin = false;
    engine::Ref<UILabel> Prestige;
    engine::Ref<UISprite> PrestigeIcon;
    engine::Ref<UILabel> TimeLab, RankName;
    engine::Ref<engine::GameObject> tempBagitem;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<GuiModelBag> ModelParent;
    engine::Ref<engine::GameObject> TipPanel, TipMask, RankPanel, RankMask;
    engine::Ref<UIGrid> RankGrid;
    engine::Ref<engine::GameObject> tempRank;
    std::vector<TempRank> _tempRankList;
    engine::Ref<UILabel> TipLab, TipBtnLab, RankBtnLab, RightTitleLab, RightTitleCont, RightTitleLab2, EnterBtnLab,
        RankTitleLab, RankTipLab;

    void Awake() override;
    void OnEnable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void SetTimeLab();
    void UpdateData();
    void InitRankData();
    void UpdateModel(const Com::Message::S_GET_CROSS_SINGLE_FIRST& msg);
    static bool IsMapContains();
    // Weekday number i, named as on the cross-server boss page.
    static std::string GetDayString(int32_t i);
    void OnClickEnterBtn();
    void OnClickTipBtn();
    void OnClickRankBtn();

private:
    bool _inited = false;
};
