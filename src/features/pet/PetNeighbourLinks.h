#pragma once
// The hooks through which the instance data and the mount handlers, below the pets, reach the
// pet data: an owned pet's kind for the help queues, and the pets' part of the skill-upgrade
// reply.
void InstallPetNeighbourLinks();
