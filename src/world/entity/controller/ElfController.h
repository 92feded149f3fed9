#pragma once
// Followers of a character (baby pet, magic weapon, NPC follower, elf): world objects of their
// own, owned by the master's pet part.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hotfix/Hook.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/BaseController.h"

enum class eElfType : int32_t { Elf = 0, BaoBao = 1, Magic = 2, NpcFollower = 3 };

struct ElfInfo {
    int32_t Style = 0;
    int32_t OnlyId = 0;
    int32_t NpcFollowerID = 0;
    std::vector<int32_t> ElfSkillIds;
    std::optional<std::string> Name;  // none when set without a name
    // Pieces of skillinfo that are not decimal integers are skipped.
    void SetValue(int style, int followerId, const std::string& skillinfo, const std::string& name);
};

class ElfController : public BaseController {
public:
    void SpawnElf(eObjectType obtype, BaseController* master, eElfType type, ElfInfo* eilInfo);
    void InitBcInfo(eObjectType obtype, BaseController* master, eElfType type);
    void OnLoadAssetSuccess(bool loadsuccess, int assetGuid, engine::Ref<engine::GameObject> go, const std::string& bindpoint);
    void Hide(bool hide);
    void OnLeave();
    void UpdateController() override;
    bool IsShowName() const {
        CORV_HOTFIX_HOOK(bool, "__ElfController__IsShowName_Boolean__Delegate", this);
        return isShowName;
    }
    ElfInfo* GetElfInfo() const;

    eElfType ElfType = eElfType::Elf;
    float height = 0;
    bool isShowName = true;

private:
    BaseAttrInfo ownAttr_;
};
