// The layers road's script: from its entry it replaces one function of each layer the client
// runs on its way to the first map and a panel there (network, world, UI framework, a feature
// panel). Each replacement says in the log that it ran; the panel's also shows on screen.
using System;
using Corv;
using ILH;

public static class GameDllMain {
    static int soundCalls;

    public static void Start() {
        HFManager.dllVer = "4.2.0-layers";
        // Network: the connection's reconnect tip is hidden by the fix (there is none at first connect).
        ILHFieldDelegateName.GetField("__NetSocket_NetworkManager__HideReconnectTip_Void__Delegate")
            .SetValue(new Action<object>(self => Debug.Log("fix ran net NetworkManager.HideReconnectTip")));
        // World: the sound player asks the fix whether a sound may play, and the fix keeps it quiet.
        ILHFieldDelegateName.GetField("__Audio_AudioManager__CanPlay_String_Boolean_Boolean__Delegate")
            .SetValue(new Func<object, string, bool, bool>((self, name, testName) => {
                if (soundCalls++ == 0)
                    Debug.Log("fix ran world AudioManager.CanPlay " + name);
                return false;
            }));
        // UI framework: the panel check against the tutorial's allowed panels is the fix's (no tutorial runs).
        ILHFieldDelegateName.GetField("__PadBase__GuideCheck_Void__Delegate")
            .SetValue(new Action<object>(self => Debug.Log("fix ran ui PadBase.GuideCheck")));
        // A feature panel: the login panel's captions are the fix's.
        ILHFieldDelegateName.GetField("__LoginPanel__FillCaptions_Void__Delegate").SetValue(new Action<object>(self => {
            Debug.Log("fix ran panel LoginPanel.FillCaptions");
            var root = SceneObject.Find("UI Root");
            if (root != null)
                root.AddLabel("FixCaption", "captions by the fix");
        }));
    }
}
