#pragma once
// One transformation entry of the mount transformation page: its model, how it is gained or its
// state, its cost and attributes, and the one action button (gain, use or stop using).
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class GuiBagItem;
class GuiModelBag;
class MountTranfromData;
class MountTransfrom;
class UIButton;
class UILabel;

class MountTrasnformChild : public engine::Behaviour {
public:
    void Awake() override;
    void Init();
    // `data` stays owned by the page's record and must outlive the next SetTranfrom.
    void SetTranfrom(const MountTranfromData* data, int32_t level);
    void SetModel(int32_t moudelId);
    void SetBirthAnimationSpeed(int guid, engine::Ref<engine::GameObject> model, const std::string& binds);
    void OnClickActiveModel();
    void OnClickTranfromModel();
    void OnClickCakTranfromModel();

    engine::Ref<MountTransfrom> Father;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<UILabel> ModelName;
    engine::Ref<UILabel> GetFun;
    engine::Ref<UIButton> ActiveBtn;
    engine::Ref<UILabel> AcitveBtnLab;
    engine::Ref<engine::GameObject> Cost;
    engine::Ref<UILabel> CostLab;
    engine::Ref<UILabel> Count;
    engine::Ref<GuiBagItem> Item;
    engine::Ref<UILabel> ProTitle;
    engine::Ref<UILabel> ProValue;
    bool _canActive = false;
    bool _firstSet = true;
    const MountTranfromData* _data = nullptr;
    int32_t _lastId = 0;

private:
    int32_t PageMountId() const;
    void Handler(const char* method);
};
