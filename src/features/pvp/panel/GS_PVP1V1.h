#pragma once
// The in-battle page of a matched one-versus-one fight (a page of the in-instance guide panel):
// both sides' names, fighting power and HP bars, the remaining time, the start countdown's
// pictures over a mask and the end countdown's banner, after which the result goes to the end
// panel; the exit button with its confirmation.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pvp/panel/MatchedPvpPage.h"
#include "hotfix/Hook.h"

class UILabel;
class UIProgressBar;

class GS_PVP1V1 : public MatchedPvpPage {
public:
    engine::Ref<UILabel> MyName, MyFight;
    engine::Ref<UIProgressBar> MyBlood;
    engine::Ref<UILabel> MyBloodLab;
    engine::Ref<UILabel> OtherName, OtherFight;
    engine::Ref<UIProgressBar> OtherBlood;
    engine::Ref<UILabel> OtherBloodLab;
    int32_t _selfMaxHp = 1, _otherMaxHp = 1;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show(bool isshow, int endtime);
    void SetDiable(bool dis);
    void UpdateData(int playerid, const std::string& name, int hp, int maxhp, int fight);
    void UpdateData(int playerid, int hp);
    void SetCountDown(int horntype, const Com::Message::BattleResultMsg* msg);
    void ShowHorn(bool isshow, const std::string& content, bool needmask) override;
    void SetTexture(const std::string& txtName) override;
    void Pvp1v1Result(const Com::Message::BattleResultMsg& msg);
    void OnClickExit();

protected:
    void EndCountdownOver() override {
        CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__EndCountdownOver_Void__Delegate", this);
        Pvp1v1Result(_result);
    }

private:
    void SetHp(bool self, int32_t hp);
};
