#pragma once
// The end panel's pages of the guild boss battles: the expedition boss (GS_YuanGuBossEnd), a
// floor of the guild boss tower (GS_FengYingBossEnd) and the fund boss (GS_FundBossEnd). Each
// shows win or loss and the rewards and leaves after a 20-second count or on its exit button;
// GuildBossEndPage is what the three share (captions, the count and the leave).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PageBase.h"

namespace engine {
class GameObject;
}
class GS_CopyEnd_Gift;
class PadBase;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
struct T_base_guildboss;
struct T_base_yuanzheng;

class GuildBossEndPage : public PageBase, public CopyEndResultPageCalls {
public:
    void Update() override;
    // One frame's countdown at a real time (seconds since start-up).
    void Tick(float now);
    virtual void ExitMap();
    virtual void OnClickExit();

    engine::Ref<UITexture> Bg, WinTitle;
    engine::Ref<UISprite> WinBg;
    engine::Ref<TweenPosition> TweenPos;
    engine::Ref<UILabel> time, RewardLab, ButtonLab;
    float remainTime = 0;
    engine::Ref<PadBase> copyEndPanle;
    int32_t _holdTime = 20;
    float cacheTime = 0;
    bool isCounting = false;

protected:
    void StartCount(engine::Ref<PadBase> panel);
    void Look(bool win, const char* title);
    void HideAll();
};

class GS_YuanGuBossEnd : public GuildBossEndPage {
public:
    void OnEnable() override;
    void Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel) override;
    // The boss's HP left in percent, at least 1 ("0.0#" in the chat notice).
    static float HpPercent(int32_t bossId, int64_t bossHp);

    engine::Ref<UILabel> ValuationLab, EmailLab, ScoreNum;
    engine::Ref<engine::GameObject> BagItem;
    engine::Ref<UIGrid> RewardGrid;
    const T_base_yuanzheng* tempCof = nullptr;
    Com::Message::BattleResultMsg _data;
};

class GS_FengYingBossEnd : public GuildBossEndPage {
public:
    void OnEnable() override;
    void Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel) override;
    void OnAgainMap();
    void OnNextMap();
    // The buff line of a pass count with the floor buff's two values.
    static std::string BuffText(int32_t passCount, int32_t a, int32_t b);
    // The guild-chat notice of a won floor, empty when none is posted (no row 916, not a fifth floor).
    static std::string FloorNotice(int32_t floor);

    engine::Ref<UILabel> OverTime, BuffDes, OverTimeLab, FirstLab, NextButtonLab, AgainButtonLab;
    engine::Ref<engine::GameObject> ExitButtonObj, NextButtonObj, AgainButtonObj, WinInfoObj, BagItem;
    engine::Ref<UIGrid> RewardGrid;
    const T_base_guildboss* tempCof = nullptr;
    const T_base_guildboss* nextTempCof = nullptr;
    Com::Message::BattleResultMsg _data;
};

class GS_FundBossEnd : public GuildBossEndPage {
public:
    void OnEnable() override;
    void Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel) override;
    void ExitMap() override;
    void OnClickExit() override;
    void LightStars(int32_t valuation);

    std::vector<engine::Ref<UISprite>> Stars;
    std::vector<engine::Ref<TweenAlpha>> TweenAla;
    std::vector<engine::Ref<TweenScale>> TweenScl;
    engine::Ref<GS_CopyEnd_Gift> gift;
    engine::Ref<engine::GameObject> giftParent;
    engine::Ref<UILabel> ValuationLab, EmailLab;
    std::vector<engine::Ref<GS_CopyEnd_Gift>> gifts;
};
