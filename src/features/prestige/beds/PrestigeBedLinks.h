#pragma once
// The hooks the offline sleepers provide to the layers below them: the bed part of characters,
// the map's hand-over of sleepers to the bed manager, and the remote players' question whether
// they are sleepers.
void InstallPrestigeBedLinks();
