#pragma once
// The hooks the instance feature provides to the layers below it: the transfer trial's id and
// the enter request, for the job change panel of the role layer.
void InstallInstanceLinks();
