#pragma once
// The boss auction panel. Partial: its feature completes it; the tips layer holds it, the main
// screen's auction button shows it.
#include <memory>
#include <vector>

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct AuctionInfo;
class UILabel;
class UIProgressBar;

class UIToolPublicSale : public engine::Behaviour {
public:
    // Shows or hides the auction panel.
    void ShowPanel(bool isShow);
    // Takes the batch's auctions and selects the first one whose bidding is open (none when
    // no bidding is open).
    void InitPublicSale(const std::vector<std::shared_ptr<AuctionInfo>>& list);

    std::vector<std::shared_ptr<AuctionInfo>> auctions;
    std::shared_ptr<AuctionInfo> current;

    // The bid window: the time left shows while it runs; after it the settling text cycles
    // through zero to three dots every half second. Called each frame by the main screen,
    // shown or not.
    void CountDownUpdate();
    void StartCountDown(float cd);
    engine::Ref<UILabel> SaleLeftTime, SaleCalDes;
    engine::Ref<UIProgressBar> Progress;
    float countdowntime = 20, curtime = 0;
    bool CanCountDown = false, CanBid = true;
    // Game time of the settling text's last dot change.
    float time = 0;
};
