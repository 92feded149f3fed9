#pragma once
// The PvP panel (template "Pad_Pvp"): eight left toggles, one page per PvP mode (the ladder arena,
// the multi-player battles, the guild corps battle, the two cross-server pages and the three
// matched modes), their red dots, the way back to the selected page, and the arena's new-best
// page. It is the one receiver of the PvP data's UI messages and hands each to the page that
// shows it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPadBase.h"
#include "ui/PadBase.h"

class PageBase;
class PvpHistroyPage;
class SinglePvpPage;
class UIButton;
class UIToggle;
struct PvpGuildCalls;
struct PvpModePageCalls;
struct PvpMultiplayerCalls;
struct PvpShopCalls;
struct PvpShopData;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pad_Pvp : public PadBase {
public:
    using PvpOpenEnum = Pad_PvpConst::PvpOpenEnum;
    static constexpr uint16_t TYPE_2V2 = Pad_PvpConst::TYPE_2V2, TYPE_4V4 = Pad_PvpConst::TYPE_4V4,
                              TYPE_4V4_CHANGE = Pad_PvpConst::TYPE_4V4_CHANGE, TYPE_4V4V4 = Pad_PvpConst::TYPE_4V4V4;
    // Toggle group of the eight left toggles.
    static constexpr int kLeftGroup = 8;

    // --- bound in the template, in declaration order ---
    engine::Ref<engine::Transform> PageTransform;
    engine::Ref<SinglePvpPage> SinglePvp;
    // Pages whose classes join the panel later: held as plain pages, reached through their calls.
    engine::Ref<PageBase> MultipPvp;
    engine::Ref<PageBase> CrossServerBossPvp;
    engine::Ref<PageBase> CrossSinglePvp;
    engine::Ref<PageBase> PVP_1V1;
    engine::Ref<PageBase> PVP_3V3;
    engine::Ref<PageBase> PVP_3V3_TRANS;
    engine::Ref<PageBase> GuildPvp;
    // The shop feature's PvP shop page (PvpShopCalls).
    engine::Ref<PageBase> ShopPanel;
    engine::Ref<PvpHistroyPage> HistoryPage;
    engine::Ref<UIButton> CloseButton;
    PvpOpenEnum _curTogEnum = PvpOpenEnum::SINGLEPVP;
    std::map<PvpOpenEnum, engine::Ref<UIToggle>> _leftUiToggles;
    std::map<PvpOpenEnum, engine::Ref<PageBase>> _childPages;
    std::map<PvpOpenEnum, engine::Ref<engine::GameObject>> _reds;
    engine::Ref<engine::GameObject> BuyPvpNumGo;
    engine::Ref<engine::GameObject> BoxRewardPanelGo;
    // The buy dialog and the box preview the three matched-mode pages share.
    std::unique_ptr<pvppanel::PvpPadBase::BuyPvpNum> BuyPvpNumPanel;
    std::unique_ptr<pvppanel::PvpPadBase::BoxRewardPanel> BoxRewardIns;

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;
    std::string GetCallBackUrl() override;
    void ShowPad(bool isShow) override;
    void ShowPad(bool isShow, int type) override;

    void ResetTog();
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void CheckAllRed();
    void OpenPage(PvpOpenEnum tog);
    void LeftTogValueChange();
    void Close();

    // Forwarders to the pages, called from ProcessEvent.
    void RefreshChallengeCnt();
    void RefreshBuyCnt();
    void RefreshLog();
    void RefreshRank();
    void RefreshAwd(int id);
    void RefreshShopItem();
    void RefreshShopHonor(int type);
    void ShopItemBuyRes(const PvpShopData& data);
    void UpdateMultipplayerMate();
    void OnClickMatch(int type);
    void SetPlayerMsg();
    void SetGuildBattleInfo();
    void UpdatePvpRank(int type);
    void UpdateSmallPvpRank(int type);
    void UpdateBoxReward(int type);
    void UpdatePvpRed(int type);
    void ShowPvpModelEffect(bool isshow);

    // The table of the toggles: array index, toggle name, label key, page, call-back link.
    struct TogRow {
        PvpOpenEnum tog;
        const char* name;
        const char* labelKey;
        const char* callBackUrl;
    };
    static const std::vector<TogRow>& TogRows();

private:
    // The page of a matched mode by its PvP type (1-3); null for any other type.
    PvpModePageCalls* ModePage(int type) const;
    PvpModePageCalls* ModePageOf(const engine::Ref<PageBase>& page) const;
    PvpMultiplayerCalls* Multiplayer() const;
    PvpGuildCalls* Guild() const;
    PvpShopCalls* ShownShop(const char* wantedBy) const;
    void ShowHistoryOnce();
    void SelectCurrent();
    bool _created = false;
};
