#pragma once
// The end panel's page of the goddess defence: the wave reached, the kills and the player's damage
// rank, three reward cells (experience, the rank reward of the player's level band, the drop) and
// a twenty-second countdown, after which, or on the exit button, the player leaves the map.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UILabel;
class UISprite;
class UITexture;
class UITweener;
struct T_base_guild_shouwei_reward;

class GS_GoddessEnd : public PageBase, public CopyEndResultPageCalls {
public:
    // --- bound in the template ---
    engine::Ref<UITexture> Bg;
    engine::Ref<UISprite> WinBg;
    engine::Ref<UITexture> WinTitle;
    engine::Ref<UITweener> TweenPos;
    engine::Ref<UILabel> time, RewardLab, FirstLab, KillNumLab, RankLab, StepLab, ButtonLab;
    std::vector<engine::Ref<GuiBagItem>> RewardItems;

    // --- state ---
    float remainTime = 0;
    Com::Message::BattleResultMsg _data;
    engine::Ref<PadBase> copyEndPanle;
    std::vector<const T_base_guild_shouwei_reward*> RewardList;
    int32_t _holdTime = 20;
    float cacheTime = 0;
    bool isCounting = false;

    void Start() override;
    void Update() override;
    void Show(const Com::Message::BattleResultMsg& msg, engine::Ref<PadBase> copyEndObj) override;
    void SetWinLoss();
    void ShowAward();
    // The reward row of the player's level band for `rank`: the first band row holding it, else
    // the band's last row, none for an empty band.
    const T_base_guild_shouwei_reward* RankRow(int32_t rank) const;
    void OnClickExit();
    void ExitMap();
};
