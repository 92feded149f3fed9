#pragma once
// Trade-market data of the current role. Partial: the market feature completes it.
class TradeData {};
