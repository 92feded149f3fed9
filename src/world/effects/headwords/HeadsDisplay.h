#pragma once
// The head display panel: owns every head plate over world objects. Plates are made once in
// pools (35 player plates, one pool per general group, one monster plate) and lent to owners
// by index; after each frame's updates the panel moves every lent plate to its owner's
// projected screen place and decides whether it shows. Owners keep only their plate indices.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class HeadTexInfo;
class IHeadDisplay;
class UILabel;
class UISprite;
struct HeadTitleInfo;
struct T_base_biaoqing;
struct T_base_title;
enum class eObjectType : int32_t;

struct GeneralHeadInfoGroup {
    enum GroupType : int32_t {
        normal = 0, delivery = 1, bossgrave = 2, item = 3, npc = 4, generalSpeak = 5, collectedMonster = 6,
    };
    static const char* GroupTypeName(int32_t type);

    int32_t type = normal;
    engine::Ref<engine::GameObject> cloneBody;
    int32_t maxCount = 10;
    std::vector<engine::Ref<HeadTexInfo>> headinfos;
    std::vector<int32_t> indexList;
    float yOffset = 3;
};

class HeadsDisplay : public PadBase {
public:
    enum class eNumType : int32_t {
        normal = 0, critical, bindCoin, experience, bindGoldCoin, magic, absorb_blood, shellReduceDamage, Life,
        mianyi, miss, shanbi, wugongmianyi, wudimianyi, zhimingyiji, lianji, wugongzhiming, yihuajiemu,
        siliangqianjin, zhenwujueji, anyingjuesha, baqihujia, hushengangqi, wujianbucui, wuzhongshengyou,
        zhuanshouweigong, nuhaikuanglan, dunchunijing, pojiacihun,
    };

    static constexpr int32_t mMaxHeadInfos = 35;
    static constexpr int32_t mOpenHeadInfos = 10;

    HeadsDisplay();
    ~HeadsDisplay() override;
    static HeadsDisplay* Instance() { return s_instance; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // --- set-up ---
    void InitAllHeadInfos();

    // --- player plates ---
    int32_t FindEmptyHeadInfo();
    int32_t AddHeadInfo(engine::Ref<engine::GameObject> owner, eObjectType ownerType, const HeadTitleInfo& info);
    void RemoveHeadInfo(int32_t index);
    void CloseNeedlessHeadinfos();
    engine::Ref<engine::Transform> GetHeadInfoOwner(int32_t index) const;
    void UpdateNameFollowObj(engine::Ref<engine::Transform> owner, int32_t index, eObjectType ownerType);
    void Hide(const IHeadDisplay* bc);
    void ShowHideName(const IHeadDisplay* bc, bool isshow);
    void HeadInfoShowModeChange(const IHeadDisplay* bc, bool onlyName, const std::string& nameString);
    void ShowHeadDisplayByType(bool isShow, eObjectType objectType);
    // The player plate at index, none outside the pool.
    HeadTexInfo* PlayerPlate(int32_t index) const;

    // --- general plates ---
    GeneralHeadInfoGroup* FindHeadinfoGroup(int32_t groupType);
    int32_t FindEmptyHeadInfo_general(const GeneralHeadInfoGroup& group) const;
    int32_t AddHeadInfo_general(engine::Ref<engine::GameObject> owner, eObjectType ownerType, const std::string& name,
                                const std::string* colorstr, int32_t groupType, int32_t sceneMonsterID,
                                const std::vector<int32_t>* bufflist);
    int32_t AddHeadSpeak_general(engine::Ref<engine::GameObject> owner, int32_t groupType);
    HeadTexInfo* GetGeneralHeadinfo(int32_t type, int32_t index);
    int32_t RemoveHeadInfo_general(int32_t index, int32_t groupType);
    void UpdateHeadinfoContent_general(int32_t index, const std::string& content, int32_t groupType);
    void AddNpcTitle(int32_t index, const std::string& title, int32_t groupType);
    void RemoveNPCTitle(HeadTexInfo* headinfo);
    int32_t GetHeadInfoNameSize(int32_t type, int32_t index, int32_t nowSize);
    void ShowHeadDisplayByType(bool isShow, GeneralHeadInfoGroup::GroupType objectType);

    // --- monster plate ---
    void UpdateMonsterHeadInfo(const IHeadDisplay* mc, const std::string& name, engine::Ref<engine::Transform> owner,
                               int32_t sceneMonsterID);
    static void MonsterAnger(int32_t sceneMonsterID, engine::Ref<engine::GameObject> go, engine::Ref<UILabel> text);
    void MonsterHide();

    // --- whole display ---
    void SetHideShow(bool isshow);
    void ChangeAlpha(float value);

    // --- names, colours and titles ---
    std::string GetAllianceColor(const IHeadDisplay* owner) const;
    static std::string RedNameColorValue(const IHeadDisplay* owner, bool isValue);
    std::string GetObjNameColor(const IHeadDisplay* owner, eObjectType ownerType) const;
    // The guild colour by the main player's own guild and PK mode (in camp mode, camp rivals are red).
    std::string GetClanColor(const IHeadDisplay* bs, uint32_t clanid, bool isCamp) const;
    static std::string GetForceName(uint32_t forceid);
    void SetHeadNameColor(const IHeadDisplay* owner, const std::string& color);
    void SetHeadNameColor(int32_t index, const std::string& color, int32_t groupType);
    int32_t SetHeadInfo(engine::Ref<engine::GameObject> owner, eObjectType ownerType, HeadTitleInfo& info);
    void UpdateHeadDisplay(const IHeadDisplay* owner, const std::string& realmName, const std::string& color,
                           int64_t serverid, const std::vector<int32_t>* buffs);
    void OnAllianceChanged(const IHeadDisplay* inst);
    void UpdateSelfAndRemoteName(const IHeadDisplay* owner, UILabel* uiLabel) const;
    void UpdateHeadMarry(const IHeadDisplay* owner, const HeadTitleInfo* info);
    void UpdateName(const IHeadDisplay* bc, const std::string& name);
    void UpdateForce(const IHeadDisplay* bc, uint32_t force);
    void UpdateVip(const IHeadDisplay* bc, bool vip, int32_t viplevel);
    void UpdateVipLevel(const IHeadDisplay* bc, int32_t viplevel, int32_t vipkind);
    void UpdateSchool(const IHeadDisplay* bc, const std::string& school, uint32_t clanid, int32_t opt, bool isCamp);
    void UpdateSchool(const IHeadDisplay* bc);
    void UpdateRealm(const IHeadDisplay* bc, const std::string& wuxun, bool show);
    void ChangeCamp(engine::Ref<engine::Transform> owner, uint32_t camp);
    void UpdateTitles(const IHeadDisplay* bc, const std::vector<int32_t>* titleId);
    void RefeshTitle(HeadTexInfo* headinfo, const std::vector<int32_t>* titles);
    void SetTitlePos(HeadTexInfo* headinfo);
    void UpdateGeneralHead(const IHeadDisplay* owner, const std::string& realName, int32_t groupType,
                           const std::vector<int32_t>* bufflist);
    // A title label from its title row: the title's item name, its icon on the label's child
    // "icon", the eight-direction outline.
    static void SetTitleNameShow(UILabel& label, const T_base_title& title);
    // Applies a title record to a plate: the lending form leaves an empty spouse line as it was.
    void ApplyTitleInfo(HeadTexInfo& plate, const HeadTitleInfo& info, bool lending);

    // --- bubbles, combo marks, emoticons, pet speech ---
    void ShowSpeak_general(IHeadDisplay* bc, bool flag, const std::string& speakdes, uint32_t overtime);
    void ShowSpeak(IHeadDisplay* bc, bool flag, const std::string& speakdes, uint32_t overtime);
    void ShowYap(IHeadDisplay* bc, bool flag);
    void ShowComboFail(IHeadDisplay* bc, bool flag);
    void ShowComboFinish(IHeadDisplay* bc, const std::string& txt, bool flag);
    void UpdateEmoticon(const IHeadDisplay* bc, bool add, const T_base_biaoqing& data);
    void RefeshEmoticon(HeadTexInfo* headinfo, const std::string* spriteName, int32_t speed);
    void GetTitleAtlas(const std::string& titleAtlasName, engine::Ref<UISprite> item, int32_t speed, bool needperferct);
    void ElfSpeak(const IHeadDisplay* elf, bool CanSpeak);
    void UpdateEffPos(engine::Vector3 pos, bool canshow);
    // Drops the pending mark ends of an owner that leaves (their actions would reach it).
    void ForgetOwner(uint32_t guid);

    // Places a plate at world point p (the position pass and the monster plate); the depth
    // of p in front of the camera comes back (negative behind it).
    float PlaceAt(HeadTexInfo& plate, engine::Vector3 p) const;

    // The main player's current skill target (a monster plate shows over a monster target).
    static inline IHeadDisplay* (*MainPlayerTarget)(engine::Ref<engine::Transform>* nameAnchor) = nullptr;
    // In cross-server play: the entered server's name, and the site name of a server number.
    static inline std::string (*OwnServerName)() = nullptr;
    static inline std::string (*SiteNameOf)(int64_t serverNo) = nullptr;
    // Whether the main player exists with its components (the monster plate pass runs then).
    static inline bool (*MainPlayerReady)() = nullptr;

    // --- fields, in declaration order ---
    engine::Ref<UILabel> EffSpeak;
    engine::Ref<engine::GameObject> mRootObj;
    std::vector<engine::Ref<HeadTexInfo>> mHeadInfos;
    engine::Ref<engine::GameObject> cloneBody;
    engine::Ref<engine::GameObject> cloneEffName;
    engine::Ref<engine::GameObject> monsterHead;
    bool HideAllName = false;
    std::vector<GeneralHeadInfoGroup> headInfoGroups;
    engine::Ref<HeadTexInfo> monsterHeadInfo;
    std::map<uint32_t, uint32_t> showSpeakTimer;
    std::map<uint32_t, uint32_t> showYapTimer;
    std::map<uint32_t, uint32_t> showComboFailTimer;
    std::map<uint32_t, uint32_t> showComboFinishTimer;
    std::string ownedEmoticon;
    engine::Ref<engine::GameObject> _petObj;

private:
    void TimedShow(std::map<uint32_t, uint32_t>& timers, uint32_t guid, uint32_t ms, std::function<void()> hide);
    HeadTexInfo* PlateOf(const IHeadDisplay* bc) const;
    void PositionPass();
    inline static HeadsDisplay* s_instance = nullptr;
    // Speech-plate bubbles and player-plate bubbles are timed apart (one shared entry would
    // let the second show cancel the first one's end and keep its speech plate lent).
    std::map<uint32_t, uint32_t> showPlayerSpeakTimer_;
};
