#pragma once
// The hooks the camera effects provide: the level-up effect of the role record.
void InstallCameraLinks();
