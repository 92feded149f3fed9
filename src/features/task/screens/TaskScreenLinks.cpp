#include "features/task/screens/TaskScreenLinks.h"

#include "features/role/Pad_RoleInfoData.h"
#include "features/task/MissionData.h"
#include "features/stronger/BeStrongRed.h"

void InstallTaskScreenLinks() {
    MissionLinks::StrongShowList = [] { return Pad_RoleInfoData::Instance().StrongRed.GetShowList(); };
}
