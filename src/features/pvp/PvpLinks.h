#pragma once
// The hooks the arenas provides: its numbered properties of the role's property sync.
void InstallPvpLinks();
