#pragma once
// The upgrade page of the forging panel (tab "shengji"): for the selected worn slot the piece, its
// upgrade level now and next, the equipment score now and next, the extra attributes the level
// gives now and next, and the cost of the next level (energy, gold, items) coloured by whether
// the player can pay; the max-level state at the top level. It sends nothing itself: the panel's
// upgrade buttons read MoneyCan, EnerguCan, BuyTpid and needItem before they send.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/equip/forge/Property.h"
#include "items/BagItem.h"
#include "protocol/proto/equip_slot_records.pb.h"

class GuiBagItem;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UpgradePanle : public engine::Behaviour {
public:
    using AttMap = common::OrderedMap<int32_t, int32_t>;

    // The energy cost shows as this bag item.
    static constexpr int32_t kEnergyItem = 142110;
    // Rows 0 and 1 are the level and the score; the extra attributes start at row 2.
    static constexpr int32_t kFirstAttRow = 2;

    engine::Ref<engine::GameObject> AutoUpgrade;
    engine::Ref<GuiBagItem> NowBagItem;
    std::vector<Property> PropertyList;
    engine::Ref<engine::Transform> NeedItemGrid;
    engine::Ref<UILabel> NeedGold;
    engine::Ref<UILabel> MaxDesLab;
    engine::Ref<engine::GameObject> UpgradeBtn, AutoUpgradeBtn;
    std::vector<engine::Ref<UILabel>> desText;
    engine::Ref<engine::GameObject> NeedGoldObj, MaxLevelTex;
    bool MoneyCan = false;
    bool EnerguCan = false;
    std::vector<BagItemPtr> needItem;
    engine::Ref<engine::GameObject> _effObj;
    AttMap curExternList, nextExternList;
    uint32_t addTimerId = 0;
    int32_t _lastLevel = 0;
    int32_t BuyTpid = 0;

    void Start() override;
    void OnDestroy() override;

    void SetActive(bool isShow);
    void SetCurrnEqpData(engine::Ref<GuiBagItem> bagitem, const Com::Message::playerPosInfoMsg& posinfo);
    void SetNeedItem(int32_t level);
    void SetMaxLeveState(bool isMax);
    void PlaySuccEff();
    void RefreshGoldAndItem();
    void OnClickAutoUpgrade();
    void OnClickCloseAutoUpgrade();

private:
    // Writes one attribute row's name and icon and the value into the current or next column;
    // false when the fighter-property table lacks the attribute.
    bool SetAttRow(size_t row, int32_t attId, int32_t value, bool next);
};
