#pragma once
// The in-battle page of a matched one-versus-one fight (a page of the in-instance guide panel):
// both sides' names, fighting power and HP bars, the remaining time, the start countdown's
// pictures over a mask and the end countdown's banner, after which the result goes to the end
// panel; the exit button with its confirmation.
#include <cstdint>
#include <string>
#include <vector>

#include "common/TimeData.h"
#include "engine/object/Ref.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PageBase.h"

class UILabel;
class UIProgressBar;
class UITexture;
class UIWidget;
namespace engine {
class GameObject;
}

class GS_PVP1V1 : public PageBase {
public:
    // Countdown kinds.
    static constexpr int kNoHorn = 0, kStartHorn = 1, kEndHorn = 2;
    static constexpr int32_t kStartCountKey = 2427, kEndCountKey = 2428;

    engine::Ref<engine::GameObject> Info;
    engine::Ref<UIWidget> LeftTogWgt;
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> MyName, MyFight;
    engine::Ref<UIProgressBar> MyBlood;
    engine::Ref<UILabel> MyBloodLab;
    engine::Ref<UILabel> OtherName, OtherFight;
    engine::Ref<UIProgressBar> OtherBlood;
    engine::Ref<UILabel> OtherBloodLab;
    int32_t _selfMaxHp = 1, _otherMaxHp = 1;
    engine::Ref<UILabel> TimeLab;
    TimeData _timeData{0};
    int32_t _endTime = 0;
    int32_t _timeOffset = 0;
    int32_t _hornType = kNoHorn;
    float _hornTime = 0;
    std::vector<int32_t> _hornCount;
    Com::Message::BattleResultMsg _result;
    engine::Ref<engine::GameObject> Horn;
    engine::Ref<UITexture> HornTex;
    engine::Ref<UILabel> HornCont;
    engine::Ref<engine::GameObject> HornMask;
    engine::Ref<UILabel> LeaveBtnLab;
    engine::Ref<engine::GameObject> LeaveBtn;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show(bool isshow, int endtime);
    void SetDiable(bool dis);
    void UpdateData(int playerid, const std::string& name, int hp, int maxhp, int fight);
    void UpdateData(int playerid, int hp);
    void SetCountDown(int horntype, const Com::Message::BattleResultMsg* msg);
    void ShowHorn(bool isshow, const std::string& content, bool needmask);
    void SetTexture(const std::string& txtName);
    void Pvp1v1Result(const Com::Message::BattleResultMsg& msg);
    void OnClickExit();

    // The id is the main player's (a cross-server id compares with the role's server-wide id).
    static bool IsSelf(int64_t playerid);
    // HP over its maximum as a bar value; none (logged, 0) for a maximum of 0 or less.
    static float HpRate(int32_t hp, int32_t maxhp);
    // The bar value as the percent label shows it.
    static std::string Percent(float rate);

private:
    void SetHp(bool self, int32_t hp);
    void HornStep(float dt);
};
