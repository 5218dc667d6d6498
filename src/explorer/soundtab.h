// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/coders.h"

#include <QWidget>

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
class SoundTab : public QWidget
{
    Q_OBJECT
public:
    enum Signal { Phrase, Tone, File };
    enum Piece { Original, Coded, Error };

    // `player` plays the sound; the page lays itself out in `size`.
    SoundTab(AudioPlayer *player, const QSize &size, QWidget *parent);

    QComboBox *SignalBox = nullptr;       // the phrase, a sine, a WAV file
    QDoubleSpinBox *ToneEdit = nullptr;   // Hz
    QPushButton *OpenWavButton = nullptr; // "Открыть WAV..."
    QLabel *FileLabel = nullptr;          // the WAV file's name
    QDoubleSpinBox *LevelEdit = nullptr;  // dBm0
    QComboBox *CoderBox = nullptr;        // sound::Law in its order
    QLabel *SnrLabel = nullptr;           // the SNR of the piece
    QPushButton *PlayOriginalButton = nullptr;
    QPushButton *PlayCodedButton = nullptr;
    QPushButton *PlayErrorButton = nullptr;
    QCheckBox *LouderErrorBox = nullptr; // "+20 дБ"
    QPushButton *StopButton = nullptr;
    QPushButton *SaveOriginalButton = nullptr; // each "Сохранить WAV..."
    QPushButton *SaveCodedButton = nullptr;
    QPushButton *SaveErrorButton = nullptr;
    QLabel *AudioLabel = nullptr;       // why nothing can be heard, when so
    ExplorerChartView *Chart = nullptr; // made when the page is first shown

    void SignalBoxChange();
    void OpenWavButtonClick();
    void PlayOriginalButtonClick();
    void PlayCodedButtonClick();
    void PlayErrorButtonClick();
    void StopButtonClick();
    void SaveOriginalButtonClick();
    void SaveCodedButtonClick();
    void SaveErrorButtonClick();
    // The level, the coder, the tone or the +20 dB changed.
    void PieceChange();

    // The student's WAV file, as the dialog gives it: read, brought to 8 kHz and made the signal.
    // A file fault or a file that is no WAV the program reads is told in a box; the signal stays.
    void openWav(const QString &fileName);
    // A piece as a WAV file (8 kHz, 16 bits, mono); a failure to write raises IoError.
    void saveWav(Piece piece, const QString &fileName) const;
    // The piece as it is played and saved.
    const sound::Piece &piece(Piece piece) const;
    double snr() const { return m_snr; }
    // Makes the chart if it is not there yet.
    void ensureChart();

    // The test phrase shipped with the program, 8 kHz.
    static const std::vector<double> &phrase();

private:
    void play(Piece piece);
    void save(Piece piece);
    void updatePieces();
    void showChart();
    void updateButtons();

    AudioPlayer *m_player;
    std::vector<double> m_fileSignal;
    std::vector<double> m_tone;
    sound::Piece m_original, m_coded, m_error;
    double m_snr = 0;
};
