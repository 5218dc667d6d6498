// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

// Answers the modal boxes that a handler raises, one scripted answer per box in order, and keeps
// what each box showed. Boxes beyond the script are cancelled (input) or closed and counted, so a
// test that meets an unexpected box fails instead of hanging; a test that lets every message box
// be answered alike says so with pressAlways().
class ModalScript : public QObject
{
public:
    struct Seen {
        bool input = false;
        QString title;
        QString text;        // message text as written (LF CR breaks), or the input prompt
        QString defaultText; // input box only
        bool hidden = false; // an input box that shows its text as dots
        QStringList buttons; // objectNames of the message box's buttons
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    ModalScript()
    {
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
        m_timer.start();
    }

    // Types `text` into the next input box and presses OK.
    ModalScript &type(const QString &text)
    {
        m_answers.push_back([text](QWidget *w) {
            auto *dialog = qobject_cast<QInputDialog *>(w);
            if (!dialog)
                return false;
            dialog->setTextValue(text);
            dialog->accept();
            return true;
        });
        return *this;
    }
    // Presses OK on the next input box, its proposed text left as it is.
    ModalScript &accept()
    {
        m_answers.push_back([](QWidget *w) {
            auto *dialog = qobject_cast<QInputDialog *>(w);
            if (!dialog)
                return false;
            dialog->accept();
            return true;
        });
        return *this;
    }
    // Presses Cancel on the next input box.
    ModalScript &cancel()
    {
        m_answers.push_back([](QWidget *w) {
            auto *dialog = qobject_cast<QInputDialog *>(w);
            if (!dialog)
                return false;
            dialog->reject();
            return true;
        });
        return *this;
    }
    // Presses the button with this objectName ("OK", "Yes", "No") on the next message box; with
    // `first`, runs it while the box is open, before the press (what the user does meanwhile).
    ModalScript &press(const QString &button, std::function<void()> first = {})
    {
        Answer answer = pressing(button);
        if (first) {
            answer = [answer, first](QWidget *w) {
                first();
                return answer(w);
            };
        }
        m_answers.push_back(answer);
        return *this;
    }
    // Once the script has run out, presses this button on every further message box.
    ModalScript &pressAlways(const QString &button)
    {
        m_always = pressing(button);
        return *this;
    }

    const QList<Seen> &seen() const { return m_seen; }
    // The texts and the titles of the boxes seen, in order.
    QStringList texts() const
    {
        QStringList all;
        for (const Seen &box : m_seen)
            all << box.text;
        return all;
    }
    QStringList titles() const
    {
        QStringList all;
        for (const Seen &box : m_seen)
            all << box.title;
        return all;
    }
    int unexpected() const { return m_unexpected; }
    bool done() const { return m_answers.empty(); }

private:
    using Answer = std::function<bool(QWidget *)>;

    static Answer pressing(const QString &button)
    {
        return [button](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box)
                return false;
            auto *b = box->findChild<QPushButton *>(button);
            if (!b)
                return false;
            b->click();
            return true;
        };
    }

    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        Seen seen;
        seen.title = modal->windowTitle();
        if (auto *dialog = qobject_cast<QInputDialog *>(modal)) {
            seen.input = true;
            seen.text = dialog->labelText();
            seen.defaultText = dialog->textValue();
            seen.hidden = dialog->textEchoMode() != QLineEdit::Normal;
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.text = box->property("messageText").toString();
            seen.icon = box->icon();
            for (QAbstractButton *b : box->buttons())
                seen.buttons << b->objectName();
        }
        m_seen << seen;
        if (!m_answers.empty() && m_answers.front()(modal)) {
            m_answers.pop_front();
            return;
        }
        if (m_answers.empty() && m_always && (*m_always)(modal))
            return;
        ++m_unexpected;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::deque<Answer> m_answers;
    std::optional<Answer> m_always;
    QList<Seen> m_seen;
    int m_unexpected = 0;
};
