#pragma once
// The world objects' shader swaps (a stealthed fighter's translucent look) load through the
// shader manager.
void InstallWorldShaderLinks();
