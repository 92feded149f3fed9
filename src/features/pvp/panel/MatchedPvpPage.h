#pragma once
// What the in-battle pages of the matched fights (one against one, three against three) share:
// the fight clock, the start countdown's pictures over a mask and the end countdown's banner,
// after which the result goes to the end panel, and the exit button with its confirmation.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/TimeData.h"
#include "engine/object/Ref.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PageBase.h"

class UILabel;
class UITexture;
class UIWidget;
namespace engine {
class GameObject;
}

class MatchedPvpPage : public PageBase {
public:
    // Countdown kinds.
    static constexpr int kNoHorn = 0, kStartHorn = 1, kEndHorn = 2;
    static constexpr int32_t kStartCountKey = 2427, kEndCountKey = 2428;

    engine::Ref<engine::GameObject> Info;
    engine::Ref<UIWidget> LeftTogWgt;
    engine::Ref<UILabel> Title;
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

    // The id is the main player's (a cross-server id compares with the role's server-wide id).
    static bool IsSelf(int64_t playerid);
    // The server name and "-" before a player's name when the id carries a named server.
    static std::string WithServer(int64_t playerid, const std::string& name);
    // HP over its maximum as a bar value; none (logged, 0) for a maximum of 0 or less.
    static float HpRate(int32_t hp, int32_t maxhp);
    // The bar value as the percent label shows it.
    static std::string Percent(float rate);

protected:
    // Title and leave caption, and the leave button's tap (at creation).
    void InitMatchedPage(const std::string& title, std::function<void()> onExit);
    // The notch offset of the left group (first frame).
    void ApplyNotch();
    void StartFightClock(int endtime);
    // A main player lying on a shown bed gets up for the fight; anyone else is left as they are.
    static void GetOffShownBed();
    void ShowInfo(bool dis);
    void BeginCountDown(int horntype, const Com::Message::BattleResultMsg* msg);
    void ShowHornView(bool isshow, const std::string& content, bool needmask);
    void LoadHornTexture(const std::string& txtName);
    // The clock and the countdown of one frame of dt unscaled seconds.
    void ClockAndHornStep(float dt);
    // Hands a result over to the end panel; post sends the page's own result event.
    static void HandOver(const std::function<void()>& post);
    static void ConfirmExit(std::function<void()> confirm);
    // The page's own end of the end countdown (the result hand-over).
    virtual void EndCountdownOver() = 0;
    // Each page's picture and banner display (hooked by the page).
    virtual void ShowHorn(bool isshow, const std::string& content, bool needmask) = 0;
    virtual void SetTexture(const std::string& txtName) = 0;
};
