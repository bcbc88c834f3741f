/*
 * Converts fingerprint templates between bytes and the stored six-bit text, and between bytes and
 * the reader's one-byte-per-character text. Encoding and decoding use the same bit accumulator: it
 * emits a character for every six bits or a byte for every eight.
 */
#include "staff/fingerprint_codec.h"

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

// The inverse of kAlphabet; -1 marks a character outside it.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'Z')
        return 10 + (u - u'A');
    if (u >= u'a' && u <= u'z')
        return 36 + (u - u'a');
    if (u == u'+')
        return 62;
    if (u == u'/')
        return 63;
    return -1;
}

} // namespace

QString EncodeFingerPrint(const QByteArray& bytes)
{
    QString text;
    text.reserve((bytes.size() * 8 + 5) / 6);
    unsigned int pending = 0;
    int pendingBits = 0;
    for (const char byte : bytes) {
        pending = (pending << 8) | static_cast<unsigned char>(byte);
        pendingBits += 8;
        while (pendingBits >= 6) {
            pendingBits -= 6;
            text.append(QLatin1Char(kAlphabet[(pending >> pendingBits) & 0x3F]));
        }
        // Only the unused low bits are kept, so after at most five left over the next shift holds
        // at most 13 bits.
        pending &= (1u << pendingBits) - 1;
    }
    // One byte 0xFF gives '/' for its top six bits; its last two bits, shifted up to 110000, give
    // index 48, 'm'.
    if (pendingBits > 0)
        text.append(QLatin1Char(kAlphabet[(pending << (6 - pendingBits)) & 0x3F]));
    return text;
}

QByteArray DecodeFingerPrint(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 6 / 8);
    unsigned int pending = 0;
    int pendingBits = 0;
    for (const QChar c : text) {
        const int value = digitValue(c);
        if (value < 0)
            break;
        pending = (pending << 6) | static_cast<unsigned int>(value);
        pendingBits += 6;
        // Six new bits on at most seven held make at most one byte, so "/m" yields 0xFF and drops
        // four zero bits.
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.append(static_cast<char>((pending >> pendingBits) & 0xFF));
        }
        pending &= (1u << pendingBits) - 1;
    }
    return bytes;
}

QString FingerPrintTemplateText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray FingerPrintTemplateBytes(const QString& templateText)
{
    return templateText.toLatin1();
}
