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
    auto *textBox = new PageMemo(this);
    textBox->setObjectName(QStringLiteral("Memo1"));
    textBox->setFont(fonts::sans(13));
    textBox->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    textBox->setGeometry(8, 8, 561, 361);
    textBox->setLines(pagetexts::howTo());
    connect(textBox, &PageMemo::clicked, this, &HowToWindow::focusExitButton);

    m_exitButton = new QPushButton(QStringLiteral("&Выход"), this);
    m_exitButton->setObjectName(QStringLiteral("Button1"));
    m_exitButton->setGeometry(464, 376, 105, 33);
    m_exitButton->setFont(fonts::sans(13, true));
    // Enter presses the focused button, as the text promises.
    m_exitButton->setAutoDefault(true);
    connect(m_exitButton, &QPushButton::clicked, this, [this] { returnToMenu(); });

    // The four states of the icon, hidden: the up, right, down or left arrow bright.
    for (int state = 0; state < 4; ++state) {
        m_stateIcons[state] = artwork::crossIcon(state);
        auto *image = new PictureBox(this);
        image->setObjectName(QStringLiteral("Image%1").arg(state + 1));
        image->setGeometry(8 + 32 * state, 376, 33, 33);
        image->setPicture(m_stateIcons[state].pixmap(32, 32).toImage());
        image->hide();
    }
    // At start no arrow is bright: the plain cross of four dark red arrows.
    setWindowIcon(artwork::crossIcon(-1));

    auto *iconTimer = new QTimer(this);
    iconTimer->setObjectName(QStringLiteral("Timer3"));
    iconTimer->setInterval(1000);
    connect(iconTimer, &QTimer::timeout, this, &HowToWindow::turnIcon);
    iconTimer->start();
}

void HowToWindow::setClock(std::function<QTime()> clock)
{
    m_clock = std::move(clock);
}

QIcon HowToWindow::stateIcon(int state) const
{
    return state >= 0 && state < 4 ? m_stateIcons[state] : QIcon();
}

void HowToWindow::turnIcon()
{
    // The seconds of the time of day pick the bright arrow, so it turns clockwise once a second.
    const int n = m_clock().second();
    setWindowIcon(m_stateIcons[n % 4]);
}

void HowToWindow::focusExitButton()
{
    // The text is not a tab stop; a click on it must not leave the keyboard without a button.
    m_exitButton->setFocus(Qt::MouseFocusReason);
}
