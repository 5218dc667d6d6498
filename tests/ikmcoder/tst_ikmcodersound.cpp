// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "ikmcoder sound" as a teacher runs it: the WAV file it writes, read byte by byte, against the
// independent A-law and µ-law coders of tests/common and the uniform quantisers' definition, and
// the SNR it prints recomputed from them.

#include "alaworacle.h"
#include "mulaworacle.h"
#include "testregistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace
{

// The unnamed namespace keeps toolPath(), Run and ikmcoder() local to this source, so they do not
// clash with the helpers of the same names in tst_ikmcoder.cpp.
QString toolPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../" IKM_IKMCODER_FILE);
}

// Only decoded text is kept here, as the sound itself is read from the WAV file. A status of -1
// means the run did not end normally.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Waits up to two minutes for the tool. After a crash, a timeout or a failed start the result
// keeps its defaults, and the check for status 0 then fails.
Run ikmcoder(const QStringList &args)
{
    QProcess p;
    p.start(toolPath(), args);
    Run r;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Uniform quantiser over -2048 to 2048 that puts out the middle of each step. With 256 levels the
// step is 16, so a level of 5 falls in step 0 and gives 8. An overload of 5000 is held at step 127
// and gives 2040, and -5000 gives -2040.
double uniform(double level, int levels)
{
    const double step = 4096.0 / levels;
    return (std::clamp(std::floor(level / step), -levels / 2.0, levels / 2.0 - 1) + 0.5) * step;
}

// What the coder named puts out for a 16-bit sample (16 to one у.е.), on the same scale.
double codedSample(const QString &law, int sample)
{
    // Divided by 16, the 16-bit range of ±32768 becomes the coders' ±2048. A sample of 100 is
    // 6.25, which "u8" turns into 8, or 128 as a sample.
    const double level = sample / 16.0;
    if (law == QLatin1String("a"))
        return 16 * alaworacle::code(level).decoded;
    if (law == QLatin1String("mu"))
        return 16 * mulaworacle::code(level).decoded();
    // A name other than "a", "mu" and "u8" ends up here as 12 bits, so a new law needs a branch of
    // its own above.
    return 16 * uniform(level, law == QLatin1String("u8") ? 256 : 4096);
}

// The 44-byte header of an 8 kHz 16-bit mono file of `samples` samples.
QByteArray header(int samples)
{
    // fromHex() skips the blank between the digits. The two size fields are zero here and are
    // filled in below, since they depend on the number of samples.
    QByteArray h =
        QByteArray::fromHex("52494646000000005741564566 6d74201000000001000100401f0000803e000002001000"
                            "6461746100000000");
    // The first size counts the file without its first 8 bytes: 44 + 2n - 8 = 36 + 2n. The second
    // counts the sample bytes alone. For 24000 samples they are 48036 and 48000, low byte first.
    qToLittleEndian<quint32>(quint32(36 + 2 * samples), h.data() + 4);
    qToLittleEndian<quint32>(quint32(2 * samples), h.data() + 40);
    return h;
}

// Reads signed 16-bit samples, low byte first, from behind the 44-byte header. A file with nothing
// after the header gives an empty list, and a single byte left at the end is ignored.
std::vector<int> samplesOf(const QByteArray &file)
{
    std::vector<int> s;
    for (int i = 44; i + 1 < file.size(); i += 2)
        s.push_back(qFromLittleEndian<qint16>(file.constData() + i));
    return s;
}

// A file that cannot be opened reads as empty, so a missing output shows as a wrong header or
// wrong samples.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the exact line the tool prints, from the ratio of the signal's energy to that of the
// error. A ratio of 1000 gives "SNR 30,00 dB". y must be at least as long as x, and the two must
// differ somewhere, or the noise is 0.
QString snrText(const std::vector<int> &x, const std::vector<double> &y)
{
    double signal = 0, noise = 0;
    for (std::size_t n = 0; n < x.size(); ++n) {
        signal += double(x[n]) * x[n];
        noise += (x[n] - y[n]) * (x[n] - y[n]);
    }
    return QStringLiteral("SNR %1 dB\n")
        .arg(QString::number(10 * std::log10(signal / noise), 'f', 2)
                 .replace(QLatin1Char('.'), QLatin1Char(',')));
}

} // namespace

// The tests work out the expected samples themselves, input rounded to 16 bits first and coded
// after that, and compare them with the file one by one. The same two lists then give the expected
// SNR line.
class IkmcoderSoundTest : public QObject
{
    Q_OBJECT
private slots:
    // A 1000 Hz tone of 3 s: its samples are A·sin(πn/4), A = 16·2048·10^((L - 3,14)/20).
    void toneThroughEachCoder_data()
    {
        // The levels run from near the top of the range to near the bottom. At +3 dBm0 the
        // amplitude is about 32244, just under the 16-bit limit. At -60 it is about 23, or 1.4
        // у.е., so the 12-bit coder has only a few steps to work with.
        QTest::addColumn<QString>("law");
        QTest::addColumn<double>("dbm0");
        QTest::newRow("A-law, -20 dBm0") << "a" << -20.0;
        QTest::newRow("A-law, +3 dBm0") << "a" << 3.0;
        QTest::newRow("mu-law, -45 dBm0") << "mu" << -45.0;
        QTest::newRow("mu-law, 0 dBm0") << "mu" << 0.0;
        QTest::newRow("uniform 8 bits, -30 dBm0") << "u8" << -30.0;
        QTest::newRow("uniform 12 bits, -60 dBm0") << "u12" << -60.0;
    }
    void toneThroughEachCoder()
    {
        QFETCH(QString, law);
        QFETCH(double, dbm0);
        QTemporaryDir dir;
        const QString coded = dir.filePath(QStringLiteral("coded.wav"));
        const QString error = dir.filePath(QStringLiteral("error.wav"));
        const QString level = QString::number(dbm0);
        const Run run = ikmcoder({QStringLiteral("sound"), QStringLiteral("--tone"), QStringLiteral("1000"),
                                  QStringLiteral("--law"), law, QStringLiteral("--level"), level,
                                  QStringLiteral("--out"), coded});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // The second run asks for the error signal instead of the coded one and writes its options
        // with "=", so both forms are tried on the same tone.
        QCOMPARE(ikmcoder({QStringLiteral("sound"), QStringLiteral("--tone=1000"),
                           QStringLiteral("--law=") + law, QStringLiteral("--level=") + level,
                           QStringLiteral("--error"), QStringLiteral("--out"), error})
                     .status,
                 0);

        const double amplitude = 16 * 2048 * std::pow(10.0, (dbm0 - 3.14) / 20);
        std::vector<int> original(24000);
        std::vector<double> expected(24000);
        // At 8 kHz a 1000 Hz tone repeats every 8 samples. Taking n modulo 8 keeps the argument of
        // sin() small, so each period rounds to the same numbers.
        for (int n = 0; n < 24000; ++n) {
            original[std::size_t(n)] = int(std::lround(amplitude * std::sin(M_PI * (n % 8) / 4)));
            expected[std::size_t(n)] = codedSample(law, original[std::size_t(n)]);
        }
        const QByteArray codedFile = readAll(coded), errorFile = readAll(error);
        // The header holds the sizes, so comparing it also checks the number of samples the file
        // claims to have.
        QCOMPARE(codedFile.left(44), header(24000));
        QCOMPARE(errorFile.left(44), header(24000));
        const std::vector<int> y = samplesOf(codedFile), e = samplesOf(errorFile);
        QCOMPARE(y.size(), std::size_t(24000));
        for (std::size_t n = 0; n < y.size(); ++n) {
            // At -20 dBm0 with the A-law, sample 1 is 1614, or 100.875 у.е. It decodes to 102,
            // which is 1632 in the coded file, and the error file must hold 1632 - 1614 = 18.
            QCOMPARE(y[n], int(expected[n]));
            QCOMPARE(e[n], int(expected[n]) - original[n]);
        }
        QCOMPARE(run.out, snrText(original, expected));
    }

    // A file of the user's, already at 8 kHz: brought to the level by its mean power.
    void fileThroughTheCoder()
    {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.wav"));
        // The samples include a zero and both signs, and they are few enough to follow by hand.
        const std::vector<int> input{1000, -3000, 500, 0, 2000, -1000, 7000, -4000};
        QByteArray bytes = header(int(input.size()));
        for (int v : input) {
            char b[2];
            qToLittleEndian<qint16>(qint16(v), b);
            bytes.append(b, 2);
        }
        QFile f(in);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The file is closed before the tool starts, so nothing of it is still in the buffer.
        f.close();
        const QString out = dir.filePath(QStringLiteral("out.wav"));
        const Run run =
            ikmcoder({QStringLiteral("sound"), in, QStringLiteral("--law"), QStringLiteral("a"),
                      QStringLiteral("--level"), QStringLiteral("-10"), QStringLiteral("--out"), out});
        QCOMPARE(run.status, 0);
        double power = 0;
        for (int v : input)
            power += double(v) * v;
        power /= double(input.size());
        // A sine of -10 dBm0 has the mean power A²/2.
        const double amplitude = 16 * 2048 * std::pow(10.0, (-10 - 3.14) / 20);
        // Here the mean square is 10031250 and the wanted amplitude about 7219, so the gain is
        // about 1.61. The largest sample, 7000, becomes about 11281, well inside 16 bits. A louder
        // input could need clipping, which this calculation leaves out.
        const double gain = amplitude / std::sqrt(2 * power);
        std::vector<int> original;
        std::vector<double> expected;
        for (int v : input) {
            // The scaled sample is rounded before it is coded, and the SNR is measured against the
            // rounded value. Leaving the rounding out would change both the samples near a step
            // boundary and the printed figure.
            original.push_back(int(std::lround(gain * v)));
            expected.push_back(codedSample(QStringLiteral("a"), original.back()));
        }
        const std::vector<int> y = samplesOf(readAll(out));
        QCOMPARE(y, std::vector<int>(expected.begin(), expected.end()));
        QCOMPARE(run.out, snrText(original, expected));
    }

    void badLinesAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // A correct ending for the command line, so that in the rows using it the fault is in the
        // words before it.
        const QStringList rest{QStringLiteral("--level"), QStringLiteral("0"), QStringLiteral("--out"),
                               QStringLiteral("x.wav")};
        QTest::newRow("no law") << (QStringList{"--tone", "1000"} + rest) << 2
                                << "ikmcoder sound: --law is missing (see \"ikmcoder sound --help\")\n";
        QTest::newRow("unknown law") << (QStringList{"--tone", "1000", "--law", "b"} + rest) << 2
                                     << "ikmcoder sound: --law must be a, mu, u8 or u12, not \"b\"\n";
        QTest::newRow("tone too low")
            << (QStringList{"--tone", "299", "--law", "a"} + rest) << 2
            << "ikmcoder sound: --tone must be a number from 300 to 3400, not \"299\"\n";
        // This row writes out its own ending because --level is the option under test. The message
        // must quote the value as typed, with its comma.
        QTest::newRow("level too high")
            << QStringList{"--tone", "1000", "--law", "a", "--level", "3,5", "--out", "x.wav"} << 2
            << "ikmcoder sound: --level must be a number from -60 to 3, not \"3,5\"\n";
        QTest::newRow("file and tone")
            << (QStringList{"in.wav", "--tone", "1000", "--law", "a"} + rest) << 2
            << "ikmcoder sound: give one IN.wav or --tone HZ (see \"ikmcoder sound --help\")\n";
        // The command line is in order and only the file is absent, hence status 1 and not 2.
        QTest::newRow("no file") << (QStringList{"missing.wav", "--law", "a"} + rest) << 1
                                 << "ikmcoder sound: missing.wav: файл не найден\n";
    }
    void badLinesAreRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QProcess p;
        // The file names are relative, so the run is placed in an empty folder. There missing.wav
        // is sure to be absent, and an x.wav could come only from the tool.
        p.setWorkingDirectory(dir.path());
        p.start(toolPath(), QStringList{QStringLiteral("sound")} + args);
        QVERIFY(p.waitForFinished(120000));
        // The whole of standard error is compared, so a second message or a missing line end also
        // fails.
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), message);
        QCOMPARE(p.exitCode(), status);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.wav"))));
    }

    // The µ-law's characteristic and error tables beside the A-law's, against the µ-law oracle.
    void mulawTablesAgreeWithTheOracle()
    {
        const Run run = ikmcoder({QStringLiteral("error"), QStringLiteral("--law"), QStringLiteral("mu"),
                                  QStringLiteral("--csv")});
        QCOMPARE(run.status, 0);
        QString text = run.out;
        // Decoding may drop the byte order mark or keep it as the first character. Either way the
        // text now begins with the header.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("Uвх, у.е.;Uдек, у.е.;Ошибка, у.е.;Шаг, у.е."));
        // The text ends with CR LF, so the split leaves an empty string at the end. With the
        // header already taken off, 512 rows remain, two for each of the 256 words.
        lines.removeLast();
        QCOMPARE(lines.size(), 512);
        // Even rows are the lower ends of the intervals and odd rows the upper ones. The level is
        // moved inwards by a millionth before it is coded, because an end itself may belong to the
        // neighbouring word.
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList cells = lines[i].split(QLatin1Char(';'));
            // The cell is copied first, since replace() works in place and the list is const.
            const double level = QString(cells[0]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            const double decoded = QString(cells[1]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            // The first row of a word is where it begins (a negative word's is excluded: step inside).
            const double inside = i % 2 == 0 ? level + 1e-6 : level - 1e-6;
            QCOMPARE(decoded, mulaworacle::code(inside).decoded());
        }
    }
};
// As in the other test source, the moc output has to follow the class that is defined here.
IKM_TEST(IkmcoderSoundTest)

#include "tst_ikmcodersound.moc"
