#pragma once
// The hooks the recharge gifts provide: the red card's time left and the gifts' numbered
// properties.
void InstallHaoliLinks();
