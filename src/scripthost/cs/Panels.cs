// The panel loader as script code reaches it: a panel bundle opened by name and placed under
// the UI root, the same loader the UI manager uses for its bundle panels.
using System;
using System.Runtime.CompilerServices;
using Corv;

namespace ILH
{
    public static class GeneralPadManager
    {
        // doneAction gets the panel's object once it is placed (null when it has no panel
        // component); it is not called when the load fails or the panel is still loading.
        public static void OpenPad(string padName, Action<SceneObject> doneAction, bool isShow)
        {
            NativeOpenPad(padName ?? "", doneAction, isShow);
        }
        public static void DestroyPad(string padName) { NativeDestroyPad(padName ?? ""); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeOpenPad(string padName, Action<SceneObject> done, bool isShow);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeDestroyPad(string padName);
    }
}
