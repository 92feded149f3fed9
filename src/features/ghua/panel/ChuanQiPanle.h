#pragma once
// The legend page of the G-hua panel (tab "ChuanQi"). It reads the recolour rows and sends the
// recolour request like the recolour page, but offers only the first equipment slot; with the
// request asking for two pieces its action answers "noAddItem" until the legend step gets its
// own rows.
#include "engine/object/Ref.h"
#include "features/equip/forge/RecolourPageBase.h"
#include "hotfix/Hook.h"

class TempGEqpItem;

class ChuanQiPanle : public RecolourPageBase {
public:
    void Start() override;
    void OnDestroy() override;

    void SetActive(bool isShow);
    void SetCurrnEqpData(engine::Ref<TempGEqpItem> bagitem);
    void PlaySuccEff();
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
        CORV_HOTFIX_HOOK(const char*, "__ChuanQiPanle__Group_String__Delegate", this);
        return "buildChuanQi";
    }
    size_t OfferedSlots() const override {
        CORV_HOTFIX_HOOK(size_t, "__ChuanQiPanle__OfferedSlots_Int32__Delegate", this);
        return NeedEquips.empty() ? 0 : 1;
    }
    bool KeepsAttTextWithoutRow() const override {
        CORV_HOTFIX_HOOK(bool, "__ChuanQiPanle__KeepsAttTextWithoutRow_Boolean__Delegate", this);
        return false;
    }
    void OpenBagPackgFor(engine::Ref<GuiBagItem> slot) override {
        CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__OpenBagPackgFor_GuiBagItem_Void__Delegate", this, slot);
        OpenBagPackg(slot);
    }
    void SelectBagItemFor(engine::Ref<GuiBagItem> row) override {
        CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__SelectBagItemFor_GuiBagItem_Void__Delegate", this, row);
        OnSelectBagItem(row);
    }
    void SetNeedItemFor(bool isHuanCai, int32_t pos, int32_t level) override {
        CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__SetNeedItemFor_Boolean_Int32_Int32_Void__Delegate", this, isHuanCai,
                         pos, level);
        SetNeedItem(isHuanCai, pos, level);
    }
    void InitNeedEqpItemFor(bool isHuanCai) override {
        CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__InitNeedEqpItemFor_Boolean_Void__Delegate", this, isHuanCai);
        InitNeedEqpItem(isHuanCai);
    }
    void SetProFor(bool isHuanCai) override {
        CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__SetProFor_Boolean_Void__Delegate", this, isHuanCai);
        SetPro(isHuanCai);
    }
};
