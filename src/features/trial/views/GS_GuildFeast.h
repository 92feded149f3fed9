#pragma once
// The instance guide's page of the guild feast: signing in (the button before, the rank and
// question buttons after), the members signed in with the current and next experience bonus and
// the next threshold, the experience and contribution gained, the clock to the feast's end, the
// notices before the questions start and before the end, and the guild ranking with its rewards.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/instance/guide/CopyGuidePageCalls.h"
#include "features/trial/views/GS_CrossPage.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class UISprite;
namespace Com::Message {
class RankMsg;
}

class GS_GuildFeast : public GS_CrossPage, public GS_GuildFeastCalls {
public:
    static constexpr int32_t kEndActivity = 80, kQuestionActivity = 81;
    static constexpr int32_t kStepsKey = 28, kRankRewardsKey = 26, kQuestionLink = 399;
    using RankRewards = std::map<int32_t, std::vector<BagItemPtr>>;

    // A guild's ranking row; the rank rewards are the page's, shared by every row.
    struct TempRank {
        TempRank(engine::Ref<engine::GameObject> go, const std::optional<RankRewards>* rankReward);
        void SetInfo(const Com::Message::RankMsg& data, int32_t index);
        engine::Ref<UILabel> Rank, Clan, Point;
        std::vector<engine::Ref<GuiBagItem>> Rewards;
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UISprite> Bg;
        const std::optional<RankRewards>* _rankReward = nullptr;
    };

    void Awake() override;
    void Update() override;

    // --- the guide's calls ---
    void Show(bool isshow) override;
    void UpdateData() override;
    void OpenRankPanel() override;
    void SetDisable(bool dis) override {
        CORV_HOTFIX_HOOK(void, "__GS_GuildFeast__SetDisable_Boolean_Void__Delegate", this, dis);
        SetDiable(dis);
    }

    std::string GetExpPlus(int32_t num) const;
    static int32_t GetNextSignLevel(int32_t num);

    // --- bound in the template ---
    void OnClickSignBtn();
    void OnClickRankBtn();
    void OnClickQuestionBtn();

    engine::Ref<UILabel> SignLab, ExpPlusLab, GetExpLab, GetContLab;
    engine::Ref<engine::GameObject> RankObj, RankBtn, QuestionBtn, SignBtn, RankMask;
    engine::Ref<UILabel> SignProLab;
    std::vector<std::pair<int32_t, int32_t>> _expPlusList;
    engine::Ref<UIGrid> RankGrid;
    engine::Ref<engine::GameObject> tempRank;
    std::vector<TempRank> _rankList;
    std::optional<RankRewards> _tempList;
    int32_t _questionStartTime = 0;
    engine::Ref<UILabel> Title, QustionBtnLab, RankBtnLab, SignBtnLab, RankTitle, RankTitle2, RankTip, ExitBtnLab;
    engine::Ref<UILabel> TitleTip;

protected:
    void ReadActivity() override;
};
