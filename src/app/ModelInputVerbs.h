#pragma once
// The scripted input's "model" verb: a bare stage for the model view the panels use
// (GuiModelBag), to dress one body with chosen part styles without opening a feature:
//   model show JOB SEX [CLOTH [WEAPON [WING]]]
//                     opens the role-model panel ("UI Root/Pad_RoleModel") and dresses its
//                     model view with the body of JOB and SEX and the given part styles
//   model close       closes it again
// Registered before main, so scripts may use them from their first line.
namespace app {

class ModelInputVerbs {
public:
    static void Register();
};

}  // namespace app
