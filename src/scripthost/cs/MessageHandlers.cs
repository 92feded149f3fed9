// Server-message handlers written in script code. The client copies the payload on its
// receive thread; the script object is made, built and run on the main thread, just before
// its action.
using System;
using System.Runtime.CompilerServices;

namespace NetSocket.Handler
{
    public abstract class IMessageHandler
    {
        public abstract void buildMessage(byte[] data, int messageId);
        public abstract void action();
        public virtual string getMessageString() { return GetType().FullName; }
    }
}

public static class MessageHandler
{
    // Serves the id with the script handler type (a NetSocket.Handler.IMessageHandler).
    public static void AddMessageHandler(int messageId, Type handlerType)
    {
        if (handlerType == null) throw new ArgumentNullException("handlerType");
        NativeAdd(messageId, handlerType.FullName);
    }
    public static void RemoveMainMessageHandler(int messageId) { NativeRemove(messageId); }

    [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeAdd(int messageId, string typeFullName);
    [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeRemove(int messageId);
}
