#pragma once
// The legend page of the G-hua panel (tab "ChuanQi"). It reads the recolour rows and sends the
// recolour request like the recolour page, but offers only the first equipment slot; with the
// request asking for two pieces its action answers "noAddItem" until the legend step gets its
// own rows.
#include "engine/object/Ref.h"
#include "features/equip/forge/RecolourPageBase.h"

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
    const char* Group() const override { return "buildChuanQi"; }
    size_t OfferedSlots() const override { return NeedEquips.empty() ? 0 : 1; }
    bool KeepsAttTextWithoutRow() const override { return false; }
    void OpenBagPackgFor(engine::Ref<GuiBagItem> slot) override { OpenBagPackg(slot); }
    void SelectBagItemFor(engine::Ref<GuiBagItem> row) override { OnSelectBagItem(row); }
    void SetNeedItemFor(bool isHuanCai, int32_t pos, int32_t level) override { SetNeedItem(isHuanCai, pos, level); }
    void InitNeedEqpItemFor(bool isHuanCai) override { InitNeedEqpItem(isHuanCai); }
    void SetProFor(bool isHuanCai) override { SetPro(isHuanCai); }
};
