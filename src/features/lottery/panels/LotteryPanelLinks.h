#pragma once
// Sets the hooks lower layers declare for what the lottery panels' layer provides: the
// treasure-hunt shop's exchange result, the roulette balls' roll and what the red packets' conditions
// read of the role, the day's activity and the guild.
void InstallLotteryPanelLinks();
