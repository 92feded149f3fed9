#pragma once
// The entries of the title page: an owned title with its worn check box (tab 1), a sub-type
// group and its titles (tab 2), an attribute line, and one of the seven title slots.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/role/Pad_RoleInfoData.h"

class UIGrid;
class UILabel;
class UIPlayTween;
class UISprite;
class UIToggle;
struct T_base_title;
namespace engine {
class Transform;
}

// Posts the bag panel's ShowTitleTips with a title row (the title page opens its tip window).
void PostShowTitleTips(const T_base_title* row);

// One owned title on tab 1; its check box wears and takes off the title.
class template_got_title : public engine::Behaviour {
public:
    engine::Ref<UISprite> bg;
    engine::Ref<engine::GameObject> title_bg;
    engine::Ref<UILabel> title_lab;
    engine::Ref<UISprite> title_name;
    engine::Ref<UIToggle> checkbox;
    RoleTitleData _data;
    const T_base_title* _config = nullptr;
    int32_t titleID = 0;
    bool isToggleOn = false;
    int32_t CreatTime = 0;

    void SetData(const RoleTitleData& data);
    void OnClickTitle(engine::Ref<engine::GameObject> go);
    // The check box changed (also when SetData sets it): keeps its state.
    void OnToggleValueChange();
    // The player tapped the check box: wear (or offer a slot when every open slot is worn) or
    // take off.
    void OnSelectTitle();
    void OnEnable() override;

private:
    bool bound_ = false;
};

class template_title_item;

// One sub-type group of tab 2: a header that opens and closes the list of its titles.
class template_title_categroy : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ScrollView;
    engine::Ref<UISprite> arrow;
    engine::Ref<UILabel> categroy_title;
    engine::Ref<UIPlayTween> tween;
    engine::Ref<UIGrid> parent;
    engine::Ref<template_title_item> template_item;
    std::vector<const T_base_title*> _data;
    std::vector<engine::Ref<template_title_item>> itemList;
    bool isClick = false;

    void SetData(const std::vector<const T_base_title*>& data);
    void SetTitle(int type);
    void Updata();
    void OnToggleValue();
    void OnClickToggle();

private:
    bool made_ = false;
};

// One title of tab 2.
class template_title_item : public engine::Behaviour {
public:
    engine::Ref<UISprite> TitleBg;
    engine::Ref<UISprite> titleIcon;
    engine::Ref<UILabel> title_lab;
    const T_base_title* _data = nullptr;

    void SetData(const T_base_title* data);
    void Updata();
    bool IsGet() const;
    void OnToggleValue();
    void OnClickItem();
};

// One attribute line (name and value).
class template_title_attr : public engine::Behaviour {
public:
    engine::Ref<UISprite> bg;
    engine::Ref<UILabel> left;
    engine::Ref<UILabel> right;
    void SetLeft();
    void SetRight();
};

// One of the seven title slots: open (a worn title or empty) or locked (lock, needed level, the
// offer to buy the next slot). Its object's name is its slot number.
class template_title_used : public engine::Behaviour {
public:
    engine::Ref<UISprite> title_bg;
    engine::Ref<UISprite> title_name;
    engine::Ref<UILabel> title_lab;
    engine::Ref<UISprite> title_lock;
    engine::Ref<engine::GameObject> needLevelObj;
    engine::Ref<UILabel> needLevelLab;
    const T_base_title* _config = nullptr;
    RoleTitleData _data;
    bool hasData = false;
    bool needCheckAutoUnlock = false;

    // The price and needed-level constant ids of a slot number (slot 1's for any other).
    static int32_t PriceConstId(int32_t slot);
    static int32_t LevelConstId(int32_t slot);
    // The slot number this entry stands for (its object's name; 0 for a name that is no number).
    int32_t SlotNumber() const;
    bool IsLocked() const;

    void SetOpen();
    void SetLock();
    void SetData(const RoleTitleData* data);
    void SetNeedLevel();
    void CheckAutoUnlock();
    void OnClickTitleBox(engine::Ref<engine::GameObject> go);
    void OnEnable() override;
    void OnDisable() override;

private:
    bool bound_ = false;
};
