#pragma once
// Sets the hooks through which the layers below reach the world-object managers, and the world
// the auto-play drives.
void InstallObjectsLinks();
// What the map reads of the monsters and asks of the chairs (a part of the above).
void InstallMapReadsOfObjects();
