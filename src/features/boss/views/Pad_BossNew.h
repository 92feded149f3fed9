#pragma once
// The boss panel (template "Pad_Boss"): eight pages behind one row of toggles (training, world,
// personal, wild, hunter, underground, Shenji and Fuyin bosses); the boss list of the page on the
// left, the selected boss's model in the middle (dragged to rotate) and the page's details on the
// right, with the revive and transfer countdowns ticking once a second. It is the one receiver of
// the boss data's panel messages.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "features/boss/views/EnterInstanceWait.h"
#include "hotfix/Hook.h"
#include "protocol/proto/boss_auction.pb.h"
#include "ui/PadBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BossIns;
class GuiBagItem;
class GuiModelBag;
class UIDragRotation;
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
class UIToggle;
class WildRankPanle;
class template_hunter_window;
class ShenJiBossPanel;
class BossCenterOnChild;
class UISprite;
struct BossTrainingPageCalls;
struct BossFuyinPageCalls;
struct T_base_scene_monster;
struct T_base_map;

class Pad_BossNew : public PadBase {
public:
    // Toggle groups of the page toggles, the boss entries and the drop/rank toggles.
    static constexpr int kPageGroup = 119, kBossGroup = 200, kRewardGroup = 201;
    // The panel's messages beside those the boss data posts (Pad_BossData's constants).
    static constexpr uint16_t kSetToggle = 39901, kSelectMonByID = 39902, kSetCurnFbCard = 39903,
                              kOnReqInstanceData = 39904, kRefreshCard = 39905, kUpdateKillBossNum = 39909;
    // A player this many levels above a wild boss may not fight it.
    static constexpr int64_t kMaxLevelGap = 10;
    // C_SELECT_BASE_PLAYER's origin for a boss killer.
    static constexpr int kKillerInfoFrom = 104;
    static const T_base_map* PanelMap(int32_t id);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    std::string GetCallBackUrl() override;
    void ShowPad(bool isShow) override;
    using PadBase::ShowPad;
    void SetCurrentToggle(int index) override;

    // --- frame ---
    void OnClose();
    void OnChangeToggleValue();
    void SetTogLab();
    void OnChangeBossToggleValue(BossIns* bossitem);
    void OnChangeBossDropReward();
    void InitDataBoss();
    void SelectBossByID();
    void UpdateRefreshTime();
    void SpawnMonster(const T_base_scene_monster& mon);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos);
    void SetBagItemEffect(engine::Ref<engine::Transform> trans);
    void CheckThisRedPoint();
    void UpdateXiaoHao();
    void SetCurCardData(int index);
    void OnReqInstanceData();
    void RefreshCard();
    void CleanBg();
    // The Shenji page's floor list is read again for its selected floor.
    void RefreshShenjiBossList();
    // The selected boss of the Shenji and Fuyin pages: its model, kill tag and details.
    void UpdateShenjiBoss();
    void UpdateFuyinBoss();

    // --- world and personal pages ---
    void InitWorldBoss();
    void UpdateWorldBoss();
    void OnClickWorldBossChallenge();
    void OnClickWorldBossGuanZhu();
    void InitPersonalBoss();
    void UpdatePersonalBoss();
    void OnClickPersonalBossChallenge();
    void OnClickPersonalBossSaoDang();
    void OnBuyInstanceItem();
    void OnClickHisSearchBtn();
    void InitHistorySale();
    void OnClickCloseHistorySalePanel();

    // --- wild page and transfers ---
    void InitWildBoss();
    void UpdateWildBoss();
    void ShowHistoryKillPanel(const std::string& playerName, int32_t playerId);
    void OnClickHitoryKillBtn();
    void OnCloseHitoryKill();
    void OnClickWildKillInfo();
    void OnClickWildBossChallenge();
    void OnClickWildGotoBtn();
    void OnClickWildBossTransfer();
    void OpenTransferPanel();
    void OnClickLeftTransferBtn();
    void UpdateLeftBtnLab();
    engine::Vector2 GetSelectPos() const;
    void OnClickWildBossGuanZhu();
    bool GetGuanZhuState() const;
    bool CheckSceneAsset(int32_t mapID) const;

    // --- hunter page ---
    void HandleHunterBossInfo(const std::vector<Com::Message::huangyeBossInfoMsg>& data, int32_t times);
    void OnClickBossCard(template_hunter_window* card);
    void UpdateHuntBoss(template_hunter_window& card);
    void UpdateHunterState();
    void OnClickReFreashCard();
    void OnClickKill();

    // --- underground page ---
    void InitDigongBoss();
    void UpdateDigongBoss();
    void UpdateDigongBossKillNum();
    void ShowDigongHistoryKillPanel(const std::string& playerName, int32_t playerId);
    void OnClickDigongHitoryKillBtn();
    void OnCloseDigongHitoryKill();
    void OnAddDigongBossNumBtnClick();
    void OnClickDigongBossChallenge();
    void OnClickDigongBossTransfer();
    void OnClickDigongBossGuanZhu();
    bool GetDigongGuanZhuState() const;
    static std::string DigongBossRefreshTime(int32_t refreshTime);
    // The item tip of the kill-count item: the bag's own one, or a new one when the bag has none.
    static void ShowKillCountItem();
    static constexpr int32_t kKillCountItem = 112222;
    static std::string BossRefreshTime(const std::string& refreshTime);
    // The player's level minus the boss monster's, without overflow.
    static int64_t LevelGap(int64_t playerLevel, int32_t monsterLevel) {
        CORV_HOTFIX_HOOK(int64_t, "__Pad_BossNew__LevelGap_Int64_Int32_Int64__Delegate", nullptr, playerLevel,
                         monsterLevel);
        return playerLevel - int64_t(monsterLevel);
    }

    // The attention of a boss: the settings key of the server, the role and the boss holds its id.
    static bool IsAttended(int32_t sceneMonsterId);
    static void SetAttended(int32_t sceneMonsterId, bool attended);

    // --- bound in the template ---
    engine::Ref<engine::GameObject> ani;
    engine::Ref<UITexture> MainBg;
    // The training and Fuyin pages are the trials feature's (BossTrainingPageCalls, BossFuyinPageCalls).
    engine::Ref<engine::Behaviour> RightLiLianClass;
    engine::Ref<engine::GameObject> WildWorldRewdObj;
    engine::Ref<engine::GameObject> RightPersonal, RightWorld, RightWildBoss, RightHunter, RightDigongBoss;
    engine::Ref<UIGrid> BossGrid;
    engine::Ref<UIScrollView> BossScrollView;
    engine::Ref<GuiModelBag> ModelParent;
    engine::Ref<GuiBagItem> TempBagItem;
    engine::Ref<UIGrid> BossRankRewardGrid, BossDropRewardGrid;
    engine::Ref<engine::GameObject> TempBossCard;
    // An auction-history row (the shop's SaleItem).
    engine::Ref<engine::GameObject> TempSaleItem;
    std::vector<engine::Ref<UILabel>> TextDess;
    engine::Ref<UILabel> toggle_hunte_text, btn_to_kill_text, btn_refreash_text, giftTitle, refreshcost;
    engine::Ref<engine::GameObject> KillTag;
    engine::Ref<ShenJiBossPanel> ShenJiBoss;
    engine::Ref<engine::Behaviour> FuyinBoss;
    engine::Ref<UIToggle> dropToggle, rankToggle;
    std::vector<engine::Ref<engine::GameObject>> TogRedObj;
    engine::Ref<UILabel> ReviveTime;
    // world and personal pages
    engine::Ref<UILabel> WorldBossName, WorldBossDes, WorldGuanZhuLab, WorldLogDes;
    engine::Ref<UIToggle> WorldBossGuanzhuTog;
    engine::Ref<UILabel> PersonalBossName, PersonalBossDes, PersonalBossTimes, PersonalBossNeedItem;
    engine::Ref<UIGrid> PersonalBossDropGrid;
    engine::Ref<engine::GameObject> HistorySalePanel;
    engine::Ref<UIGrid> HistorySaleGrid;
    // wild page
    engine::Ref<UILabel> WildBossName, WildBossDes, WildBossMap, GuanZhuLab, LastKillWildBossPlayer;
    engine::Ref<UIToggle> WildBossGuanzhuTog;
    engine::Ref<engine::GameObject> WildHistoryKillPanel;
    engine::Ref<UIGrid> WildHistoryGrid;
    engine::Ref<::WildRankPanle> WildRankPanle;
    engine::Ref<engine::GameObject> TransferPanel;
    engine::Ref<UIToggle> tempTransferTog;
    engine::Ref<UIGrid> TransferGrid;
    engine::Ref<UILabel> LeftTransferBtnLab;
    engine::Ref<engine::GameObject> CanReset, CantReset;
    engine::Ref<UILabel> TransferCD, ItemNumLab;
    // hunter page
    engine::Ref<template_hunter_window> hunter_window;
    engine::Ref<UIGrid> cardsParent;
    engine::Ref<UILabel> HuntName, HuntDes, StateName, StateTime;
    engine::Ref<UIGrid> Giftgrid;
    engine::Ref<UISprite> coinSprite;
    // underground page
    engine::Ref<UILabel> DigongBossName, DigongBossDes, DigongBossMap, DigongGuanZhuLab, LastKillDigongBossPlayer;
    engine::Ref<UIToggle> DigongBossGuanzhuTog;
    engine::Ref<engine::GameObject> DigongHistoryKillPanel;
    engine::Ref<UIGrid> DigongHistoryGrid, DigongDropGrid;
    engine::Ref<UILabel> bossKillNumLimit, goLimit;
    engine::Ref<BossCenterOnChild> CenterOnChild;

    // --- state ---
    int32_t LeftTime = 0;
    bool isRevive = false;
    float t = 0;
    int32_t LastMonID = 0;
    std::vector<int32_t> ShowItemEffectList;
    int32_t _selectbossid = 0;
    engine::Ref<BossIns> _curBossIns;
    engine::Ref<UIDragRotation> _dragRotate;
    int32_t _transferCD = 0;
    int32_t _curWildFirstID = 0;
    std::vector<engine::Ref<UIToggle>> TransferTogList;
    // Cards made from the first hunter list (none before it).
    std::optional<std::vector<engine::Ref<template_hunter_window>>> cards;
    engine::Ref<template_hunter_window> _currentClickHunter;
    int32_t currentTimes = 0;
    int32_t _lastState = 0;
    int32_t _curDigongFirstID = 0;

    BossTrainingPageCalls* Training() const;
    // The personal boss's challenge button while its instance entry has no answer.
    EnterInstanceWait personalEnterWait;
    BossFuyinPageCalls* Fuyin() const;

private:
    // Fills the boss list with the page's rows (entries made as needed, surplus hidden) and turns
    // the first one on; returns the filled entries.
    std::vector<engine::Ref<BossIns>> FillBossList(const std::vector<const T_base_scene_monster*>& rows, int type);
    void SelectFirst(const std::vector<engine::Ref<BossIns>>& entries);
    // The selected entry's scene monster on that page, null otherwise.
    const T_base_scene_monster* Selected(int page) const;
    bool InReach(const BossIns& entry) const;
    bool PassMapGate(const T_base_map& map) const;
    void ShowAttention(const engine::Ref<UILabel>& lab, const engine::Ref<UIToggle>& tog, int32_t id);
    void ToggleAttention(const engine::Ref<UILabel>& lab, int page);
    void FillDrops(const engine::Ref<UIGrid>& grid, const std::string& dropInfo, bool scaled);
};
