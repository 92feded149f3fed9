#pragma once
// The BBT tower's panel: its floors eight to a page, each with its reward and the reward's
// state, the floor reached in the current climb, a preview of the tower's rewards, and the
// collect, sweep and enter actions. TempBaBieItem is one floor cell.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/boss/views/EnterInstanceWait.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class GuiBagItem;
class UILabel;
class UITexture;
struct T_base_instance;

class TempBaBieItem : public engine::Behaviour {
public:
    void Start() override;
    void SetData(const T_base_instance* cof);
    void SetState(int32_t id);
    void OnClickGetReward(GuiBagItem& item);
    const T_base_instance* Cof() const {
        CORV_HOTFIX_HOOK(const T_base_instance*, "__TempBaBieItem__Cof_Object__Delegate", this);
        return _cof;
    }
    int32_t Floor() const {
        CORV_HOTFIX_HOOK(int32_t, "__TempBaBieItem__Floor_Int32__Delegate", this);
        return _floor;
    }

    engine::Ref<engine::GameObject> JiLuDianObj;
    engine::Ref<GuiBagItem> Item;
    engine::Ref<UILabel> FloorLab, JiLuDainLab;
    engine::Ref<UITexture> StateTex;

private:
    const T_base_instance* _cof = nullptr;
    int32_t _floor = 0;
};

class Pad_BaBieTa : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void Awake() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;

    void InitInstance();
    void UpdateBbtData();
    void SetCurnPageData(int32_t page);
    // The last record point not above the number of floors with a reward state; 0 when none.
    int32_t GetJiLuDian();
    void OnClickLeftArr();
    void OnClickRightArr();
    void OnClickSaoDang();
    void OnClickEnter();
    void OnClickClose();
    void GetCurrentEnterFloor();

    // ---- set by the template ----
    engine::Ref<UILabel> CurnFloorLab, RewadDesLab, BaBieDesLab, SaoDangBtnLab, EnterBtnLab;
    engine::Ref<engine::GameObject> ItemsParent, SaoDangBtnObj, EnterBtnObj, LeftArrBtnObj, RightArrBtnObj,
        CloaseBtnObj;
    std::vector<engine::Ref<GuiBagItem>> ShowReward;

    // ---- state ----
    std::vector<engine::Ref<TempBaBieItem>> ItemLists;
    bool itemsFound = false;
    int32_t curPage = 0;
    int32_t pageMaxNum = 8;
    int32_t pageMax = 0;
    std::vector<const T_base_instance*> instanceCof;
    const T_base_instance* curnInstanceCof = nullptr;
    const T_base_instance* nextInstanceCof = nullptr;
    // The enter button while the floor's entry has no answer.
    EnterInstanceWait enterWait;

private:
    void EnterFloor(int32_t instanceId);
};
