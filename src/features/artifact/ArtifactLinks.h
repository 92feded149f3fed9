#pragma once
// The hooks the artifact provides: its numbered properties of the role's property sync.
void InstallArtifactLinks();
