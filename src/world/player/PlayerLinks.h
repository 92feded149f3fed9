#pragma once
// Sets the hooks through which the layers below reach the main player, its camera rig and its
// drops.
void InstallPlayerLinks();
