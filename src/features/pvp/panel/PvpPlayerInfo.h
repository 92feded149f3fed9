#pragma once
// One opponent card of the ladder arena page: career, head, level, name, rank, total combat
// power and the challenge button, which opens the pet choice against this opponent.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pvp/PlayerArena.h"

class ChoosePet;
class HeadControl;
class SinglePvpPage;
class UIButton;
class UILabel;
class UISprite;

class PvpPlayerInfo : public engine::Behaviour {
public:
    engine::Ref<SinglePvpPage> FatherRoot;
    engine::Ref<UISprite> CarrSp;
    engine::Ref<HeadControl> HeadIcon;
    engine::Ref<UILabel> LevelLab, NameLab, RankLab, CombptLab;
    engine::Ref<UIButton> ChallengeBtn;
    engine::Ref<ChoosePet> ChosePetPanel;
    std::optional<PlayerArena> _other;
    std::string _levelSymbol = "LV.";
    bool _firstSet = true;

    void Init();
    void SetInfo(const PlayerArena& info);
    // The game's own text setter; it hides the engine object's SetName(std::string) on purpose
    // (the two cannot overload: a string argument would match both).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void SetName(const std::string& str);
#pragma GCC diagnostic pop
    void SetHeadIcon(const PlayerArena& data);
    void SetLevel(int level);
    void SetCarr(int Carr);
    void SetRank(int rank);
    void SetCombpt(int combpt);
    void OnClickChallenge();
};
