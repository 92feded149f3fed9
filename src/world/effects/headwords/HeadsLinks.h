#pragma once
// Sets the hooks through which the layers below reach the head displays, the head texts and the
// mini map.
void InstallHeadsLinks();
