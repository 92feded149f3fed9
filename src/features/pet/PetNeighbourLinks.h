#pragma once
// The hook through which the instance data, below the pets, reaches the pet data: an owned
// pet's kind for the help queues.
void InstallPetNeighbourLinks();
