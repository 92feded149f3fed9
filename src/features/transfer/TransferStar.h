#pragma once
// One star of a transfer star chart, small or big, drawn lit or unlit in its career's looks.
// A click on an unlit small star asks the transfer panel for the star's requirement panel.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class TranferStarData;
class UISprite;

class TransferStar : public engine::Behaviour {
public:
    // The row's SUB_TYPE: how the stars of a step are joined.
    enum class StarType : int32_t { Circular = 1, BrokenLine = 2 };

    void Awake() override;
    // Stores the star and draws it against the lit lists of the transfer data.
    void SetData(std::shared_ptr<TranferStarData> data);
    // Redraws with show as the lit flag (the reveal animation).
    void SetAnimationEffect(bool show);
    // Bound to the star's click in the template.
    void OnClickThisStar();

    const std::shared_ptr<TranferStarData>& NowStarData() const {
        CORV_HOTFIX_HOOK(const std::shared_ptr<TranferStarData>&, "__TransferStar__NowStarData_Object__Delegate", this);
        return nowStarData;
    }
    // The row's STAR_LEVEL, 0 without data.
    int32_t StarLevel() const;
    // The row's SUB_TYPE, Circular without data.
    StarType Type() const;

    std::shared_ptr<TranferStarData> nowStarData;
    engine::Ref<UISprite> StarSprite;
    engine::Ref<UISprite> bigStarNum;
    engine::Ref<UISprite> StarEffect;
    // The lit list the star was last drawn against (small stars of its step, or big-star steps).
    std::vector<int32_t> ServerStarData;
    std::vector<CacheExtralTransform> ExtralTransforms;
    std::map<std::string, CacheExtralTransform> CacheExtralTransforms;

    // Depths of the two star kinds, so that big stars draw above the lines.
    static constexpr int kBigStarDepth = 16, kSmallStarDepth = 12;

private:
    void Draw(bool lit, bool showNumber);
};
