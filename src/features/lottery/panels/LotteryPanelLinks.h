#pragma once
// Sets the hooks lower layers declare for what the lottery panels' layer provides: the
// treasure-hunt shop's exchange result and the roulette balls' roll.
void InstallLotteryPanelLinks();
