// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextEdit>

// The read-only text box of the reference windows: word wrap, no scroll bars of its own, not a
// tab stop, and lines 16 pixels apart whatever the font's own spacing, because the pictures of the
// theory pages stand over gaps of blank lines at fixed heights.
class PageMemo : public QTextEdit
{
    Q_OBJECT
public:
    static constexpr int kLineHeight = 16;

    explicit PageMemo(QWidget *parent = nullptr);

    // Replaces the whole text: one paragraph per entry, each wrapped at word boundaries.
    void setLines(const QStringList &lines);
    // Appends one paragraph as a new line.
    void addLine(const QString &line);
    // The paragraphs as stored.
    QStringList lines() const;
    // How many lines the box shows once its paragraphs are wrapped.
    int shownLineCount() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void applyLineHeight();
};
