#pragma once
// The hooks the PvP panel's layer provides to the PvP data and the world below it.
void InstallPvpPanelLinks();
