#pragma once
// Sets the hooks through which the layers below reach the cameras: the role record's level-up
// effect, a skill's lens distortion and its screen flash, the map's bloom and camera effects.
void InstallCameraLinks();
