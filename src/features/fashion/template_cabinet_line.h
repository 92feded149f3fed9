#pragma once
// One wardrobe slot of the fashion panel: locked (below its level with a diamond price and not
// yet unlocked), empty, or holding a fashion with its stars and attributes. Its button takes
// the stored fashion out or asks for one to be put in; its lock unlocks the slot for diamonds.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class UIButton;
class UILabel;
class UISprite;
struct T_base_fashion;
struct T_base_fashion_store;
struct T_base_fashion_uplevel;
struct playerFashionMsg;
namespace engine {
class GameObject;
}

class template_cabinet_line : public engine::Behaviour {
public:
    enum State : int32_t { Locked = 1, Empty = 2, Filled = 3 };

    void Start() override;
    void SetData(const T_base_fashion_store* row, int32_t index);
    void SetCabinetData(std::shared_ptr<playerFashionMsg> record);
    const T_base_fashion_store* data() const {
        CORV_HOTFIX_HOOK(const T_base_fashion_store*, "__template_cabinet_line__data_Object__Delegate", this);
        return _data;
    }
    std::shared_ptr<playerFashionMsg> getCabinetData() const {
        CORV_HOTFIX_HOOK(std::shared_ptr<playerFashionMsg>, "__template_cabinet_line__getCabinetData_Object__Delegate",
                         this);
        return _cabinetData;
    }
    void UpdateData();
    void SetInitDataState(int32_t state);
    void SetStar(engine::Ref<engine::GameObject> holder);
    void ShowPro(const T_base_fashion& fashionRow, const T_base_fashion_uplevel* upLevelRow);
    void Init();
    void OnClikPick();
    void OnClickLock();
    bool CheckIsInCapBoard(int32_t id, int32_t playerfashionID) const;
    // The slot row is locked for the player now.
    static bool IsLocked(const T_base_fashion_store& row);

    engine::Ref<UISprite> item_show;
    engine::Ref<UISprite> item_Backdrop;
    engine::Ref<UISprite> item_lock;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> attr_name;
    engine::Ref<UILabel> attr_value;
    engine::Ref<UILabel> condtion_text;
    engine::Ref<UIButton> btn_pick;
    engine::Ref<engine::GameObject> cabinetStars;
    const T_base_fashion_store* _data = nullptr;
    std::shared_ptr<playerFashionMsg> _cabinetData;
};
