#pragma once
// One activity row of the liveness panel: icon, name, corner tag, liveness value, today's count,
// the open time or what blocks it, the double-reward note and the link button; it opens the
// activity's tip and its map page.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"

class GuiBagItem;
class Pad_Active;
class UIButton;
class UILabel;
class UITexture;
struct T_base_daily_activity;
namespace engine {
class GameObject;
}

class activeItem : public engine::Behaviour {
public:
    void Start() override;

    void SetInfo(const T_base_daily_activity* data);
    int32_t ActiveId() const {
        CORV_HOTFIX_HOOK(int32_t, "__activeItem__ActiveId_Int32__Delegate", this);
        return activeId;
    }
    void OpenMapPanle(engine::Ref<engine::GameObject> go);
    void OnClickShowTips();
    void SetBoxStatus();
    void SetDoubleTimeDes();
    void SetLinkName(int id);
    void OnClickLink();
    void GoToNpc();

    engine::Ref<Pad_Active> Parent;
    engine::Ref<UIButton> bg;
    engine::Ref<UITexture> OverTexture;
    engine::Ref<GuiBagItem> ActiveIcon;
    engine::Ref<UILabel> ActiveName;
    engine::Ref<UILabel> ActiveNum;
    engine::Ref<UILabel> ActiveCount;
    engine::Ref<UILabel> ActiveOpenTime;
    engine::Ref<UILabel> ButtonLinkName;
    engine::Ref<engine::GameObject> ActiveOpenTimebg;
    engine::Ref<engine::GameObject> ActiveGoToBtn;
    engine::Ref<UILabel> DoubleTimeDes;
    engine::Ref<UIButton> ButtonObj;
    engine::Ref<UILabel> ItemDesLab;
    engine::Ref<UILabel> CountDesLab;
    engine::Ref<engine::GameObject> ActiveTipsObj;
    engine::Ref<engine::GameObject> ActiveMapObj;
    std::string _activeDataStr;
    std::string _activeDataStrMap;
    const T_base_daily_activity* _baa = nullptr;
    int32_t activeId = 0;
    Com::Message::IntIntMapMsg _activeItemData;
    int32_t START_HOUR = 0, START_MIN = 0, END_HOUR = 0, END_MIN = 0;
    int32_t activeCount = 0;
    std::vector<std::vector<std::string>> _doubleTime;
    // The link button's tap: 0 none (an ended activity), else the link id it follows.
    int32_t linkId_ = 0;
    bool linkLive_ = false;
};
