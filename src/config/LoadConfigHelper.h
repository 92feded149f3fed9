#pragma once
// Model and item ids for character display, from the item, tail, glove and wing tables and
// from a player's facade properties (key/value/text triples).
#include <cstdint>
#include <functional>
#include <span>
#include <string>

struct T_base_quantao_forge;

// One facade property as the protocol carries it.
struct FacadeProperty {
    int32_t Key = 0;
    int32_t Value = 0;
    std::string StrValue;
};

class LoadConfigHelper {
public:
    static constexpr int32_t kQtDress = 50;
    static constexpr int32_t kQtForge = 46;
    static constexpr int32_t kTailLevel = 36;
    static constexpr int32_t kWingDress = 62;

    static int32_t GetItemStyleByItemID(int32_t itemId);
    static int32_t GetModleByITailLevel(int32_t tailLevel);
    static int32_t GetModelIDbyGloveLevel(int32_t id, int32_t level);
    static int32_t GetModelIByItemid(int32_t itemid);
    static void GetItemIDByRepeatedField(std::span<const FacadeProperty> data, int32_t& gloveid, int32_t& tailid);
    static void GetModelIDByRepeatedField(std::span<const FacadeProperty> data, int32_t& gloveid, int32_t& tailid);
    static void GetModelIDByRepeatedField(std::span<const FacadeProperty> data, int32_t& gloveid, int32_t& tailid,
                                          int32_t& wingid);

    // The glove data's own answers for another player's glove (its forge row of a glove id and level,
    // and its right-hand model, which reads the local player's level for a negative one), set by the
    // glove feature; a program without it reads the forge table here.
    static inline std::function<const T_base_quantao_forge*(int32_t id, int32_t level)> RemotePlayerForgeData;
    static inline std::function<int32_t(int32_t id, int32_t level)> EquipRightModelID;
};
