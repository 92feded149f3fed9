#pragma once
// The hooks the card book provides: its numbered properties of the role's property sync.
void InstallCardLinks();
