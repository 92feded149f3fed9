#pragma once
// The cost helpers read the tail model of a level.
void InstallTailLinks();
