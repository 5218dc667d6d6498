// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// WAV files: the writer's bytes against a literal, the reader on the layouts that files in the
// wild have, and on hostile headers, each of which is told and none of which crashes or hangs.

#include "base/ioerror.h"
#include "sound/wav.h"
#include "testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace
{

// Keeps the low 16 bits of `v`, so one helper serves header fields and signed samples alike: -2
// becomes 0xFFFE and is stored as fe ff.
QByteArray u16(int v)
{
    char b[2];
    qToLittleEndian(static_cast<quint16>(v), b);
    // The length is given because the bytes are binary: a zero among them would otherwise end the
    // array early.
    return QByteArray(b, 2);
}

// Unsigned, so that sizes and rates beyond the range of int, such as 0xFFFFFFFF and 4000000000,
// can be written.
QByteArray u32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// The size field counts the body without its pad byte: "abc" gives a size of 3 and 8 + 3 + 1 = 12
// bytes in all. `id` must have at least four characters.
QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray c = QByteArray(id, 4) + u32(static_cast<quint32>(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

// The 16-byte body of a format chunk. Nothing is checked here, so rows can pass contradictory
// fields. The byte rate is rate times blockAlign in 32 bits, and wraps for 4000000000 Hz.
QByteArray format(int tag, int channels, quint32 rate, int blockAlign, int bits)
{
    return u16(tag) + u16(channels) + u32(rate) + u32(rate * quint32(blockAlign)) + u16(blockAlign) +
           u16(bits);
}

// The size covers "WAVE" and the chunks, not the first eight bytes. `chunks` is taken as raw
// bytes, so a broken chunk can be put in by hand.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + u32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray monoFormat()
{
    return chunk("fmt ", format(1, 1, 8000, 2, 16));
}

// For stereo the values are interleaved: {10, 20, -5, -7} is two frames.
QByteArray samples(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += u16(v);
    return b;
}

} // namespace

class WavTest : public QObject
{
    Q_OBJECT
private slots:
    void writerLaysOutThe44ByteHeader()
    {
        // Written out in full, without the helpers above, so a mistake in them cannot hide one in
        // the writer. The 50 bytes are a header of 44 and three samples; the RIFF size is 50 - 8 =
        // 42, or 2a.
        const QByteArray expected = QByteArray::fromHex("52494646" // RIFF
                                                        "2a000000" // 36 + 6
                                                        "57415645" // WAVE
                                                        "666d7420" // "fmt "
                                                        "10000000" // 16
                                                        "0100"
                                                        "0100"     // PCM, mono
                                                        "401f0000" // 8000 Hz
                                                        "803e0000" // 16000 bytes a second
                                                        "0200"
                                                        "1000"     // 2 bytes a frame, 16 bits
                                                        "64617461" // data
                                                        "06000000" // 6 bytes
                                                        "0100"
                                                        "feff"
                                                        "3412");
        QCOMPARE(wav::bytes({1, -2, 0x1234}), expected);
        const wav::Reading back = wav::parse(expected);
        // A failed check leaves the test function here, showing the reader's own message before
        // any field is compared.
        QVERIFY2(back.ok(), qPrintable(back.problem));
        QCOMPARE(back.audio.rate, 8000);
        QCOMPARE(back.audio.channels, 1);
        QCOMPARE(back.audio.samples, (std::vector<std::int16_t>{1, -2, 0x1234}));
    }

    // What other programs write: stereo at 44.1 kHz, the extensible format, chunks before the sound
    // (an odd one with its pad byte), a wrong RIFF size as a recorder leaves it.
    void readerTakesTheLayoutsOfTheWild()
    {
        // The "LIST" body has 3 bytes, so the data chunk starts one byte later than the size alone
        // says; a reader that forgets the pad byte loses its place.
        const QByteArray stereo = riff(chunk("fmt ", format(1, 2, 44100, 4, 16)) + chunk("LIST", "abc") +
                                       chunk("data", samples({10, 20, -5, -7})));
        wav::Reading r = wav::parse(stereo);
        QVERIFY2(r.ok(), qPrintable(r.problem));
        QCOMPARE(r.audio.rate, 44100);
        QCOMPARE(r.audio.channels, 2);
        // Each frame becomes the mean of its two channels: (10 + 20) / 2 = 15 and (-5 - 7) / 2 =
        // -6.
        QCOMPARE(wav::mono(r.audio), (std::vector<double>{15, -6}));

        const QByteArray guid = QByteArray::fromHex("0100000000001000800000aa00389b71");
        // The extension adds its own size, 22 = 2 + 4 + 16: valid bits, channel mask and
        // subformat. The real encoding is in the first two bytes of the subformat, here 1 for PCM.
        const QByteArray extensible = format(0xFFFE, 1, 16000, 2, 16) + u16(22) + u16(16) + u32(4) + guid;
        r = wav::parse(riff(chunk("fmt ", extensible) + chunk("data", samples({-1, 2}))));
        QVERIFY2(r.ok(), qPrintable(r.problem));
        QCOMPARE(r.audio.rate, 16000);
        QCOMPARE(r.audio.samples, (std::vector<std::int16_t>{-1, 2}));

        QByteArray streamed = riff(monoFormat() + chunk("data", samples({7})));
        // Four bytes replace four, so only the RIFF size changes, from 38 to its maximum. The
        // chunks must still be read.
        streamed.replace(4, 4, u32(0xFFFFFFFF));
        r = wav::parse(streamed);
        QVERIFY2(r.ok(), qPrintable(r.problem));
        QCOMPARE(r.audio.samples, (std::vector<std::int16_t>{7}));
    }

    // Each row expects the whole message, so it also fixes which fault is told first when the
    // bytes have several.
    void hostileHeadersAreTold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QByteArray data = chunk("data", samples({1, 2}));
        QTest::newRow("empty") << QByteArray() << "это не файл WAV: нет заголовка RIFF/WAVE";
        QTest::newRow("RIFF alone") << QByteArray("RIFF") << "это не файл WAV: нет заголовка RIFF/WAVE";
        // The length is explicit because the literal has zero bytes inside it.
        QTest::newRow("another RIFF form")
            << QByteArray("RIFF\4\0\0\0AVI ", 12) << "это не файл WAV: нет заголовка RIFF/WAVE";
        QTest::newRow("nothing after WAVE") << riff({}) << "файл WAV повреждён: в нём нет описания формата";
        // The body would start at offset 20, and 20 + 0xFFFFFFF0 wraps to 4 in 32 bits; an end
        // computed that way would seem to lie within the file.
        QTest::newRow("a chunk past the end") << riff(QByteArray("LIST") + u32(0xFFFFFFF0) + "xx")
                                              << "файл WAV повреждён: блок «LIST» выходит за конец файла";
        // The escape byte must come out as "?" in the message, not as itself.
        QTest::newRow("a name of control bytes past the end")
            << riff(QByteArray("\x1b[2J", 4) + u32(100))
            << "файл WAV повреждён: блок «?[2J» выходит за конец файла";
        QTest::newRow("sound cut short") << riff(monoFormat() + "data" + u32(1000) + samples({1, 2}))
                                         << "файл WAV обрезан: звука в нём меньше, чем сказано в заголовке";
        QTest::newRow("sound before the format")
            << riff(data + monoFormat()) << "файл WAV повреждён: звук стоит раньше описания формата";
        QTest::newRow("format twice") << riff(monoFormat() + monoFormat() + data)
                                      << "файл WAV повреждён: описание формата в нём дважды";
        QTest::newRow("short format") << riff(chunk("fmt ", u16(1) + u16(1) + u32(8000)) + data)
                                      << "файл WAV повреждён: описание формата короче 16 байт";
        // The encoding is told rather than the 32 bits, so the tag decides before the sample width
        // does.
        QTest::newRow("floating point")
            << riff(chunk("fmt ", format(3, 1, 8000, 4, 32)) + data)
            << "звук в файле сжат или записан не целыми числами: читается только PCM, 16 бит";
        QTest::newRow("A-law file")
            << riff(chunk("fmt ", format(6, 1, 8000, 1, 8)) + data)
            << "звук в файле сжат или записан не целыми числами: читается только PCM, 16 бит";
        QTest::newRow("extensible, not PCM")
            << riff(chunk("fmt ", format(0xFFFE, 1, 8000, 2, 16) + u16(22) + u16(16) + u32(4) +
                                      QByteArray::fromHex("0300000000001000800000aa00389b71")) +
                    data)
            << "звук в файле сжат или записан не целыми числами: читается только PCM, 16 бит";
        QTest::newRow("extensible cut short") << riff(chunk("fmt ", format(0xFFFE, 1, 8000, 2, 16)) + data)
                                              << "файл WAV повреждён: расширенное описание формата неполно";
        QTest::newRow("8 bits") << riff(chunk("fmt ", format(1, 1, 8000, 1, 8)) + data)
                                << "в файле 8-битный звук: читается только PCM, 16 бит";
        // The frame size is 0 as well, so this has to be refused before anything is divided by it.
        QTest::newRow("no channels") << riff(chunk("fmt ", format(1, 0, 8000, 0, 16)) + data)
                                     << "в файле 0 каналов: читаются только моно и стерео";
        // The 4 bytes of sound are not a whole 12-byte frame either, but the channel count is what
        // is told.
        QTest::newRow("six channels") << riff(chunk("fmt ", format(1, 6, 8000, 12, 16)) + data)
                                      << "в файле 6 каналов: читаются только моно и стерео";
        QTest::newRow("rate 0") << riff(chunk("fmt ", format(1, 1, 0, 2, 16)) + data)
                                << "частота дискретизации 0 Гц: читаются частоты от 1000 до 384000 Гц";
        // The rate is above the largest int, 2147483647; the message must show it unsigned, not as
        // a negative number.
        QTest::newRow("rate 4 GHz")
            << riff(chunk("fmt ", format(1, 1, 4000000000u, 2, 16)) + data)
            << "частота дискретизации 4000000000 Гц: читаются частоты от 1000 до 384000 Гц";
        QTest::newRow("frame of the wrong size")
            << riff(chunk("fmt ", format(1, 2, 8000, 2, 16)) + data)
            << "файл WAV повреждён: размер кадра 2 байт не отвечает 2 каналам по 16 бит";
        // Three bytes are one and a half frames. The pad byte after them must not be counted as
        // sound.
        QTest::newRow("half a frame") << riff(monoFormat() + chunk("data", "\1\2\3"))
                                      << "файл WAV повреждён: в звуке нецелое число кадров";
        QTest::newRow("empty sound") << riff(monoFormat() + chunk("data", {})) << "в файле WAV нет звука";
        QTest::newRow("no sound chunk")
            << riff(monoFormat() + chunk("LIST", "ab")) << "в файле WAV нет звука";
        // At 1000 Hz, the lowest rate read, 60001 frames last 60.001 s: one frame over the limit,
        // in a small file.
        QTest::newRow("over a minute")
            << riff(chunk("fmt ", format(1, 1, 1000, 2, 16)) + chunk("data", QByteArray(2 * 60001, '\0')))
            << "звук в файле длиннее 60 с: возьмите отрывок короче";
        // A hundred thousand empty chunks are walked through, each one once.
        QByteArray many;
        // Each chunk is eight bytes of header with size 0, so the reader has to step over the
        // header itself or it would never move on.
        for (int i = 0; i < 100000; ++i)
            many += chunk("junk", {});
        QTest::newRow("many empty chunks") << riff(monoFormat() + many) << "в файле WAV нет звука";
    }
    void hostileHeadersAreTold()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const wav::Reading r = wav::parse(bytes);
        QCOMPARE(r.problem, problem);
        // A refused file leaves no samples behind, not even those before the fault.
        QVERIFY(r.audio.samples.empty());
    }

    // A FIFO in the working folder is refused at once, not waited on.
    void readFileTakesOnlyARegularFile()
    {
        QTemporaryDir dir;
#ifdef Q_OS_UNIX
        const QString fifo = dir.filePath(QStringLiteral("talk.wav"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Opening a FIFO for reading normally blocks until a writer comes, so a reader without
        // this check would hang the test. The refusal is an exception, unlike faults in the
        // content, which come back in `problem`.
        QVERIFY_THROWS_EXCEPTION(IoError, wav::readFile(fifo));
#endif
        const QString file = dir.filePath(QStringLiteral("piece.wav"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav::bytes({5, 6}));
        // Closing flushes the buffered bytes; the file is then read by its name through another
        // handle.
        f.close();
        QCOMPARE(wav::readFile(file).audio.samples, (std::vector<std::int16_t>{5, 6}));
    }

    // The phrase shipped with the program is what the explorer plays: 8 kHz mono, about 3 s, loud
    // enough to be scaled to any level without its rounding showing.
    void shippedPhraseIsAnEightKilohertzPiece()
    {
        const wav::Reading r = wav::readFile(QStringLiteral(IKM_SOURCE_DIR "/content/sound/phrase.wav"));
        QVERIFY2(r.ok(), qPrintable(r.problem));
        QCOMPARE(r.audio.rate, 8000);
        QCOMPARE(r.audio.channels, 1);
        // Between 2 and 4 s at 8000 samples a second. It also ensures that there are samples,
        // without which `low` and `high` below could not be dereferenced.
        QVERIFY(r.audio.samples.size() >= 2 * 8000 && r.audio.samples.size() <= 4 * 8000);
        const auto [low, high] = std::minmax_element(r.audio.samples.begin(), r.audio.samples.end());
        // The peak may be on either side of zero. It is taken in int, since -32768 negated does
        // not fit in 16 bits.
        QVERIFY(std::max(-int(*low), int(*high)) > 8000);
        // Laid out as the program writes a piece.
        QFile file(QStringLiteral(IKM_SOURCE_DIR "/content/sound/phrase.wav"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file is compared, so a phrase saved with an extra chunk or another header
        // layout fails even if its samples are the same.
        QCOMPARE(wav::bytes(r.audio.samples), file.readAll());
    }
};
IKM_TEST(WavTest)

#include "tst_wav.moc"
