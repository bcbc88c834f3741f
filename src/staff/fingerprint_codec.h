#pragma once

#include <QByteArray>
#include <QString>

// A fingerprint template is stored in Employee.FingerPrint as text over a
// 64-character alphabet, six bits to a character, most significant bit first.
// The suite's other programs read and write the same form.

// Three bytes give four characters, one byte two; the last character is padded
// with zero bits and no padding characters follow.
QString EncodeFingerPrint(const QByteArray& bytes);
// The bytes of a stored text. Bits left over at the end are dropped, and
// decoding stops at the first character outside the alphabet.
QByteArray DecodeFingerPrint(const QString& text);

// The reader hands templates over as text with one character per byte.
QString FingerPrintTemplateText(const QByteArray& bytes);
QByteArray FingerPrintTemplateBytes(const QString& templateText);
