#pragma once
// The in-battle page of the multi-player team fights (a page of the in-instance guide panel): the
// start countdown, the bout clock, both sides' scores, the player's kills and deaths, team-mates'
// HP, the transformation line-up of the transformation mode and the exit button; its result part
// shows one column per team and, in the round mode, counts the break to the next bout.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/pvp/panel/PvpGuidePageCalls.h"
#include "protocol/proto/pvp_records.pb.h"
#include "ui/PageBase.h"

class GS_PvpMultiplayer;
class TweenPosition;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class tempPlayerIcon;
class transformIconTeam;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One player row of a result column.
class multiPvpPlayerItem : public engine::Behaviour {
public:
    engine::Ref<UISprite> ItemBg;
    engine::Ref<UILabel> PlayerName, PlayerKillCount, PlayerDieCount;

    void SetData(const Com::Message::MatePlayerResultMsg& data);
};

// One team column of the result part.
class multiPvpTeamItem : public engine::Behaviour {
public:
    engine::Ref<UILabel> Win;
    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::Transform> PlayerLists;

    // Players beyond the column's rows are left out (logged).
    void SetData(int32_t type, const std::vector<Com::Message::MatePlayerResultMsg>& playerdata);
};

class PvpMultiplayerEachgame : public PageBase {
public:
    static constexpr float kBreakSeconds = 10;

    engine::Ref<UILabel> NextTime, timeLab;
    engine::Ref<UITexture> Bg, winTexture, ourTexture, enemyTexture;
    std::vector<engine::Ref<multiPvpTeamItem>> PvpTeamItems;
    uint16_t _type = 0;
    engine::Ref<GS_PvpMultiplayer> _gsmultiplayer;
    float remainTime = 0;
    int32_t nextStep = 1;
    float tempTime = 0;

    void Update() override;
    void SetData(bool isShow, uint16_t type, engine::Ref<GS_PvpMultiplayer> gsmultiplayer);
    // The break after dt scaled seconds (what each frame runs).
    void BreakStep(float dt);
};

class GS_PvpMultiplayer : public PageBase, public GS_PvpMultiplayerCalls {
public:
    static constexpr int32_t kRoundSeconds = 180, kTeamSeconds = 600;

    engine::Ref<engine::GameObject> VsTowObj, VsThreeObj;
    engine::Ref<UILabel> VsTowLeftNum, VsTowLRightNum, VsThreeLeftNum, VsThreeCnterNum, VsThreeRightNum;
    engine::Ref<engine::GameObject> TransformIconObj;
    std::vector<engine::Ref<transformIconTeam>> TransformIcons;
    engine::Ref<UILabel> KillNum, DieNum, OpenTime;
    engine::Ref<engine::GameObject> Box;
    engine::Ref<UITexture> TipTexture;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> CloseBtnLab;
    engine::Ref<engine::GameObject> myTeamIconObj;
    std::vector<engine::Ref<tempPlayerIcon>> myTeamlist, enemyTeamlistOne, enemyTeamlistTwo;
    engine::Ref<UISprite> IconArrow;
    engine::Ref<TweenPosition> IconsTween;
    engine::Ref<PvpMultiplayerEachgame> MultiplayerPvpEnd;
    engine::Ref<UIButton> BoxBtn;
    uint16_t _type = 0;
    int32_t _Time = 0;
    bool _flip = false;
    float cacheTime = 0;
    bool isCounting = false;
    int32_t _endTime = 0;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void Disable() override;
    void Update() override;

    // The guide's calls.
    void SetTip(uint16_t type) override;
    void SetAllPlayerIconData() override;
    void UpdataScore() override;
    void UpdataKillDieNum() override;
    void ShowGameEnd(bool isShow, int32_t type) override;

    void ResettingPvpMultiplayer();
    void InitNum();
    void SetTransformData();
    void SetTexture(const std::string& txtName);
    void UpDataTeamPlayerHp(int32_t PlayerId, int32_t hp);
    void UpdataTransformCount(int32_t tranId);
    void OnClickArrow();
    void OnClickShowBoxTip();
    void OnClickExit();
    // The bout clock at real time now (what each frame runs).
    void ClockStep(float now);

private:
    static engine::Routine StarTimeTip(engine::Ref<GS_PvpMultiplayer> page);
    void StartCountdown();
};
