// The pet panel's side list. Goal: one fill with 200 owned pets (the fighting-pet sort, the 200
// entries rendered with their order text, the tab's red dots and the marker) within 2 ms; the
// panel fills it each time a list tab opens.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_pet_order.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/Pad_Pet.h"
#include "features/pet/panel/Pet_RightListControl.h"
#include "features/role/RoleInfo.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Fills the side list repeatedly from 200 hand-built pets on a panel made from its real template.
// Order rows, pets and red flags all derive from the pet number, and the flags are set directly
// instead of through a red-dot check. One untimed fill comes first, so the loop measures refills
// of existing entries. The panel is destroyed before the pet data and tables it was filled from
// are released.
constexpr int kPets = 200;

void StoreOrders() {
    int no = 0;
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == "PetOrderContainer") no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    std::string orders = "PET_ID,PET_BASE_ID,EQUAL_ORDER,STYLE\n";
    // Order values cycle through 1 to 13, and the row id matches the PetId given to the pet of the
    // same number.
    for (int kind = 1; kind <= kPets; ++kind)
        orders += std::to_string(kind * 10 + 1) + "," + std::to_string(kind) + "," + std::to_string(kind % 13 + 1) +
                  ",501\n";
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(T_base_pet_order::Desc(), orders), "PetOrderContainer");
}

std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    // Without the variable, the template path is taken relative to the working directory.
    return s ? s : ".";
}

void BM_SideListFill200Pets(benchmark::State& state) {
    RoleInfo role;
    role.level = 60;
    role.PetUseId = kPets / 2;
    PlayerManager::characterInfo = &role;
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + std::string(k); });
    StoreOrders();
    PadDataManager::DisposAll();
    PetData* data = PadDataManager::Get<PetData>("PadPetData");
    for (int i = 1; i <= kPets; ++i) {
        auto pet = std::make_shared<PlayerPetInfo>(nullptr);
        pet->Id = i;
        pet->PetBaseId = i;
        pet->PetId = i * 10 + 1;
        pet->Grade = 4;
        pet->Level = i % 60 + 1;
        // Scatters the values so that the sort gets unsorted input without ties: pet 12 has 95028
        // and pet 13 has 2947.
        pet->Compt = (i * 7919) % 100000;
        data->PetInfos.push_back(pet);
    }
    // Every third pet can be fed.
    SimplePetRed reds;
    // Pets 3 to 198, 66 in all.
    for (int i = 3; i <= kPets; i += 3) reds.RedPetIds.push_back(i);
    data->Red.PetReds.Set(0, reds);

    auto t = engine::Template::Load(SourceDir() / "src/features/pet/panel/ui/Pad_Pet.json");
    if (!t) {
        state.SkipWithError("no pet panel template");
        return;
    }
    engine::Ref<engine::GameObject> panel = t->Instantiate();
    // A plain pointer into the panel, usable only while the panel exists.
    Pet_RightListControl* list = panel->GetComponentInChildren<Pet_RightListControl>(true).get();
    // The first fill makes the entries; the list keeps them.
    list->SetPetInfo(true, Pad_Pet::DevelopEnum::FEED);
    for (auto _ : state) benchmark::DoNotOptimize(list->SetPetInfo(true, Pad_Pet::DevelopEnum::FEED));
    // Comes after the last use of list, which belongs to this panel.
    engine::DestroyImmediate(engine::Ref<engine::Object>(panel));
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
    common::GameTexts::SetLanguage(nullptr);
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_SideListFill200Pets)->Unit(benchmark::kMillisecond);

}  // namespace
