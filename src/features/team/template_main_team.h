#pragma once
// One row of the main screen's team strip: a member (portrait, "Lv." and name, camp badge,
// leader mark, hp bar) with its action menu, or the empty slot inviting to add members.
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"

class UILabel;
class UISprite;
class UIProgressBar;
namespace engine {
class GameObject;
}

class template_main_team : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bgPanle, bg;
    engine::Ref<UILabel> PlayerName, PlayerLevel;
    // The portrait's head widget (the login's head control).
    engine::Ref<engine::Behaviour> Head;
    engine::Ref<UISprite> camp;
    engine::Ref<engine::GameObject> Leader, menu, ArrObj;
    engine::Ref<engine::GameObject> SendMsgBtn, LooklMsgBtn, AddFrdBtn, UpLeadBtn, ApplLeadBtn, RemoveTeamBtn,
        LevTeamBtn;
    engine::Ref<engine::GameObject> FollowObj, AddObj;
    engine::Ref<UILabel> AddDes;
    engine::Ref<engine::GameObject> PlayerInfoObj;
    engine::Ref<UIProgressBar> HPSlider;
    // The member shown; none for an empty slot.
    std::optional<team_teammate> _data;
    const std::optional<team_teammate>& data() const {
        CORV_HOTFIX_HOOK(const std::optional<team_teammate>&, "__template_main_team__data_Object__Delegate", this);
        return _data;
    }

    void Awake() override;

    void UpdateAddDes();
    void SetPlayerData(const team_teammate* data);
    // A maximum of 0 or below shows an empty bar.
    void SetPlayerHp(int hp, int maxhp);
    void SetCamp(int txt);
    void _setPlayerName(const std::string& txt, int level);
    void _setPlayerLevel(int lvl, int carr);
    void _setheadSpriteName(const team_teammate* data);
    void SetMenu(bool bl);
    void SetArrBtn(bool bl);
    void SetFollowState(bool bl);

    void OnClickBg();
    void OnClickApplLeadBtn();
    void OnClickLevTeamBtn();
    void OnClickRemoveTeamBtn();
    void OnClickUpLeadBtn();
    void OnClickCallFloBtn();
    void OnClickAddFrdBtn();
    void OnClickLooklMsgBtn();
    void OnClickSendMsgBtn();

private:
    // Closes the menu and plays the click sound, after each menu button's action.
    void AfterMenuAction();
};
