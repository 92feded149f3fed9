// The patch-slot table. Each slot is reached by its name; a slot takes a delegate whose
// parameters are the instance (object, null for a static function) and the function's
// arguments, and whose result is the function's result. Setting null gives the compiled
// body back.
using System;
using System.Runtime.CompilerServices;

namespace ILH
{
    public static class ILHFieldDelegateName
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string[] GetFieldNames();

        // Null when no slot has that name.
        public static SlotField GetField(string name)
        {
            if (name == null) return null;
            string[] types = SlotTypes(name);
            if (types == null) return null;
            var parameters = new string[types.Length - 1];
            Array.Copy(types, 1, parameters, 0, parameters.Length);
            return new SlotField(name, parameters, types[0]);
        }

        // [result type, parameter types...] of the slot's delegate, or null for no such slot.
        // A parameter the bridge cannot carry is reported as "?" + its native name.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern string[] SlotTypes(string name);

        // Null when taken, else why it was refused.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern string SlotSet(string name, Delegate value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Delegate SlotGet(string name);
    }

    public sealed class SlotField
    {
        public readonly string Name;
        public readonly string[] ParameterTypeNames;
        public readonly string ResultTypeName;

        internal SlotField(string name, string[] parameterTypeNames, string resultTypeName)
        {
            Name = name;
            ParameterTypeNames = parameterTypeNames;
            ResultTypeName = resultTypeName;
        }

        public Delegate GetValue() { return ILHFieldDelegateName.SlotGet(Name); }

        // Refused with ArgumentException when the delegate's shape is not the slot's.
        public void SetValue(Delegate value)
        {
            string error = ILHFieldDelegateName.SlotSet(Name, value);
            if (error != null) throw new ArgumentException(error, "value");
        }
    }
}
