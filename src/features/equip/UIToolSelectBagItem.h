#pragma once
// The bag-item selection tip: a pop-up list of given bag items (gems or equipment pieces, in the
// bag or worn) from which the player picks one; the pick goes back to the caller as its bag id.
// The tips layer shows it through ui/tips/FeatureTipCalls.h.
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/equip/GemStoneShow.h"
#include "items/BagItemPtr.h"
#include "ui/tips/FeatureTipCalls.h"

class UIGrid;
namespace engine {
class GameObject;
}

class UIToolSelectBagItem : public engine::Behaviour, public SelectBagItemTipCalls {
public:
    // act, when given, replaces every earlier pick handler; pos is the tool's local position.
    // Without a list the tool hides whatever isShow says.
    void Show(bool isShow, std::function<void(int)> act, engine::Vector3 pos,
              const std::vector<int>* bagItems) override;
    // Hides the tool and the open tips with the interface sound.
    void close();
    // A click on entry index: the handlers get the shown item's bag id once, then the list closes.
    void OnClickItem(int index);
    void OnClickBg();

    void OnEnable() override;
    void OnDisable() override;

    // A bag id in the bag's items first, then among the worn pieces; null when in neither.
    static BagItemPtr FindItem(int bagId);

    int CurrentGemShowNum = 0;
    engine::Ref<UIGrid> GemShowGrid;
    engine::Ref<engine::GameObject> GemShowItem;
    std::vector<GemStoneShow> GemStoneShowList;
    engine::Ref<engine::GameObject> GemShowPanel;
    engine::Ref<engine::GameObject> Bg;
    std::vector<int> bagitemlist;
    std::vector<std::function<void(int)>> ActionOnSave;

private:
    void MakeEntries(size_t count);
    void FillEntries();
    void LayOut();
    bool bgBound_ = false;
    bool closing_ = false;
};
