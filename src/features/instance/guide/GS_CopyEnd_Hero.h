#pragma once
// The hero-trial end page (a page of the instance end panel): win or loss, time, deaths, kills,
// experience, gold and drops, the sweep marks, the reward cards with their automatic turn after
// 5 s, the next-trial button, and leaving the instance 15 s later.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "protocol/proto/battle_result.pb.h"

class GuiBagItem;
class PadBase;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
struct T_base_hero;
namespace Com::Message {
class S_GET_HERO_CARDREWARD;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GS_CopyEnd_Hero : public engine::Behaviour, public FlogCardHostCalls {
public:
    engine::Ref<UILabel> ExitBtnLab, GoNextBtnLab, ExpValue, GoldValue, time;
    engine::Ref<GuiBagItem> tempBagitem;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<engine::GameObject> giftParent, RewardParent, CardParent;
    engine::Ref<UISprite> WinBg;
    engine::Ref<UITexture> WinTitle;
    engine::Ref<engine::GameObject> NextBtn, ExtralPanel;
    engine::Ref<UILabel> CostTime, Difficulty, DeathTimes, KillNum;
    engine::Ref<engine::GameObject> CanSweep, HistoryRecord;
    std::vector<engine::Ref<UILabel>> TipsLabels;
    std::vector<engine::Ref<engine::Behaviour>> CardList;

    const T_base_hero* HeroInfo = nullptr;
    engine::Ref<PadBase> copyEndPanle;
    int32_t _holdTime = 15, _autoFlogTime = 5;
    bool _haveAutoFlog = true;
    Com::Message::BattleResultMsg _data;
    std::vector<Com::Message::InsDropMsg> CacheItemInfo;
    std::vector<engine::Ref<GuiBagItem>> RwdList;
    float cacheTime = 0;
    bool isCounting = false;
    float remainTime = 0;
    int32_t _maxClickNum = 2;

    void Start() override;
    void Update() override;
    void Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> endPanel);
    void PlayFlogCardEffect(const Com::Message::S_GET_HERO_CARDREWARD& answer);
    bool CanFlog() override;
    void SetAutoFlog(bool value) override;
    void OnClickExit();
    void OnClickNext();
    void ExitMap();

private:
    void ShowAwards();
    void ShowCards(bool show);
    void DealCards();
    void UpdateCosts();
    void Leave();
    FlogCardCalls* Card(size_t i) const;
};
