#pragma once
// The star tab of the pet panel: the current and next star with their attributes, the items the
// next star costs, and the universal item that may stand in for the missing part of the last
// cost item. The page sends the star request; the reply redraws it through the panel.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "features/pet/PetRecordTypes.h"
#include "features/pet/PetUpStarInfo.h"
#include "features/pet/PlayerPetInfo.h"
#include "ui/PageBase.h"

class AttUiControl;
class GuiBagItem;
class PadBase;
class UIGrid;
class UILabel;
class UITexture;
namespace engine {
class GameObject;
}

class Pet_UpStar : public PageBase {
public:
    static constexpr size_t kSlots = 3;
    static constexpr const char* kMaxTexture = "yimanxing";
    static constexpr engine::Vector3 kAttPosMax{64.3f, 29.0f, 0.0f};
    static constexpr engine::Vector3 kAttPos{-29.0f, 29.0f, 0.0f};
    static constexpr engine::Vector3 kCurLevelPosMax{114.0f, -59.0f, 0.0f};
    static constexpr engine::Vector3 kCurLevelPos{9.3f, -59.0f, 0.0f};
    static constexpr engine::Vector3 kOrLabPos{-76.1f, 0.0f, 0.0f};

    struct StarCounts {
        int32_t cost = 0;       // cost items sent
        int32_t universal = 0;  // universal items sent
    };
    // The counts of the star request for need cost items with have held; none when even the
    // universal item (universalId below 1: the star has none) cannot cover the shortage.
    static std::optional<StarCounts> RequestCounts(int32_t need, int32_t have, int32_t universalId,
                                                   int32_t universalHeld);

    // ---- the page's operations ----
    void Init();
    void InitPage() override;
    void ShowPetInfo(PlayerPetPtr info);
    void RefreshGoldAndItem();
    void OnClickUpStar();

    void SetStar(int32_t curStar);
    void SetNextStarLevel(const std::string& text);
    void SetAtts(const pet::AttMap* cur, const pet::AttMap* next);
    void SetItem(const PetUpStarInfo* info);
    void SetSpItem(const pet::ItemList& items);
    void SetStarState(bool isMax);

    // ---- page state ----
    PlayerPetPtr _info;
    std::unique_ptr<PetUpStarInfo> _selectTransformPet;
    int32_t _needCnt = 0;
    int32_t _matrialsCnt = 0;
    int32_t _comMatrialsCnt = 0;
    int32_t notEnoughItemId = 0;
    bool _first = true;
    std::vector<engine::Ref<GuiBagItem>> _needItems;
    std::vector<engine::Ref<UILabel>> _needItemsNums;

    // ---- set by the template ----
    engine::Ref<PadBase> FatherPad;
    engine::Ref<engine::GameObject> TempBagitem;
    engine::Ref<UIGrid> ItemGrid;
    engine::Ref<UITexture> MaxTexture;
    engine::Ref<engine::GameObject> CurLevelObj, NextLevelObj;
    engine::Ref<UILabel> StarLab, CurStarLab, NextStarLab;
    engine::Ref<AttUiControl> AttControl;
    engine::Ref<UILabel> NoAttLab, Fixed_OrLab, Fixed_NeedMatirials;
    engine::Ref<engine::GameObject> UpStarBtn;
    engine::Ref<UILabel> Fixed_UpStarBtnLab;
};
