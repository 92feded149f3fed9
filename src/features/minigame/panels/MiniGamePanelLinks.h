#pragma once
// The hooks the mini-game panels provide to the layers below: the automatic fishing's catch
// report, the recharge hub's dice red dot, the quiz's stop of the main player's auto-play.
void InstallMiniGamePanelLinks();
