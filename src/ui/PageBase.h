#pragma once
// Base of the sub-pages of panels: their own counted texture loading, a one-time set-up once
// the textures are requested, show and hide that tolerate a destroyed page, hooks the owning
// panel calls, and the release of what the page loaded when it is destroyed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class UITexture;

class PageBase : public engine::Behaviour {
public:
    PageBase();
    ~PageBase() override;

    virtual void InitUiEvents();
    // Loads the declared textures, then runs act. A texture that fails ends the load with a
    // logged error (act does not run) and lowers the loading indicator.
    virtual void LoadResource(std::function<void()> act);
    // The texture loads of the page; the action runs once every one has answered.
    void LoadTex(std::function<void()> act);
    virtual void InitLanguage();
    virtual void InitGameObject();
    virtual void ShowPage(bool isShow);
    virtual void ShowPage(bool isShow, int type);
    virtual void InitPage();
    virtual void Enable();
    virtual void SendOpenMsg();
    virtual void Disable();
    void Awake() override;
    void OnDestroy() override;

    void InitExtralData();
    bool IsShow() const;
    void LoadTextureUi(engine::Ref<UITexture> widget, const std::string& txtName, bool needMakePerfect,
                       std::function<void()> act);
    // The same, with onFailed run when the texture does not load (the page's own load counts it).
    void LoadTextureUi(engine::Ref<UITexture> widget, const std::string& txtName, bool needMakePerfect,
                       std::function<void()> act, std::function<void()> onFailed);
    // Loads a nested page template and remembers its key for release.
    template <class T>
    void LoadPageAsync(const std::string& path, engine::Ref<T> page, engine::Ref<engine::Transform> parent,
                       const std::string& rootName, std::function<void(engine::Ref<T>)> doneAct);

    std::map<std::string, int> TextureList;
    std::vector<std::string> PrefabList;
    bool IsDone = false;
    std::vector<std::string> TextureName;
    std::vector<engine::Ref<UITexture>> Textures;
    std::vector<CacheExtralTransform> ExtralTransforms;
    std::map<std::string, CacheExtralTransform> CacheExtralTransforms;

private:
    struct LoadState;
    void Step(const std::shared_ptr<LoadState>& s);
    // Loads under way: a page that goes while one runs takes its loading mark down.
    std::vector<std::weak_ptr<LoadState>> loads_;
    void RememberPrefab(const std::string& key);
};

#include "ui/GUIManager.h"

template <class T>
void PageBase::LoadPageAsync(const std::string& path, engine::Ref<T> page, engine::Ref<engine::Transform> parent,
                             const std::string& rootName, std::function<void(engine::Ref<T>)> doneAct) {
    if (GUIManager* ui = GUIManager::Instance()) ui->LoadPageAsync<T>(path, page, parent, rootName, std::move(doneAct));
    RememberPrefab(rootName + "_" + path);
}
