#pragma once
// The recharge-rebate card record the recharge card data fills: its rebate cards and the cards
// already fetched. Both lists stay unset (not merely empty) until the owner gives them; the
// rebate card record itself belongs to the recharge feature.
#include <memory>
#include <optional>
#include <vector>

#include "features/card/msg_fetched_cards.h"

struct msg_cards;

struct item_card_data {
    std::optional<std::vector<std::shared_ptr<msg_cards>>> cards;
    std::optional<std::vector<std::shared_ptr<msg_fetched_cards>>> fetched_cards;
};
