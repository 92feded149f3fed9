#pragma once
// One point-award row of the arena award page: the points needed, the state picture, the reward
// cells and the claim button (claimed and unreached rows show their state picture instead).
#include <optional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pvp/PvpScorePtAwd.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class PvpScore;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;

class PvpScoreLog : public engine::Behaviour {
public:
    engine::Ref<PvpScore> Father;
    engine::Ref<UISprite> Bg;
    engine::Ref<UILabel> ScoreLab;
    engine::Ref<UITexture> ScoreTexture;
    engine::Ref<UIGrid> Gird;
    engine::Ref<UIButton> GetBtn;
    engine::Ref<UITexture> GetState;
    std::vector<engine::Ref<GuiBagItem>> _items;
    bool _first = true;
    // The award of the row as it was shown (a copy: the PvP data rebuilds its list on a reload).
    std::optional<PvpScorePtAwd> _awd;
    const PvpScorePtAwd* Awd() const {
        CORV_HOTFIX_HOOK(const PvpScorePtAwd*, "__PvpScoreLog__Awd_Object__Delegate", this);
        return _awd ? &*_awd : nullptr;
    }

    void Init();
    void SetScoreLog(PvpScorePtAwd& ptAwd, int index);
    void SetBg(int index);
    void SetScore(int score);
    void SetScoreTexture(bool isGet, bool reach);
    void SetItem(const std::vector<BagItemPtr>& itemInfos);
    void SetAwdState(bool isGet);
    void SetBtnState(bool can);
    void OnClickGetAwd();
};
