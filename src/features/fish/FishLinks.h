#pragma once
// The hooks fishing provides: the level-up's automatic-fishing check and its numbered property.
void InstallFishLinks();
