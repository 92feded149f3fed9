#pragma once
// The strengthen page of the forging panel (tab "qianghua"): for the selected worn slot the piece
// at its strengthen level, the level and score now and next, the strengthen attributes now and
// next, the extra attributes that threshold levels unlock, and the next level's cost (materials,
// gold, odds, attempts left before success is sure); the max-level view past the last level. It
// sends nothing itself: the panel's strengthen button reads MoneyCan, BuyTpid and needItem.
#include <cstdint>
#include <string>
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

class StrengthenPanle : public engine::Behaviour {
public:
    using AttMap = common::OrderedMap<int32_t, int32_t>;
    using LevelAttMap = common::OrderedMap<int32_t, AttMap>;

    // The strengthen kind of the cost table the page reads.
    static constexpr int32_t kCostType = 0;
    // Rows 0 and 1 are the level and the score; the attributes start at row 2.
    static constexpr int32_t kFirstAttRow = 2;

    engine::Ref<UILabel> StarsLevel;
    engine::Ref<GuiBagItem> NowBagItem;
    engine::Ref<UILabel> NeedGold;
    std::vector<engine::Ref<UILabel>> AddProLabs;
    engine::Ref<UILabel> OddsLab;
    engine::Ref<UILabel> BaoDiLab;
    engine::Ref<UILabel> MaxDesLab;
    engine::Ref<engine::GameObject> StrengthenBtn;
    engine::Ref<engine::Transform> NeedItemGrid;
    std::vector<Property> PropertyList;
    std::vector<engine::Ref<UILabel>> desText;
    engine::Ref<engine::GameObject> NeedGoldObj;
    engine::Ref<engine::GameObject> MaxLevelTex;

    bool MoneyCan = false;
    std::vector<BagItemPtr> needItem;
    int32_t BuyTpid = 0;
    int32_t _lastLevel = 0;
    int32_t _lastStrongNum = 0;
    AttMap _curnProList, _curnExternProList;
    AttMap _nextProList, _nextExternProList;
    LevelAttMap _addProShowList;
    std::string arrname;
    engine::Ref<engine::GameObject> _effObj;
    uint32_t addTimerId = 0;

    void Awake() override;
    void OnDestroy() override;

    void SetActive(bool isShow);
    void SetCurrnEqpData(engine::Ref<GuiBagItem> bagitem, const Com::Message::playerPosInfoMsg& posinfo);
    void PlaySuccEff();
    void RefreshGoldAndItem();
    void SetCurrnEqpStar(int32_t lv);
    void SetZhuiJiaRroShow(int32_t curLeve);
    void SetNeedItem(int32_t level, int32_t strongNum);
    void SetMaxLeveState(bool isMax);

private:
    // One column (now or next) of the attribute rows from the added and percentage parts.
    void FillAttColumn(const AttMap& externList, const AttMap& proList, bool next);
};
