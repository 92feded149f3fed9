#pragma once
// The end of the update step starts the script load; the hosts learn the compiled behaviour
// classes (by their full names).
void InstallHFLinks();
