#pragma once
// The hooks the mount home provides to the layers below it: the mount skill request of the
// pets' slot box.
void InstallMountLinks();
