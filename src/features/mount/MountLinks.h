#pragma once
// The hooks the mount home provides to the layers below it: the mount skill request of the
// pets' slot box, the riding camera's transformation in use, the mount model of other
// players' looks and the mount share of the skill-data reply.
void InstallMountLinks();
