#pragma once
// Sets the hooks through which the layers below reach the main player, its camera rig and its
// drops.
void InstallPlayerLinks();
// What combat reads of the main player's control and tells it (a part of the above).
void InstallPlayerCombatLinks();
// What the map, its handlers and its panels read of the main player and tell it (a part of the
// above).
void InstallPlayerMapLinks();
