// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/pagememo.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QWheelEvent>

PageMemo::PageMemo(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setFocusPolicy(Qt::ClickFocus);
    setFrameStyle(QFrame::NoFrame);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    document()->setDocumentMargin(0);
    // The text keeps two pixels off the left and right edges, so a letter never touches the frame;
    // the stored lines were broken to fit that width.
    QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    frame.setLeftMargin(2);
    frame.setRightMargin(2);
    document()->rootFrame()->setFrameFormat(frame);
}

void PageMemo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
    applyLineHeight();
}

void PageMemo::addLine(const QString &line)
{
    if (document()->isEmpty()) {
        setLines({line});
        return;
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(line);
    applyLineHeight();
}

QStringList PageMemo::lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

int PageMemo::shownLineCount() const
{
    // Lays the document out at the box's present width first, so hidden boxes count too.
    document()->documentLayout()->documentSize();
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        count += block.layout() ? block.layout()->lineCount() : 0;
    return count;
}

void PageMemo::applyLineHeight()
{
    QTextBlockFormat format;
    format.setLineHeight(kLineHeight, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
}

void PageMemo::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PageMemo::wheelEvent(QWheelEvent *event)
{
    // The box is as tall as its text and never scrolls (nor zooms with Ctrl): the wheel belongs to
    // the scrolling page around it.
    event->ignore();
}
