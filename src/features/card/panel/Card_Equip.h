#pragma once
// The card panel's equipment page: collection entries of page 2 by category in a drop-down; the
// entry's model is none, a model-show model placed in its own holder (with its animator
// controller), or a character wearing the item. Its cells are made before the panel opens.
#include <vector>

#include "features/card/panel/CardCollectPage.h"

namespace engine {
class Animator;
class Asset;
class Transform;
}

class Card_Equip : public CardCollectPage {
public:
    using TempEqp = CardCollectCell;

    const CardPageStyle& Style() const override;

    // The selected entry's item tip.
    void OnClickGoNow();
    // Makes the page's cells up to _initNum (the card panel calls it before each opening).
    void InitResource() override;
    void OnDestroy() override;

    int32_t _initNum = 80;
    std::vector<int32_t> _items;
    int32_t curAnimatorController = 0;
    engine::Ref<engine::Transform> midTransform;
    engine::Ref<engine::Animator> animatorTujian;
    int32_t modelid = 0;

protected:
    void UpdateHeader(const T_base_tujian_show& row) override;

private:
    void OnModelBuilt(engine::Ref<engine::GameObject> go);
    void OnAnimatorLoaded(int guid, std::shared_ptr<engine::Asset> controller);
    void PlaceHolder();
};
