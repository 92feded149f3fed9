#pragma once
// The player info card: another player from one info answer (head icon, name, spouse, a
// five-line summary, battle value) and, on request, the player's model in fashion or worn
// equipment. It destroys itself whenever it is hidden. Its template is "Pad_LookInfoCard" (the
// player view panel's is "Pad_LookInfo").
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/player.pb.h"
#include "ui/PadBase.h"

class BagItem;
class EquipmentItem;
class GuiBagItem;
class GuiModelBag;
class UIDragRotation;
class UILabel;
class UISprite;
class UITexture;

class Pad_LookInfo : public PadBase {
public:
    ~Pad_LookInfo() override;

    engine::Ref<UILabel> BigTitleLab;
    engine::Ref<engine::GameObject> InfoObj;
    engine::Ref<UISprite> HeadIcon;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UILabel> NameLab;
    engine::Ref<UILabel> ProValueLab;
    std::vector<engine::Ref<GuiBagItem>> gbisEquipmentItemsLeft;
    std::vector<engine::Ref<GuiBagItem>> gbisEquipmentItemsRight;
    std::vector<engine::Ref<GuiBagItem>> gbisEquipmentItemsBottom;
    engine::Ref<UILabel> FightValue;
    engine::Ref<engine::GameObject> ModelObj;
    engine::Ref<GuiModelBag> ModelMgr;
    engine::Ref<UITexture> tex;
    engine::Ref<UIDragRotation> _dragRotate;
    std::optional<Com::Message::S_SHOW_PLAYER_INFO> ModelData;
    // The worn equipment of the answer by backpack id; the card owns the items.
    common::OrderedMap<int32_t, std::shared_ptr<EquipmentItem>> EquipmentPackIndexs;
    std::function<void()> OnCloseDo;
    // The social data's "return to the friend list after the card" flag (set by the social
    // feature's installer; the card reads and clears it).
    static inline std::function<bool*()> ReturnToFriendPanel;

    void OnDisable() override;
    void Awake() override;
    void OnEnable() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void OnShowPlayerInfo(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void ShowModel();
    void CloseModel();
    void Closed();
    void removeData();
    void SetEquipmentData(const google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>* list);
    void AddEquipments(const BagItemPtr& item);
    void SetInfoMsg(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void SetPlayerMsg(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);

    // The five summary lines of an answer.
    static std::string Summary(const Com::Message::S_SHOW_PLAYER_INFO& msg);

private:
    void ReleaseItems();
};
