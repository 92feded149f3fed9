#pragma once
// The card panel's pet page: collection entries of page 3 by category in a drop-down, with the
// entry's model.
#include "features/card/panel/CardCollectPage.h"

class Card_Pet : public CardCollectPage {
public:
    using TempPet = CardCollectCell;

    const CardPageStyle& Style() const override;

    // The selected entry's item tip.
    void OnClickGoNow();

protected:
    void UpdateHeader(const T_base_tujian_show& row) override;
};
