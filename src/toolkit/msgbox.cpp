// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/msgbox.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace msgbox
{
namespace
{

// The stored form of a line break is LF CR; on screen the CR would be an extra break.
QString displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    return shown;
}

void prepare(QMessageBox &box, const QString &text)
{
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    // The text as the program wrote it, for anyone who needs the exact characters.
    box.setProperty("messageText", text);
    box.setFont(fonts::dialogFont());
}

} // namespace

Answer show(const QString &text, Type type, Buttons buttons, QWidget *parent)
{
    QMessageBox box(parent);
    prepare(box, text);
    switch (type) {
    case Type::Information:
        box.setWindowTitle(QStringLiteral("Information"));
        box.setIcon(QMessageBox::Information);
        break;
    case Type::Warning:
        box.setWindowTitle(QStringLiteral("Warning"));
        box.setIcon(QMessageBox::Warning);
        break;
    case Type::Error:
        box.setWindowTitle(QStringLiteral("Error"));
        box.setIcon(QMessageBox::Critical);
        break;
    case Type::Confirmation:
        box.setWindowTitle(QStringLiteral("Confirm"));
        box.setIcon(QMessageBox::Question);
        break;
    }
    if (buttons == Buttons::Ok) {
        QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        ok->setObjectName(QStringLiteral("OK"));
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return Answer::Ok;
    }
    QPushButton *yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    yes->setObjectName(QStringLiteral("Yes"));
    no->setObjectName(QStringLiteral("No"));
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

void plain(const QString &text, QWidget *parent)
{
    QMessageBox box(parent);
    prepare(box, text);
    box.setWindowTitle(applicationTitle());
    box.setIcon(QMessageBox::NoIcon);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

namespace
{

QInputDialog *inputBox(const QString &caption, const QString &prompt, QWidget *parent)
{
    auto *dialog = new QInputDialog(parent);
    dialog->setFont(fonts::dialogFont());
    dialog->setWindowTitle(caption);
    dialog->setLabelText(prompt);
    dialog->setOkButtonText(QStringLiteral("OK"));
    dialog->setCancelButtonText(QStringLiteral("Cancel"));
    dialog->setInputMode(QInputDialog::TextInput);
    return dialog;
}

QString ask(QInputDialog *dialog, const QString &defaultText)
{
    const std::unique_ptr<QInputDialog> owned(dialog);
    dialog->setObjectName(QStringLiteral("InputBox"));
    dialog->setTextValue(defaultText);
    if (dialog->exec() != QDialog::Accepted)
        return defaultText;
    return dialog->textValue();
}

} // namespace

QString input(const QString &caption, const QString &prompt, const QString &defaultText, QWidget *parent)
{
    return ask(inputBox(caption, prompt, parent), defaultText);
}

std::optional<QString> password(const QString &caption, const QString &prompt, QWidget *parent)
{
    const std::unique_ptr<QInputDialog> dialog(inputBox(caption, prompt, parent));
    dialog->setObjectName(QStringLiteral("InputBox"));
    dialog->setTextEchoMode(QLineEdit::Password);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    std::optional<QString> typed;
    if (accepted)
        typed = dialog->textValue();
    // The dialog's own copies are let go (its value and its line edit's text), so that the string
    // returned is the only one left and the caller's overwriting reaches it. What Qt freed while
    // the text was typed (the line edit's earlier texts, its undo steps) is not overwritten: Qt
    // offers no way to.
    dialog->setTextValue(QString());
    return typed;
}

ReadyInput::ReadyInput(const QString &caption, const QString &prompt, QWidget *parent)
    : m_caption(caption), m_prompt(prompt), m_parent(parent)
{
    prepareLater();
}

ReadyInput::~ReadyInput()
{
    delete m_ready;
}

QString ReadyInput::ask(const QString &defaultText)
{
    QInputDialog *dialog = m_ready ? m_ready.data() : inputBox(m_caption, m_prompt, nullptr);
    m_ready = nullptr;
    dialog->setParent(m_parent, dialog->windowFlags());
    const QString answer = msgbox::ask(dialog, defaultText);
    prepareLater();
    return answer;
}

void ReadyInput::prepareLater()
{
    // A timer rather than a queued call, so the box is built after the event loop has drawn what
    // the asking click changed; it is the parent's, so it cannot outlive the window that asks.
    QTimer::singleShot(1, m_parent, [this] {
        if (m_ready)
            return;
        // Without its parent until it is asked, so the box waiting is none of the window's controls.
        m_ready = inputBox(m_caption, m_prompt, nullptr);
        m_ready->ensurePolished();
        m_ready->createWinId();
    });
}

QString applicationTitle()
{
    return QStringLiteral("ИКМ-30");
}

} // namespace msgbox
