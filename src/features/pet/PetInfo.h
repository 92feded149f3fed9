#pragma once
// The base of every pet record: one pet (an owned one by its server id, or a kind only) with its
// display name, icon and quality.
#include <cstdint>
#include <string>

class PetInfo {
public:
    virtual ~PetInfo() = default;

    // The language text of group "PetName" for the kind; empty when missing.
    std::string GetPetName() const;
    // The kind's icon sprite, kept in IconName (not for base ids below 1).
    std::string GetPetIcon();
    // The quality of the item carrying this owned pet (bag, then worn, then home); 1 when none.
    int32_t GetPetQual() const;

    static std::string GetPetName(int32_t baseId);
    // "pet_" and the base id padded to three digits; empty below 1.
    static std::string GetPetIcon(int32_t baseId);
    // The QUALITY of the item that the kind's first order row names (STYLE); 1 when none.
    static int32_t GetPetQual(int32_t baseId);

    int32_t Id = 0;         // server id of an owned pet; 0 for a kind only
    int32_t PetId = 0;      // order row (PET_ID)
    int32_t PetBaseId = 0;  // the kind
    std::string IconName;
};
