#pragma once
// The hooks the instance feature provides to the layers below it: the transfer trial's id and
// the enter request for the job change panel, whether the player is in an instance for the
// panels, and whether the instance is over for the reconnection reply.
void InstallInstanceLinks();
