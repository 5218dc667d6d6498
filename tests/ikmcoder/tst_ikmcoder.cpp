// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// ikmcoder as a teacher runs it: the code words and tables against the closed-form coder of
// oracle.h, exit statuses and messages for bad input.

#include "alaworacle.h"
#include "oracle.h"
#include "testregistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace
{

// The tool is built beside the tests' folder (build/ikmcoder, build/tests/tst_ikmcoder); the
// build names its file (ikmcoder.exe on Windows).
QString toolPath()
{
    // The macro has to expand to a string literal, because it is glued to "/../" at compile time.
    // The path starts from the running test's own folder, so it stays valid whatever the working
    // directory is.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../" IKM_IKMCODER_FILE);
}

// Result of one run of the tool. The status stays -1 unless the process ended normally, so a test
// that expects 0, 1 or 2 fails for a run that never finished.
struct Run {
    int status = -1;
    QString out;
    QString err;
    QByteArray bytes; // the output as written
};

// Runs the tool once to its end and collects both output channels. The arguments go over as a list
// with no shell between, so each string reaches the tool as one word, blanks and quotes included.
Run ikmcoder(const QStringList &args)
{
    QProcess p;
    p.start(toolPath(), args);
    Run r;
    // The wait is two minutes, and it also returns false when the program could not be started at
    // all. Leaving early destroys the QProcess, which kills a child that is still running.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r; // a crash or a hang shows as status -1
    r.status = p.exitCode();
    // Reading empties the process's buffer, so the bytes are taken once and the text is decoded
    // from that copy.
    r.bytes = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.bytes);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Reads a cell printed with a decimal comma: "-37,5" becomes -37.5. The text is taken by value
// because replace() changes it in place. A cell that is no number gives 0.
double number(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The data rows of a CSV, each split at the semicolons. Nothing unless the file is in the
// program's dialect: a byte order mark, a header and every row ended by CR LF.
QList<QStringList> csvRows(const QByteArray &bytes)
{
    // Both ends are checked before anything is cut off. The closing CR LF matters below, where the
    // last piece of the split is dropped as empty.
    if (!bytes.startsWith("\xEF\xBB\xBF") || !bytes.endsWith("\r\n"))
        return {};
    // mid(3) skips the three bytes of the byte order mark. "h\r\na\r\n" splits into "h", "a" and
    // an empty string after the last CR LF, which removeLast() takes away.
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    lines.removeLast();
    QList<QStringList> rows;
    // Row 0 is the header. It is left out of the result, so a test that cares about the column
    // titles must look at the bytes itself.
    for (int i = 1; i < lines.size(); ++i) {
        // After the split a CR or LF can remain only if it stood alone. One such row discards the
        // whole file, so a mixed set of line endings gives an empty list and not a partly read
        // table.
        if (lines[i].contains(QLatin1Char('\n')) || lines[i].contains(QLatin1Char('\r')))
            return {};
        rows << lines[i].split(QLatin1Char(';'));
    }
    return rows;
}

} // namespace

// Qt Test calls the private slots by itself: initTestCase() first, then the tests. A slot ending
// in _data fills the table for the slot of the same name, which then runs once per row and reads
// its columns with QFETCH by the names given there.
class IkmcoderTest : public QObject
{
    Q_OBJECT
private slots:
    // When this slot fails, Qt Test runs none of the tests, so a tool that was not built gives one
    // clear message and not a failure in every test.
    void initTestCase()
    {
        QVERIFY2(QFileInfo(toolPath()).isExecutable(),
                 qPrintable(QStringLiteral("%1 is missing: build the ikmcoder target").arg(toolPath())));
    }

    // Levels nobody chose by hand, with decimal commas, full stops and negative signs.
    void encodeCsvAgreesWithTheOracle()
    {
        // The seed is fixed, so every run tests the same levels and a failure can be repeated.
        QRandomGenerator random(2048);
        QStringList args{QStringLiteral("encode"), QStringLiteral("--csv")};
        // Special cases come first: zero with either sign, both ends of the range, a level far
        // beyond it, half a unit, and a level just under 1024, where the top segment begins.
        QList<double> levels{0, -0.0, 2048, -2048, 9999, 0.5, 1023.999};
        // bounded() gives 0 up to 5000, so the levels lie between -2500 and 2500 and some of them
        // overload the coder. Rounding keeps thousandths.
        for (int k = 0; k < 300; ++k)
            levels << std::round((random.bounded(5000.0) - 2500) * 1000) / 1000;
        for (int k = 0; k < levels.size(); ++k) {
            // Seventeen significant digits are enough to bring back the same double, so the tool
            // and the oracle code the same level even next to a boundary.
            QString text = QString::number(levels[k], 'g', 17);
            // Odd places get a comma: 0.5 at index 5 is passed as "0,5", while 1023.999 at index 6
            // keeps its full stop.
            if (k % 2)
                text.replace(QLatin1Char('.'), QLatin1Char(','));
            args << text;
        }
        // The levels go over in a single run, which also shows that the rows come out in the order
        // of the arguments.
        const Run r = ikmcoder(args);
        QCOMPARE(r.status, 0);
        const QList<QStringList> rows = csvRows(r.bytes);
        // QCOMPARE leaves the test when it fails, so the size checks here and in the loop must
        // come before the indexing they protect.
        QCOMPARE(rows.size(), levels.size());
        for (int k = 0; k < levels.size(); ++k) {
            const oracle::Word w = oracle::encode(levels[k]);
            const QStringList &row = rows[k];
            QCOMPARE(row.size(), 8);
            QCOMPARE(number(row[0]), levels[k]);
            QCOMPARE(row[1], w.text());
            QCOMPARE(row[2].toInt(), w.code());
            QCOMPARE(row[3].toInt(), w.segment);
            QCOMPARE(row[4].toInt(), w.step);
            QCOMPARE(number(row[5]), w.reference());
            QCOMPARE(number(row[6]), w.decoded());
            // The error is the decoded level minus the input, for example 172 - 171 = 1. A fixed
            // tolerance is used because QCOMPARE's relative one is too strict for a small
            // difference of two rounded decimals.
            QVERIFY(std::fabs(number(row[7]) - (w.decoded() - levels[k])) < 1e-6);
        }
    }

    // Each row gives a level as typed and the phrases the explanation must hold. The numbers can
    // be followed by hand, so a change in the wording or in the arithmetic shows here.
    void encodeTellsTheCodingAsTheLabDoes_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("phrases");
        // 171 lies in segment 4, which starts at 128 with step 8. (171 - 128) / 8 = 5.375 gives
        // level 5, so the reference is 128 + 5·8 = 168. Half a step more gives 172, an error of 1.
        // The word is sign 1, segment 100, level 0101.
        QTest::newRow("positive") << "171"
                                  << QStringList{"Uотсчета=171у.е.: кодовая комбинация \"11000101\".",
                                                 "(отсчет положительный)",
                                                 "(сегмент №4, шаг квантования 8у.е.)",
                                                 "(5 уровень квантования 4-го сегмента)",
                                                 "Uэ.с.=168у.е.",
                                                 "корректирующего эталона (4у.е.)",
                                                 "Uэ.с.=172у.е.",
                                                 "составит 1у.е."};
        // 37.5 lies in segment 2, from 32 with step 2: 5.5 / 2 = 2.75 gives level 2 and the
        // reference -36. The half step is added away from zero, giving -37, so the error is -37 -
        // (-37.5) = 0.5.
        QTest::newRow("negative with a comma")
            << "-37,5"
            << QStringList{"Uотсчета=-37,5у.е.: кодовая комбинация \"00100010\".",
                           "(отсчет отрицательный)",
                           "Uэ.с.=-36у.е.",
                           "(-1у.е.)",
                           "Uэ.с.=-37у.е.",
                           "составит 0,5у.е."};
        // A level beyond 2048 is held at the top word: 1984 + 32 = 2016, and 2016 - 2100 = -84.
        // This is the row for which the overload note is expected.
        QTest::newRow("overload") << "2100"
                                  << QStringList{"\"11111111\"", "Uэ.с.=2016у.е.", "составит -84у.е.",
                                                 "Произошла перегрузка кодера"};
    }
    void encodeTellsTheCodingAsTheLabDoes()
    {
        QFETCH(QString, level);
        QFETCH(QStringList, phrases);
        const Run r = ikmcoder({QStringLiteral("encode"), level});
        QCOMPARE(r.status, 0);
        // The phrases may stand anywhere in the output and in any order. On a failure the whole
        // output is shown with the phrase it lacks.
        for (const QString &phrase : phrases)
            QVERIFY2(r.out.contains(phrase), qPrintable(r.out + QStringLiteral("\nlacks: ") + phrase));
        // This works both ways: the overload note must be there for 2100 and must be absent for
        // the levels inside the range.
        QCOMPARE(r.out.contains(QStringLiteral("перегрузка")), level == QLatin1String("2100"));
    }

    void snrCsvAgreesWithTheOracle()
    {
        // From -60 to 6 by 11 gives -60, -49, -38, -27, -16, -5 and 6. The upper end is hit
        // exactly and must be included, hence seven rows.
        const Run r = ikmcoder({"snr", "--from", "-60", "--to", "6", "--step", "11", "--csv"});
        QCOMPARE(r.status, 0);
        // The header is checked here because csvRows() drops it. Only its beginning is compared,
        // up to the first of the SNR columns.
        QVERIFY(r.bytes.startsWith("\xEF\xBB\xBF" +
                                   QStringLiteral("L, дБм0;Амплитуда, у.е.;ИКМ-30, дБ;").toUtf8()));
        const QList<QStringList> rows = csvRows(r.bytes);
        QCOMPARE(rows.size(), 7);
        for (int k = 0; k < rows.size(); ++k) {
            const double l = -60 + 11 * k;
            QCOMPARE(number(rows[k][0]), l);
            // The same tone goes through three coders. For the uniform ones a step of 16 over
            // -2048 to 2048 makes 256 levels, and a step of 1 makes 4096, that is 8 and 12 bits.
            const double alaw = oracle::toneSnr(l, [](double x) { return oracle::encode(x).decoded(); });
            const double u8 = oracle::toneSnr(l, [](double x) { return oracle::uniform(x, 16, 2048); });
            const double u12 = oracle::toneSnr(l, [](double x) { return oracle::uniform(x, 1, 2048); });
            // The columns after level and amplitude hold A-law, 8 bits and 12 bits in that order.
            // Each may differ from the oracle by less than 0.1 dB.
            QVERIFY(std::fabs(number(rows[k][2]) - alaw) < 0.1);
            QVERIFY(std::fabs(number(rows[k][3]) - u8) < 0.1);
            QVERIFY(std::fabs(number(rows[k][4]) - u12) < 0.1);
        }
    }

    // Every sample level as printed is coded by the oracle into the word printed beside it, and a
    // zero of the sine is printed as 0.
    void signalCsvAgreesWithTheOracle_data()
    {
        // The second column is the number of samples whose level must be printed as a plain 0.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("zeros");
        // No options are given here, so the 4 depends on the tool's default signal and has to
        // change together with those defaults.
        QTest::newRow("the window's default") << QStringList{} << 4;
        // At 8 samples per millisecond 5 ms hold 40 samples. A 4000 Hz sine is sampled at
        // multiples of π, where sin() computed in floating point is tiny but not exactly 0, and
        // the large amplitude magnifies what is left.
        QTest::newRow("4000 Hz, every sample zero")
            << QStringList{"--amplitude", "9999", "--frequency", "4000", "--duration", "5"} << 40;
        // 1448.1546878700494 is 1024·√2, so the samples at odd multiples of 45 degrees fall on
        // ±1024, a segment boundary. 20 ms hold 160 samples in periods of 8, each with two zeros:
        // 40 in all.
        QTest::newRow("crests on segment boundaries")
            << QStringList{"--amplitude", "1448,1546878700494", "--frequency", "1000", "--duration", "20"}
            << 40;
        QTest::newRow("no zeros") << QStringList{"--amplitude", "2500", "--frequency", "1234.5",
                                                 "--phase",     "0,3",  "--duration",  "20"}
                                  << 0;
    }
    void signalCsvAgreesWithTheOracle()
    {
        QFETCH(QStringList, options);
        QFETCH(int, zeros);
        const Run r = ikmcoder(QStringList{"signal", "--csv"} + options);
        QCOMPARE(r.status, 0);
        int zerosSeen = 0;
        for (const QStringList &row : csvRows(r.bytes)) {
            QCOMPARE(row.size(), 9);
            // The level is taken from the printed text, not computed again. It must therefore be
            // printed with enough digits to give the same word, which is hardest on a segment
            // boundary.
            const double level = number(row[2]);
            const oracle::Word w = oracle::encode(level);
            QVERIFY2(row[3] == w.text(), qPrintable(row.join(QLatin1Char(';'))));
            QCOMPARE(number(row[7]), w.decoded());
            QVERIFY(std::fabs(number(row[8]) - (w.decoded() - level)) < 1e-9);
            // The text is compared and not the value, so "-0" or a tiny remainder such as "1e-12"
            // does not count as a zero.
            zerosSeen += row[2] == QLatin1String("0");
        }
        QCOMPARE(zerosSeen, zeros);
    }

    // Each of the 256 code words takes two rows, one for either end of its interval, which makes
    // 512.
    void errorCsvAgreesWithTheOracle()
    {
        const Run r = ikmcoder({"error", "--csv"});
        QCOMPARE(r.status, 0);
        const QList<QStringList> rows = csvRows(r.bytes);
        QCOMPARE(rows.size(), 512);
        for (int k = 0; k < rows.size(); k += 2) {
            // Each pair of rows is one code word's interval: its middle tells the oracle's word.
            const double from = number(rows[k][0]), to = number(rows[k + 1][0]);
            // An end of an interval is shared with the neighbouring word, so coding it could give
            // either. The middle is clear of both: for 168 to 176 it is 172, which decodes to 172
            // with errors of 4 and -4 at the ends.
            const oracle::Word w = oracle::encode((from + to) / 2);
            QCOMPARE(number(rows[k][1]), w.decoded());
            QCOMPARE(number(rows[k][2]), w.decoded() - from);
            QCOMPARE(number(rows[k + 1][2]), w.decoded() - to);
            QCOMPARE(rows[k][3].toInt(), w.step);
        }
    }

    // The ends of the ranges are taken: a silent signal, and a table of protection at one level.
    void edgesOfTheRangesAreTaken()
    {
        // With amplitude 0 every sample must be coded as 10000000, the positive zero.
        const Run silent = ikmcoder({"signal", "--amplitude", "0", "--csv"});
        QCOMPARE(silent.status, 0);
        const QList<QStringList> samples = csvRows(silent.bytes);
        // Without this check the loop below would pass on an empty table.
        QVERIFY(!samples.isEmpty());
        for (const QStringList &row : samples) {
            // value() gives an empty string where a cell is missing, so a short row fails the
            // comparison and does not stop the program with an index error.
            QCOMPARE(row.value(2), QStringLiteral("0"));
            QCOMPARE(row.value(3), QStringLiteral("10000000"));
        }
        // With equal ends the range is one point, and it must not be taken for a reversed one.
        const Run one = ikmcoder({"snr", "--from", "-10", "--to", "-10", "--csv"});
        QCOMPARE(one.status, 0);
        const QList<QStringList> levels = csvRows(one.bytes);
        QCOMPARE(levels.size(), 1);
        QCOMPARE(levels[0].value(0), QStringLiteral("-10"));
    }

    // Status 1 goes with a level that cannot be read, status 2 with a command line that is wrong
    // in itself. The message is a part of the expected text, often with the offending word in
    // quotes.
    void badInputIsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << 2 << "Usage:";
        QTest::newRow("unknown command") << QStringList{"decode"} << 2 << "unknown command \"decode\"";
        QTest::newRow("level not a number") << QStringList{"encode", "12a"} << 1 << "\"12a\" is not a level";
        // 1e400 is written as a proper number but is beyond the range of a double, so it has to be
        // refused as well.
        QTest::newRow("level too large") << QStringList{"encode", "1e400"} << 1 << "\"1e400\" is not a level";
        QTest::newRow("two separators") << QStringList{"encode", "1.5,2"} << 1 << "is not a level";
        QTest::newRow("no level") << QStringList{"encode"} << 2 << "expected at least one LEVEL";
        QTest::newRow("zero step") << QStringList{"snr", "--step", "0"} << 2 << "--step must be at least";
        QTest::newRow("reversed range")
            << QStringList{"snr", "--from", "0", "--to", "-10"} << 2 << "is below";
        QTest::newRow("frequency above 4000") << QStringList{"signal", "--frequency", "5000"} << 2
                                              << "--frequency must be above 0 and at most 4000";
        // A sine of no frequency or no duration has no samples to code: both bounds are excluded.
        QTest::newRow("frequency 0") << QStringList{"signal", "--frequency", "0"} << 2
                                     << "--frequency must be above 0 and at most 4000, not 0";
        QTest::newRow("duration 0") << QStringList{"signal", "--duration", "0"} << 2
                                    << "--duration must be above 0 and at most 100, not 0";
        QTest::newRow("option without value") << QStringList{"signal", "--amplitude"} << 2 << "needs a value";
        QTest::newRow("unknown option") << QStringList{"characteristic", "--fast"} << 2 << "unknown option";
        // Common number parsers, such as C's strtod, read "nan" as a value, and a NaN fails every
        // range comparison. It has to be refused on its own account.
        QTest::newRow("nan") << QStringList{"signal", "--phase", "nan"} << 2 << "is not a number";
        // The first wrong word is the one named, whatever follows it.
        QTest::newRow("unknown option before a bad number")
            << QStringList{"snr", "--bogus", "1", "--from", "x"} << 2 << "unknown option \"--bogus\"";
        QTest::newRow("bad number before an unknown option")
            << QStringList{"snr", "--from", "x", "--bogus"} << 2 << "--from: \"x\" is not a number";
        QTest::newRow("bad numbers in the order typed")
            << QStringList{"snr", "--to", "x", "--from", "y"} << 2 << "--to: \"x\" is not a number";
        // "1" is used up as the value of --from, so "7" stands where an option is expected and is
        // reported as one, although it has no dash.
        QTest::newRow("stray word after an option")
            << QStringList{"snr", "--from", "1", "7", "--to", "2"} << 2 << "unknown option \"7\"";
        // The word after --from is taken as its value even when it looks like an option. So the
        // complaint is about a bad number and not about a missing value.
        QTest::newRow("option where a value belongs")
            << QStringList{"snr", "--from", "--to", "5"} << 2 << "--from: \"--to\" is not a number";
        QTest::newRow("end of options as a value")
            << QStringList{"snr", "--from", "--"} << 2 << "--from: \"--\" is not a number";
        QTest::newRow("end of options")
            << QStringList{"snr", "--from", "1", "--"} << 2 << "unknown option \"--\"";
        QTest::newRow("long option after one dash")
            << QStringList{"snr", "-from", "5"} << 2 << "unknown option \"-from\"";
        // The message names only what stands before the "=".
        QTest::newRow("unknown option with a value")
            << QStringList{"signal", "--volume=3"} << 2 << "unknown option \"--volume\"";
        QTest::newRow("flag with a value")
            << QStringList{"characteristic", "--csv=1"} << 2 << "unknown option \"--csv\"";
        QTest::newRow("help spelled otherwise")
            << QStringList{"error", "--h"} << 2 << "unknown option \"--h\"";
    }
    void badInputIsRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Run r = ikmcoder(args);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Nothing may reach standard output on a refusal, so a file the output is redirected to
        // does not receive half a table.
        QVERIFY(r.out.isEmpty());
    }

    // Every way of writing the options gives the same one-row table: "=" or a blank before the
    // value, --csv anywhere (even between an option and its value), the last of a repeated option.
    void optionFormsAreTaken_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("blank") << QStringList{"snr", "--from", "-10", "--to", "-10", "--csv"};
        QTest::newRow("equals") << QStringList{"snr", "--from=-10", "--to=-10", "--csv"};
        QTest::newRow("csv first") << QStringList{"snr", "--csv", "--to", "-10", "--from", "-10"};
        QTest::newRow("csv before a value") << QStringList{"snr", "--from", "--csv", "-10", "--to", "-10"};
        // The first --from would make the range 5 to -10, which is reversed. The row passes only
        // if the ends are compared after the last --from has replaced it.
        QTest::newRow("repeated") << QStringList{"snr", "--from", "5", "--to=-10", "--from", "-10", "--csv"};
    }
    void optionFormsAreTaken()
    {
        QFETCH(QStringList, args);
        const Run r = ikmcoder(args);
        // Standard error is compared before the status, so a refused form shows its message in the
        // test log.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        const QList<QStringList> rows = csvRows(r.bytes);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].value(0), QStringLiteral("-10"));
    }

    // The variants of a department's settings in the working directory, sorted by number and
    // coded as the independent coder codes them; a line the lab could not take is told and left
    // out; --built-in prints the thirty whatever the settings say.
    void variantsFromTheSettingsOrBuiltIn()
    {
        QTemporaryDir dir;
        QFile ini(dir.filePath(QStringLiteral("ikm30.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[variants]\n12=-37,5\n3=171\n4=сто\n");
        // Closing writes out the buffer, so the tool started below finds the whole file.
        ini.close();
        QProcess p;
        // The process is started here and not through ikmcoder(), which cannot set a working
        // directory.
        p.setWorkingDirectory(dir.path());
        p.start(toolPath(), {"variants", "--csv"});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        // The bad line is only a warning: the status is still 0 and the two good variants are
        // printed.
        QVERIFY(QString::fromUtf8(p.readAllStandardError())
                    .contains(QStringLiteral("строка 4: уровень варианта 4")));
        const QList<QStringList> rows = csvRows(p.readAllStandardOutput());
        QCOMPARE(rows.size(), 2);
        const QList<std::pair<QString, double>> expected{{"3", 171}, {"12", -37.5}};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(rows[i].value(0), expected[i].first);
            QCOMPARE(number(rows[i].value(1)), expected[i].second);
            QCOMPARE(rows[i].value(2), alaworacle::codeWord(expected[i].second));
        }

        // The same QProcess is started again and keeps its working directory, so the settings file
        // is still within reach. The empty standard error shows that its bad line is not reported
        // this time.
        p.start(toolPath(), {"variants", "--built-in", "--csv"});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardError(), QByteArray());
        const QList<QStringList> builtIn = csvRows(p.readAllStandardOutput());
        QCOMPARE(builtIn.size(), 30);
        for (int i = 0; i < builtIn.size(); ++i) {
            QCOMPARE(builtIn[i].value(0), QString::number(i + 1));
            QCOMPARE(builtIn[i].value(2), alaworacle::codeWord(number(builtIn[i].value(1))));
        }
    }

    // Without --csv the table is lined up for a terminal: every column right-aligned to its widest
    // cell, two blanks apart. A sine of 2000 у.е. at 2000 Hz peaks at the second sample.
    void alignedTable()
    {
        // 0.25 ms hold two samples, and at 2000 Hz they lie a quarter period apart: sin 0 = 0 and
        // sin 90° = 1.
        const Run r =
            ikmcoder({"signal", "--duration", "0.25", "--amplitude", "2000", "--frequency", "2000"});
        QCOMPARE(r.status, 0);
        // The whole output is compared, blanks included. Level 0 decodes to half of the smallest
        // step, 0.5. For 2000 the reference is 1024 + 15·64 = 1984, the decoded level 1984 + 32 =
        // 2016 and the error 16.
        QCOMPARE(r.out,
                 QStringLiteral(
                     "№  t, мс  Uотсчета, у.е.  Кодовая комбинация  Код  Сегмент  Uэ.с., у.е.  Uдек, у.е.  "
                     "Ошибка, у.е.\n"
                     "0      0               0            10000000    0        0            0         0,5  "
                     "         0,5\n"
                     "1  0,125            2000            11111111  127        7         1984        2016  "
                     "          16\n"));
    }

    void helpForEveryCommand()
    {
        // Help that was asked for goes to standard output with status 0, unlike the usage text for
        // a missing command, which goes to standard error with status 2.
        for (const char *command : {"encode", "characteristic", "error", "snr", "signal"}) {
            const Run r = ikmcoder({QString::fromLatin1(command), QStringLiteral("--help")});
            QCOMPARE(r.status, 0);
            QVERIFY(r.out.startsWith(QStringLiteral("Usage: ikmcoder ") + QLatin1String(command)));
        }
        QVERIFY(ikmcoder({"--help"}).out.contains(QStringLiteral("ikmcoder encode [--csv] LEVEL...")));
        // -h counts even where a value is expected, and wins over a wrong word.
        const Run inPlaceOfAValue = ikmcoder({"signal", "--amplitude", "-h", "--bogus"});
        QCOMPARE(inPlaceOfAValue.status, 0);
        QVERIFY(inPlaceOfAValue.out.startsWith(QStringLiteral("Usage: ikmcoder signal")));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output is included below, after the
// class it refers to.
IKM_TEST(IkmcoderTest)
#include "tst_ikmcoder.moc"
