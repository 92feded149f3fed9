#include "world/effects/shader/WorldShaderLinks.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/entity/controller/BaseController.h"

void InstallWorldShaderLinks() {
    WorldObjectHooks::LoadShader = [](BaseController& bc, const std::string& name,
                                      std::function<void(std::shared_ptr<engine::Shader>)> done) {
        ShaderEfectManagerN* shaders = ShaderEfectManagerN::Instance();
        if (!shaders) {
            engine::LogError("shader " + name + ": no shader manager");
            return;
        }
        // The object's own routine: it ends with the object, so no late shader lands on a body gone.
        bc.StartCoroutine(shaders->ChangeRenderShader(name, std::move(done)));
    };
}
