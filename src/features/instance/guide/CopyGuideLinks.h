#pragma once
// The hooks the instance guide layer provides to the layers below it: the battle results' map
// quit, cut-scene test, player death and revival, the PvP data's test of its result pages, and
// the camp war data's calls into the guide's camp war guide.
void InstallCopyGuideLinks();
