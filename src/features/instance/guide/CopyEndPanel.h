#pragma once
// The instance end panel (template "pad_CopyEnd"): one end page per kind of fight, shown when its
// event arrives; the page fills itself from the result, later closes the panel and leaves the map.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class GS_CopyEnd_CorpsBattle;
class GS_CopyEnd_Hero;
class GS_CopyEnd_MultiplayerPvp;
class GS_CopyEnd_Simple;
class GS_CopyEnd_SimpleMxd;
class GS_PVP1V1_End;
class GS_PVP3V3_End;
class GS_Success;
class Gs_SimplePvp;
class PageBase;
namespace Com::Message {
class BattleResultMsg;
class S_BATTLE_RESULT;
class S_PLAYER_ARENA_WIN_OR_LOSE;
}  // namespace Com::Message

class CopyEndPanel : public PadBase {
public:
    static constexpr uint16_t kInitial = 39586, kMaxValue = 39614;

    // --- pages, bound in the template ---
    engine::Ref<GS_CopyEnd_Simple> simplePanel;
    engine::Ref<GS_CopyEnd_SimpleMxd> simpleMxdPanel;
    engine::Ref<engine::Behaviour> TowerEndPanel;
    engine::Ref<GS_Success> SuccessPanel;
    engine::Ref<Gs_SimplePvp> SimplePvpPanel;
    engine::Ref<GS_CopyEnd_MultiplayerPvp> MultiplayerPvpEndPanel;
    engine::Ref<GS_CopyEnd_Hero> HeroPanel;
    engine::Ref<GS_CopyEnd_CorpsBattle> CorpsBattle;
    engine::Ref<engine::Behaviour> FundBoss, CrossBoss, YuanGuBoss, FengYingBoss, GoddessEnd, FuyinJindiEnd, BaBieEnd;
    engine::Ref<GS_PVP1V1_End> PVP_1V1End;
    engine::Ref<GS_PVP3V3_End> PVP_3V3End;
    engine::Ref<engine::Behaviour> ShenjiCopyEnd;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    using PadBase::ShowPad;
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void CloseALL();
    void OnClickExit();
    // One end page each, shown on its event with the battle result.
    void ShowJctResult(const Com::Message::S_BATTLE_RESULT& msg);
    void ShowGoddessEnd(const Com::Message::S_BATTLE_RESULT& msg);
    void ShowBaBieEnd(const Com::Message::S_BATTLE_RESULT& msg);
    void ShowFundBossEnd(const Com::Message::S_BATTLE_RESULT& msg);
    void ShowFuyinJindiEnd(const Com::Message::S_BATTLE_RESULT& msg);
    void ShowCrossBossEnd(const Com::Message::S_BATTLE_RESULT& msg);
    void ShowYuanGuBossEnd(const Com::Message::S_BATTLE_RESULT& msg);
    void ShowFengYingBossEnd(const Com::Message::S_BATTLE_RESULT& msg);
    void ShowSimplePanel(const Com::Message::S_BATTLE_RESULT& msg);
    void ShowHeroPanel(const Com::Message::S_BATTLE_RESULT& msg);
    void ShowPvpResult(const Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE& msg);
    void ShowMultiplayerPvpResult(int32_t result, int32_t gold);
    void ShowShenjiResult();
    void ShowPvp1v1Result(const Com::Message::BattleResultMsg& result);
    void ShowPvp3v3Result(const Com::Message::BattleResultMsg& result, int32_t type, int32_t opt);

    // The end panel exists, is shown, and shows that page.
    enum class Page { Simple, SimpleMxd, TowerEnd, FuyinJindiEnd, PVP_1V1End, PVP_3V3End };
    static bool IsShownWith(Page page);
    // The panel as the UI manager holds it, or null.
    static CopyEndPanel* Current();
};
