#pragma once
// A view of a tower of stacked floors grouped in chapters: floor tiles with the player's model
// on the current floor, the floor counter, the chapter badge and its animated title, the first
// passer, reset and purchase counters, two reward cells and the sweep counts. It keeps no game
// data: a driving panel calls its setters with the values it has.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiModelBag;
class UILabel;
class UISprite;
class UISpriteAnimation;

class NineContent : public engine::Behaviour {
public:
    // The free sweeps today and those a VIP may buy (the level data's counts; the instance
    // feature keeps them).
    static inline std::function<std::pair<int32_t, int32_t>()> SweepTimes;

    void SetPlayer3DShow();
    void CreatModel();
    void SetCha3DVsb(bool isshow);
    void SetResetCnt(const std::string& txt);
    void SetRestBuyCnt(const std::string& txt);
    void SetFirstPass(const std::string& txt);
    void SetFloorTxt(const std::string& txt);
    void SetCurFloor(const std::string& cur, const std::string& max);
    void SetCurFloor(int32_t cur, int32_t max);
    void SetChapter(int32_t chaper);
    void SetTowerTileInfo(const std::vector<int32_t>& dataArr, int32_t curFloor);
    void SetTowerAward(const std::string& award);
    void SetSweepTimes();
    void OpenCloak();
    void OpenScoreShop();

    engine::Ref<engine::GameObject> FatherPos, modelWorld, ItemList, HideTransform;
    engine::Ref<GuiModelBag> ModelTrans;
    engine::Ref<UILabel> ResetCnt, RestBuyCnt, CarAnnMax, FirstPassName;
    engine::Ref<UISprite> IndexLevel;
    engine::Ref<UISpriteAnimation> Effect;
    bool flag = false;
};
