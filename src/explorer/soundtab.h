// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/quantisation.h"
#include "sound/coders.h"
#include "sound/signal.h"

#include <QWidget>

#include <array>
#include <vector>

class AudioPlayer;
class ExplorerChartView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The explorer's page "Звучание": a signal (the test phrase, a sine or the student's WAV file) at a
// level in dBm0 through one of four coders, to listen to as it was, as the coder gives it back and
// as the error alone, with its waveform, its SNR, and each of the three saved as a WAV file.
//
// A student's journey: the page opens on the phrase at -20 dBm0 through the lab's coder. A change of
// the signal, the tone's frequency, the level, the coder or "+20 дБ" (onPieceChanged) stops what
// plays and codes the piece again: the original, the coded piece and the error, the SNR beside the
// level and, once the page has been shown, the waveform. "Открыть WAV..." reads a file of the
// student's (openWav) and makes it the signal. Each "Слушать" plays its piece from its start
// through the AudioPlayer, which returns at once; "Стоп" stops it. Without an audio output the red
// line under the buttons says so and the play buttons stay off. Each "Сохранить WAV..." writes its
// piece (saveWav), the bytes `ikmcoder sound` writes.
class SoundTab : public QWidget
{
    Q_OBJECT
public:
    enum Signal { Phrase, Tone, File };
    enum Piece { Original, Coded, Error };

    // `player` plays the sound; the page lays itself out in `size`.
    SoundTab(AudioPlayer *player, const QSize &size, QWidget *parent);

    // The student's WAV file, as the dialog gives it: read, brought to 8 kHz and made the signal.
    // A file fault or a file that is no WAV the program reads is told in a box; the signal stays.
    void openWav(const QString &fileName);
    // A piece as a WAV file (8 kHz, 16 bits, mono); a failure to write raises IoError.
    void saveWav(Piece piece, const QString &fileName) const;
    // The piece as it is played and saved.
    const sound::Piece &piece(Piece piece) const;
    // The SNR of the coded piece, dB (+infinity: nothing lost; NaN: a silent signal).
    double snr() const { return m_heard.snr; }
    // The three pieces as a table, sample by sample, in у.е. (the waveform chart's data).
    quantisation::Table table() const;
    // The waveform, made the first time it is asked for.
    ExplorerChartView *chart();

    // The test phrase shipped with the program, at 8 kHz.
    static const std::vector<double> &phrase();

private:
    void createSignalControls(int width);
    void createCoderControls(int width);
    void createPieceButtons(int width, int height);

    void onSignalChanged();
    void onPieceChanged();
    void onOpenClicked();
    void onStopClicked();
    void play(Piece piece);
    void save(Piece piece);

    void codePiece();
    void showChart();
    void updateButtons();

    AudioPlayer *m_player;
    QComboBox *m_signalBox = nullptr;     // "SignalBox": the phrase, a sine, a WAV file
    QDoubleSpinBox *m_toneBox = nullptr;  // "ToneEdit": Hz
    QPushButton *m_openButton = nullptr;  // "OpenWavButton": "Открыть WAV..."
    QLabel *m_fileName = nullptr;         // "FileLabel": the WAV file's name
    QDoubleSpinBox *m_levelBox = nullptr; // "LevelEdit": dBm0
    QComboBox *m_coderBox = nullptr;      // "CoderBox": sound::Law in its order
    QLabel *m_snrLine = nullptr;          // "SnrLabel"
    std::array<QPushButton *, 3>
        m_playButtons{}; // "PlayOriginalButton", "PlayCodedButton", "PlayErrorButton"
    std::array<QPushButton *, 3> m_saveButtons{}; // "SaveOriginalButton", ...: each "Сохранить WAV..."
    QCheckBox *m_louderError = nullptr;           // "LouderErrorBox": "+20 дБ"
    QPushButton *m_stopButton = nullptr;          // "StopButton"
    QLabel *m_audioLine = nullptr;                // "AudioLabel": why nothing can be heard, when so
    ExplorerChartView *m_chart = nullptr;         // "SoundChart", made when first shown

    std::vector<double> m_fileSignal;
    sound::Heard m_heard;
};
