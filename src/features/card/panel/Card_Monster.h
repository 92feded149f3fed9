#pragma once
// The card panel's monster page: collection entries of page 1, one tab per map in a drop-down,
// a go-now button that follows the current task's first link and the entry's model.
#include "features/card/panel/CardCollectPage.h"

class Card_Monster : public CardCollectPage {
public:
    using TempMonster = CardCollectCell;

    const CardPageStyle& Style() const override;

    void OnClickGoNow();
    void OnClickDetail();
    void OnClickMap();

    engine::Ref<UILabel> GoBtnLab2;

protected:
    void InitLanguage() override;
    void UpdateHeader(const T_base_tujian_show& row) override;
    void AfterTaskArea(const class PlayerTaskData* task) override;
};
