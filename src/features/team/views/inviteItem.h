#pragma once
// A row of the invite panel: a player to invite, with its own invitation cooldown.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;
class TweenAlpha;
struct team_join_reqs;

class inviteItem : public engine::Behaviour {
public:
    // Seconds a row waits between two invitations.
    static constexpr float kInviteCd = 4.9f;

    engine::Ref<UISprite> itembg, lableCarr, headIcon, campIcon;
    engine::Ref<UILabel> teamName, lableLevel, ButtonLab;
    engine::Ref<TweenAlpha> CheckBoxTween;
    engine::Ref<engine::GameObject> needLevel, CheckBoxGo, Button;
    uint32_t cid = 0, ltpid = 0, carr = 0, sex = 0;
    bool isCheck = false;
    // Seconds of invitation cooldown left; 0 when free.
    float _cd = 0;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void SetData(const team_join_reqs& data, int index);
    void CheckInviteJoinTeam();
    void InviteJoinTeam();

    void SetItemBg(int index);
    void SetplayerName(uint32_t level, const std::string& name);
    void SetplayerCarr(uint32_t career);
    void Setplayerlevel(uint32_t level);
    void SetCamp(uint32_t camp);
    void Sethead(uint32_t career, uint32_t sex_);
    void SetNeedLevel(uint32_t level);
};
