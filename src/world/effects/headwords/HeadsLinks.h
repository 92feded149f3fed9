#pragma once
// Sets the hooks through which the layers below reach the head displays, the head texts and the
// mini map.
void InstallHeadsLinks();
// The map's portal names and its panels' hiding of the heads (a part of the above).
void InstallMapHeads();
