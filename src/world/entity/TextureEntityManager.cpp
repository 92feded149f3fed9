// The texture group's load: the texture of the record's name from its bundle; a late result
// of a destroyed entity is released unseen.
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "resources/bundles/ABLoadInfo.h"

#include "engine/asset/Texture2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/OtherEntityGroups.h"

// The record is cast once here and kept; a record of another class leaves textureData null, which
// LoadTexture and Destroy both test. isDownding stays true until LoadTexture has its result.
void TextureEntity::Init(EntityData usedata) {
    CORV_HOTFIX_HOOK(void, "__TextureEntity__Init_EntityDataBase_Void__Delegate", this, usedata);
    EntityBase::Init(usedata);
    textureData = std::dynamic_pointer_cast<TextureData>(usedata);
    isDownding = true;
}

void TextureEntity::Destroy() {
    CORV_HOTFIX_HOOK(void, "__TextureEntity__Destroy_Void__Delegate", this);
    EntityBase::Destroy();
    // Only while the record still holds this texture: a bundle closed by force hands its records
    // back to their pool, where another load may have taken this one.
    if (cacheRecord && CacheAsset && cacheRecord->asset == std::static_pointer_cast<engine::Asset>(CacheAsset))
        cacheRecord->Release();
    // Record and texture are let go whether or not the record was released, so a second Destroy
    // finds nothing to give back and cannot release the record twice.
    cacheRecord = nullptr;
    CacheAsset.reset();
    if (textureData) textureData->Dispose();
}

int TextureEntityManager::SpwanEntityInternal(int GUID, EntityData data) {
    CORV_HOTFIX_HOOK(int, "__TextureEntityManager__SpwanEntityInternal_Int32_EntityDataBase_Int32__Delegate", this,
                     GUID, data);
    auto record = std::dynamic_pointer_cast<TextureData>(data);
    if (!record) {
        engine::LogError("TextureEntityManager: spawn record of another class refused");
        // The GUID comes back although no entity was added under it, so the returned number does
        // not prove that a load has started.
        return GUID;
    }
    auto entity = std::make_shared<TextureEntity>(GUID);
    entity->Init(record);
    // The entity must be in the group before the routine starts: LoadTexture takes a GUID it
    // cannot find there as destroyed and would drop the loaded texture.
    AddEntity(GUID, entity);
    engine::SharedRoutineRunner().StartCoroutine(LoadTexture(this, life_, GUID, entity));
    return GUID;
}

engine::Routine TextureEntityManager::LoadTexture(TextureEntityManager* self, std::weak_ptr<int> life, int GUID,
                                                  std::shared_ptr<TextureEntity> entity) {
    std::shared_ptr<TextureData> record = entity->textureData;
    const std::string name = record ? record->TextureName : std::string();
    auto load = EntityAssetLoader::Load(EntityAssetKind::Texture, name);
    co_await load;
    // Texture and record are stored before the checks below, because entity->Destroy() needs both
    // to release the bundle record of a late result.
    entity->CacheAsset = std::dynamic_pointer_cast<engine::Texture2D>(load->asset);
    entity->cacheRecord = load->record;
    entity->isDownding = false;
    // life is tested first: self is a bare pointer and may be used only while the manager still
    // lives.
    if (life.expired() || !self->ContainsEntity(GUID) || entity->EntityState() == eEntityState::Destroyed) {
        entity->Destroy();
        co_return;
    }
    if (!entity->CacheAsset) {
        engine::LogWarningF("texture {}: not loaded", name);
        auto fail = record ? record->LoadAssetFailCallBack : nullptr;
        // The callback is copied out and cleared before it is called, so it runs once at most,
        // even if the handler comes back to this record. The entity is removed only after the
        // handler has heard.
        if (record) record->LoadAssetFailCallBack = nullptr;
        if (fail) fail(GUID, name);
        self->DestroyAndRemoveEntity(GUID);
        co_return;
    }
    auto ok = record ? record->LoadAssetSuccessCallBack : nullptr;
    if (record) record->LoadAssetSuccessCallBack = nullptr;
    if (ok) ok(GUID, entity->CacheAsset, name);
}
