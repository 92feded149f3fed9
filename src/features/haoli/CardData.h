#pragma once
// Recharge-card data of the current role. Partial: the recharge feature completes it.
class CardData {};
