#pragma once
// One line of a transfer star chart: it starts at a star, is as long as the way to the next
// one, and glows in the career's colour once both ends are lit.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class TranferStarData;
class UISprite;

class TransferLine : public engine::Behaviour {
public:
    void Awake() override;
    // Stores the star the line starts at, sizes both sprites to lineWidth and draws the line
    // lit or unlit.
    void SetData(std::shared_ptr<TranferStarData> data, int lineWidth, bool bOpen);
    // Redraws with show as the lit flag (the reveal animation); nothing without a star.
    void SetAnimationLineShow(bool show);

    const std::shared_ptr<TranferStarData>& NowStarData() const {
        CORV_HOTFIX_HOOK(const std::shared_ptr<TranferStarData>&, "__TransferLine__NowStarData_Object__Delegate", this);
        return nowStarData;
    }
    // The STAR_LEVEL of the star the line starts at, 0 without one.
    int32_t StarLevel() const;
    bool BOpen() const {
        CORV_HOTFIX_HOOK(bool, "__TransferLine__BOpen_Boolean__Delegate", this);
        return _bOpen;
    }

    std::shared_ptr<TranferStarData> nowStarData;
    engine::Ref<UISprite> StarLine;
    engine::Ref<UISprite> LineEffect;
    // The lit small stars of the start star's step, as last drawn against.
    std::vector<int32_t> ServerStarData;
    bool _bOpen = false;
    std::vector<CacheExtralTransform> ExtralTransforms;
    std::map<std::string, CacheExtralTransform> CacheExtralTransforms;

private:
    void Draw(bool lit);
};
