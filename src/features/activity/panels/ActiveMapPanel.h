#pragma once
// The map page of a map activity (reached from an activity row whose link is a map link): its
// texts, rewards, the time left and the enter button that sends the enter request of its type.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class UIGrid;
class UILabel;
class UITexture;
struct T_base_daily_activity;
namespace engine {
class GameObject;
}

class ActiveMapPanel : public PageBase {
public:
    static constexpr int SHILIANZHIDI = 203, MISHIZHICHENG = 30, QISHIGUANGCHANG = 25, DIXIACHENGBAO = 26;
    // The map whose resources the enter needs.
    static constexpr int kEnterMapRes = 52000;

    void Start() override;
    void Update() override;

    void ShowPad(const T_base_daily_activity* data, const std::string& msgData);
    void InitAll();
    void InitData(int type);
    void InitQiShiGuangChang();
    void InitMiShi();
    void InitShiLian();
    void SetEnterTime();
    void OnClickEnterMap();
    void OnClose();
    // The map of the last LEVEL_MAP pair whose level the role has reached (a negative level always counts).
    static int MapForLevel(const std::string& levelMap, int64_t level);

    engine::Ref<UITexture> TexteBg;
    engine::Ref<UILabel> TitleName;
    engine::Ref<UILabel> ActiveName;
    engine::Ref<UILabel> ActiveDes;
    engine::Ref<UILabel> ActiveMsg;
    engine::Ref<UILabel> ActiveMsgData;
    engine::Ref<UILabel> ActiveTime;
    engine::Ref<UIGrid> AwdGrid;
    engine::Ref<engine::GameObject> EnterBtn;
    engine::Ref<engine::GameObject> SingeEnterBtn;
    engine::Ref<engine::GameObject> DoubleEnterBtn;
    engine::Ref<engine::GameObject> TempBagItem;
    std::vector<engine::Ref<UILabel>> LabDes;
    std::string _msgData;
    const T_base_daily_activity* _curCof = nullptr;
    int _curType = 0;
    int _curMapid = 0;
    bool isTimeOver = false;
};
