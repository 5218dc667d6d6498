// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/audioplayer.h"

// This build has no audio library: the explorer's sound is saved as WAV files and heard elsewhere.
struct AudioPlayer::Output {
};

AudioPlayer::AudioPlayer(QObject *parent) : QObject(parent) {}

AudioPlayer::~AudioPlayer() = default;

bool AudioPlayer::available() const
{
    return false;
}

QString AudioPlayer::unavailableText() const
{
    return QStringLiteral("Эта сборка программы не выводит звук: сохраните сигналы в файлы WAV "
                          "и прослушайте их проигрывателем.");
}

void AudioPlayer::play(const sound::Piece &) {}

void AudioPlayer::stop() {}

bool AudioPlayer::playing() const
{
    return false;
}
