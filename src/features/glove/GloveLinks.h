#pragma once
// The glove models the cost helpers and the bag panel's model wear.
void InstallGloveLinks();
