#pragma once
// The boss panel's Shenji page: one button per floor of the Shenji boss tower, the chosen floor's
// bosses (its special monsters first, one per kind, then the ordinary bosses), the selected
// boss's details, the role's entries and kills left, and the enter-ticket panel that shows the
// tickets and diamonds an entry costs before the player confirms it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BossCenterOnChild;
class BossIns;
class GuiBagItem;
class Pad_BossNew;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
struct T_base_scene_monster;
struct T_base_zldt;

class ShenJiBossPanel : public PageBase {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitLanguage() override;

    void UpdateData();
    void InitShenJiBossFloorBtn();
    void InitFloorBtn();
    int GetSelectMapFloor();
    void SetSelectFloorSprite(engine::Ref<engine::Transform> button);
    void OnFloorBtnClick();
    // Selects the floor's button's floor as a click on it would.
    void OnFloorBtnClick(UIButton& button);
    void RefreshShenjiFloorBoss(int MapFloor);
    int RefreshShenjiFloorInfo(int MapFloor);
    void HandleShowMonsterData(int MapFloor);
    void UpdateShenJiBoss(BossIns* bossins);
    void ShowTipsSpriteInfo(const T_base_zldt& zlmap, const T_base_scene_monster& mon, int key);
    void UpdateShenJiBossKillNum();
    void OnClickShenJiBossChallenge();
    void OpenEnterTicketPanel();
    void OnClickCloseEnterPanel();
    void OnClickConfirmEnter();
    void OnClickShenJiBossTransfer();
    bool CheckSceneAsset(int32_t mapID) const;
    void OnClickShenJiBossGuanZhu();
    bool GetShenJiGuanZhuState() const;
    void ShowShenJiHistoryKillPanel(const std::string& playerName, int32_t playerId);
    void OnClickShenJiHitoryKillBtn();
    void OnCloseShenJiHitoryKill();
    void OnAddShenJiBossNumBtnClick();
    void OpenTipPanel();
    engine::Vector2 GetSelectPos() const;
    static std::string ShenJiBossRefreshTime(int32_t refreshTime);
    void AutoSelectShenjiBoss(int centerIndex);

    // The host's item-cell and boss-card templates (null when the host has none of that type).
    engine::Ref<GuiBagItem> TempBagItem() const;
    engine::Ref<engine::GameObject> TempBossCard() const;
    // Tickets an entry needs after `used` entries: the ITEM_NUM entry at that index; past the
    // list 0 for the panel's display and the last entry for the confirmation's check.
    static int32_t NeededTickets(const std::string& itemNum, int32_t used, bool lastWhenPast);

    // --- bound in the template ---
    engine::Ref<Pad_BossNew> Owner;
    engine::Ref<UILabel> ShenJiBossName, ShenJiBossDes, LastKillShenJiBossPlayer, ShenJiGuanZhuLab, ShenJiBossMap;
    engine::Ref<UIToggle> ShenJiBossGuanzhuTog;
    engine::Ref<engine::GameObject> ShenJiHistoryKillPanel;
    engine::Ref<UIGrid> ShenJiHistoryGrid;
    engine::Ref<UILabel> bossKillNumLimit, LeftNum, goLimit, ReviveTime;
    engine::Ref<UIGrid> ShenJiDropGrid;
    engine::Ref<BossCenterOnChild> CenterOnChild;
    engine::Ref<UIGrid> BossGrid;
    engine::Ref<UIScrollView> BossScrollView;
    engine::Ref<UIButton> TempFloorBtn;
    engine::Ref<UIGrid> FloorBtnGrid;
    engine::Ref<engine::GameObject> FloorSelectSprite;
    engine::Ref<UIButton> RankBtn;
    engine::Ref<UIGrid> TipsSpriteGrid;
    std::vector<engine::Ref<UISprite>> TipsSprites;
    std::vector<engine::Ref<UILabel>> lan_Base;
    engine::Ref<engine::GameObject> EnterTicketPanel;
    engine::Ref<GuiBagItem> EnterTicketItem;
    engine::Ref<UILabel> EnterTicketDiamond;
    engine::Ref<engine::GameObject> TipPanel;
    engine::Ref<UIScrollView> TipSv;
    engine::Ref<UILabel> TipLab;

    // --- state ---
    engine::Ref<BossIns> _curBossIns;
    std::vector<engine::Ref<UIButton>> CacheFloorBtn;
    int SelectMapFloor = 0;
    int32_t _curShenJiFirstID = 0;
    std::vector<const T_base_scene_monster*> CacheShowLeftBoss;

private:
    bool Qualifies(int32_t floor) const;
};
