#pragma once
// Sets the hooks of the world objects that the map, the entity manager, the settings and the
// sound reach from below them.
void InstallWorldObjectLinks();
// What the map reads of the registered world objects and asks of them (a part of the above).
void InstallMapReadsOfWorldObjects();
// What the welfare hall reads of the registry's role data (a part of the above).
void InstallWelfareReadsOfRole();
