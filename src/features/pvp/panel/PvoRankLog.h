#pragma once
// One row of the arena ranking list: background, rank (sprite for the top three, number below),
// name, career, level and total combat power; a drag that ends on it may ask for the next page.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pvp/PlayerArena.h"

class PvpRank;
class UILabel;
class UIScrollView;
class UISprite;
namespace engine {
class GameObject;
}

class PvoRankLog : public engine::Behaviour {
public:
    engine::Ref<UISprite> Bg, IndexSprite;
    engine::Ref<UILabel> IndexLabel, PlayerNameLab;
    engine::Ref<UISprite> CarrSprite;
    engine::Ref<UILabel> LevelLab, CombptLab;
    engine::Ref<UIScrollView> DailyRefresh;
    engine::Ref<PvpRank> Father;
    bool _first = true;
    int _index = 0;

    void Init();
    void SetInfo(const PlayerArena* info);
    void SetBg(int index);
    void SetIndex(int index);
    // The game's own text setter; it hides the engine object's SetName(std::string) on purpose
    // (the two cannot overload: a string argument would match both).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void SetName(const std::string& txt);
#pragma GCC diagnostic pop
    static void SetCarrIcon(const engine::Ref<UISprite>& sp, int carr);
    void SetLevel(const std::string& level);
    void SetCombpt(int combpt);
    void ChangeDirection(engine::Ref<engine::GameObject> go);
    void ChangeLab(engine::Ref<engine::GameObject> go, engine::Vector2 delta);

private:
    // The list is scrolled to its end and a further page would be asked for.
    bool WantsMore() const;
};
