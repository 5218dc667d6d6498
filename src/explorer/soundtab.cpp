// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/soundtab.h"

#include "coder/numtext.h"
#include "explorer/audioplayer.h"
#include "explorer/chartview.h"
#include "explorer/explorercharts.h"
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

const char *const kFileStems[] = {"original", "coded", "error"};

QLabel *label(QWidget *parent, const QString &text, int x, int y, int width)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, width, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QDoubleSpinBox *spinBox(QWidget *parent, const char *name, double lowest, double highest, double value,
                        int decimals, double step, const QRect &place)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    box->setGroupSeparatorShown(false);
    box->setDecimals(decimals);
    box->setRange(lowest, highest);
    box->setSingleStep(step);
    box->setValue(value);
    box->setKeyboardTracking(false);
    box->setGeometry(place);
    return box;
}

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

SoundTab::SoundTab(AudioPlayer *player, const QSize &size, QWidget *parent)
    : QWidget(parent), m_player(player)
{
    resize(size);
    const int width = size.width(), height = size.height();

    label(this, QStringLiteral("Сигнал:"), 0, 4, 60);
    SignalBox = new QComboBox(this);
    SignalBox->setObjectName(QStringLiteral("SignalBox"));
    SignalBox->addItems(
        {QStringLiteral("Фраза (%1 с)").arg(numtext::fixed(double(phrase().size()) / sound::kRate, 15, 1)),
         QStringLiteral("Синусоида"), QStringLiteral("Свой файл WAV")});
    SignalBox->setGeometry(64, 4, 190, 24);
    label(this, QStringLiteral("Частота, Гц:"), 262, 4, 90);
    ToneEdit = spinBox(this, "ToneEdit", sound::kLowestToneHz, sound::kHighestToneHz, 1000, 0, 100,
                       QRect(356, 4, 70, 24));
    OpenWavButton = new QPushButton(QStringLiteral("Открыть WAV..."), this);
    OpenWavButton->setObjectName(QStringLiteral("OpenWavButton"));
    OpenWavButton->setGeometry(438, 3, 130, 26);
    OpenWavButton->setToolTip(
        QStringLiteral("Файл WAV, 16 бит, любая частота дискретизации, моно или стерео, "
                       "до %1 с: приводится к 8 кГц")
            .arg(wav::kMaxSeconds));
    FileLabel = new QLabel(this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    FileLabel->setGeometry(576, 4, width - 576, 24);

    label(this, QStringLiteral("Уровень, дБм0:"), 0, 36, 110);
    LevelEdit = spinBox(this, "LevelEdit", sound::kLowestDbm0, sound::kHighestDbm0, -20, 1, 1,
                        QRect(114, 36, 70, 24));
    label(this, QStringLiteral("Кодер:"), 190, 36, 50);
    CoderBox = new QComboBox(this);
    CoderBox->setObjectName(QStringLiteral("CoderBox"));
    // In the order of sound::Law.
    CoderBox->addItems({QStringLiteral("ИКМ-30, A-87,6/13"), QStringLiteral("µ-закон (G.711)"),
                        QStringLiteral("Равномерный 8 бит"), QStringLiteral("Равномерный 12 бит")});
    CoderBox->setGeometry(244, 36, 200, 24);
    SnrLabel = new QLabel(this);
    SnrLabel->setObjectName(QStringLiteral("SnrLabel"));
    SnrLabel->setFont(fonts::sans(13, true));
    SnrLabel->setGeometry(456, 36, width - 456, 24);

    auto button = [this](QPushButton *&b, const char *name, const QString &caption, const QRect &place,
                         void (SoundTab::*handler)()) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(place);
        connect(b, &QPushButton::clicked, this, handler);
    };
    const int play = height - 90, save = height - 58;
    button(PlayOriginalButton, "PlayOriginalButton", QStringLiteral("Слушать исходный"),
           QRect(0, play, 190, 28), &SoundTab::PlayOriginalButtonClick);
    button(PlayCodedButton, "PlayCodedButton", QStringLiteral("Слушать после кодера"),
           QRect(200, play, 190, 28), &SoundTab::PlayCodedButtonClick);
    button(PlayErrorButton, "PlayErrorButton", QStringLiteral("Слушать ошибку"), QRect(400, play, 190, 28),
           &SoundTab::PlayErrorButtonClick);
    button(StopButton, "StopButton", QStringLiteral("Стоп"), QRect(width - 120, play, 120, 28),
           &SoundTab::StopButtonClick);
    button(SaveOriginalButton, "SaveOriginalButton", QStringLiteral("Сохранить WAV..."),
           QRect(0, save, 190, 28), &SoundTab::SaveOriginalButtonClick);
    button(SaveCodedButton, "SaveCodedButton", QStringLiteral("Сохранить WAV..."), QRect(200, save, 190, 28),
           &SoundTab::SaveCodedButtonClick);
    button(SaveErrorButton, "SaveErrorButton", QStringLiteral("Сохранить WAV..."), QRect(400, save, 190, 28),
           &SoundTab::SaveErrorButtonClick);
    SaveOriginalButton->setToolTip(QStringLiteral("Сохранить исходный сигнал в файл WAV (8 кГц, 16 бит)"));
    SaveCodedButton->setToolTip(QStringLiteral("Сохранить сигнал после кодера и декодера в файл WAV"));
    SaveErrorButton->setToolTip(QStringLiteral("Сохранить ошибку (после кодера минус исходный) в файл WAV"));
    PlayErrorButton->setToolTip(
        QStringLiteral("Ошибка одна: сигнал после кодера минус исходный, в том же масштабе"));
    LouderErrorBox = new QCheckBox(QStringLiteral("+20 дБ"), this);
    LouderErrorBox->setObjectName(QStringLiteral("LouderErrorBox"));
    LouderErrorBox->setGeometry(600, play, 90, 28);
    LouderErrorBox->setToolTip(
        QStringLiteral("Ошибка в 10 раз громче, чтобы её было слышно при малых уровнях"));

    AudioLabel = new QLabel(this);
    AudioLabel->setObjectName(QStringLiteral("AudioLabel"));
    AudioLabel->setGeometry(0, height - 26, width, 24);
    AudioLabel->setStyleSheet(QStringLiteral("color: #b00000"));

    connect(SignalBox, &QComboBox::currentIndexChanged, this, &SoundTab::SignalBoxChange);
    connect(CoderBox, &QComboBox::currentIndexChanged, this, &SoundTab::PieceChange);
    connect(ToneEdit, &QDoubleSpinBox::valueChanged, this, &SoundTab::PieceChange);
    connect(LevelEdit, &QDoubleSpinBox::valueChanged, this, &SoundTab::PieceChange);
    connect(LouderErrorBox, &QCheckBox::toggled, this, &SoundTab::PieceChange);
    connect(m_player, &AudioPlayer::availabilityChanged, this, &SoundTab::updateButtons);
    connect(m_player, &AudioPlayer::started, this, &SoundTab::updateButtons);
    connect(m_player, &AudioPlayer::finished, this, &SoundTab::updateButtons);

    updatePieces();
    updateButtons();
}

const std::vector<double> &SoundTab::phrase()
{
    static const std::vector<double> signal = [] {
        QFile file(QStringLiteral(":/content/sound/phrase.wav"));
        file.open(QIODevice::ReadOnly);
        return sound::load(file.readAll()).signal;
    }();
    return signal;
}

const sound::Piece &SoundTab::piece(Piece which) const
{
    return which == Original ? m_original : which == Coded ? m_coded : m_error;
}

void SoundTab::updatePieces()
{
    const auto signal = static_cast<Signal>(SignalBox->currentIndex());
    const std::vector<double> *source = &phrase();
    if (signal == Tone) {
        m_tone = sound::sine(ToneEdit->value(), sound::kToneSamples);
        source = &m_tone;
    } else if (signal == File) {
        source = &m_fileSignal;
    }
    m_original = sound::atLevel(*source, LevelEdit->value());
    m_coded = sound::coded(static_cast<sound::Law>(CoderBox->currentIndex()), m_original);
    m_error = sound::error(m_original, m_coded, LouderErrorBox->isChecked());
    m_snr = sound::snr(m_original, m_coded);
    SnrLabel->setText(snrText(m_snr));
    ToneEdit->setEnabled(signal == Tone);
    OpenWavButton->setEnabled(signal == File);
    if (Chart)
        showChart();
}

void SoundTab::ensureChart()
{
    if (!Chart)
        showChart();
}

void SoundTab::showChart()
{
    delete Chart;
    Chart = explorercharts::waveformView(m_original, m_coded, this);
    Chart->setObjectName(QStringLiteral("SoundChart"));
    Chart->setGeometry(0, 66, width(), PlayOriginalButton->y() - 72);
    Chart->show();
}

void SoundTab::updateButtons()
{
    const bool output = m_player->available();
    const bool any = !m_original.empty();
    for (QPushButton *b : {PlayOriginalButton, PlayCodedButton, PlayErrorButton})
        b->setEnabled(output && any);
    StopButton->setEnabled(output && m_player->playing());
    for (QPushButton *b : {SaveOriginalButton, SaveCodedButton, SaveErrorButton})
        b->setEnabled(any);
    AudioLabel->setText(output ? QString() : m_player->unavailableText());
}

void SoundTab::SignalBoxChange()
{
    m_player->stop();
    if (SignalBox->currentIndex() == File && m_fileSignal.empty())
        FileLabel->setText(QStringLiteral("файл не выбран"));
    else if (SignalBox->currentIndex() != File)
        FileLabel->clear();
    updatePieces();
    updateButtons();
}

void SoundTab::PieceChange()
{
    m_player->stop();
    updatePieces();
    updateButtons();
}

void SoundTab::OpenWavButtonClick()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть звук"), QString(),
                                     QStringLiteral("Звук WAV (*.wav *.WAV);;Все файлы (*)"));
    if (!fileName.isEmpty())
        openWav(fileName);
}

void SoundTab::openWav(const QString &fileName)
{
    guarded([&] {
        const sound::Loaded loaded = sound::load(fileName);
        if (!loaded.problem.isEmpty()) {
            msgbox::show(QStringLiteral("Файл \"%1\" не открыт: %2.")
                             .arg(QDir::toNativeSeparators(fileName), loaded.problem),
                         msgbox::Type::Warning, msgbox::Buttons::Ok, this);
            return;
        }
        m_player->stop();
        m_fileSignal = loaded.signal;
        FileLabel->setText(QFileInfo(fileName).fileName());
        SignalBox->setCurrentIndex(File);
        updatePieces();
        updateButtons();
    });
}

void SoundTab::play(Piece which)
{
    m_player->play(piece(which));
    updateButtons();
}

void SoundTab::PlayOriginalButtonClick()
{
    play(Original);
}

void SoundTab::PlayCodedButtonClick()
{
    play(Coded);
}

void SoundTab::PlayErrorButtonClick()
{
    play(Error);
}

void SoundTab::StopButtonClick()
{
    m_player->stop();
    updateButtons();
}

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
    if (QFileInfo(fileName).suffix().toLower() != QLatin1String("wav"))
        fileName += QStringLiteral(".wav");
    guarded([&] { saveWav(which, fileName); });
}

void SoundTab::SaveOriginalButtonClick()
{
    save(Original);
}

void SoundTab::SaveCodedButtonClick()
{
    save(Coded);
}

void SoundTab::SaveErrorButtonClick()
{
    save(Error);
}
