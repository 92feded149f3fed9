// Per-frame world work: 1,000 world objects' updates plus the entity manager's update over
// 5,000 live effects (goal: under 1 ms a frame); a body dressed with 8 cached parts (goal:
// under 0.3 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/EntityManager.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/StateGraphInstance.h"

namespace {

// Times two world paths: a frame of 1,000 controllers followed by the entity manager's update, and
// dressing a body whose models were already loaded once. Both benchmarks build their templates and
// data by hand, install a local EntityManager as the current one, and clear that pointer before
// the manager goes out of scope. The dressing benchmark also needs a model table, which is stored
// under the queue number that QueueNo looks up by container field name.
int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    // The table list expands into one if per table, and the first whose field name matches returns
    // its number; a name that matches none falls through to 0.
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

std::shared_ptr<const engine::Template> Simple(const std::string& name) {
    // The name is spliced into the JSON unescaped, so it must not contain quotes or backslashes.
    return engine::Template::Parse(R"({"root": {"name": ")" + name + R"(", "components": [{"type": "MeshRenderer"}]}})", name);
}

void BM_WorldFrame(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    EntityManager em;
    EntityManager::SetCurrent(&em);
    // Registered before the spawn loop because each effect below asks for "fx" by name.
    EntityAssetLoader::AddTemplate("particle", "fx", Simple("fx"));
    for (int i = 0; i < 5000; ++i) {
        auto e = std::make_shared<EffectDate>();
        e->EffectName = "fx";
        e->ParticleEndType = eParticleEffectEndType::ManuaEnd;
        em.SpawnEffect(e);
    }
    rt.Frames(3);
    BaseAttrInfo attr;
    attr.MOVE_SPEED = 150;
    std::vector<BaseController*> objects;
    for (int i = 0; i < 1000; ++i) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("m");
        BaseController* bc = go->AddComponent<MovCharacterController>().get();
        bc->ObType = eObjectType::Monster;
        bc->MainObject = go;
        bc->CacheTrans = go->transform();
        // Has to come before the next line, which reaches through components to set the
        // attributes.
        bc->InitComponents();
        // All 1,000 controllers share this one attribute block by pointer, so attr must outlive
        // the timed loop.
        bc->components->attr->mBaseAttrib = &attr;
        bc->IsInitial = true;
        bc->ObState = ObjectState::Run;
        objects.push_back(bc);
    }
    for (auto _ : state) {
        for (BaseController* bc : objects) {
            bc->UpdateController();
            bc->UpdateHeight(1, 0);
            // The speed is otherwise unused; DoNotOptimize keeps the compiler from dropping the
            // result.
            benchmark::DoNotOptimize(bc->GetFinalMoveSpeed());
        }
        em.GetParticleEntityManager()->updateEffectTimer = 0;  // the periodic pass every frame: the worst case
        em.Update();
    }
    // em is a local, so the current pointer is cleared before it is destroyed.
    EntityManager::SetCurrent(nullptr);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

void BM_DressCachedBody(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager::ResetTables();
    std::string csv = "ID,RESNAME,BINDPOINT1\n4,body,\n";
    // Row 10 + i names resource "part" + i, so ID 13 is part3. The eight rows share one bind
    // point, while the body, ID 4, has none.
    for (int i = 0; i < 8; ++i) csv += std::to_string(10 + i) + ",part" + std::to_string(i) + ",addon_righthand\n";
    auto bytes = config::WriteResFromCsv(T_base_modelshow::Desc(), csv);
    LoadConfigManager::StoreTable(QueueNo("ModelShowContainer"), bytes, "ModelShowContainer");
    EntityManager em;
    EntityManager::SetCurrent(&em);
    // The bind point "addon_righthand" used by the table rows and the part calls is tied here to
    // the Transform of the child "hand".
    EntityAssetLoader::AddTemplate("character", "body", engine::Template::Parse(R"({"root": {"name": "body",
      "components": [{"type": "BodyBindTransform", "fields": {"infos": [{"name": "addon_righthand", "bindtrans": {"ref": "hand", "component": "Transform"}}]}}],
      "children": [{"name": "hand"}]}})", "body"));
    for (int i = 0; i < 8; ++i) EntityAssetLoader::AddTemplate("character", "part" + std::to_string(i), Simple("part"));
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("holder");
    CharacterGene gene(eObjectType::RemoteCharacter);
    // Warm the cache: one body and eight parts loaded, then given back.
    auto dress = [&] {
        gene.CreateBaseModel(4, false, holder->transform(), {});
        for (int i = 0; i < 8; ++i) gene.ChangePartModelByBindPoint(10 + i, "addon_righthand", false, {});
    };
    gene.CreateBaseModel(4, false, holder->transform(), {});
    // Frames are run after each warm-up request to let its load finish before the next one is
    // made.
    rt.Frames(4);
    for (int i = 0; i < 8; ++i) {
        gene.ChangePartModelByBindPoint(10 + i, "addon_righthand", false, {});
        rt.Frames(4);
    }
    gene.Clear();
    for (auto _ : state) {
        dress();
        // Giving the models back is not part of the goal, so the clock stops for it; each
        // iteration then starts from a cleared gene.
        state.PauseTiming();
        gene.Clear();
        state.ResumeTiming();
    }
    EntityManager::SetCurrent(nullptr);
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_DressCachedBody)->Unit(benchmark::kMicrosecond);

}  // namespace
