#pragma once
// The hooks the map provides: the current map of the guild's walk, the walk grid forgotten on the way out of the map step, the
// quit-map request, the cross-server maps, the server's current map and the model stages of
// panels.
void InstallSceneLinks();
