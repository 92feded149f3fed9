#pragma once
// The pet feature's data object (field "PadPetData"): the player's pets, the pet items placed in
// the homes, the expedition records, and the caches built over the pet config tables. Every pet
// panel, page, widget and handler reads it through Get(); the replies change it and post a
// PadPetEvents message so that open pages refresh. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "features/pet/PetDataParts.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/pet_records.pb.h"
#include "ui/PadData_base.h"

class PlayerPetInfo;
class PetHandBooksData;
class PetHandBookInfo;
class PetLoftAllInfo;
class PetUpStarInfo;
struct IntIntPair;
using PlayerPetPtr = std::shared_ptr<PlayerPetInfo>;

struct T_base_pet_order;
struct T_base_pet_level;
struct T_base_pet_zz;
struct T_base_pet_star;
struct T_base_pet_home;
struct T_base_pet_food;
struct T_base_pet_handbook;
struct T_base_pet_transformation;

namespace Com::Message {
class S_PET_INIT;
class S_PET_SYN;
class S_PET_UPGRADE_LEVEL;
class S_PET_UPGRADE_ZZ;
class S_PET_UPGRADE_STAR;
class S_PET_TRANSFORMATION;
class S_PET_HOME;
class S_PET_HANDBOOK;
}  // namespace Com::Message

class PetData : public PadData_base {
public:
    // Attribute id to value, in insertion order.
    using AttMap = common::OrderedMap<int32_t, float>;
    using OrderRows = std::vector<const T_base_pet_order*>;
    // Handbook progress pairs (the role's HandBookMap): group id to the handbook row reached.
    using BookPairs = std::vector<IntIntPair>;

    PetData(std::string padName, std::string padMemu);
    ~PetData() override;

    // The live object, or null (logged by the registry) before it can be made.
    static PetData* Get();

    // The main player's world object refreshes its equipment models (an evolution changed the
    // pet it shows); the world's home sets it. Unset, the step is skipped.
    static inline std::function<void()> RefreshMainEquips;
    // The instance pet-help tip refreshes its bought pets when it is shown.
    static void RefreshShownInstancePetTip();

    // ---- records, replies, queries, sorts, loft tiers, homes, stars, evolution, attributes, handbook ----

    // Lifecycle and replies.
    void Init();
    void SetSelfInfo(const Com::Message::S_PET_INIT& msg);
    void ActivePet(const Com::Message::S_PET_SYN& msg);
    void RefreshSelfInfo(int32_t id, int32_t petId, int32_t orderlevel, int32_t orderExp, int32_t type);
    void GetPetUpLevelRes(const Com::Message::S_PET_UPGRADE_LEVEL& msg);
    void GetPetZzRes(const Com::Message::S_PET_UPGRADE_ZZ& msg);
    void GetPetUpStarRes(const Com::Message::S_PET_UPGRADE_STAR& msg);
    void GetPetUpStarRes(const Com::Message::S_PET_TRANSFORMATION& msg);
    void WriteToPlayerpre();
    // The daily expedition flag's settings key: today's local midnight, the role's fighter id, "__PetRed".
    static std::string DailyRedKey();
    bool OnlyRed() const {
        CORV_HOTFIX_HOOK(bool, "__PetData__OnlyRed_Boolean__Delegate", this);
        return _onlyRed;
    }
    void SetOnlyRed(bool v) {
        CORV_HOTFIX_HOOK(void, "__PetData__SetOnlyRed_Boolean_Void__Delegate", this, v);
        _onlyRed = v;
    }
    int32_t ExpditionOpenLevel() const {
        CORV_HOTFIX_HOOK(int32_t, "__PetData__ExpditionOpenLevel_Int32__Delegate", this);
        return _expditionOpenLevel;
    }

    // Queries over the owned pets (null or false when none matches).
    PlayerPetPtr GetPetInfoById(int32_t id) const;
    PlayerPetPtr GetFeedOrEvoPet(int32_t id) const;
    PlayerPetPtr GetOwnPetInfo(int32_t id) const;
    bool HasPet(int32_t id) const;
    bool HasGrade4Pet() const;
    int32_t GetAllMyPetStars() const;
    const Com::Message::PlayerExpeditionMsg* GetExpeditionInfoByOnlyId(int32_t id) const;
    std::vector<PlayerPetPtr> GetAllMayPet() const;
    // GetAllMayPet's list in list (its storage reused).
    void GetAllMayPet(std::vector<PlayerPetPtr>& list) const;
    const std::vector<PlayerPetPtr>& GetSuitPet(bool removeBusyPet);
    bool SuitPet(const PlayerPetInfo& info, bool removeBusyPet) const;
    bool SuitPetNoGrade(const PlayerPetInfo& info, bool removeBusyPet) const;
    const std::vector<PlayerPetPtr>& GetSuitPetWithoutGrade(const std::vector<int32_t>* recIds, int32_t type);
    int32_t GetSortIndex(const PlayerPetInfo& info) const;
    int32_t GetSortIndex(const PlayerPetInfo& info, const std::vector<int32_t>* recs) const;
    std::vector<PlayerPetPtr> GetCanPutPetInfos() const;
    int32_t GetPetFightValue();

    // Ownership questions (base ids).
    bool GetOwnPet(int32_t petId) const;
    bool GetOwnedPet(int32_t petId) const;
    void InitOwnedHashSet();
    void AddOwned(int32_t petBaseId);
    int32_t GetOwnPetMaxStar(int32_t petId) const;
    bool CanActive(int32_t baseid, int32_t startlevel) const;
    PlayerPetPtr GetOwnRestPetInfo(int32_t id, int32_t type) const;
    PlayerPetPtr GetOwnHelpFightPetInfo(int32_t id, int32_t type) const;
    static const T_base_pet_transformation* GetPetTransfromData(int32_t baseId);

    // Loft box counts and home data.
    const std::vector<std::pair<int32_t, int32_t>>& HomeOpenCount();
    int32_t GetCanOpenedCount();
    int32_t GetCurOpenedCount();
    void RefreshCurOpenedCount();
    std::optional<std::vector<int32_t>> GetNextOpenedData();
    std::unique_ptr<PetLoftAllInfo> GetPetHomeData(int32_t homePetId);
    BagItemPtr GetHomePet(int32_t id) const;

    // Config look-ups (null or empty when nothing matches; scans keep file order).
    static const T_base_pet_order* GetPetOrderData(int32_t id);
    static int32_t GetPetBaseId(int32_t id);
    static const T_base_pet_order* GetPetOrderDataByBaseId(int32_t baseId);
    static OrderRows GetNextOrdersData(int32_t baseId, int32_t level);
    static OrderRows GetNextEvoData(int32_t baseId, int32_t petId);
    static bool IsMaxGrade(int32_t id);
    static const T_base_pet_food* GetPetFoodData(int32_t foodId);
    static int32_t GetFoodId(int32_t foodGroup);
    static const T_base_pet_level* GetPetLevelData(int32_t baseid, int32_t level);
    static std::vector<const T_base_pet_level*> GetNextPetLevelData(int32_t baseId, int32_t level);
    static std::vector<const T_base_pet_level*> GetOwnExpPetData(int32_t baseId, int32_t levelId, int32_t level,
                                                                 int32_t ownLevel);
    static std::vector<const T_base_pet_zz*> GetNextPetZzData(int32_t baseId, int32_t level, int32_t zzLevel);
    static std::vector<const T_base_pet_zz*> GetNextZzData(int32_t baseId, int32_t level);
    // The first row of GetNextOrdersData, GetNextEvoData, GetNextPetLevelData, GetNextPetZzData:
    // what the red dots ask on every pass, without building the list.
    static const T_base_pet_order* GetNextOrderRow(int32_t baseId, int32_t level);
    static const T_base_pet_order* GetNextEvoRow(int32_t baseId);
    static const T_base_pet_level* GetNextPetLevelRow(int32_t baseId, int32_t level);
    static const T_base_pet_zz* GetNextPetZzRow(int32_t baseId, int32_t level, int32_t zzLevel);
    // The first row of GetNextLevelStarData over GetPetStarList(baseId); count gets their number.
    static const T_base_pet_star* GetNextStarRow(int32_t baseId, int32_t level, int32_t& count);
    static const T_base_pet_star* GetPetStarData(int32_t id);
    static const T_base_pet_star* GetPetStarData(int32_t level, int32_t baseId);
    static std::vector<const T_base_pet_star*> GetPetStarList(int32_t baseId);
    static std::vector<const T_base_pet_star*> GetNextLevelStarData(const std::vector<const T_base_pet_star*>* list,
                                                                    int32_t level);
    std::unique_ptr<PetUpStarInfo> GetSelectPetStarInfo(const PlayerPetInfo* info) const;
    // The help bonus of a fully evolved kind between two aptitude levels, then one space; empty
    // below grade 4 or without an order row.
    static std::string GetHelpPetAttBaseAndAdd(int32_t baseId, int32_t currZzLevel, int32_t targetZzLevel);

    // Random evolution choice.
    OrderRows GetRandomList(const PlayerPetInfo& info, const OrderRows& list);
    // One row drawn by LEVEL_RATE; empty (logged) when there is nothing to draw from.
    static OrderRows DoRandom(const OrderRows& list);
    // The index the weights pick for a uniform number in [0, 1]; -1 for no weights.
    static int32_t Choose(const std::vector<int32_t>& probs, float random);
    static int32_t Choose(const std::vector<int32_t>& probs);

    // Chosen-pet set.
    void AddChosePetCache(int32_t id);
    void RemoveChosePetCache(int32_t id);
    void ClearCache();

    // Attributes.
    static AttMap GetPetAllAtt(const PlayerPetInfo& pet, int32_t permillage);
    static void AddToAttDic(AttMap& atts, const AttMap& newAtt, int32_t permillage);

    // Homes.
    static const T_base_pet_home* GetPetHomeById(int32_t id);
    static std::vector<const T_base_pet_home*> GetNextHomeData(int32_t level);
    std::vector<PlayerPetPtr> GetHomePets(const common::OrderedMap<int32_t, BagItemPtr>* list) const;
    void PetHomesChange(bool put, const BagItemPtr& item);
    void GetPetHomeUpRes(const Com::Message::S_PET_HOME* msg);

    // Handbook.
    std::shared_ptr<PetHandBooksData> GetIllustratedData();
    std::optional<PetHandBookInfo> GetCurHandBook(int32_t bookBaseId, const BookPairs* ownBooks,
                                                  std::optional<AttMap>& att) const;
    static int32_t GetBookId(int32_t bookBaseId, const BookPairs* ownBooks);
    static const T_base_pet_handbook* GetHandBookData(int32_t id);
    std::optional<PetHandBookInfo> GetHandBookTranfromInfo(const T_base_pet_handbook* data, bool isLearn,
                                                           std::optional<AttMap>& att) const;
    static std::vector<const T_base_pet_handbook*> GetHandBooksByBaseId(int32_t bookBaseId);
    static std::vector<const T_base_pet_handbook*> GetHandBook(int32_t baseId, int32_t bookLevel);
    void GetHandBookRes(const Com::Message::S_PET_HANDBOOK& msg);
    const common::OrderedMap<int32_t, OrderRows>& GetMaxGradeDataByGrade();
    static std::string GetBaseString(const T_base_pet_order* data);

    // Every pet the player owns, in the order the server sent them, then of arrival.
    std::vector<PlayerPetPtr> PetInfos;
    // Set by the init reply; a pet gained before it is only stored, the panels stay as they are.
    bool HasPetList = false;
    // The loft's star tiers: [total stars needed, boxes opened]; read on first use.
    std::vector<std::pair<int32_t, int32_t>> HomeOpenData;
    // The pet items placed in the homes, by backpack id.
    common::OrderedMap<int32_t, BagItemPtr> HomePetList;
    // The result of the last GetSuitPet or GetSuitPetWithoutGrade.
    std::vector<PlayerPetPtr> SuitPets;
    // The handbook snapshot; null until first built.
    std::shared_ptr<PetHandBooksData> PetHandBooks;
    // The expedition records; absent until an init reply carries them.
    std::optional<std::vector<Com::Message::PlayerExpeditionMsg>> PetExpeditionMsgs;
    bool AddTipTog = false;
    int32_t CurOpenedCount = 0;
    bool ShowUiEffect = true;
    std::vector<int32_t> ChosePetCache;
    // Pet base ids owned, or evolved from by an owned kind.
    std::set<int32_t> OwnedPet;
    // Forces the expedition red dot on (set when the role reaches the pet opening level).
    bool LevelRed = false;

    // ---- wash and skills ----
    // Wash replies (S_PET_RECOMBINE): a wash, a save, a wash row opened. A reply for a pet the
    // player does not own changes nothing and still posts its message, without a pet.
    void PetWashRes(const Com::Message::S_PET_RECOMBINE& msg);
    void PetWashSuccessRes(const Com::Message::S_PET_RECOMBINE& msg);
    void PetWashSaveRes(const Com::Message::S_PET_RECOMBINE& msg);
    void PetWashAddNum(const Com::Message::S_PET_RECOMBINE& msg);
    static std::vector<Com::Message::recProValue> GetResValue(
        const google::protobuf::RepeatedPtrField<Com::Message::recProValue>& values);
    // Absent for an absent or empty list; quals is always refilled.
    std::optional<std::vector<PetAtt>> GetAttByMsg(const std::vector<Com::Message::recProValue>* msg, int32_t type,
                                                   std::vector<int32_t>& quals) const;
    int32_t GetAttQual(int32_t att, int32_t val, int32_t type) const;
    const T_base_pet_recombine* GetSelectRecombineData(const std::vector<const T_base_pet_recombine*>* list,
                                                       int32_t num) const;

    // Skills: the learned pet skills, the fighting pet's skill list and the slot row.
    void PetSkillRes(const Com::Message::S_GET_SKILL_DATA& msg);
    void GetAllPetSkillId();
    void GetSkillLeftData();
    void UpPetSkillRes(const Com::Message::S_OTHER_SKILL_UPGRADE* msg);
    void ChangeSkillPosRes(const Com::Message::S_PET_SKILL_INFO* msg);
    void RefreshSkillItem(const skillsInfo& skInfo);
    std::shared_ptr<PetSkillBox> TranfromSkillBox(int32_t skid, int32_t i, int32_t openCount_) const;
    std::shared_ptr<PetSkillDescInfo> TransformSkillData(const T_base_other_skill& skilldata,
                                                         const skillsInfo* learnSkill) const;
    // Null when the base skill is not learned.
    const skillsInfo* GetLearnSkill(int32_t baseId) const;
    static const T_base_other_skill* GetSkillinfo(int32_t skid);
    static const T_base_other_skill* GetSkillinfo(int32_t baseId, int32_t level);
    static std::string GetSkillIcon(int32_t baseId);
    // The skill placed in slot index (from 1); 0 when none.
    static int32_t GetSkillId(int32_t index);
    static int32_t GetSameIdexSkill(const std::vector<IntIntPair>& data, int32_t index);
    // str split at "," holds an entry equal to sym.
    static bool HasStr(const std::string& str, const std::string& sym);
    bool IsHave(int32_t baseId) const;

    // Base skill id to the learned level.
    common::OrderedMap<int32_t, std::shared_ptr<skillsInfo>> AllLearnSkills;
    PetSkillInfo PetSkills;
    int32_t openCount = 0;  // open slots
    int32_t openMax = 0;    // slots shown


    // ---- red dots ----
    // The main screen's pet entry: stops at the first reason; fills the growth guide's pet flags.
    bool CheckSingleRed() override;
    bool CheckCanFeed(const PlayerPetInfo& pet) const;
    bool CheckUpGrade(const PlayerPetInfo& pet) const;
    bool CheckUpStar(const PlayerPetInfo& pet) const;
    bool CheckHandBook();
    bool CheckLoftRed();
    bool CheckHelpRed();
    // Some pair names the base id (the kind is already in the help slots).
    static bool InEquip(const std::vector<Com::Message::IntIntMapMsg>& equipPet, int32_t otherPet);
    // Rebuilds Red as a whole.
    void CheckAllRedPoint();
    SimplePetRed GetAllCanFeedPetId();
    SimplePetRed GetAllCanUpGradePetId();
    SimplePetRed GetAllUpStarPetId();
    // Help type to the recommended base ids that could still be placed there.
    common::OrderedMap<int32_t, std::vector<int32_t>> CheckAllHelpRed();

    // The pet panel's red state, kept until the next CheckAllRedPoint.
    PetRed Red;


    // ---- help pets ----
    // The first aptitude row of the kind at that level; null when none.
    static const T_base_pet_zz* GetShowData(int32_t petBaseId, int32_t zzLevel);
    // The help bonus text of an aptitude row; empty when it has none.
    static std::string GetPetDesc(const T_base_pet_zz* cur, int32_t baseId);
    // The same after the line naming the play.
    static std::string GetPetDesc(const T_base_pet_zz* cur, int32_t baseId, const std::string& mapName);
    // The bonus now and after the next aptitude step.
    static std::string GetPetDesc(const T_base_pet_zz* curr, const T_base_pet_zz* target, int32_t baseId);
    // The bonus of an evolved kind at an aptitude level; empty below grade 4 or without an order row.
    static std::string GetHelpPetAtt(int32_t baseId, int32_t zzLevel);
    // The combined bonus of the placed pets (server id, base id) that rec recommends.
    std::string GetHelpPetAtt(const std::vector<Com::Message::IntIntMapMsg>* pet, const std::string& rec) const;
    // The kind of play of the row's help type; 0 when none.
    static int32_t GetMapType(const T_base_pet_zz* cur);
    // The recommended base ids not owned or not placed; absent for an empty rec.
    std::optional<std::vector<int32_t>> GetNotOwnedPet(const std::vector<Com::Message::IntIntMapMsg>* pets,
                                                       const std::string& rec) const;
    static bool PetIsFighting(int32_t baseId, const std::vector<Com::Message::IntIntMapMsg>* pets);


    // ---- expeditions ----
    // The game manager's 4 s step: every 7th call collects the finished expeditions.
    void PanelHideTimer();
    // One collect request per finished record; the records stay until a reply removes them.
    void CheckAllExpedition();
    void ExpectidionRes(const Com::Message::S_PET_EXPEDITION& msg);
    static bool IsDone(const Com::Message::PlayerExpeditionMsg& msg);
    // The rows of a map (any when negative) and a duration (any when negative, none for 0); the
    // list is reused by every call and one argument pair is answered from it.
    const std::vector<const T_base_pet_expedition*>& GetExpeditionData(int32_t mapId, int32_t tm);
    const Com::Message::PlayerExpeditionMsg* GetExpeditionInfo(int32_t expeditionId) const;
    bool IsExpedition(int32_t expeditonId) const;
    bool IsExpeditionByPetOnlyId(int32_t petId) const;
    bool IsExpeditionByMapId(int32_t mapid) const;
    // -1 when no record runs on the map.
    int32_t GetTimeByMapId(int32_t mapid) const;
    // The ids of a ","-separated text, in a list reused by every call.
    const std::vector<int32_t>& GetDataPetList(const std::string& txt);
    // The pet items (bag, homes, worn) whose pet may go on an expedition offering these kinds.
    std::vector<BagItemPtr> GetShowPetItems(const std::string& txt);


private:
    // ---- state: records, homes, handbook ----
    int32_t CountOpened();
    void Post(uint16_t id) const;
    void Post(uint16_t id, const PlayerPetPtr& pet) const;

    common::OrderedMap<int32_t, OrderRows> _petBook;
    bool _setOpenCount = true;
    // Owned-pet id to (grade to the evolution target drawn at that grade).
    common::OrderedMap<int32_t, common::OrderedMap<int32_t, OrderRows>> _randomDictionary;
    bool _onlyRed = false;
    int32_t _expditionOpenLevel = 0;

    // ---- state: wash and skills ----


    // ---- state: red dots ----
    bool ExpeditionRed() const;
    // CheckCanFeed with the bag's count of distinct foods taken once per pass.
    bool CanFeed(const PlayerPetInfo& pet, std::optional<size_t>& foodKinds) const;
    // Calls hit for each recommended kind a help type could still take, row by row, until it
    // answers true.
    void VisitHelpHits(const std::function<bool(const T_base_pet_help& row, int32_t baseId)>& hit);

    // The growth guide's pet entry.
    std::shared_ptr<StrongPet> _strong = std::make_shared<StrongPet>();


    // ---- state: help pets ----


    // ---- state: expeditions ----
    int32_t _tmIndex = 0;
    std::vector<const T_base_pet_expedition*> _tempExpeditionlist;
    int32_t _lastMapId = 0;
    int32_t _lastTm = 0;
    std::vector<int32_t> _howPetItems;

};
