// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/coders.h"

#include <QObject>
#include <QString>

#include <memory>

// Plays pieces of 8 kHz 16-bit mono sound on the computer's audio output without holding the
// window: the output pulls the samples from memory as it needs them (Qt Multimedia's QAudioSink in
// pull mode), and play() and stop() return at once. A build without Qt Multimedia (IKM_SOUND off)
// and a computer without an audio output play nothing and say why.
class AudioPlayer : public QObject
{
    Q_OBJECT
public:
    explicit AudioPlayer(QObject *parent = nullptr);
    ~AudioPlayer() override;

    // Whether there is an output to play through; otherwise unavailableText() says why, in Russian.
    bool available() const;
    QString unavailableText() const;

    // Plays `piece` from its start; whatever played before stops.
    void play(const sound::Piece &piece);
    void stop();
    bool playing() const;

signals:
    // The output has taken the piece's first samples.
    void started();
    // The piece has played to its end or was stopped.
    void finished();
    // An output came or went.
    void availabilityChanged();

private:
    struct Output;
    std::unique_ptr<Output> m_output;
};
