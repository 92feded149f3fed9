#pragma once
// Sets the hooks of the world objects that the map, the entity manager, the settings and the
// sound reach from below them.
void InstallWorldObjectLinks();
