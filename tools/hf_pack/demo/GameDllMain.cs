// The demo hot-fix script: reports its version, shows that patching is in force by
// replacing the manager's probe, and puts a label on the UI root that a script behaviour
// then keeps.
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
        if (root == null) return;
        var tip = root.AddLabel("HotFixTip", "Spt v" + HFManager.dllVer + " hot-fix demo script loaded");
        if (tip != null) tip.AddGeneralComponent("DemoTipBehaviour");
    }
}

// Runs on the label's object: marks the label once its first frame has come.
public class DemoTipBehaviour : GeneralScriptBehaviour
{
    void Start()
    {
        var go = gameObject;
        if (go != null) go.LabelText = go.LabelText + " (script behaviour running)";
    }
}
