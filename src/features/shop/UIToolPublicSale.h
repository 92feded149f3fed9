#pragma once
// The boss auction panel. Partial: its feature completes it; the tips layer holds it, the main
// screen's auction button shows it.
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"

struct AuctionInfo;

class UIToolPublicSale : public engine::Behaviour {
public:
    // Shows or hides the auction panel.
    void ShowPanel(bool isShow);
    // Takes the batch's auctions and selects the first one whose bidding is open (none when
    // no bidding is open).
    void InitPublicSale(const std::vector<std::shared_ptr<AuctionInfo>>& list);

    std::vector<std::shared_ptr<AuctionInfo>> auctions;
    std::shared_ptr<AuctionInfo> current;
};
