#pragma once
// How a world object stands to the main player (its names' colours and who may attack it).
#include <cstdint>

enum class AllianceType : int32_t {
    Npc = 0, Neutrality = 1, MajorCharacter = 2, FriendMonster = 3, EnemyMonster = 4, TeammateCharacter = 5,
    EnemyCharacter = 6, MajorPartner = 7, OthersPartner = 8, Frat = 9, WantedOne = 10, Wanted = 11, Crime = 12, None = 13,
};
