#pragma once
// Sets the hooks through which the layers below reach the world-object managers, and the world
// the auto-play drives.
void InstallObjectsLinks();
