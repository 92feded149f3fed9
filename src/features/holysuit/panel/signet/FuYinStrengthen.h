#pragma once
// The signet strengthen page: the worn signets as a list (those at their last level after the
// others), the selected signet at its slot's strengthen level and the next, the next level's
// attributes, the experience bar and the cost in ShengYuan points, and the two strengthen
// requests (all points after a confirmation, or one level). Strengthening belongs to the slot,
// so the page reads the forging data object's slot records.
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
class UIProgressBar;
struct T_base_strong_cost;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FuYinStrengthen : public engine::Behaviour {
public:
    using AttMap = common::OrderedMap<int32_t, int32_t>;
    using CostLevels = common::OrderedMap<int32_t, const T_base_strong_cost*>;

    // StrongType of the request.
    static constexpr int32_t kStrongAllPoints = 0;
    static constexpr int32_t kStrongOneLevel = 1;

    // Set by the template.
    engine::Ref<engine::Transform> EqpList;
    engine::Ref<GuiBagItem> NowBagItem;
    engine::Ref<GuiBagItem> NextBagItem;
    engine::Ref<UILabel> StarsLevel;
    engine::Ref<UILabel> NextLevel;
    engine::Ref<engine::GameObject> NextLevelObj;
    std::vector<Property> PropertyList;
    engine::Ref<GuiBagItem> NeedItem;
    engine::Ref<UILabel> NeedGold;
    engine::Ref<UIProgressBar> Progress;
    engine::Ref<UILabel> ProgressNum;
    engine::Ref<engine::GameObject> StrengthenBtn;
    engine::Ref<engine::GameObject> OnKeyStrengthenBtn;
    engine::Ref<UILabel> MaxDesLab;
    std::vector<engine::Ref<UILabel>> desText;
    engine::Ref<engine::GameObject> HelpObj;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowPad(bool isShow);
    // 0: the first listed signet; else the row of the signet worn in slot pos.
    void SelectEquip(int32_t pos);
    void SetCurrnItemPosData();
    void PlaySuccEff();
    // Whether the slot last shown now stands above the strengthen level it was shown at: a
    // failed strengthen, or one of another slot or of equipment, leaves it where it was.
    bool ShownLevelRose() const;
    void OnClickBagItem(SzStrengTempEqpItem* row);
    void OnClickStrong();
    void OnClickOneLevelStrong();
    void RefreshGoldAndItem();
    void SetProgrsNum(int32_t num);
    void OnClickHelp();

    void InitEqpList();
    void RankItem();
    void SetSelectFirstItem();
    void SetCurrnEqpData(engine::Ref<GuiBagItem> cell, const Com::Message::playerPosInfoMsg& posinfo);
    void SetNeedItem(int32_t level, int32_t exp);
    void SetMaxLeveState(bool isMax);

    SzStrengTempEqpItem* CurrnBagItem() const {
        CORV_HOTFIX_HOOK(SzStrengTempEqpItem*, "__FuYinStrengthen__CurrnBagItem_Object__Delegate", this);
        return _currnBagItem.get();
    }
    const std::vector<engine::Ref<SzStrengTempEqpItem>>& EquipBagItems() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<SzStrengTempEqpItem>>&,
                         "__FuYinStrengthen__EquipBagItems_List__Delegate", this);
        return _equipBagitems;
    }
    int32_t NotEnoughItemId() const {
        CORV_HOTFIX_HOOK(int32_t, "__FuYinStrengthen__NotEnoughItemId_Int32__Delegate", this);
        return notEnoughItemId;
    }
    const engine::Ref<engine::GameObject>& EffObj() const {
        CORV_HOTFIX_HOOK(const engine::Ref<engine::GameObject>&, "__FuYinStrengthen__EffObj_GameObject__Delegate",
                         this);
        return _effObj;
    }

    // The cost rows of a strengthen type, keyed by the level they reach; null when the type has none.
    static const CostLevels* StrongCostCof(int32_t type);

private:
    friend class StrengthenListSteps;
    // The strengthen type of the selected signet, 2 when none is selected.
    int32_t SelectedType() const;
    // The selected signet's slot and type; false (nothing to send) when no signet is selected.
    bool SelectedSlot(int32_t& pos, int32_t& type) const;
    void ShowNotEnough() const;
    void SetNextAttRows();

    std::vector<engine::Ref<SzStrengTempEqpItem>> _equipBagitems;
    engine::Ref<SzStrengTempEqpItem> _currnBagItem;
    bool _listMade = false;
    bool _setUp = false;
    int32_t notEnoughItemId = 0;
    // The balance is below the next level's cost (notEnoughItemId stays 0 without the icon id).
    bool _notEnough = false;
    int32_t _lastLevel = 0;
    int32_t _lastExp = 0;
    // The slot and strengthen level the page last showed (slot 0: none yet).
    int32_t _shownPos = 0;
    int32_t _shownLevel = 0;
    AttMap _curnProList, _curnExternProList, _nextProList, _nextExternProList;
    engine::Ref<engine::GameObject> _effObj;
    uint32_t addTimerId = 0;
    std::string helpTip;
};
