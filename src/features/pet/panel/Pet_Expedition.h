#pragma once
// The pet panel's expedition tab: a map and a duration chosen from two drop-down lists, the
// chosen offer's rewards, costs and recommended pet, a chooser of the pets that may go, and
// while the offer runs a countdown with speed-up and (from VIP 12) completion at once. The
// expeditions themselves live in the pet data; the page keeps only its choice and the countdown.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "items/BagItem.h"
#include "ui/PageBase.h"

namespace engine {
class GameObject;
}
class GuiBagItem;
class PopupListControl;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
struct T_base_pet_expedition;

class Pet_Expedition : public PageBase {
public:
    // One currency cost of a row: its item id and the amount.
    struct SpecialCost {
        int32_t ItemId = 0;
        int32_t Value = 0;
        bool operator==(const SpecialCost&) const = default;
    };

    static constexpr int32_t kAwdCells = 8;
    static constexpr int32_t kCostCells = 8;
    static constexpr int32_t kBagCells = 32;
    static constexpr int32_t kDiamondId = 142106;
    static constexpr int32_t kBindDiamondId = 142102;

    // PageBase.
    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void Init();
    void ClearSelect(bool hideCells);
    void InitTimePop();
    void InitMapPop();
    void RefreshMapTitle();
    void SelectMap(int32_t mapId);
    void RefreshSelect();
    void SetData(const T_base_pet_expedition* row);
    void SetAwd(const T_base_pet_expedition& row);
    void SetCost(const T_base_pet_expedition& row);
    void SetRedommondPet(const T_base_pet_expedition& row);
    void SetPet(int32_t expeditionId);
    void StartCountDown(int32_t endTime);
    void CountDownStep();
    void SetAddSpeedLimit(int32_t mapId, int32_t cnt);
    void RefreshGoldAndItem();

    void OnClickMapRow(engine::Ref<engine::GameObject> row);
    void OnClickTimeRow(engine::Ref<engine::GameObject> row);
    void OnHoverRow(engine::Ref<engine::GameObject> row, bool hover);
    void OnClickExpedition();
    void OnClickAddSpeed();
    void OnClickVipCompleteExpedition();
    void OnClickOpenBag();
    void OnClickCloseBag();
    void OnClickPutOn();
    void OnClickSelectPet(GuiBagItem& cell);
    void SetAddTipTog(bool flag);

    // The currency costs of a row: diamonds, bound diamonds, then coins, each only above 0.
    static std::vector<SpecialCost> GetSpecialItem(const T_base_pet_expedition& row);
    static bool EnouchMoney(int32_t tpid, int64_t value);
    // The speed-up's minutes and diamond price for the seconds left.
    static std::pair<int32_t, int32_t> AddSpeedCost(int32_t secondsLeft);
    // The free speed-ups the VIP level gives by extended constant 83 (0 without an entry).
    static int32_t FreeSpeedCount(int32_t viplvl);

    // Set by the template.
    engine::Ref<UILabel> LeftUpTitleLab, LeftDownTitleLab, RightDownTitleLab, SelectMapLab, SelectTimeLab,
        HopeProfitLab;
    std::vector<engine::Ref<UILabel>> RuleLabs;
    engine::Ref<UITexture> SelectPetTexture, RecTexture;
    engine::Ref<UILabel> RecommondLab, RecommondLab2;
    engine::Ref<engine::GameObject> Tip2Sp;
    engine::Ref<UIButton> ExpeditionBtn;
    engine::Ref<UILabel> ExpeditionLab;
    engine::Ref<UISprite> RecIcon, RecQualIcon;
    engine::Ref<engine::GameObject> AddSpeedObj;
    engine::Ref<UIButton> AddSpeedBtn;
    engine::Ref<UILabel> AddSpeedLab, ExpeditioningLab;
    engine::Ref<UIButton> VipCompleteBtn;
    engine::Ref<engine::GameObject> BagObj;
    engine::Ref<UILabel> BagTitle, BagSelectPetName;
    engine::Ref<UIButton> PutBtn;
    engine::Ref<UILabel> PutBtnLab;
    engine::Ref<UIButton> CloseBagBtn;
    engine::Ref<UIGrid> BagGrid;
    engine::Ref<PopupListControl> MapPopControl, TimePopControl;
    engine::Ref<UISprite> SelectPetIcon;
    engine::Ref<UIButton> SelectPetIconBtn, PlusBtn;
    engine::Ref<engine::GameObject> ItemTemp, DownItemTemp;
    engine::Ref<UIGrid> AwdGrid, CostGrid;
    engine::Ref<UIScrollView> AwdScrollView, CostScrollView;
    engine::Ref<UILabel> LimitCnt;

    // Collected from the grids.
    std::vector<engine::Ref<GuiBagItem>> _bagItems, _awdItems, _costItems;
    std::vector<engine::Ref<UILabel>> _costItemsCnts;

    int32_t SelectMapId = -1;
    int32_t SelectTimeVal = -1;
    int32_t SelectPetId = -1;
    const T_base_pet_expedition* SelectData = nullptr;
    int32_t ReCommendPetId = -1;
    bool CostItemCan = false;
    bool PetIsFight = false;
    bool _first = true;
    int32_t LeftCnt = 0;
    int32_t LeftFreeCnt = 0;
    float _tm = 0;
    int32_t _starTm = 0;

private:
    using RowClick = void (Pet_Expedition::*)(engine::Ref<engine::GameObject> row);
    // Rows of a drop-down list with the page's hover look and the given click.
    void OpenList(const engine::Ref<PopupListControl>& list, int32_t rows, RowClick click);

    // A countdown was started and has not ended: the step after the one that shows 0 collects.
    bool _counting = false;
    std::vector<BagItemPtr> _candidates;
};
