#pragma once
// Sets the hooks through which the layers below play sounds.
void InstallAudioLinks();
