#pragma once
// The scripted input's "model" verb, standing in for the panels with a role model view that
// are not built yet:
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
