// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/coders.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// WAV files: read as the user brings them (16-bit PCM, any rate, mono or stereo), written as the
// coders put out (8 kHz, 16 bits, mono). A file to read is a stranger's: every size in its header
// is checked against the bytes that are there before it is used.
namespace wav
{

// The largest file read, and the rates taken, so that a file cannot hold the program for long.
constexpr qint64 kMaxFileBytes = 32 << 20;
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;
constexpr int kMaxSeconds = 60;

struct Audio {
    int rate = 0;                      // samples per second
    int channels = 0;                  // 1 or 2
    std::vector<std::int16_t> samples; // interleaved
};

struct Reading {
    Audio audio;
    QString problem; // empty when the file was read; otherwise why not, in Russian
    bool ok() const { return problem.isEmpty(); }
};

// Reads the bytes of a WAV file.
Reading parse(const QByteArray &bytes);

// Reads the file at `path` through safefile (no link followed, nothing but a regular file, at most
// kMaxFileBytes); a file fault throws IoError, a file that is no WAV it can read gives a problem.
Reading readFile(const QString &path);

// The channels' mean, one value per frame, at the file's rate.
std::vector<double> mono(const Audio &audio);

// A piece as a WAV file: RIFF, "fmt " PCM mono 8000 Hz 16 bits, "data", samples little-endian.
QByteArray bytes(const sound::Piece &piece);

} // namespace wav
