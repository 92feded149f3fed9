#pragma once
// The hooks the wings provides: its numbered properties of the role's property sync.
void InstallWingLinks();
