#pragma once
// The hooks the tutorial provides: the level-up's guide check and the prediction data's
// numbered property.
void InstallTutorialLinks();
