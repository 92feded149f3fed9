#pragma once
// The holy-suit strengthen view: the worn holy-suit pieces as a list (those at the last level
// after the others), the selected piece at its slot's strengthen level and the next, the
// attributes and score the strengthen gives now and next, the next level's items and gold,
// the odds, and the strengthen request. Strengthening belongs to the slot, so the view reads
// the forging data object's slot records.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/equip/forge/Property.h"
#include "hotfix/Hook.h"
#include "protocol/proto/equip_slot_records.pb.h"

class GuiBagItem;
class SzStrengTempEqpItem;
class UILabel;
struct T_base_strong_cost;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ShengZhuangStrengthen : public engine::Behaviour {
public:
    using AttMap = common::OrderedMap<int32_t, int32_t>;
    using LevelAttMap = common::OrderedMap<int32_t, AttMap>;
    using CostLevels = common::OrderedMap<int32_t, const T_base_strong_cost*>;

    // Strengthen type of holy-suit slots in the cost table and the request.
    static constexpr int32_t kHolySuitStrongType = 1;

    // Set by the template.
    engine::Ref<UILabel> StarsLevel, NextLevel;
    engine::Ref<engine::GameObject> NextLevelObj;
    engine::Ref<GuiBagItem> NowBagItem;
    engine::Ref<engine::Transform> EqpList;
    std::vector<Property> PropertyList;
    engine::Ref<engine::Transform> NeedItemGrid;
    engine::Ref<UILabel> NeedGold, OddsLab;
    engine::Ref<engine::GameObject> StrengthenBtn, MaxDesLab;
    std::vector<engine::Ref<UILabel>> desText;
    engine::Ref<engine::GameObject> HelpObj;

    void Start() override;

    void ShowPad(bool isShow);
    // 0: the first listed piece; else the row of the piece worn in slot pos.
    void SelectEquip(int32_t pos);
    void SetCurrnItemPosData();
    void RefreshGoldAndItem();
    void OnClickStrong();
    void OnClickHelp();

    void InitEqpList();
    void RankItem();
    void SetSelectFirstItem();
    void OnClickBagItem(SzStrengTempEqpItem* item);
    void SetCurrnEqpData(engine::Ref<GuiBagItem> bagitem, const Com::Message::playerPosInfoMsg& posinfo);
    void SetCurrnEqpStar(int32_t lv);
    void SetNeedItem(int32_t level, int32_t strongNum);
    void SetMaxLeveState(bool isMax);
    // The holy-suit cost rows keyed by the level they reach; null when the table has none.
    static const CostLevels* StrongCostCof();

    SzStrengTempEqpItem* CurrnBagItem() const {
        CORV_HOTFIX_HOOK(SzStrengTempEqpItem*, "__ShengZhuangStrengthen__CurrnBagItem_Object__Delegate", this);
        return _currnBagItem.get();
    }
    const std::vector<engine::Ref<SzStrengTempEqpItem>>& EquipBagItems() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<SzStrengTempEqpItem>>&,
                         "__ShengZhuangStrengthen__EquipBagItems_List__Delegate", this);
        return _equipBagitems;
    }
    int32_t NotEnoughItemId() const {
        CORV_HOTFIX_HOOK(int32_t, "__ShengZhuangStrengthen__NotEnoughItemId_Int32__Delegate", this);
        return notEnoughItemId;
    }
    bool MoneyCan() const {
        CORV_HOTFIX_HOOK(bool, "__ShengZhuangStrengthen__MoneyCan_Boolean__Delegate", this);
        return _moneyCan;
    }

private:
    friend class StrengthenListSteps;
    void SetValueTexts(const AttMap& percent, const AttMap& values, bool next);

    std::vector<engine::Ref<SzStrengTempEqpItem>> _equipBagitems;
    bool _listMade = false;
    bool _started = false;
    engine::Ref<SzStrengTempEqpItem> _currnBagItem;
    AttMap _curnProList, _curnExternProList, _nextProList, _nextExternProList, _curnAddProList;
    LevelAttMap _addProShowList;
    int32_t _lastLevel = 0;
    int32_t _lastStrongNum = 0;
    bool _moneyCan = true;
    int32_t notEnoughItemId = 0;
    std::string helpTip;
};
