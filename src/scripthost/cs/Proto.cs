// Protocol messages written in script code: a class implementing Corv.Proto.IMessage is read
// from and written to the client's own coded streams, and sent on the game connection with
// its message name (the name is required: a script class's name gives no message id).
using System;
using System.Runtime.CompilerServices;

namespace Corv.Proto
{
    public interface IMessage
    {
        void MergeFrom(CodedInputStream input);
        void WriteTo(CodedOutputStream output);
        int CalculateSize();
    }

    public static class WireFormat
    {
        public const int Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5;
        public static uint MakeTag(int field, int wireType) { return (uint)(field << 3) | (uint)wireType; }
        public static int GetTagFieldNumber(uint tag) { return (int)(tag >> 3); }
        public static int GetTagWireType(uint tag) { return (int)(tag & 7); }
    }

    // A reader over the bytes of one message; usable only during the MergeFrom call it was
    // given to (afterwards every read throws ObjectDisposedException).
    public sealed class CodedInputStream
    {
        internal IntPtr ptr;
        IntPtr Live { get { if (ptr == IntPtr.Zero) throw new ObjectDisposedException("CodedInputStream"); return ptr; } }

        // The next field's tag, 0 at the end of the message.
        public uint ReadTag() { return NativeReadTag(Live); }
        public bool IsAtEnd { get { return NativeAtEnd(Live); } }
        public int ReadInt32() { return (int)NativeReadVarint(Live); }
        public long ReadInt64() { return NativeReadVarint(Live); }
        public uint ReadUInt32() { return (uint)NativeReadVarint(Live); }
        public ulong ReadUInt64() { return (ulong)NativeReadVarint(Live); }
        public bool ReadBool() { return NativeReadVarint(Live) != 0; }
        public int ReadEnum() { return (int)NativeReadVarint(Live); }
        public float ReadFloat() { return BitConverter.ToSingle(BitConverter.GetBytes(NativeReadFixed32(Live)), 0); }
        public double ReadDouble() { return BitConverter.Int64BitsToDouble(NativeReadFixed64(Live)); }
        public byte[] ReadBytes() { return NativeReadBytes(Live); }
        public string ReadString() { return System.Text.Encoding.UTF8.GetString(NativeReadBytes(Live)); }
        // Skips the field whose tag was just read.
        public void SkipLastField(uint tag) { NativeSkip(Live, tag); }
        // A nested message (length-delimited).
        public void ReadMessage(IMessage message)
        {
            if (message == null) throw new ArgumentNullException("message");
            ProtoBytes.MergeFrom(message, NativeReadBytes(Live));
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern uint NativeReadTag(IntPtr s);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeAtEnd(IntPtr s);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeReadVarint(IntPtr s);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern uint NativeReadFixed32(IntPtr s);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeReadFixed64(IntPtr s);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern byte[] NativeReadBytes(IntPtr s);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSkip(IntPtr s, uint tag);
    }

    // A writer into the buffer of one message, sized by the message's CalculateSize; usable
    // only during the WriteTo call it was given to.
    public sealed class CodedOutputStream
    {
        internal IntPtr ptr;
        IntPtr Live { get { if (ptr == IntPtr.Zero) throw new ObjectDisposedException("CodedOutputStream"); return ptr; } }

        public void WriteTag(int field, int wireType) { NativeWriteVarint(Live, WireFormat.MakeTag(field, wireType)); }
        public void WriteRawTag(uint tag) { NativeWriteVarint(Live, tag); }
        public void WriteInt32(int v) { NativeWriteVarint(Live, (ulong)(long)v); }
        public void WriteInt64(long v) { NativeWriteVarint(Live, (ulong)v); }
        public void WriteUInt32(uint v) { NativeWriteVarint(Live, v); }
        public void WriteUInt64(ulong v) { NativeWriteVarint(Live, v); }
        public void WriteBool(bool v) { NativeWriteVarint(Live, v ? 1UL : 0UL); }
        public void WriteEnum(int v) { WriteInt32(v); }
        public void WriteFloat(float v) { NativeWriteFixed32(Live, BitConverter.ToUInt32(BitConverter.GetBytes(v), 0)); }
        public void WriteDouble(double v) { NativeWriteFixed64(Live, (ulong)BitConverter.DoubleToInt64Bits(v)); }
        public void WriteBytes(byte[] v) { NativeWriteBytes(Live, v ?? new byte[0]); }
        // Bytes that are already encoded fields (no length in front).
        public void WriteRawBytes(byte[] v) { NativeWriteRaw(Live, v ?? new byte[0]); }
        public void WriteString(string v) { NativeWriteBytes(Live, System.Text.Encoding.UTF8.GetBytes(v ?? "")); }
        // A nested message (length-delimited).
        public void WriteMessage(IMessage message)
        {
            if (message == null) throw new ArgumentNullException("message");
            NativeWriteBytes(Live, ProtoBytes.ToByteArray(message));
        }

        public static int ComputeRawVarint64Size(ulong v)
        {
            int n = 1;
            while (v >= 0x80) { v >>= 7; n++; }
            return n;
        }
        public static int ComputeTagSize(int field) { return ComputeRawVarint64Size(WireFormat.MakeTag(field, 0)); }
        public static int ComputeInt32Size(int v) { return ComputeRawVarint64Size((ulong)(long)v); }
        public static int ComputeInt64Size(long v) { return ComputeRawVarint64Size((ulong)v); }
        public static int ComputeUInt32Size(uint v) { return ComputeRawVarint64Size(v); }
        public static int ComputeUInt64Size(ulong v) { return ComputeRawVarint64Size(v); }
        public static int ComputeEnumSize(int v) { return ComputeInt32Size(v); }
        public static int ComputeBoolSize(bool v) { return 1; }
        public static int ComputeFloatSize(float v) { return 4; }
        public static int ComputeDoubleSize(double v) { return 8; }
        public static int ComputeBytesSize(byte[] v)
        {
            int n = v == null ? 0 : v.Length;
            return ComputeRawVarint64Size((ulong)n) + n;
        }
        public static int ComputeStringSize(string v) { return ComputeBytesSize(System.Text.Encoding.UTF8.GetBytes(v ?? "")); }
        public static int ComputeMessageSize(IMessage m)
        {
            int n = m.CalculateSize();
            return ComputeRawVarint64Size((ulong)n) + n;
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeWriteVarint(IntPtr s, ulong v);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeWriteFixed32(IntPtr s, uint v);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeWriteFixed64(IntPtr s, ulong v);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeWriteBytes(IntPtr s, byte[] v);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeWriteRaw(IntPtr s, byte[] v);
    }

    // A message from and to its encoded bytes, through the client's message wrapper (the same
    // path the connection's send takes).
    public static class ProtoBytes
    {
        public static void MergeFrom(IMessage message, byte[] data)
        {
            if (message == null) throw new ArgumentNullException("message");
            NativeMerge(message, data ?? new byte[0]);
        }
        public static byte[] ToByteArray(IMessage message)
        {
            if (message == null) throw new ArgumentNullException("message");
            return NativeToBytes(message);
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeMerge(object message, byte[] data);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern byte[] NativeToBytes(object message);
    }
}

namespace NetSocket
{
    // The game connection as script code reaches it.
    public static class ClientHandler
    {
        // Sends the message under its message name (required: "C_GM_COMMAND"); a name
        // without an id or a link that is down is logged by the client and sends nothing.
        public static void Send(Corv.Proto.IMessage msg, string name)
        {
            if (msg == null) throw new ArgumentNullException("msg");
            if (string.IsNullOrEmpty(name)) throw new ArgumentException("a script message is sent with its message name", "name");
            NativeSend(msg, name);
        }

        // Adds or replaces the id of a message name (messages the id list does not name).
        public static void AddMsgId(string name, int id)
        {
            if (name == null) throw new ArgumentNullException("name");
            NativeAddMsgId(name, id);
        }
        // The bytes as they are, with no frame header (scrambled when a send cipher is set).
        public static void Send(byte[] bytes)
        {
            if (bytes == null) throw new ArgumentNullException("bytes");
            NativeSendRaw(bytes);
        }
        // One byte per character: its low eight bits.
        public static void SendText(string text) { NativeSendText(text ?? ""); }
        public static byte[] Encrypt(int seed, byte[] bytes) { return NativeEncrypt(seed, bytes); }
        public static void EnableEncrypt(bool on) { NativeEnableEncrypt(on); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSend(object msg, string name);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeAddMsgId(string name, int id);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSendRaw(byte[] bytes);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSendText(string text);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern byte[] NativeEncrypt(int seed, byte[] bytes);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeEnableEncrypt(bool on);
    }
}
