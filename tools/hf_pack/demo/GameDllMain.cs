// The demo hot-fix script: reports its version, shows that patching is in force by
// replacing the manager's probe, and puts a label on the update screen.
using System;
using Corv;
using ILH;

public static class GameDllMain
{
    public static void Start()
    {
        HFManager.dllVer = "0.9.1-demo";
        var probe = ILHFieldDelegateName.GetField("__ILH_HFManager__TestHF_Void__Delegate");
        if (probe != null)
            probe.SetValue(new Action<object>(self => Debug.Log("ILH in force: demo script " + HFManager.dllVer)));
        var root = SceneObject.Find("UI Root");
        if (root != null) root.AddLabel("HotFixTip", "Spt v" + HFManager.dllVer + " hot-fix demo script loaded");
    }
}
