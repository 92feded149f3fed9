#pragma once
// The PvP matching window: counts up while the server looks for opponents (sending the delayed
// matching request itself), counts down once a match is found and then runs the enter action.
// The tips layer holds it; the PvP data drives it through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pvp/PvpConst.h"
#include "protocol/proto/pvp_records.pb.h"
#include "ui/PageBase.h"
#include "ui/tips/FeatureTipCalls.h"

class HeadControl;
class TweenScale;
class UILabel;
class UISprite;
class UITexture;

class ToolPvpMate : public PageBase, public PvpMateCalls {
public:
    // One player card of the window; its widgets are the card's children of these names.
    struct PlayerInfo {
        explicit PlayerInfo(engine::Ref<engine::GameObject> go);
        void SetInfo(const Com::Message::BasePlayerMsg1& data, int type);

        engine::Ref<engine::GameObject> Go;
        engine::Ref<HeadControl> Head;
        engine::Ref<UISprite> Carr;
        engine::Ref<UILabel> Lvl, Warban, Stage, Server, Name, Fight;
    };

    void ShowTimeCount(bool isshow, int counttype, std::function<void()> matchSucAct,
                       std::function<void()> cancelMatchAct, int cancelWaitTime, int type, int sucCountDown,
                       const std::vector<Com::Message::BasePlayerMsg1>& players, bool needSendMateMsg) override;
    void UpdatePlayers(const std::vector<Com::Message::BasePlayerMsg1>* data);
    void OnClickCancelSignupBtn();
    // The game was paused: a sent request (or a running match countdown) is withdrawn.
    void Close() override;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<UILabel> TimeCountDes;
    engine::Ref<UILabel> TimeCountNum;
    engine::Ref<TweenScale> TimeCountAnim;
    engine::Ref<UISprite> TimeCountBg;
    engine::Ref<engine::GameObject> CancelBtn;
    engine::Ref<UILabel> CancelBtnLab;
    float _countTime = 1.0f;
    std::vector<int> _playedSoundNum;
    ToolPvpMateTypes::MatchType _countType = ToolPvpMateTypes::MatchType::None;
    int _sucCountDown = 3;
    bool _canSendMateMsg = false;
    int _delayMate = 3;
    int _cancelWaitTime = 15;
    std::function<void()> _cancelMatchAct;
    std::function<void()> _matchSucAct;
    int _type = 1;
    std::vector<PlayerInfo> _players;
    std::vector<engine::Ref<engine::GameObject>> PlayerGo;
    engine::Ref<engine::GameObject> Pvp1v1;
    engine::Ref<engine::GameObject> Pvp3v3;
    engine::Ref<UILabel> TimeCountNum2;
    engine::Ref<UITexture> Tex1, Tex2;

private:
    void Hide();
    void SendMate();
    void CountDownStep(float dt);
    void ModelEffect(bool show);
    bool started_ = false;
};
