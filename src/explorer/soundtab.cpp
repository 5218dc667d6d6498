// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/soundtab.h"

#include "coder/numtext.h"
#include "explorer/audioplayer.h"
#include "explorer/chartview.h"
#include "explorer/explorercharts.h"
#include "explorer/explorercontrols.h"
#include "sound/signal.h"
#include "sound/wav.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/msgbox.h"
#include "toolkit/savefile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <cmath>

namespace
{

// Builds a page of fixed-position controls, codes a sound through the chosen coder and offers the
// result for playing, saving, charting and tabulating. The controls hold the settings: a change
// reaches onPieceChanged, which stops the player, has codePiece read the controls anew and then
// refreshes the buttons. codePiece replaces m_heard, the shared state that playback, saving, the
// SNR line, the chart and the table read from. The controls must therefore exist before the first
// codePiece, and updateButtons must follow each one because it looks at the new m_heard.
const char *const kFileStems[] = {"original", "coded", "error"};

// NaN and infinity get words of their own, so that the number format sees finite values only;
// 38.04 would take the last path, with one decimal.
QString snrText(double snr)
{
    const QString lead = QStringLiteral("Отношение сигнал/шум квантования: ");
    if (std::isnan(snr))
        return lead + QStringLiteral("сигнала нет");
    if (std::isinf(snr))
        return lead + QStringLiteral("ошибки нет");
    return lead + numtext::fixed(snr, 15, 1) + QStringLiteral(" дБ");
}

} // namespace

// The player is used without a null check here and in later slots, so it must be valid and outlive
// the page's use of it. The three create calls come before codePiece, which reads controls from
// all of them, the last being the "+20 дБ" box. Positions are computed once from `size`; the class
// has no resize handler to move them later.
SoundTab::SoundTab(AudioPlayer *player, const QSize &size, QWidget *parent)
    : QWidget(parent), m_player(player)
{
    resize(size);
    createSignalControls(size.width());
    createCoderControls(size.width());
    createPieceButtons(size.width(), size.height());
    connect(m_player, &AudioPlayer::availabilityChanged, this, &SoundTab::updateButtons);
    connect(m_player, &AudioPlayer::started, this, &SoundTab::updateButtons);
    connect(m_player, &AudioPlayer::finished, this, &SoundTab::updateButtons);
    codePiece();
    updateButtons();
}

void SoundTab::createSignalControls(int width)
{
    explorercontrols::caption(this, QStringLiteral("Сигнал:"), 0, 4, 60);
    m_signalBox = new QComboBox(this);
    m_signalBox->setObjectName(QStringLiteral("SignalBox"));
    // The order must match enum Signal, since codePiece casts the index straight to it. The
    // phrase's length is samples over rate: 40000 samples at 8 kHz make 5 s.
    m_signalBox->addItems(
        {QStringLiteral("Фраза (%1 с)").arg(numtext::fixed(double(phrase().size()) / sound::kRate, 15, 1)),
         QStringLiteral("Синусоида"), QStringLiteral("Свой файл WAV")});
    m_signalBox->setGeometry(64, 4, 190, 24);
    // Connected only after addItems, which moves the index from -1 to 0: an earlier connection
    // would run onSignalChanged while the other controls are still null.
    connect(m_signalBox, &QComboBox::currentIndexChanged, this, &SoundTab::onSignalChanged);
    explorercontrols::caption(this, QStringLiteral("Частота, Гц:"), 262, 4, 90);
    m_toneBox = explorercontrols::numberBox(this, "ToneEdit", sound::kLowestToneHz, sound::kHighestToneHz,
                                            1000, 0, 100, QRect(356, 4, 70, 24));
    connect(m_toneBox, &QDoubleSpinBox::valueChanged, this, &SoundTab::onPieceChanged);
    m_openButton = new QPushButton(QStringLiteral("Открыть WAV..."), this);
    m_openButton->setObjectName(QStringLiteral("OpenWavButton"));
    m_openButton->setGeometry(438, 3, 130, 26);
    m_openButton->setToolTip(QStringLiteral("Файл WAV, 16 бит, любая частота дискретизации, моно или стерео, "
                                            "до %1 с: приводится к 8 кГц")
                                 .arg(wav::kMaxSeconds));
    connect(m_openButton, &QPushButton::clicked, this, &SoundTab::onOpenClicked);
    m_fileName = new QLabel(this);
    m_fileName->setObjectName(QStringLiteral("FileLabel"));
    m_fileName->setGeometry(576, 4, width - 576, 24);
}

void SoundTab::createCoderControls(int width)
{
    explorercontrols::caption(this, QStringLiteral("Уровень, дБм0:"), 0, 36, 110);
    m_levelBox = explorercontrols::numberBox(this, "LevelEdit", sound::kLowestDbm0, sound::kHighestDbm0, -20,
                                             1, 1, QRect(114, 36, 70, 24));
    connect(m_levelBox, &QDoubleSpinBox::valueChanged, this, &SoundTab::onPieceChanged);
    explorercontrols::caption(this, QStringLiteral("Кодер:"), 190, 36, 50);
    m_coderBox = new QComboBox(this);
    m_coderBox->setObjectName(QStringLiteral("CoderBox"));
    // In the order of sound::Law.
    m_coderBox->addItems({QStringLiteral("ИКМ-30, A-87,6/13"), QStringLiteral("µ-закон (G.711)"),
                          QStringLiteral("Равномерный 8 бит"), QStringLiteral("Равномерный 12 бит")});
    m_coderBox->setGeometry(244, 36, 200, 24);
    connect(m_coderBox, &QComboBox::currentIndexChanged, this, &SoundTab::onPieceChanged);
    m_snrLine = new QLabel(this);
    m_snrLine->setObjectName(QStringLiteral("SnrLabel"));
    m_snrLine->setFont(fonts::sans(13, true));
    m_snrLine->setGeometry(456, 36, width - 456, 24);
}

void SoundTab::createPieceButtons(int width, int height)
{
    const char *const playNames[] = {"PlayOriginalButton", "PlayCodedButton", "PlayErrorButton"};
    const char *const saveNames[] = {"SaveOriginalButton", "SaveCodedButton", "SaveErrorButton"};
    const QString playCaptions[] = {QStringLiteral("Слушать исходный"),
                                    QStringLiteral("Слушать после кодера"), QStringLiteral("Слушать ошибку")};
    const QString saveTips[] = {QStringLiteral("Сохранить исходный сигнал в файл WAV (8 кГц, 16 бит)"),
                                QStringLiteral("Сохранить сигнал после кодера и декодера в файл WAV"),
                                QStringLiteral("Сохранить ошибку (после кодера минус исходный) в файл WAV")};
    // The rows hang from the bottom edge: with a height of 500 the play row starts at 410 and,
    // being 28 high, ends at 438, 4 pixels above the save row at 442.
    const int playRow = height - 90, saveRow = height - 58;
    for (int k = 0; k < 3; ++k) {
        // Columns follow enum Piece, and the same number indexes both button arrays. The lambdas
        // capture `which` by value because it ends with each turn of the loop.
        const auto which = static_cast<Piece>(k);
        QPushButton *play = new QPushButton(playCaptions[k], this);
        play->setObjectName(QLatin1String(playNames[k]));
        play->setGeometry(200 * k, playRow, 190, 28);
        // `this->` is needed: the local button pointer `play` hides the method of that name, as
        // `save` does below.
        connect(play, &QPushButton::clicked, this, [this, which] { this->play(which); });
        QPushButton *save = new QPushButton(QStringLiteral("Сохранить WAV..."), this);
        save->setObjectName(QLatin1String(saveNames[k]));
        save->setGeometry(200 * k, saveRow, 190, 28);
        save->setToolTip(saveTips[k]);
        connect(save, &QPushButton::clicked, this, [this, which] { this->save(which); });
        m_playButtons[std::size_t(k)] = play;
        m_saveButtons[std::size_t(k)] = save;
    }
    m_playButtons[Error]->setToolTip(
        QStringLiteral("Ошибка одна: сигнал после кодера минус исходный, в том же масштабе"));
    m_louderError = new QCheckBox(QStringLiteral("+20 дБ"), this);
    m_louderError->setObjectName(QStringLiteral("LouderErrorBox"));
    m_louderError->setGeometry(600, playRow, 90, 28);
    m_louderError->setToolTip(
        QStringLiteral("Ошибка в 10 раз громче, чтобы её было слышно при малых уровнях"));
    // The box goes through the coding path rather than the player, so its effect lies in m_heard
    // and reaches saved files and the table as well as playback.
    connect(m_louderError, &QCheckBox::toggled, this, &SoundTab::onPieceChanged);
    m_stopButton = new QPushButton(QStringLiteral("Стоп"), this);
    m_stopButton->setObjectName(QStringLiteral("StopButton"));
    // Right-aligned, while the box to its left ends at 690: the page must be at least 810 wide to
    // keep them apart.
    m_stopButton->setGeometry(width - 120, playRow, 120, 28);
    connect(m_stopButton, &QPushButton::clicked, this, &SoundTab::onStopClicked);

    m_audioLine = new QLabel(this);
    m_audioLine->setObjectName(QStringLiteral("AudioLabel"));
    m_audioLine->setGeometry(0, height - 26, width, 24);
    m_audioLine->setStyleSheet(QStringLiteral("color: #b00000"));
}

const std::vector<double> &SoundTab::phrase()
{
    // Decoded on the first call, made while the signal list is built, and kept until the program
    // ends, so the returned reference stays valid.
    static const std::vector<double> signal = [] {
        QFile file(QStringLiteral(":/content/sound/phrase.wav"));
        file.open(QIODevice::ReadOnly);
        return sound::load(file.readAll()).signal;
    }();
    return signal;
}

// The reference points into m_heard, so its contents change with the next codePiece; copy the
// piece to keep it.
const sound::Piece &SoundTab::piece(Piece which) const
{
    return which == Original ? m_heard.original : which == Coded ? m_heard.coded : m_heard.error;
}

// Recodes from scratch with whatever the controls show now. It leaves the play and save buttons
// alone, so callers follow it with updateButtons.
void SoundTab::codePiece()
{
    const auto signal = static_cast<Signal>(m_signalBox->currentIndex());
    const auto law = static_cast<sound::Law>(m_coderBox->currentIndex());
    const double level = m_levelBox->value();
    const bool louder = m_louderError->isChecked();
    m_heard = signal == Tone
                  ? sound::hear(sound::sine(m_toneBox->value(), sound::kToneSamples), law, level, louder)
              : signal == File ? sound::hear(m_fileSignal, law, level, louder)
                               : sound::hear(phrase(), law, level, louder);
    m_snrLine->setText(snrText(m_heard.snr));
    m_toneBox->setEnabled(signal == Tone);
    m_openButton->setEnabled(signal == File);
    // A chart that nobody has asked for yet is not built here; chart() makes the first one.
    if (m_chart)
        showChart();
}

quantisation::Table SoundTab::table() const
{
    quantisation::Table t;
    t.header = {QStringLiteral("t, с"), QStringLiteral("Исходный, у.е."),
                QStringLiteral("После кодера, у.е."), QStringLiteral("Ошибка, у.е.")};
    t.rows.reserve(m_heard.original.size());
    // The original's length sets the row count, so the coded piece and the error must be at least
    // as long. Row 8 at 8 kHz stands at 0.001 s.
    for (std::size_t n = 0; n < m_heard.original.size(); ++n)
        t.rows.push_back({quantisation::number(double(n) / sound::kRate),
                          quantisation::number(double(m_heard.original[n]) / sound::kPerUnit),
                          quantisation::number(double(m_heard.coded[n]) / sound::kPerUnit),
                          quantisation::number(double(m_heard.error[n]) / sound::kPerUnit)});
    return t;
}

// The pointer holds only until the next recoding, when showChart deletes this view and makes
// another; fetch it again rather than store it.
ExplorerChartView *SoundTab::chart()
{
    if (!m_chart)
        showChart();
    return m_chart;
}

void SoundTab::showChart()
{
    delete m_chart;
    m_chart = explorercharts::waveformView(m_heard.original, m_heard.coded, this);
    m_chart->setObjectName(QStringLiteral("SoundChart"));
    // The height leaves 6 pixels above the play row: with that row at 410 the chart is 338 high
    // and ends at 404.
    m_chart->setGeometry(0, 66, width(), m_playButtons[Original]->y() - 72);
    // A child added to a parent already on screen stays hidden until shown explicitly.
    m_chart->show();
}

// Playing needs both an audio output and a non-empty piece, whereas saving needs only the piece
// and so works on a machine without sound.
void SoundTab::updateButtons()
{
    const bool output = m_player->available();
    const bool any = !m_heard.original.empty();
    for (QPushButton *b : m_playButtons)
        b->setEnabled(output && any);
    m_stopButton->setEnabled(output && m_player->playing());
    for (QPushButton *b : m_saveButtons)
        b->setEnabled(any);
    m_audioLine->setText(output ? QString() : m_player->unavailableText());
}

void SoundTab::onSignalChanged()
{
    if (m_signalBox->currentIndex() == File && m_fileSignal.empty())
        m_fileName->setText(QStringLiteral("файл не выбран"));
    else if (m_signalBox->currentIndex() != File)
        m_fileName->clear();
    onPieceChanged();
}

void SoundTab::onPieceChanged()
{
    // Stopped first, so that the old piece is not still sounding once m_heard and the SNR line
    // describe the new one.
    m_player->stop();
    codePiece();
    updateButtons();
}

void SoundTab::onOpenClicked()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть звук"), QString(),
                                     QStringLiteral("Звук WAV (*.wav *.WAV);;Все файлы (*)"));
    // A cancelled dialog gives an empty name, which leaves the current signal as it is.
    if (!fileName.isEmpty())
        openWav(fileName);
}

void SoundTab::openWav(const QString &fileName)
{
    guarded([&] {
        const sound::Loaded loaded = sound::load(fileName);
        if (!loaded.problem.isEmpty()) {
            // Both texts go into one arg call, so a "%2" inside the file name is not taken for a
            // placeholder.
            msgbox::show(QStringLiteral("Файл \"%1\" не открыт: %2.")
                             .arg(QDir::toNativeSeparators(fileName), loaded.problem),
                         msgbox::Type::Warning, msgbox::Buttons::Ok, this);
            // Leaves only the lambda, before m_fileSignal is touched, so the previous signal
            // remains.
            return;
        }
        // Signal and label are set before the box is switched, because setCurrentIndex runs
        // onSignalChanged at once and that tests m_fileSignal.
        m_fileSignal = loaded.signal;
        m_fileName->setText(QFileInfo(fileName).fileName());
        // Setting an index that is already current emits nothing, so a second file opened in a row
        // must be coded by a direct call. Either way the piece is coded once.
        if (m_signalBox->currentIndex() == File)
            onPieceChanged();
        else
            m_signalBox->setCurrentIndex(File);
    });
}

void SoundTab::play(Piece which)
{
    if (!m_player->available())
        return;
    m_player->play(piece(which));
    updateButtons();
}

void SoundTab::onStopClicked()
{
    m_player->stop();
    updateButtons();
}

// Neither asks nor catches: the caller supplies the final name and handles a failure. The WAV
// bytes are complete before saveFile is called.
void SoundTab::saveWav(Piece which, const QString &fileName) const
{
    saveFile(fileName, wav::bytes(piece(which)));
}

void SoundTab::save(Piece which)
{
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить WAV"),
                                                    QString::fromLatin1(kFileStems[which]),
                                                    QStringLiteral("Звук WAV (*.wav)"));
    if (fileName.isEmpty())
        return;
    // The proposed name has no suffix, so "error" becomes "error.wav"; "a.WAV" is kept and "a.b"
    // becomes "a.b.wav".
    if (QFileInfo(fileName).suffix().toLower() != QLatin1String("wav"))
        fileName += QStringLiteral(".wav");
    guarded([&] { saveWav(which, fileName); });
}
