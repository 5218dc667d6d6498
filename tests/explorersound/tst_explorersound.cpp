// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound tab's way to the loudspeaker: with no audio output it says so and keeps its play
// buttons off while everything else works; with one, what it plays reaches the output sample for
// sample, recorded from a PulseAudio null sink's monitor with parec and compared with the file the
// tab saves.

#include "alaworacle.h"
#include "explorer/audioplayer.h"
#include "explorer/soundtab.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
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

std::vector<std::int16_t> samplesOf(const QByteArray &bytes, int from)
{
    std::vector<std::int16_t> s;
    for (int i = from; i + 1 < bytes.size(); i += 2)
        s.push_back(qFromLittleEndian<qint16>(bytes.constData() + i));
    return s;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Runs first: this process meets no sound server at all.
class TestSoundNoOutput : public QObject
{
    Q_OBJECT
private slots:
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
        AudioPlayer player;
        QVERIFY(!player.available());
        SoundTab tab(&player, QSize(832, 540), nullptr);
        QVERIFY(tab.AudioLabel->text().startsWith(QStringLiteral("На этом компьютере нет вывода звука")) ||
                tab.AudioLabel->text().startsWith(QStringLiteral("Эта сборка программы не выводит звук")));
        for (QPushButton *b :
             {tab.PlayOriginalButton, tab.PlayCodedButton, tab.PlayErrorButton, tab.StopButton})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        // A click that gets through anyway plays nothing and changes nothing.
        tab.PlayCodedButtonClick();
        QVERIFY(!player.playing());

        // The rest works: a coder and a level chosen, the pieces coded, the SNR told, the files saved.
        tab.CoderBox->setCurrentIndex(int(sound::Law::Alaw));
        tab.LevelEdit->setValue(-30);
        QVERIFY(tab.SnrLabel->text().startsWith(QStringLiteral("Отношение сигнал/шум квантования: ")));
        QVERIFY(tab.SnrLabel->text().endsWith(QStringLiteral(" дБ")));
        for (QPushButton *b : {tab.SaveOriginalButton, tab.SaveCodedButton, tab.SaveErrorButton})
            QVERIFY(b->isEnabled());
        QTemporaryDir dir;
        tab.saveWav(SoundTab::Original, dir.filePath(QStringLiteral("original.wav")));
        tab.saveWav(SoundTab::Coded, dir.filePath(QStringLiteral("coded.wav")));
        const std::vector<std::int16_t> x =
            samplesOf(readAll(dir.filePath(QStringLiteral("original.wav"))), 44);
        const std::vector<std::int16_t> y = samplesOf(readAll(dir.filePath(QStringLiteral("coded.wav"))), 44);
        QVERIFY(x.size() > 16000);
        QCOMPARE(y.size(), x.size());
        for (std::size_t n = 0; n < x.size(); ++n)
            QCOMPARE(double(y[n]), 16 * alaworacle::code(x[n] / 16.0).decoded);
    }

private:
    std::optional<QTemporaryDir> m_dir;
};
IKM_TEST(TestSoundNoOutput)

// The copy of this program that the null-sink test starts: plays the tab's coded phrase and saves
// the same piece where it is told.
class TestSoundPlayer : public QObject
{
    Q_OBJECT
private slots:
    void playThroughTheSink()
    {
        if (!qEnvironmentVariableIsSet(kPlayInto))
            QSKIP("started by TestSoundNullSink only");
        AudioPlayer player;
        QVERIFY(player.available());
        SoundTab tab(&player, QSize(832, 540), nullptr);
        tab.CoderBox->setCurrentIndex(int(sound::Law::Mulaw));
        tab.LevelEdit->setValue(-10);
        tab.saveWav(SoundTab::Coded, qEnvironmentVariable(kPlayInto));
        QVERIFY(tab.PlayCodedButton->isEnabled());
        QSignalSpy started(&player, &AudioPlayer::started);
        QSignalSpy finished(&player, &AudioPlayer::finished);
        tab.PlayCodedButton->click();
        QVERIFY(tab.StopButton->isEnabled() || !started.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        QVERIFY(!tab.StopButton->isEnabled());
    }
};
IKM_TEST(TestSoundPlayer)

class TestSoundNullSink : public QObject
{
    Q_OBJECT
private slots:
    void playedSoundReachesTheOutputSampleForSample()
    {
        if (qEnvironmentVariableIsSet(kPlayInto))
            QSKIP("this copy plays through the null sink");
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (pulseaudio.isEmpty() || parec.isEmpty())
            QSKIP("PulseAudio (pulseaudio, pulseaudio-utils) is not installed");
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
        auto stopServer = qScopeGuard([&server] {
            server.kill();
            server.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);

        const QString recording = dir.filePath(QStringLiteral("recording.raw"));
        QProcess recorder;
        recorder.setProcessEnvironment(env);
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
        env.insert(QString::fromLatin1(kPlayInto), saved);
        QProcess player;
        player.setProcessEnvironment(env);
        player.setProcessChannelMode(QProcess::MergedChannels);
        player.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("-class"), QStringLiteral("TestSoundPlayer")});
        QVERIFY(player.waitForFinished(60000));
        QVERIFY2(player.exitCode() == 0, player.readAll().constData());

        // The recording holds the saved piece, sample for sample, once the monitor has handed
        // over what the sink played; it may miss the first few milliseconds, taken before the
        // recorder's stream ran.
        const std::vector<std::int16_t> piece = samplesOf(readAll(saved), 44);
        QVERIFY(piece.size() > 16000);
        const auto matched = [&] {
            const std::vector<std::int16_t> heard = samplesOf(readAll(recording), 0);
            for (std::size_t skip = 0; skip < 400; ++skip) {
                const auto start = std::search(heard.begin(), heard.end(), piece.begin() + long(skip),
                                               piece.begin() + long(skip) + 64);
                if (start == heard.end())
                    continue;
                const std::size_t rest = piece.size() - skip;
                return std::size_t(heard.end() - start) >= rest &&
                       std::equal(piece.begin() + long(skip), piece.end(), start);
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(matched(), 15000);
    }
};
IKM_TEST(TestSoundNullSink)

#include "tst_explorersound.moc"
