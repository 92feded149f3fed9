#pragma once
// The recolour page: hosted by the forging panel (tab "huancai") and by the G-hua panel (tab
// "HuanCai"). It keeps the current piece's slot, level and recoloured flag so that a money or
// item change can redraw the costs.
#include <cstdint>

#include "engine/object/Ref.h"
#include "features/equip/forge/RecolourPageBase.h"
#include "hotfix/Hook.h"

class TempEqpItem;
class TempGEqpItem;

class HuanCaiPanle : public RecolourPageBase {
public:
    int32_t _eqppos = 0;
    int32_t _level = 0;
    bool _isHuanCai = false;

    void Start() override;
    void OnDestroy() override;

    void SetActive(bool isShow);
    // The G-hua panel's cell: the shown copy keeps the piece's G-hua and extra attributes.
    void SetCurrnEqpData(engine::Ref<TempGEqpItem> bagitem);
    // The forging panel's cell.
    void SetCurrnEqpData(engine::Ref<TempEqpItem> bagitem);
    void RefreshGoldAndItem();
    void PlaySuccEff();
    // pos and level are kept for the callers' sake; the costs come from the current row.
    void SetNeedItem(bool isHuanCai, int32_t pos, int32_t level);
    void InitNeedEqpItem(bool isHuanCai);
    void SetPro(bool isHuanCai);
    void OpenBagPackg(engine::Ref<GuiBagItem> clickItem);
    void UpDataBagPackg();
    void SetSelectBagPackgItemsData();
    engine::Ref<GuiBagItem> CreateGhuaItem(engine::Ref<engine::Transform> parent);
    void OnSelectBagItem(engine::Ref<GuiBagItem> item);
    void OnClickCloseBagPackg();
    void OnClickHuanCaiBtn();

protected:
    const char* Group() const override {
        CORV_HOTFIX_HOOK(const char*, "__HuanCaiPanle__Group_String__Delegate", this);
        return "buildHuanCai";
    }
    size_t OfferedSlots() const override {
        CORV_HOTFIX_HOOK(size_t, "__HuanCaiPanle__OfferedSlots_Int32__Delegate", this);
        return NeedEquips.size();
    }
    bool KeepsAttTextWithoutRow() const override {
        CORV_HOTFIX_HOOK(bool, "__HuanCaiPanle__KeepsAttTextWithoutRow_Boolean__Delegate", this);
        return true;
    }
    void OpenBagPackgFor(engine::Ref<GuiBagItem> slot) override {
        CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__OpenBagPackgFor_GuiBagItem_Void__Delegate", this, slot);
        OpenBagPackg(slot);
    }
    void SelectBagItemFor(engine::Ref<GuiBagItem> row) override {
        CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SelectBagItemFor_GuiBagItem_Void__Delegate", this, row);
        OnSelectBagItem(row);
    }
    void SetNeedItemFor(bool isHuanCai, int32_t pos, int32_t level) override {
        CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SetNeedItemFor_Boolean_Int32_Int32_Void__Delegate", this, isHuanCai,
                         pos, level);
        SetNeedItem(isHuanCai, pos, level);
    }
    void InitNeedEqpItemFor(bool isHuanCai) override {
        CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__InitNeedEqpItemFor_Boolean_Void__Delegate", this, isHuanCai);
        InitNeedEqpItem(isHuanCai);
    }
    void SetProFor(bool isHuanCai) override {
        CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SetProFor_Boolean_Void__Delegate", this, isHuanCai);
        SetPro(isHuanCai);
    }
};
