#pragma once
// The signet page (tab 1 of the holy-suit panel). Partial: the entry points the host panel calls
// when its tab changes, when it hides and for each signet UI message it routes here.
#include <cstdint>

#include "items/BagItemPtr.h"
#include "ui/PageBase.h"

class FuYin : public PageBase {
public:
    void ShowPad(bool isShow);
    void CheckThisRedPoint();
    void DisableEffObj();
    void OnPutOnEquipment(const BagItemPtr& item, int32_t pos);
    void UpdateCurnSuitData();
    void UpdateFenJieBagData();
    void SetShenYuanNum();
    void UpdateShengHunData();
    void SetComptData();
    void UpdateItemNum();
    void PlayStrengthenSuccEff();
    void OpenStrengthen(int32_t pos);
    void OnClickOpenFenJie();
    void OpenShengHun();
    void UpdateBagItems();
};
