#pragma once
// Sets the hooks through which panels show effects on their models.
void InstallUIEffectLinks();
