#pragma once
// The hooks the mount home provides to the layers below it: the mount skill request of the
// pets' slot box, the riding camera's transformation in use, and the mount model of other
// players' looks.
void InstallMountLinks();
