#pragma once
// The end page of personal, daily and team instances (a page of the instance end panel): win,
// loss or the neutral look, the time, difficulty, deaths and kills, the appraisal stars, the
// rewards, the row of reward cards with its automatic turn, and the countdown to leaving.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PageBase.h"

class GS_CopyEnd_Gift;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class UITexture;
struct T_base_instance;
namespace Com::Message {
class S_ENTER_INSTANCE;
class S_GET_INSTANCE_CARDREWARD;
}  // namespace Com::Message

class GS_CopyEnd_Simple : public PageBase, public FlogCardHostCalls {
public:
    engine::Ref<UILabel> MarryTip, RewardLab, expValue, goldValue, clanValue, time, CostTime, Difficulty, DeathTimes,
        KillNum;
    engine::Ref<UISprite> WinBg;
    engine::Ref<UITexture> WinTitle;
    engine::Ref<TweenPosition> TweenPos;
    std::vector<engine::Ref<UISprite>> Stars;
    std::vector<engine::Ref<TweenAlpha>> TweenAla;
    std::vector<engine::Ref<TweenScale>> TweenScl;
    engine::Ref<GS_CopyEnd_Gift> gift;
    engine::Ref<engine::GameObject> StarObj, CardParent, HideObj, ExtralPanel, CanSweep, HistoryRecord;
    engine::Ref<engine::Transform> giftParent;
    engine::Ref<engine::GameObject> ItemsObj, RewardParent;
    std::vector<engine::Ref<UILabel>> TipsLabels;
    std::vector<engine::Ref<engine::Behaviour>> CardList;

    float remainTime = 0;
    int32_t _holdTime = 20;
    float cacheTime = 0;
    bool isCounting = false;
    bool _haveAutoFlog = true;
    int32_t _maxClickNum = 2;
    const T_base_instance* instanceInfo = nullptr;
    const Com::Message::S_ENTER_INSTANCE* _instance = nullptr;
    Com::Message::BattleResultMsg _data;
    engine::Ref<PadBase> copyEndPanle;
    std::vector<engine::Ref<GS_CopyEnd_Gift>> gifts;

    void Update() override;
    void Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel);
    void SetWinLoss(int kind);  // 0 over, 1 win, 2 loss
    void ShowAward(bool won, int32_t costTime, const Com::Message::BattleResultMsg& data);
    void InitCard();
    void UpdateCard();
    void PlayFlogCardEffect(const Com::Message::S_GET_INSTANCE_CARDREWARD& msg);
    bool CanFlog() override;
    void SetAutoFlog(bool value) override;
    void ExitMap();
    void OnClickExit();

private:
    void ShowStars();
    FlogCardCalls* Card(size_t i) const;
};
