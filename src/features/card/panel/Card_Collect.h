#pragma once
// The card panel's collectibles page: collection entries of page 4 (kept whatever the role's
// level) by category in a fixed tab row, with the selected item and its description.
#include "features/card/panel/CardCollectPage.h"

class Card_Collect : public CardCollectPage {
public:
    using TempCol = CardCollectCell;

    const CardPageStyle& Style() const override;

    // The selected entry's item tip (silent).
    void OnClickGoNow();

    engine::Ref<UILabel> Kind;
    engine::Ref<UILabel> Des;
    engine::Ref<GuiBagItem> ShowItem;

protected:
    void UpdateHeader(const T_base_tujian_show& row) override;
    void OnSelected(const CardCollectCell& cell) override;
};
