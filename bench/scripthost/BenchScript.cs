using System;
using ILH;

public static class BenchScript
{
    public static void Fill()
    {
        ILHFieldDelegateName.GetField("__Bench_Adder__Add_Int32_Int32_Int32__Delegate")
            .SetValue(new Func<object, int, int, int>((o, a, b) => a + b));
    }
}
