#pragma once
// The refine page of the forging panel (tab "xilian"): the chosen slot's refine lines, one
// TempLianHuaAtt row each, and the ordinary refine with its locks, the paid option, the
// high-level refine (only for slots whose lines are good enough) and the opening of the next
// line. The locks and the high-level box are kept in the settings store per player and slot; an
// answer changes nothing here until the panel shows the slot again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/equip_slot_records.pb.h"

class GuiBagItem;
class TempEqpItem;
class TempLianHuaAtt;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class LianHuaPanle : public engine::Behaviour {
public:
    // The rules count with this many lines.
    static constexpr int32_t kLineCount = 4;
    static constexpr int32_t kStripPerLine = 40;

    engine::Ref<GuiBagItem> NowBagItem;
    engine::Ref<UILabel> EqpNameLab;
    engine::Ref<UISprite> EqpStatrSpr;
    engine::Ref<engine::GameObject> LianHuaInfo;
    engine::Ref<engine::GameObject> InfoObj;
    engine::Ref<engine::GameObject> MaxTextureObj;
    std::vector<engine::Ref<TempLianHuaAtt>> PropertyList;
    engine::Ref<GuiBagItem> NeedBagItem;
    engine::Ref<engine::GameObject> NeedItemsObj;
    engine::Ref<UILabel> FreeCountLab;
    engine::Ref<UILabel> HuaQianLab;
    engine::Ref<engine::GameObject> SelectHuaQianCheck;
    engine::Ref<engine::GameObject> SelectGaoJiCheck;
    engine::Ref<engine::GameObject> LianHuaBtn;
    engine::Ref<engine::GameObject> GaoJiLianHuaBtn;
    engine::Ref<engine::GameObject> HelpObj;
    std::vector<engine::Ref<UILabel>> desText;

    Com::Message::playerPosInfoMsg _curnPosInfo;
    bool isSelectHuaQian = false;
    bool isSelectGaoJiBox = false;
    int32_t _gaoJiPrice = 0;
    int32_t _freeMaxNum = 0;
    bool OpenGaoJiCheck = false;
    bool ProMaxGaoJiCheck = false;
    std::string helpTip;
    uint32_t addTimerId = 0;
    engine::Ref<engine::GameObject> _effObj;
    std::vector<int32_t> _LockAttId;
    int32_t BuyTpid = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetActive(bool isShow);
    void SetCurrnEqpData(engine::Ref<TempEqpItem> bagitem, const Com::Message::playerPosInfoMsg& posinfo,
                         bool isResettingState);
    void RefreshGoldAndItem();
    void PlaySuccEff();
    void ExtraProData(int32_t type, int32_t value);

    void OnClickHelp();
    void OnClickGaoJiCheckBox();
    void OnClickHuaQianBox();
    void OnClickLock(engine::Ref<TempLianHuaAtt> item);
    void OnClickLianHua();
    void OnClickGaoJiLianHua();
    void OnClickOpenAtt();

    void ResettingDefData();
    void ResettingAllData();
    bool AllProIsMax();
    void InitGaoJiBoxData();
    void SetNeedItem();
    void SetGaoJiNeedItem();
    int32_t GetLockNum();
    void OnLianHuaAction();

    // The settings key of the high-level box of a slot.
    static std::string GaoJiKey(int32_t pos);
    // Four lines, all above colour 2 and at least two of colour 4 or more.
    static bool QualifiesForGaoJi(const Com::Message::playerPosInfoMsg& info);

private:
    int32_t LineCount() const {
        CORV_HOTFIX_HOOK(int32_t, "__LianHuaPanle__LineCount_Int32__Delegate", this);
        return _curnPosInfo.succinctpro_size();
    }
    int32_t SlotPos() const;
    void SetGaoJiView(bool ticked);
    void SetPaidTick(bool ticked);
    void ShowMaterial(int32_t itemId, int32_t count);
};
