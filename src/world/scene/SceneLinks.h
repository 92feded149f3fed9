#pragma once
// The hooks the map provides: the walk grid forgotten on the way out of the map step, the
// quit-map request, the cross-server maps, the server's current map and the model stages of
// panels.
void InstallSceneLinks();
