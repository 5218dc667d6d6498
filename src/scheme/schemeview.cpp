// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/schemeview.h"

#include "scheme/facepointer.h"
#include "scheme/hints.h"
#include "toolkit/apphint.h"
#include "toolkit/canvas.h"
#include "toolkit/fonts.h"
#include "toolkit/narrationbox.h"
#include "toolkit/picturebox.h"
#include "toolkit/shape.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

namespace
{

// Balloon in the left column of the window, where the narration box stands.
constexpr QRect kBalloonRect{8, 72, 233, 145};
constexpr QRect kBalloonTextRect{16, 80, 217, 129};

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, const QFont &font)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, diagram::Red);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    label->hide();
    return label;
}

// A label that paints the panel's white under its text, so a value stays readable over a wire.
QLabel *makeOpaqueLabel(QWidget *parent, const char *name, const QString &caption, const QFont &font)
{
    QLabel *label = makeLabel(parent, name, caption, font);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    label->setPalette(pal);
    return label;
}

} // namespace

SchemeView::SchemeView(const SchemeControls &controls, QObject *parent) : QObject(parent), m_c(controls)
{
    QWidget *panel = m_c.panel;
    {
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, Qt::white);
        panel->setPalette(pal);
        panel->setAutoFillBackground(true);
    }

    m_image = new PictureBox(panel);
    m_image->setObjectName(QStringLiteral("Image2"));
    m_image->setGeometry(0, 0, 310, 382);
    m_image->canvas().resize(310, 382);
    // The diagram's bitmap covers the whole control, so the panel's white need not be painted
    // under it first whenever a value moves over it.
    m_image->setAttribute(Qt::WA_OpaquePaintEvent);
    m_overlay = new PictureBox(panel, true);
    m_overlay->setObjectName(QStringLiteral("Image3"));
    m_overlay->setGeometry(0, 0, 311, 385);
    m_overlay->canvas().resize(311, 385);

    createValueLabels(panel);
    createRegisterLabels(panel);
    // Created last, so they lie above every other label: a bit digit inside a wire's area still
    // yields the wire's hint.
    createHintAreas(panel);
    setUpBalloon();

    m_face = new FacePointer(m_c.window, kBalloonRect);

    for (std::size_t mark = 0; mark < m_digitFonts.size(); ++mark) {
        m_digitFonts[mark] = fonts::sans(11, true);
        m_digitFonts[mark].setUnderline(SchemeValues::Mark(mark) == SchemeValues::Mark::Kept);
        m_digitFonts[mark].setStrikeOut(SchemeValues::Mark(mark) == SchemeValues::Mark::TakenOff);
    }
}

// Made where a new window's values stand; draw() moves them from there on.
void SchemeView::createValueLabels(QWidget *panel)
{
    const SchemeValues start;
    m_pam = makeLabel(panel, "Label42", QStringLiteral("АИМ"), fonts::sans(11));
    m_pam->setGeometry(1, 15, 24, 13);
    m_pam->adjustSize();
    m_sample = makeOpaqueLabel(panel, "Label43", start.sampleText, fonts::sans(10, true));
    m_sample->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_sample->setGeometry(QRect(start.sample.at, QSize(27, 13)));
    m_reference = makeOpaqueLabel(panel, "Label44", start.referenceText, fonts::sans(10, true));
    m_reference->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_reference->setGeometry(QRect(start.reference.at, QSize(27, 13)));
    m_output = makeOpaqueLabel(panel, "Label61", start.outputText, fonts::sans(10));
    m_output->move(start.output.at);
    m_output->adjustSize();
}

void SchemeView::createRegisterLabels(QWidget *panel)
{
    const SchemeValues start;
    for (std::size_t i = 0; i < diagram::RegisterLabels.size(); ++i) {
        const diagram::RegisterLabelPlace &place = diagram::RegisterLabels[i];
        const QString digit = i == 0 ? QStringLiteral("1") : QStringLiteral("0");
        const QSize size(diagram::RegisterLabelWidth, diagram::RegisterLabelHeight);
        m_columns[i] = makeLabel(panel, place.columnName, digit, fonts::sans(11, true));
        m_columns[i]->setGeometry(QRect(start.columns[i].at, size));
        m_branches[i] = makeLabel(panel, place.branchName, digit, fonts::sans(11, true));
        m_branches[i]->setGeometry(QRect(start.branches[i].at, size));
    }
}

void SchemeView::createHintAreas(QWidget *panel)
{
    for (const diagram::HintArea &a : diagram::HintAreas) {
        auto *label = new QLabel(panel);
        label->setObjectName(QLatin1String(a.name));
        label->setGeometry(a.left, a.top, a.width, a.height);
        AppHint::setHint(label, QLatin1String(a.hint));
        // An area only catches the pointer and has nothing to show, yet it lies over the wires the
        // values travel along; without this, every step of a value under it would repaint it.
        label->setUpdatesEnabled(false);
    }
}

// The balloon: a rounded plate with its text inset by 8 pixels, hidden until a hint comes.
void SchemeView::setUpBalloon()
{
    m_c.balloon->setGeometry(kBalloonRect);
    m_c.balloon->setBrushColor(hints::BalloonColor);
    m_c.balloon->setPenColor(Qt::black);
    m_c.balloon->hide();
    QPlainTextEdit *memo = m_c.balloonText;
    memo->setGeometry(kBalloonTextRect);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFont(fonts::windowFont());
    memo->document()->setDocumentMargin(0);
    QPalette pal = memo->palette();
    pal.setColor(QPalette::Base, hints::BalloonColor);
    pal.setColor(QPalette::Text, Qt::black);
    memo->setPalette(pal);
    memo->hide();
}

Canvas &SchemeView::diagram()
{
    return m_image->canvas();
}

void SchemeView::drawDiagram()
{
    diagram::drawDiagram(m_image->canvas());
}

void SchemeView::drawArrows(const diagram::ArrowsV &arrows)
{
    diagram::drawArrowsV(m_image->canvas(), arrows);
}

void SchemeView::fillBlock(diagram::Block block, bool lit, bool changed)
{
    Canvas &canvas = m_image->canvas();
    canvas.brush = {lit ? diagram::HighlightColor : diagram::SchemeColor, false};
    if (!changed)
        return;
    const QPoint p = diagram::fillPoint(block);
    canvas.floodFill(p.x(), p.y(), lit ? diagram::SchemeColor : diagram::HighlightColor);
}

namespace
{

void place(QLabel *label, const SchemeValues::Label &value)
{
    label->move(value.at);
    label->setVisible(value.shown);
}

} // namespace

// The brush is still the highlight's yellow, so the arrowheads come out yellow.
void SchemeView::redrawControlWires(int p1)
{
    diagram().pen.color = diagram::SchemeColor;
    for (int i = 1; i <= 11; ++i)
        drawArrows(diagram::expanderOutputArrow(i));
    for (int i = 1; i <= 11; ++i)
        drawArrows(diagram::fesInputArrow(i, p1));
}

void SchemeView::draw(const SchemeFrame &frame)
{
    if (frame.narration) {
        if (frame.narration->uncover)
            m_c.narration->show();
        narrationbox::tell(m_c.narration, frame.narration->lines, frame.narration->added,
                           frame.narration->continues);
    }
    for (int k = 1; k <= 8; ++k) {
        const QString digit = frame.registerDigits.mid(k - 1, 1);
        column(k)->setText(digit);
        branch(k)->setText(digit);
    }
}

void SchemeView::draw(const SchemeValues &values)
{
    drawTravellers(values);
    drawRegister(values);
    for (std::size_t i = 0; i < values.marks.size(); ++i) {
        const QFont &font = m_digitFonts.at(static_cast<std::size_t>(values.marks[i]));
        m_columns[i]->setFont(font);
        m_branches[i]->setFont(font);
    }
}

void SchemeView::drawTravellers(const SchemeValues &values)
{
    m_pam->setVisible(values.pamShown);
    m_sample->setText(values.sampleText);
    place(m_sample, values.sample);
    m_reference->setText(values.referenceText);
    place(m_reference, values.reference);
    m_output->setText(values.outputText);
    m_output->adjustSize();
    place(m_output, values.output);
}

void SchemeView::drawRegister(const SchemeValues &values)
{
    for (std::size_t i = 0; i < values.columns.size(); ++i) {
        place(m_columns[i], values.columns[i]);
        place(m_branches[i], values.branches[i]);
    }
}

void SchemeView::showHintBalloon(const QString &hint)
{
    if (hint.isEmpty()) {
        m_c.balloon->hide();
        m_c.balloonText->hide();
        m_c.narration->show();
        m_face->setTriangle({});
        m_overlay->canvas().clear();
        return;
    }

    const hints::BlockHint h = hints::blockHint(hint);
    narrationbox::setText(m_c.balloonText, h.paragraphs.value(0));
    narrationbox::addLines(m_c.balloonText, h.paragraphs.mid(1));
    Canvas &overlay = m_overlay->canvas();
    overlay.pen = Canvas::Pen{Qt::black, 1};
    overlay.brush = Canvas::Brush{hints::BalloonColor};
    if (!h.marker.isEmpty())
        overlay.polygon(h.marker);

    m_c.narration->hide();
    // Wiping the old triangle repaints only the rectangle it stood in; the window is not
    // repainted as a whole, which every hint change used to cost.
    m_face->setTriangle({});
    m_c.balloon->show();
    m_c.balloonText->show();

    m_face->setTriangle(hints::facePointer(h.target));
    // Earlier triangles and markers stay on the overlay until the hint goes empty.
    overlay.polygon(hints::overlayPointer(h.target));
}
