#pragma once
// One row of the camp-war point ranking: rank (the first three on their own label), name,
// points and camp.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class template_score_rank : public engine::Behaviour {
public:
    engine::Ref<UILabel> rankLabel;   // ranks 1 to 3
    engine::Ref<UILabel> rank1Label;  // every other rank
    engine::Ref<UILabel> nameLabel, scoreLabel, campLabel;

    // The camp-war guide's form: camp 0 is "zheng".
    void InitRank(const std::string& name, int32_t rank, int32_t score, int32_t camp);
    // The unsigned form reads camp 1 as "zheng".
    void InitRank(const std::string& name, uint32_t rank, uint32_t score, uint32_t camp);

private:
    void Fill(const std::string& name, const std::string& rank, bool top, const std::string& score, bool zheng);
};
