#pragma once
// Sets the hooks through which the layers below reach the cameras: a skill's lens distortion and
// its screen flash.
void InstallCameraLinks();
