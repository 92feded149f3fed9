#pragma once
// A shader as the game sees it: a name, a render queue, the properties it declares (with
// defaults) and an instance id; found by name once created or loaded. Also the global shader
// values ("Darkness", "Lighteness", ...) that every material sees.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset/Asset.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

// Instance ids of render assets (shaders, materials): negative, unique for the run, so they
// never meet the ids of scene objects.
int NewRenderAssetId();

class Shader : public Asset {
public:
    static constexpr int kGeometryQueue = 2000;

    Shader(std::string name, int renderQueue = kGeometryQueue, Bytes bytes = {});

    int GetInstanceID() const { return instanceId_; }
    int renderQueue = kGeometryQueue;
    int maximumLOD = -1;
    // Declared properties with their default values.
    ShaderProperties defaults;
    bool isSupported() const { return true; }

    // The shader registered under name; null when none was created or loaded.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // The registered shader of that name, created (geometry queue) when there is none yet.
    static std::shared_ptr<Shader> FindOrCreate(std::string_view name);
    // Registers a shader; the first one of a name stays and is returned.
    static std::shared_ptr<Shader> Register(std::shared_ptr<Shader> shader);
    // A shader description: {"name": "MainRole", "renderQueue": 2000,
    //   "properties": {"_Outline": 0.2, "_Color": [1, 1, 1, 1]}}; null with error when malformed.
    static std::shared_ptr<Shader> FromJson(std::string assetName, const nlohmann::json& doc, std::string& error);

    static int PropertyToID(std::string_view name) { return ShaderProperties::PropertyToID(name); }

    static void SetGlobalFloat(std::string_view name, float v) { SetGlobalFloat(PropertyToID(name), v); }
    static void SetGlobalFloat(int id, float v);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static float GetGlobalFloat(int id);
    static void SetGlobalVector(int id, Vector4 v);
    static Vector4 GetGlobalVector(int id);
    static void SetGlobalColor(std::string_view name, Color c) { SetGlobalColor(PropertyToID(name), c); }
    static void SetGlobalColor(int id, Color c);
    static Color GetGlobalColor(int id);
    static void SetGlobalTexture(int id, std::shared_ptr<Texture2D> t);
    static std::shared_ptr<Texture2D> GetGlobalTexture(int id);
    static const ShaderProperties& globals();
    static int globalMaximumLOD;

    // Forgets registered shaders and global values (tests).
    static void ResetAll();

private:
    int instanceId_;
};

}  // namespace engine
