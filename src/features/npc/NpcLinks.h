#pragma once
// The hooks the NPC dialog's home provides to the layers below it.

// The camera rig hands its normal view to the dialog; the auto-run driver's NPC-talk command
// presses the dialog's OK while it shows.
void InstallNpcLinks();
