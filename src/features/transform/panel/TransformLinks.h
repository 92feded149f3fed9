#pragma once
// The hooks the transformations provide: the equipped transformation that the world's summons wear.
void InstallTransformLinks();
