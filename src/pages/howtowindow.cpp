// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/howtowindow.h"

#include "pages/pagememo.h"
#include "pages/pagetexts.h"
#include "toolkit/artwork.h"
#include "toolkit/fonts.h"
#include "toolkit/picturebox.h"

#include <QPushButton>
#include <QTimer>

HowToWindow::HowToWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Краткие сведения об управлении программой"),
           kFormWidth, kFormHeight, parent),
      m_clock([] { return QTime::currentTime(); })
{
    Memo1 = new PageMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(fonts::sans(13));
    Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Memo1->setGeometry(8, 8, 561, 361);
    Memo1->setLines(pagetexts::howTo());
    connect(Memo1, &PageMemo::clicked, this, &HowToWindow::Memo1Click);

    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(464, 376, 105, 33);
    Button1->setFont(fonts::sans(13, true));
    // Enter presses the focused button, as the text promises.
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &HowToWindow::Button1Click);

    PictureBox **images[4] = {&Image1, &Image2, &Image3, &Image4};
    for (int state = 0; state < 4; ++state) {
        m_stateIcons[state] = artwork::crossIcon(state);
        auto *image = new PictureBox(this);
        image->setObjectName(QStringLiteral("Image%1").arg(state + 1));
        image->setGeometry(8 + 32 * state, 376, 33, 33);
        image->setPicture(m_stateIcons[state].pixmap(32, 32).toImage());
        image->hide();
        *images[state] = image;
    }
    // At start no arrow is bright: the plain cross of four dark red arrows.
    setWindowIcon(artwork::crossIcon(-1));

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(1000);
    connect(Timer3, &QTimer::timeout, this, &HowToWindow::Timer3Timer);
    Timer3->start();
}

void HowToWindow::setClock(std::function<QTime()> clock)
{
    m_clock = std::move(clock);
}

QIcon HowToWindow::stateIcon(int state) const
{
    return state >= 0 && state < 4 ? m_stateIcons[state] : QIcon();
}

void HowToWindow::Timer3Timer()
{
    // The seconds of the time of day pick the bright arrow, so it turns clockwise once a second.
    const int n = m_clock().second();
    setWindowIcon(m_stateIcons[n % 4]);
}

void HowToWindow::Memo1Click()
{
    // The text is not a tab stop; a click on it must not leave the keyboard without a button.
    Button1->setFocus(Qt::MouseFocusReason);
}

void HowToWindow::Button1Click()
{
    returnToMenu();
}
