#pragma once
// The in-battle page of the matched three-against-three fights (plain and with transformations):
// team-mates and enemies with their HP, the other players' transformation icons and, with
// transformations, the main player's transformation slots with their cool-down and the dead
// ones greyed; leaving takes the transformation's make-up buff off first.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pvp/panel/MatchedPvpPage.h"
#include "features/pvp/panel/PvpGuidePageCalls.h"
#include "hotfix/Hook.h"
#include "protocol/proto/pvp_records.pb.h"

class GuiBagItem;
class HeadControl;
class UILabel;
class UIProgressBar;
class UISprite;
class UIButton;

class GS_PVP3V3 : public MatchedPvpPage, public GS_PVP3V3Calls {
public:
    static constexpr int32_t kTransCdKey = 2433;

    struct PlayerInfo {
        explicit PlayerInfo(const engine::Ref<engine::GameObject>& go);
        engine::Ref<engine::GameObject> Go;
        engine::Ref<HeadControl> Head;
        engine::Ref<UILabel> Lvl;
        engine::Ref<UIProgressBar> Blood;
        engine::Ref<UILabel> BloodLab;
        engine::Ref<GuiBagItem> TransShow;
        engine::Ref<UISprite> Carr;
        int32_t _maxhp = 0;
        int32_t _type = 0;

        void SetInfo(const Com::Message::BasePlayerMsg1& data, int type);
        void UpdateBlood(int hp);
        void UpdateTransShow(int transid);
    };
    struct TeamMate {
        TeamMate(const engine::Ref<engine::GameObject>& go, GS_PVP3V3* parent);
        engine::Ref<engine::GameObject> Go;
        size_t PlayerInfoIndex = 0;  // its view in _players
        engine::Ref<UILabel> Name, Fight;
        GS_PVP3V3* _parent = nullptr;

        void SetInfo(const Com::Message::BasePlayerMsg1& data, int type);
    };
    struct TransformInfo {
        TransformInfo(const engine::Ref<engine::GameObject>& go, GS_PVP3V3* parent);
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UISprite> Face, Sp1, Sp2;
        engine::Ref<engine::GameObject> Effect;
        GS_PVP3V3* _parent = nullptr;
        int32_t _transid = 0;
        bool _isdead = false;

        void SetInfo(int transid);
        void UpdateInfo();
        void OnClick(engine::Ref<engine::GameObject> go);

    private:
        void ShowLook(bool dead);
    };

    int32_t _opt = 0;
    int32_t _type = 0;
    float _transCD = 0;
    std::vector<engine::Ref<engine::GameObject>> TeamMates, Enemys, TransGo;
    std::map<int32_t, size_t> _allplayer;  // player id -> view in _players
    std::vector<TeamMate> _teammates;
    std::vector<PlayerInfo> _players;
    std::vector<TransformInfo> _transInfo;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The guide's calls.
    void Show(bool isshow, int32_t endtime, int32_t opt, int32_t type) override;
    void UpdateData(const std::vector<Com::Message::BasePlayerMsg1>& data) override;
    void SetCountDown(int32_t horntype, const Com::Message::BattleResultMsg* msg) override;
    void UpdateBlood(int32_t playerid, int32_t hp) override;
    void UpdateTransInfo(int32_t playerid, int32_t transid) override;
    void SetDisable(bool dis) override {
        CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__SetDisable_Boolean_Void__Delegate", this, dis);
        SetDiable(dis);
    }

    void SetDiable(bool dis);
    void UpdateTransInfo();
    static bool TranIsDead(int transid);
    void ShowHorn(bool isshow, const std::string& content, bool needmask) override;
    void SetTexture(const std::string& txtName) override;
    void Pvp3v3Result(const Com::Message::BattleResultMsg& msg, int type, int opt);
    void OnClickExit();
    // The worn transformation's make-up buff off the main player and the main screen's list.
    static void RemoveTransformBuff();
    // The cool-down of one frame of dt unscaled seconds (transformation fights only).
    void CoolDownStep(float dt);

protected:
    void EndCountdownOver() override {
        CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__EndCountdownOver_Void__Delegate", this);
        Pvp3v3Result(_result, _type, _opt);
    }
};
