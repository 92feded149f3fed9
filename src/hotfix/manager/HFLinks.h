#pragma once
// The end of the update step starts the script load.
void InstallHFLinks();
