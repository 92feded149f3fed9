#pragma once
// Lottery data of the current role. Partial: the lottery feature completes it.
class LotteryData {};
