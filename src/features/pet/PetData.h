#pragma once
// The pets the player owns. Partial: a pet by its id, with its base id and grade (the main
// screen's pet entry and feed reminder read them); the pet feature completes it.
#include <cstdint>
#include <map>

struct PetInfo {
    int32_t ID = 0;
    int32_t PetBaseId = 0;
    int32_t Grade = 0;
};

class PetData {
public:
    static PetData& Instance() {
        static PetData data;
        return data;
    }
    // Null when the player owns no pet of that id.
    const PetInfo* GetPetInfoById(int32_t id) const {
        auto it = pets.find(id);
        return it == pets.end() ? nullptr : &it->second;
    }
    std::map<int32_t, PetInfo> pets;
    // True when some pet of the player is above grade 3 (the upgrade and star tabs need one).
    bool HasGrade4Pet() const {
        for (const auto& [id, pet] : pets)
            if (pet.Grade > 3) return true;
        return false;
    }
    // The pet panel's level red dot: set when the role reaches the pet opening level.
    bool LevelRed = false;

    // ---- records, replies, queries, sorts, loft tiers, homes, stars, evolution, attributes, handbook ----


    // ---- wash and skills ----


    // ---- red dots ----


    // ---- help pets ----


    // ---- expeditions ----


private:
    // ---- state: records, homes, handbook ----


    // ---- state: wash and skills ----


    // ---- state: red dots ----


    // ---- state: help pets ----


    // ---- state: expeditions ----

};
