#pragma once
// The end page of a matched three-versus-three battle, with or without transformations (a page of
// the instance end panel): win or loss and one result row per player of both sides, the MVP
// marked; it leaves the battle map 15 s after it opens, or on its button.
#include <vector>

#include "engine/object/Ref.h"
#include "features/pvp/PvpConst.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PageBase.h"

class PadBase;
class UILabel;
class UITexture;
namespace Com::Message {
class WarBandResultMsg;
}
namespace engine {
class GameObject;
}

class GS_PVP3V3_End : public PageBase {
public:
    static constexpr float kStayTime = 14.999f;
    static constexpr size_t kSlotsBySide = 3;

    // One result row.
    class PlayerInfo {
    public:
        explicit PlayerInfo(engine::Ref<engine::GameObject> go);
        void SetInfo(const Com::Message::WarBandResultMsg* data, ::PvpPadBase::PvpType type);

        engine::Ref<engine::GameObject> Go, Mvp;
        std::vector<engine::Ref<UILabel>> Des;
        ::PvpPadBase::PvpType _type = ::PvpPadBase::PvpType::PVP_3V3;
    };

    engine::Ref<UITexture> Tex;
    engine::Ref<UILabel> FunBtnLab, SelfTitle1, SelfTitle2, EnemyTitle1, EnemyTitle2;
    engine::Ref<PadBase> _copyEndPanle;
    float remainTime = 0;
    // Set by ExitMap until the next Show: the leave request goes out once, not every frame the
    // page stays up (a page without a panel, or one still loading).
    bool _left = false;
    Com::Message::BattleResultMsg _result;
    ::PvpPadBase::PvpType _type = ::PvpPadBase::PvpType::PVP_3V3;
    int32_t _opt = 0;
    std::vector<engine::Ref<engine::GameObject>> PlayerGo;
    std::vector<PlayerInfo> _players;
    engine::Ref<engine::GameObject> FunBtn;

    void Awake() override;
    void Update() override;

    void Show(const Com::Message::BattleResultMsg& result, int type, int opt, engine::Ref<PadBase> obj);
    void Initlanguage(int type);
    void SetWinLoss();
    void SetResult();
    void ExitMap();
    void OnClickExit();
};
