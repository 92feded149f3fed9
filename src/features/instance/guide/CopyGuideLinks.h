#pragma once
// The hooks the instance guide layer provides to the layers below it: the battle results' map
// quit, cut-scene test, player death and revival, and the PvP data's test of its result pages.
void InstallCopyGuideLinks();
