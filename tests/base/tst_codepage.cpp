// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1251 both ways, the same on every platform: each byte as the code page's published
// table gives it, and every character back to its byte, with nothing written for a look-alike.

#include "testregistry.h"

#include "base/codepage.h"

#include <QTest>

namespace
{

// The upper half of Windows-1251 as published, 0x80 to 0xFF; 0x98 is unassigned and stands for
// itself. The lower half is ASCII.
constexpr char16_t kUpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // 0xC0 А..З
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // 0xE0 а..з
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // 0xF8
};

int tableByte(char16_t c)
{
    if (c < 0x80)
        return c;
    for (int i = 0; i < 128; ++i)
        if (kUpperHalf[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

class CodePageTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesEveryByteAsTheTableSays()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = codepage::fromWindows1251(all);
        QCOMPARE(text.size(), 256);
        for (int b = 0; b < 256; ++b)
            QCOMPARE(text.at(b).unicode(), b < 0x80 ? char16_t(b) : kUpperHalf[b - 0x80]);
        QVERIFY(codepage::fromWindows1251(QByteArray()).isEmpty());
    }

    // Every character of the Basic Multilingual Plane at once: those of the table become their
    // byte and all others SUB, so no system's "best fit" writes "a" for "ä" or "-" for "−".
    void encodesOnlyWhatTheTableHas()
    {
        QString text;
        QByteArray expected;
        for (int u = 0; u < 0x10000; ++u) {
            if (u >= 0xD800 && u < 0xE000)
                continue;
            text.append(QChar(char16_t(u)));
            const int b = tableByte(char16_t(u));
            expected.append(b < 0 ? '\x1A' : char(b));
        }
        bool complete = true;
        const QByteArray bytes = codepage::toWindows1251(text, &complete);
        QVERIFY(!complete);
        QCOMPARE(bytes.size(), expected.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes[i] != expected[i])
                QFAIL(qPrintable(QStringLiteral("U+%1 gives byte 0x%2, not 0x%3")
                                     .arg(text.at(i).unicode(), 4, 16, QChar(u'0'))
                                     .arg(quint8(bytes[i]), 2, 16, QChar(u'0'))
                                     .arg(quint8(expected[i]), 2, 16, QChar(u'0'))));
    }

    void encodesTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        QTest::newRow("empty") << QString() << QByteArray() << true;
        QTest::newRow("Cyrillic, the number sign")
            << QStringLiteral("Ёж №5") << QByteArray("\xa8\xe6 \xb9\x35") << true;
        QTest::newRow("SUB itself") << QStringLiteral("a\x1a") << QByteArray("a\x1a") << true;
        QTest::newRow("a surrogate pair is one character")
            << QString::fromUtf8("a\xF0\x9F\x98\x80z") << QByteArray("a\x1az") << false;
        QTest::newRow("a lone surrogate")
            << (QStringLiteral("a") + QChar(char16_t(0xD800)) + QStringLiteral("z")) << QByteArray("a\x1az")
            << false;
        QTest::newRow("a lone surrogate at the end")
            << (QStringLiteral("a") + QChar(char16_t(0xDC00))) << QByteArray("a\x1a") << false;
    }
    void encodesTexts()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        bool all = !complete;
        QCOMPARE(codepage::toWindows1251(text, &all), bytes);
        QCOMPARE(all, complete);
        QCOMPARE(codepage::toWindows1251(text), bytes);
    }
};

IKM_TEST(CodePageTest)
#include "tst_codepage.moc"
