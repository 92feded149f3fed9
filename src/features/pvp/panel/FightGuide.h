#pragma once
// The camp war's in-battle guide (a behaviour on the instance guide's "Fight" object): time left,
// the own rank and points, both camps' points, the best players with their camps, the fold and
// information buttons, the sliding left part and the confirmed leave.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pvp/panel/PvpGuidePageCalls.h"
#include "protocol/proto/camp_war.pb.h"

class UILabel;
namespace engine {
class GameObject;
}

class FightGuide : public engine::Behaviour, public FightGuideCalls {
public:
    // The left part rests at one of these x positions and moves this far each frame.
    static constexpr float kLeftIn = 24, kLeftOut = -339, kSlideStep = 10;
    enum LeftState : int32_t { kStill = 0, kSlidingIn = 1, kSlidingOut = 2 };

    engine::Ref<UILabel> myRank, mySorce;
    engine::Ref<engine::GameObject> scoreRankParent, goRankPrefab;
    int32_t leftState = kStill;
    engine::Ref<engine::GameObject> LeftContainer1, btn_arrow;
    engine::Ref<UILabel> timeLabel, closeTime, GoodSide, BadSide;
    int32_t before = kSlidingOut;
    engine::Ref<engine::GameObject> open, close, info;
    int32_t _myRank = 0, _myPoint = 0, _camp0Point = 0, _camp1Point = 0;
    int64_t _endTime = 0;  // server milliseconds
    std::vector<Com::Message::CampWarPointRankMsg> _rankList;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void InitData(const Com::Message::S_ENTER_CAMP_WAR& msg) override;
    void OnRefreshCampWarRank(const Com::Message::S_REFRESH_CAMP_WAR_RANK& msg) override;
    void OnCampActOver(const Com::Message::S_CAMP_ACT_OVER& msg) override;
    void UpdateRankDara();
    void UpdateTime();
    void OnClickClose();
    void OnClickOpen();
    void OnClickInfo();
    void OnClickLeftFade();
    void OnClickLeftFadeOut();
    void OnClickLeftFadeIn();
    void OnClickExit();
    void OnClickQuict();
    // One frame of the left part's slide.
    void SlideStep();

private:
    template <class Msg>
    void TakeRanks(const Msg& msg);
};
