// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound tab's way to the loudspeaker: with no audio output it says so and keeps its play
// buttons off while everything else works; with one, what it plays reaches the output sample for
// sample, recorded from a PulseAudio null sink's monitor with parec and compared with the file the
// tab saves.

#include "alaworacle.h"
#include "explorer/audioplayer.h"
#include "explorer/soundtab.h"
#include "modalscript.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace
{

// Set by the null-sink test for the copy of this program it starts to play through the sink.
const char *const kPlayInto = "IKM_SOUND_PLAY_INTO";

// Reads little-endian 16-bit samples from byte offset `from`: 44 steps over the header of a WAV
// file the tab saved, 0 takes a raw recording whole. An odd last byte is dropped, so a recording
// caught in the middle of a write is still readable, and input shorter than `from` gives an empty
// vector.
std::vector<std::int16_t> samplesOf(const QByteArray &bytes, int from)
{
    std::vector<std::int16_t> s;
    for (int i = from; i + 1 < bytes.size(); i += 2)
        s.push_back(qFromLittleEndian<qint16>(bytes.constData() + i));
    return s;
}

// Finds a control by type and object name. A missing one ends the whole program through qFatal, so
// callers use the pointer without a null check; renaming a control in the tab means renaming it
// here.
template <class Control> Control *control(QWidget &tab, const char *name)
{
    auto *c = tab.findChild<Control *>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

QPushButton *button(QWidget &tab, const char *name)
{
    return control<QPushButton>(tab, name);
}

// A file that cannot be opened gives the same empty array as an empty one, so tests that need
// samples check their number first.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Runs first: this process meets no sound server at all.
class SoundNoOutputTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before the test functions of the class. PULSE_SERVER then names a socket
    // in a fresh directory where nothing listens. The copy started by the null-sink test returns
    // early, because its PULSE_SERVER already leads to the sink and must stay.
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet(kPlayInto))
            return;
        m_dir.emplace();
        qputenv("PULSE_SERVER",
                QFile::encodeName(QStringLiteral("unix:") + m_dir->filePath(QStringLiteral("none"))));
    }

    void noOutputIsToldAndTheRestWorks()
    {
        if (qEnvironmentVariableIsSet(kPlayInto))
            QSKIP("this copy plays through the null sink");
        // The player is declared before the tab, which is given its address, so it is destroyed
        // after the tab.
        AudioPlayer player;
        QVERIFY(!player.available());
        SoundTab tab(&player, QSize(832, 540), nullptr);
        const QString line = control<QLabel>(tab, "AudioLabel")->text();
        // Two beginnings are accepted: one for a computer without an output, one for a build
        // without sound support.
        QVERIFY2(line.startsWith(QStringLiteral("На этом компьютере нет вывода звука")) ||
                     line.startsWith(QStringLiteral("Эта сборка программы не выводит звук")),
                 qPrintable(line));
        for (const char *name : {"PlayOriginalButton", "PlayCodedButton", "PlayErrorButton", "StopButton"})
            QVERIFY2(!button(tab, name)->isEnabled(), name);

        // The rest works: a coder and a level chosen, the pieces coded, the SNR told, the files saved.
        control<QComboBox>(tab, "CoderBox")->setCurrentIndex(int(sound::Law::Uniform8));
        control<QComboBox>(tab, "CoderBox")->setCurrentIndex(int(sound::Law::Alaw));
        control<QDoubleSpinBox>(tab, "LevelEdit")->setValue(-30);
        const QString snr = control<QLabel>(tab, "SnrLabel")->text();
        QVERIFY2(snr.startsWith(QStringLiteral("Отношение сигнал/шум квантования: ")) &&
                     snr.endsWith(QStringLiteral(" дБ")),
                 qPrintable(snr));
        for (const char *name : {"SaveOriginalButton", "SaveCodedButton", "SaveErrorButton"})
            QVERIFY2(button(tab, name)->isEnabled(), name);
        QTemporaryDir dir;
        tab.saveWav(SoundTab::Original, dir.filePath(QStringLiteral("original.wav")));
        tab.saveWav(SoundTab::Coded, dir.filePath(QStringLiteral("coded.wav")));
        const std::vector<std::int16_t> x =
            samplesOf(readAll(dir.filePath(QStringLiteral("original.wav"))), 44);
        const std::vector<std::int16_t> y = samplesOf(readAll(dir.filePath(QStringLiteral("coded.wav"))), 44);
        // More than two seconds at 8000 samples a second. It also stops a failed save or read from
        // passing the loop below with nothing to compare.
        QVERIFY(x.size() > 16000);
        QCOMPARE(y.size(), x.size());
        // The oracle works on a scale 16 times smaller than the 16-bit samples: 1600 goes in as
        // 100, and its decoded value is multiplied by 16 again. Dividing by 16.0 keeps fractions,
        // so 1608 goes in as 100.5.
        for (std::size_t n = 0; n < x.size(); ++n)
            QCOMPARE(double(y[n]), 16 * alaworacle::code(x[n] / 16.0).decoded);
    }

private:
    // Optional, so that the copy playing through the sink creates no directory. As a member it
    // keeps the directory for the life of the test object.
    std::optional<QTemporaryDir> m_dir;
};
IKM_TEST(SoundNoOutputTest)

// The page's pieces: what it saves is what `ikmcoder sound` writes; its controls change the piece.
class SoundTabTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the law twice, as the index for the tab's box and as the name for the tool's
    // --law option; the two must mean the same law.
    void savedBytesAreTheToolsToo_data()
    {
        QTest::addColumn<int>("law");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("dbm0");
        QTest::newRow("A-law, -20 dBm0") << int(sound::Law::Alaw) << "a" << -20.0;
        QTest::newRow("mu-law, -45 dBm0") << int(sound::Law::Mulaw) << "mu" << -45.0;
        QTest::newRow("uniform 8 bits, +3 dBm0") << int(sound::Law::Uniform8) << "u8" << 3.0;
    }
    void savedBytesAreTheToolsToo()
    {
        QFETCH(int, law);
        QFETCH(QString, name);
        QFETCH(double, dbm0);
        AudioPlayer player;
        SoundTab tab(&player, QSize(832, 540), nullptr);
        // These settings are repeated in the tool's arguments below. The 700 Hz stands in both
        // places and has to be changed in both.
        control<QComboBox>(tab, "SignalBox")->setCurrentIndex(SoundTab::Tone);
        control<QDoubleSpinBox>(tab, "ToneEdit")->setValue(700);
        control<QDoubleSpinBox>(tab, "LevelEdit")->setValue(dbm0);
        control<QComboBox>(tab, "CoderBox")->setCurrentIndex(law);
        QTemporaryDir dir;
        // Each row compares two files, the coded signal and then its error, with the tab's
        // settings left alone between them.
        for (const bool error : {false, true}) {
            const QString mine = dir.filePath(QStringLiteral("tab.wav"));
            const QString tools = dir.filePath(QStringLiteral("tool.wav"));
            tab.saveWav(error ? SoundTab::Error : SoundTab::Coded, mine);
            QStringList args{QStringLiteral("sound"),
                             QStringLiteral("--tone"),
                             QStringLiteral("700"),
                             QStringLiteral("--law"),
                             name,
                             QStringLiteral("--level"),
                             QString::number(dbm0),
                             QStringLiteral("--out"),
                             tools};
            if (error)
                args << QStringLiteral("--error");
            QProcess tool;
            // The tool's path is built from this program's directory, so the current directory
            // does not matter. IKM_IKMCODER_FILE must be a string literal, since it is joined to
            // the literal before it.
            tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../" IKM_IKMCODER_FILE),
                       args);
            // Also false when the tool could not be started, so a missing executable fails here.
            QVERIFY(tool.waitForFinished(60000));
            QCOMPARE(tool.exitCode(), 0);
            QCOMPARE(readAll(mine), readAll(tools));
            // The SNR the tool prints is the page's.
            const QString printed =
                QString::fromUtf8(tool.readAllStandardOutput()).section(QLatin1Char(' '), 1, 1);
            QVERIFY2(std::abs(QString(printed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() -
                              tab.snr()) <= 0.005,
                     qPrintable(printed));
        }
    }

    // "+20 дБ" makes the error ten times louder, held at the 16-bit range; nothing else changes.
    void louderErrorIsTenTimesTheError()
    {
        AudioPlayer player;
        SoundTab tab(&player, QSize(832, 540), nullptr);
        control<QComboBox>(tab, "CoderBox")->setCurrentIndex(int(sound::Law::Uniform8));
        control<QDoubleSpinBox>(tab, "LevelEdit")->setValue(-40);
        // Both pieces are kept by value, so they still hold the earlier samples after the box is
        // ticked.
        const sound::Piece quiet = tab.piece(SoundTab::Error);
        const sound::Piece coded = tab.piece(SoundTab::Coded);
        control<QCheckBox>(tab, "LouderErrorBox")->setChecked(true);
        const sound::Piece loud = tab.piece(SoundTab::Error);
        QCOMPARE(tab.piece(SoundTab::Coded), coded);
        QCOMPARE(loud.size(), quiet.size());
        // An error of 3276 becomes 32760, while 3277 would give 32770 and is held at 32767; -3277
        // is held at -32768. The product is formed in int, so it cannot wrap before the clamp.
        for (std::size_t n = 0; n < quiet.size(); ++n)
            QCOMPARE(int(loud[n]), std::clamp(10 * int(quiet[n]), -32768, 32767));
    }

    // A file of the student's: a hostile one is told and changes nothing; a good one, at another
    // rate and in stereo, becomes the signal.
    void openingAWavFile()
    {
        AudioPlayer player;
        SoundTab tab(&player, QSize(832, 540), nullptr);
        const sound::Piece phrase = tab.piece(SoundTab::Original);
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.wav"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The \"fmt \" block claims 0x7fffffff bytes, yet the file ends right after that length.
        // The reader has to compare the length with what is left in the file.
        file.write(QByteArray("RIFF\xff\xff\xff\xffWAVEfmt \xff\xff\xff\x7f", 20));
        file.close();
        ModalScript script;
        // The answer is prepared before openWav is called, because a modal message holds up the
        // caller until it is closed.
        script.press(QStringLiteral("OK"));
        tab.openWav(bad);
        // Comparing the whole list also proves that exactly one message was shown.
        QCOMPARE(
            script.texts(),
            QStringList{QStringLiteral("Файл \"%1\" не открыт: файл WAV повреждён: блок «fmt» выходит за "
                                       "конец файла.")
                            .arg(QDir::toNativeSeparators(bad))});
        QCOMPARE(tab.piece(SoundTab::Original), phrase);
        QCOMPARE(control<QComboBox>(tab, "SignalBox")->currentIndex(), int(SoundTab::Phrase));

        // 16 kHz stereo: a 1000 Hz tone in one channel and silence in the other.
        const QString good = dir.filePath(QStringLiteral("good.wav"));
        // A 44-byte header whose two length fields are still zero. fromHex skips the spaces.
        QByteArray bytes =
            QByteArray::fromHex("52494646000000005741564566 6d7420100000000100020080 3e000000fa000004001000"
                                "6461746100000000");
        const int frames = 16000;
        // The length at offset 4 counts everything after the first 8 bytes: 36 header bytes plus 4
        // per frame, two channels of two bytes each. For 16000 frames that is 64036, and the data
        // length at offset 40 is 64000.
        qToLittleEndian<quint32>(quint32(36 + 4 * frames), bytes.data() + 4);
        qToLittleEndian<quint32>(quint32(4 * frames), bytes.data() + 40);
        for (int n = 0; n < frames; ++n) {
            char b[4];
            // One period takes 16 frames, so the crest of 8000 falls on n = 4.
            qToLittleEndian<qint16>(qint16(std::lround(8000 * std::sin(2 * M_PI * 1000 * n / 16000.0))), b);
            qToLittleEndian<qint16>(0, b + 2);
            bytes.append(b, 4);
        }
        QFile goodFile(good);
        QVERIFY(goodFile.open(QIODevice::WriteOnly));
        goodFile.write(bytes);
        goodFile.close();
        tab.openWav(good);
        QCOMPARE(control<QComboBox>(tab, "SignalBox")->currentIndex(), int(SoundTab::File));
        QCOMPARE(control<QLabel>(tab, "FileLabel")->text(), QStringLiteral("good.wav"));
        const sound::Piece &piece = tab.piece(SoundTab::Original);
        // One second at 16 kHz becomes about 8000 samples at 8 kHz; one sample either way is
        // allowed for rounding at the ends. The check also keeps the range searched below inside
        // the piece.
        QVERIFY(std::abs(int(piece.size()) - 8000) <= 1);
        // At -20 dBm0 the tone keeps the amplitude of that level: 16·2048·10^(-23,14/20).
        const auto peak = *std::max_element(piece.begin() + 2000, piece.begin() + 6000);
        // The test sets no level, so it relies on the tab starting at -20 dBm0. The result is
        // 32768 · 10^(-1.157), about 2282.7: the file's own amplitude of 8000 is replaced by the
        // chosen level.
        QVERIFY2(std::abs(peak - 2282.7) < 25, qPrintable(QString::number(peak)));
    }
};
IKM_TEST(SoundTabTest)

// The copy of this program that the null-sink test starts: plays the tab's coded phrase and saves
// the same piece where it is told.
class SoundPlayerTest : public QObject
{
    Q_OBJECT
private slots:
    void playThroughTheSink()
    {
        if (!qEnvironmentVariableIsSet(kPlayInto))
            QSKIP("started by SoundNullSinkTest only");
        AudioPlayer player;
        QVERIFY(player.available());
        SoundTab tab(&player, QSize(832, 540), nullptr);
        control<QComboBox>(tab, "CoderBox")->setCurrentIndex(int(sound::Law::Mulaw));
        control<QDoubleSpinBox>(tab, "LevelEdit")->setValue(-10);
        // The variable's value is the path to save to. The parent reads this file after the copy
        // has exited and looks for its samples in the recording.
        tab.saveWav(SoundTab::Coded, qEnvironmentVariable(kPlayInto));
        QVERIFY(button(tab, "PlayCodedButton")->isEnabled());
        // Both spies are in place before the click, so a signal sent during the click is counted
        // too.
        QSignalSpy started(&player, &AudioPlayer::started);
        QSignalSpy finished(&player, &AudioPlayer::finished);
        button(tab, "PlayCodedButton")->click();
        // Stop must be available at once, before the player reports that sound has started.
        QVERIFY(button(tab, "StopButton")->isEnabled());
        // The waiting macros run the event loop, which lets playback go on and the signals arrive.
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        QVERIFY(!button(tab, "StopButton")->isEnabled());
    }
};
IKM_TEST(SoundPlayerTest)

class SoundNullSinkTest : public QObject
{
    Q_OBJECT
private slots:
    void playedSoundReachesTheOutputSampleForSample()
    {
        // Without this the copy could start a server and a further copy of itself.
        if (qEnvironmentVariableIsSet(kPlayInto))
            QSKIP("this copy plays through the null sink");
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (pulseaudio.isEmpty() || parec.isEmpty())
            QSKIP("PulseAudio (pulseaudio, pulseaudio-utils) is not installed");
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The home and runtime directories move into the temporary one, so the user's own
        // PulseAudio files and server are left alone. PULSE_SERVER replaces whatever was
        // inherited, including the dead address set by SoundNoOutputTest in this process.
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        env.remove(QStringLiteral("DISPLAY"));

        // A server of the test's own: no configuration read, one null sink at the piece's format,
        // so that nothing is converted between the player and the recorder.
        QProcess server;
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(pulseaudio,
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                      QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                      QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                      QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                      QStringLiteral("-L"),
                      QStringLiteral("module-null-sink sink_name=ikm rate=8000 channels=1 format=s16le")});
        QVERIFY(server.waitForStarted());
        // A failed QVERIFY returns from the function, so the server is stopped by a guard and not
        // by a last statement. Guards run in reverse order: the recorder stops first, then the
        // server, and the directory goes last.
        auto stopServer = qScopeGuard([&server] {
            server.kill();
            server.waitForFinished();
        });
        // A started process is not yet a listening one; clients can connect only once the protocol
        // module has made its socket.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);

        const QString recording = dir.filePath(QStringLiteral("recording.raw"));
        QProcess recorder;
        recorder.setProcessEnvironment(env);
        // The output goes straight to a file, which can be read again and again while the recorder
        // is still running.
        recorder.setStandardOutputFile(recording);
        recorder.start(parec,
                       {QStringLiteral("--raw"), QStringLiteral("--latency-msec=20"), QStringLiteral("-d"),
                        QStringLiteral("ikm.monitor"), QStringLiteral("--format=s16le"),
                        QStringLiteral("--rate=8000"), QStringLiteral("--channels=1")});
        QVERIFY(recorder.waitForStarted());
        auto stopRecorder = qScopeGuard([&recorder] {
            recorder.kill();
            recorder.waitForFinished();
        });

        const QString saved = dir.filePath(QStringLiteral("coded.wav"));
        // Added only now, after the server and the recorder have taken their environments, so just
        // the copy started below sees it.
        env.insert(QString::fromLatin1(kPlayInto), saved);
        QProcess player;
        player.setProcessEnvironment(env);
        // Both output channels are joined so that the failure message below carries all that the
        // copy printed.
        player.setProcessChannelMode(QProcess::MergedChannels);
        player.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("-class"), QStringLiteral("SoundPlayerTest")});
        QVERIFY(player.waitForFinished(60000));
        QVERIFY2(player.exitCode() == 0, player.readAll().constData());

        // The recording holds the saved piece, sample for sample, once the monitor has handed
        // over what the sink played; it may miss the first few milliseconds, taken before the
        // recorder's stream ran.
        const std::vector<std::int16_t> piece = samplesOf(readAll(saved), 44);
        // This also keeps the search below within the piece: it reaches at most sample 399 + 64.
        QVERIFY(piece.size() > 16000);
        // Looks for 64 samples of the piece, starting at `skip`, anywhere in the recording. If the
        // recorder missed 10 ms, the first 80 samples are gone and the match comes at skip 80. The
        // limit of 400 allows a loss of just under 50 ms at 8000 samples a second.
        const auto matched = [&] {
            const std::vector<std::int16_t> heard = samplesOf(readAll(recording), 0);
            for (std::size_t skip = 0; skip < 400; ++skip) {
                const auto start = std::search(heard.begin(), heard.end(), piece.begin() + long(skip),
                                               piece.begin() + long(skip) + 64);
                if (start == heard.end())
                    continue;
                const std::size_t rest = piece.size() - skip;
                // The length is compared first, because std::equal would otherwise read past the
                // end of the recording. While the tail is still on its way this gives false, and
                // the next attempt reads the longer file.
                return std::size_t(heard.end() - start) >= rest &&
                       std::equal(piece.begin() + long(skip), piece.end(), start);
            }
            return false;
        };
        // Calls matched() again until it succeeds or 15 seconds pass; the recorder keeps writing
        // meanwhile and is stopped by its guard afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(matched(), 15000);
    }
};
IKM_TEST(SoundNullSinkTest)

#include "tst_explorersound.moc"
