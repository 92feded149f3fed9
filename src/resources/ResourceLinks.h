#pragma once
// The hooks the asset layer provides: bundle panels for script panels, the resource server's
// address for the push notices and its change.
void InstallResourceLinks();
