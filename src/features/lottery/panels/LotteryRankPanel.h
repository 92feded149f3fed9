#pragma once
// The operator lottery's rank page, opened on a wheel panel's SecondPanel: the players with the
// most draws, each with the reward of the band covering their rank (placeholder rows below the
// last ranked player), and the player's own rank.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/lottery.pb.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;

class LotteryRankInfo : public engine::Behaviour {
public:
    // data null: a rank no band covers shows no rewards.
    void SetInfo(const Com::Message::AppRankMsg& info, const Com::Message::AppRankAwdMsg* data);
    void SetRank(int32_t idx);
    void SetPlayerName(const std::string& name);
    void SetPlayerArea(const std::string& area);
    void SetItem(const std::string& reward);

    // Set by the row template.
    engine::Ref<engine::GameObject> RankLabObj;
    engine::Ref<UILabel> RankLab;
    engine::Ref<UISprite> RankSp;
    engine::Ref<UILabel> PlayerName, PlayerArea;
    std::vector<engine::Ref<GuiBagItem>> Items;
    engine::Ref<UIGrid> Grid;
};

class LotteryRankPanel : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;

    void Init();
    void SetItem();
    void SetMyRank();
    void OnClickClose();

    // Set by the template.
    engine::Ref<engine::GameObject> Father;
    std::vector<engine::Ref<UILabel>> Labs;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<engine::GameObject> CloseBtn;
    engine::Ref<UILabel> MyRankLab;
    engine::Ref<engine::GameObject> Temp;

    std::vector<engine::Ref<LotteryRankInfo>> Childs;
    bool first = true;
};
