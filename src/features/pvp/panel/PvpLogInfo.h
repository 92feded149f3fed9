#pragma once
// One row of the arena battle log.
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pvp/PlayerArenaLog.h"

class PvpLog;
class UIButton;
class UILabel;
class UISprite;
class UITexture;

class PvpLogInfo : public engine::Behaviour {
public:
    engine::Ref<UISprite> Bg;
    engine::Ref<UITexture> StateTexture;
    engine::Ref<UISprite> Icon;
    engine::Ref<UILabel> PlayerNameLab, Level, LeftTime;
    engine::Ref<UIButton> OpenLogBtn;
    engine::Ref<PvpLog> Father;
    std::optional<PlayerArenaLog> _info;
    bool _first = true;

    void Init();
    void SetLog(const PlayerArenaLog& info);
    void SetBg(bool win);
    void SetStateTxture(bool win);
    void SetIcon(int carr, int sex);
    // The game's own text setter; it hides the engine object's SetName(std::string) on purpose
    // (the two cannot overload: a string argument would match both).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void SetName(const std::string& txt);
#pragma GCC diagnostic pop
    void SetLevel(int level);
    void SetLeftTime(int time);
    void OnClickLog();

    // "... ago" for a fight that ended at time (server seconds), "long ago" for none in the past.
    static std::string LeftTimeText(int time, int now);
};
