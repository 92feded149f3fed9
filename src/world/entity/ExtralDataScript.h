#pragma once
// Named transforms carried by a template object (panels, pages and feature objects find their
// pieces by name through it). The first entry of a name wins.
#include <map>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "world/entity/CacheExtralTransform.h"

class ExtralDataScript : public engine::Behaviour {
public:
    void Awake() override;
    // Places a hot-fix script may fill; the component itself does nothing at these moments.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // The entry of that name, null when there is none.
    const CacheExtralTransform* Get(const std::string& name) const;

    std::vector<CacheExtralTransform> ExtralTransforms;
    std::map<std::string, CacheExtralTransform> CacheExtralTransforms;
};
