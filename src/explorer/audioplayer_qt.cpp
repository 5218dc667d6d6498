// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/audioplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace
{

// The piece's samples, read by the output as it needs them; tells when the first are taken.
class PieceDevice : public QIODevice
{
    Q_OBJECT
public:
    PieceDevice(QByteArray bytes, QObject *parent) : QIODevice(parent), m_bytes(std::move(bytes))
    {
        // Opened at construction, because the sink can only pull from a device that is already
        // readable.
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // What is left of the piece plus what QIODevice holds in its own buffer: of 16000 bytes, 11904
    // remain after a read of 4096.
    qint64 bytesAvailable() const override { return m_bytes.size() - m_at + QIODevice::bytesAvailable(); }

signals:
    void firstRead();

protected:
    qint64 readData(char *data, qint64 size) override
    {
        const qint64 n = std::min<qint64>(size, m_bytes.size() - m_at);
        // At the end -1 tells the reader that no more will come; 0 answers a request for no bytes
        // while some are left.
        if (n <= 0)
            return m_at >= m_bytes.size() ? -1 : 0;
        std::memcpy(data, m_bytes.constData() + m_at, static_cast<std::size_t>(n));
        // Tested before m_at moves on; n is above 0 here, so the signal goes out once per piece.
        if (m_at == 0)
            emit firstRead();
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
};

QAudioFormat pieceFormat()
{
    QAudioFormat format;
    format.setSampleRate(sound::kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

// A null sink means nothing is playing. The player is the sink's parent and the sink the piece's,
// so neither pointer here owns its object.
struct AudioPlayer::Output {
    QMediaDevices devices;
    QAudioSink *sink = nullptr;
    PieceDevice *piece = nullptr;
};

AudioPlayer::AudioPlayer(QObject *parent) : QObject(parent), m_output(std::make_unique<Output>())
{
    connect(&m_output->devices, &QMediaDevices::audioOutputsChanged, this, [this] {
        stop();
        emit availabilityChanged();
    });
}

// The sink itself is deleted later, by the QObject base, when m_output is already gone; it is
// stopped while its state handler can still use m_output.
AudioPlayer::~AudioPlayer()
{
    if (m_output->sink)
        m_output->sink->stop();
}

bool AudioPlayer::available() const
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return !device.isNull() && device.isFormatSupported(pieceFormat());
}

QString AudioPlayer::unavailableText() const
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return QStringLiteral("На этом компьютере нет вывода звука: кнопки прослушивания отключены. "
                              "Сигналы можно сохранить в файлы WAV.");
    return QStringLiteral("Устройство вывода звука не принимает звук 8 кГц, 16 бит: кнопки "
                          "прослушивания отключены. Сигналы можно сохранить в файлы WAV.");
}

void AudioPlayer::play(const sound::Piece &piece)
{
    // A piece cut short gets its finished() here, before the new one begins and even if there is
    // no output for it.
    stop();
    if (!available())
        return;
    // Copies the samples, two bytes each, so the caller's piece need not outlive the call.
    QByteArray bytes(reinterpret_cast<const char *>(piece.data()), static_cast<int>(2 * piece.size()));
    // The output takes the samples in the machine's order, little-endian on every platform built for.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "16-bit samples are handed over as they lie in memory");
    Output &o = *m_output;
    o.sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), pieceFormat(), this);
    o.piece = new PieceDevice(std::move(bytes), o.sink);
    connect(o.piece, &PieceDevice::firstRead, this, &AudioPlayer::started);
    QAudioSink *sink = o.sink;
    // The captured sink is compared with the current one, so a replaced sink cannot stop its
    // successor.
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        // Idle: the piece is used up and what the output held has played; Stopped: an error.
        if (sink == m_output->sink && (state == QAudio::IdleState || state == QAudio::StoppedState))
            stop();
    });
    sink->start(o.piece);
}

void AudioPlayer::stop()
{
    Output &o = *m_output;
    if (!o.sink)
        return;
    // Cleared first, so a nested stop() returns early and a slot on finished() may call play()
    // again. deleteLater() is needed because the sink's own signal may be what led here.
    QAudioSink *sink = std::exchange(o.sink, nullptr);
    o.piece = nullptr;
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
    emit finished();
}

bool AudioPlayer::playing() const
{
    return m_output->sink != nullptr;
}

#include "audioplayer_qt.moc"
